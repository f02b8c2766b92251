/*
 * Derives the powered and failed flags of both FMCs from their bus, breaker and failure.
 */
#include "fmc/core/fmc_power.h"
#include "base/load_values.h"

#include "fmc/core/fmc_cdu.h"
#include "systems/electrical.h"
#include "systems/failures.h"

uint8_t g_fmc_powered[2];
uint8_t g_fmc_failed[2];

namespace {

constexpr int32_t kFmcBreaker[2] = {kBrkFmc1, kBrkFmc2};

}  // namespace

void fmc_power_update() {
    for (int32_t i = 0; i < 2; ++i) {
        bool powered = g_bus_powered[kFmcBus[i]] != 0 && g_circuit_breakers[kFmcBreaker[i]] != 0;
        uint8_t failure = i == 0 ? g_fail_fmc_l : g_fail_fmc_r;
        g_fmc_powered[i] = powered ? 1 : 0;
        // An unpowered FMC counts as failed too, so readers can test g_fmc_failed alone.
        g_fmc_failed[i] = powered ? (failure ? 1 : 0) : 1;
    }
}

LOAD_VALUES(g_fmc_failed, g_fmc_powered)
