#include "fmc/core/fmc_fuel_messages.h"
#include "base/frame_rate.h"
#include "base/load_values.h"

#include "autoflight/autoflight.h"
#include "base/units.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/fmc_values.h"
#include "perf/engine_model.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/air_ground.h"

uint8_t g_fmc_fuel_disagree, g_fmc_using_rsv_fuel, g_fmc_insufficient_fuel;

namespace {

int32_t master() { return g_ap_side == 1 ? 1 : 0; }

}  // namespace

double expected_frame_burn(int32_t engine) {
    double flow = tok(engine == 0 ? kTokEngine1FuelFlow : kTokEngine2FuelFlow);
    if (flow == 0.0 || g_on_ground[master()]) return 0.0;
    double n1 = tok(engine == 0 ? kTokEngine1N1 : kTokEngine2N1);
    double pph = engine_fuel_flow(n1, g_indicated_altitude[master()].value, g_tok_cas.value.n, g_tok_oat.value.n,
                                  tok(kTokStaticPressure), g_gross_weight_kg / kKgPerPound);
    return pph / 3600.0 * kKgPerPound / kFramesPerSecond * g_sim_rate;
}

void fmc_fuel_drop_message() {
    FmcMessageState& m = g_fmc_msg;
    double expected = expected_frame_burn(0) + expected_frame_burn(1);
    double now = g_fmc_fuel;
    // The totalizer moves in whole steps and the calculated fuel is pulled toward the simulator's now and
    // then: a frame's fall is compared only beyond one step. A typed fuel or a quantity lost with the
    // indication's power is no fall, and without an engine burning in flight there is nothing to compare.
    bool drop = expected > 0.0 && g_fuel_auto && m.fuel_seen && m.fuel_before >= 0.0 && now >= 0.0 &&
                m.fuel_before - now > 1.5 * expected + kFmcFuelStepKg;
    if (drop && !m.check_fuel) {
        fmc_message_post(2, "CHECK FMC FUEL QUANTITY");
        m.check_fuel = 1;
    } else if (!drop) {
        m.check_fuel = 0;
    }
    m.fuel_before = g_fuel_auto ? now : -1.0;
    m.fuel_seen = 1;
}

LOAD_VALUES(g_fmc_fuel_disagree, g_fmc_insufficient_fuel, g_fmc_using_rsv_fuel)
