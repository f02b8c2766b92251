#include "fmc/core/fmc.h"

#include <cmath>

#include "base/numeric.h"
#include "controls/cdu_key_commands.h"
#include "fmc/core/fmc_values.h"
#include "perf/perf_steps.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/state_files.h"

namespace {
constexpr uint32_t kEventElevatorTrimSet = key_event::kElevatorTrimSet;
}  // namespace

int32_t g_to_n1_select = 0;
double g_fmc_fuel_entry[2] = {-1.0, -1.0};
double g_fmc_fuel_on_board = 0.0;

// Truncated to tens, then the sum truncated to hundreds, as the FMC shows fuel on board.
double fmc_fuel_on_board() {
    double sum = 0.0;
    for (double kg : g_fuel_weight_kg) sum += std::trunc(kg / 10.0) * 10.0;
    return std::trunc(sum / 100.0) * 100.0;
}

void fmc_fuel_quantity_check() {
    if (!g_fuel_total_jumped) return;
    g_fmc_fuel_entry[0] = g_fmc_fuel_entry[1] = -1.0;
    g_fmc_fuel_on_board = fmc_fuel_on_board();
}

void update_fmc() { cdu_keys_fmc_drain(); }

void send_takeoff_trim() {
    if (g_trim_from_state) return;
    double cg_percent = tok(kTokCenterOfGravity) * 100.0;
    double trim = takeoff_stab_trim(g_gross_weight_kg, cg_percent, g_to_n1_select, 0, nullptr, nullptr);
    double limit = elevator_trim_limit();
    double value = ((2 * limit * ((trim + 0.2) / 17.1) - limit) / limit) * -16383.0;
    trigger_key_event(kEventElevatorTrimSet, static_cast<uint32_t>(saturate_to_i32(value)));
}
