/*
 * Keeps the FMC's fuel on board in two ways, as the indication's total and as a start quantity
 * less what the engines burn, and derives gross weight and planning temperatures.
 * fmc_fuel_weight_update drives it: it reads the tanks, integrates the burn, pulls the result
 * toward the simulator's fuel and only then picks the figure the FMC uses. That order matters,
 * because the integration restarts from the total just read. fmc_fuel_seed and fmc_fuel_restart
 * begin a new integration from a known quantity. Among the fuel figures -1 stands for none and
 * must be tested before a sum.
 */
#include "fmc/core/fmc_fuel.h"
#include "base/frame_rate.h"
#include "base/load_values.h"
#include "cdu/keys/cdu_selections.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "perf/atmosphere.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/fuel.h"

double g_totalizer_fuel = -1.0;
double g_fuel_at_start = -1.0;
double g_calc_fuel = -1.0;
double g_fmc_fuel_used[2] = {-1.0, -1.0};
int32_t g_fuel_flow_timer[2] = {-1, -1};
int32_t g_fuel_correction_timer = kFuelCorrectionFrames;
uint8_t g_takeoff_oat_auto = 1;
double g_perf_plan_fuel = -1.0;
double g_gross_weight_page = -1.0;
uint8_t g_gross_weight_page_follow = 1;

namespace {

constexpr int32_t kInitRefGrossWeightPage = 14;
// The mirror's tanks run centre, left, right; the indication's failures main 1, main 2, centre.
constexpr int kFailOfTank[3] = {2, 0, 1};

double fuel_flow_pph(int e) { return tok(e == 0 ? kTokEngine1FuelFlow : kTokEngine2FuelFlow); }

// The timer bridges a flow that stops in flight: it is held at 2160 while fuel flows and then
// counts down, so the used fuel survives a shutdown and relight. On the ground it is held at 0,
// and the first frame without flow ends that engine's integration.
void integrate_fuel() {
    if (g_sim_paused || g_slew_active) return;
    double burn[2];
    for (int e = 0; e < 2; ++e) {
        double flow = fuel_flow_pph(e);
        if (flow != 0.0)
            g_fuel_flow_timer[e] = g_on_ground[e] ? 0 : kFuelFlowRunOnFrames;
        else if (g_fuel_flow_timer[e] >= 0)
            --g_fuel_flow_timer[e];
        burn[e] = flow * kKgPerPound / 3600.0 / kFramesPerSecond * g_sim_rate * 1.3;
        // fmax lifts the -1 of an engine that has not burnt yet to 0, so that its sum does not
        // begin a kilogram short.
        if (g_fuel_flow_timer[e] >= 0) g_fmc_fuel_used[e] = std::fmax(g_fmc_fuel_used[e], 0.0) + burn[e];
    }
    // Either engine still burning keeps the integration; an engine 2 shutdown must not drop engine 1's burn.
    if (g_fuel_flow_timer[0] < 0 && g_fuel_flow_timer[1] < 0) {
        // With both timers run out the calculated fuel follows the indication, so the next start
        // begins from the quantity then shown.
        g_fmc_fuel_used[0] = g_fmc_fuel_used[1] = -1.0;
        g_fuel_at_start = g_calc_fuel = g_totalizer_fuel;
        return;
    }
    double used = 0.0;
    for (double u : g_fmc_fuel_used)
        if (u >= 0.0) used += u;
    // More burnt than there was at the start would read as negative fuel on board.
    g_calc_fuel = std::max(0.0, g_fuel_at_start - used);
}

// Burn left aside, 10000 kg in the simulator against 9000 calculated gives 9600 at the first pull,
// then 9840 and 9936, where the rest is within 100 kg and stays.
void correct_toward_sim() {
    if (g_fuel_correction_timer >= 0) g_fuel_correction_timer -= static_cast<int32_t>(g_sim_rate);
    if (g_fuel_correction_timer > 0) return;
    double diff = g_fuel_total_kg - g_calc_fuel;
    if (std::fabs(diff) > 100.0) {
        // The calculated fuel moves 60 % of the way through its start, so that the engines' used fuel stays
        // what they burnt: a used value pulled below 0 would drop out of the sum, and an engine that has not
        // run would take no share.
        g_fuel_at_start += 0.6 * diff;
        double used = 0.0;
        for (double u : g_fmc_fuel_used)
            if (u >= 0.0) used += u;
        g_calc_fuel = std::max(0.0, g_fuel_at_start - used);
    }
    g_fuel_correction_timer = kFuelCorrectionFrames;
}

bool init_ref_gross_weight_shown() {
    for (int cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_page_group[cdu] == kCduGroupInitRef &&
            g_cdu_subpage[cdu][kCduGroupInitRef] == kInitRefGrossWeightPage)
            return true;
    return false;
}

}  // namespace

// Tanks of 4567, 4567 and 1234 kg count as 4560, 4560 and 1230; their sum of 10350 becomes 10300.
double totalizer_sum(const double tank_kg[3], const uint8_t tank_failed[3]) {
    double sum = 0.0;
    for (int t = 0; t < 3; ++t)
        if (!tank_failed[t]) sum += 10.0 * std::trunc(tank_kg[t] / 10.0);
    return std::trunc(sum / 100.0) * 100.0;
}

void fmc_fuel_seed() {
    g_fuel_at_start = g_calc_fuel = g_totalizer_fuel;
    g_fmc_fuel_used[0] = g_fmc_fuel_used[1] = -1.0;
}

void fmc_fuel_restart(double total_kg) {
    g_fuel_at_start = g_calc_fuel = total_kg;
    g_fmc_fuel_used[0] = g_fmc_fuel_used[1] = -1.0;
}

void fmc_fuel_weight_update() {
    if (g_fqis_powered) {
        uint8_t failed[3];
        for (int t = 0; t < 3; ++t) failed[t] = g_fuel_qty_fail[kFailOfTank[t]];
        g_totalizer_fuel = totalizer_sum(g_fuel_weight_kg, failed);
    } else {
        g_totalizer_fuel = -1.0;
    }
    integrate_fuel();
    correct_toward_sim();

    if (g_fuel_auto) {
        double fuel = g_fuel_source_sensed ? g_totalizer_fuel : g_calc_fuel;
        // A single totalizer step of exactly 100 kg asks for no new prediction; a larger jump, as
        // from a change of source, does.
        if (std::fabs(fuel - g_fmc_fuel) > 100.0) g_pred_request = g_pred_rebuild = 1;
        g_fmc_fuel = fuel;
    }
    // When either part is missing the last gross weight stands.
    if (g_zfw != -1.0 && g_fmc_fuel != -1.0) g_gross_weight = g_zfw + g_fmc_fuel;
    if (g_mod_pending) {
        if (g_fuel_auto_mod)
            g_mod_fuel = g_fuel_source_sensed ? g_totalizer_fuel : g_calc_fuel;
        else
            g_mod_fuel = g_fuel_total_kg + g_fuel_aux_mod;
        if (g_mod_zfw != -1.0 && g_mod_fuel != -1.0) g_mod_gross_weight = g_mod_zfw + g_mod_fuel;
    }
    if ((fuel_flow_pph(0) != 0.0 || fuel_flow_pph(1) != 0.0) && g_perf_plan_fuel > 0.0) g_perf_plan_fuel = -1.0;
    if (g_cruise_cg_default) g_cruise_cg = 100.0 * tok(kTokCenterOfGravity);
    if (g_cruise_cg_default_mod) g_cruise_cg_mod = 100.0 * tok(kTokCenterOfGravity);

    // -1000 marks an unknown temperature, in the deviation as in the result.
    g_tc_oat = g_cruise_alt > 0 && g_isa_dev != -1000.0 ? isa_temperature_c(g_cruise_alt) + g_isa_dev : -1000.0;
    g_mod_tc_oat = g_cruise_alt_mod > 0 && g_isa_dev_mod != -1000.0
                       ? isa_temperature_c(g_cruise_alt_mod) + g_isa_dev_mod
                       : -1000.0;

    // Following resumes once neither CDU shows the page; until then a cleared flag keeps the held
    // weight from being overwritten.
    if (!init_ref_gross_weight_shown()) g_gross_weight_page_follow = 1;
    if (g_gross_weight_page_follow) g_gross_weight_page = g_gross_weight;
    if (g_takeoff_oat_auto) g_takeoff_oat = g_options.OATstyle == 1 ? -1000.0 : g_tok_oat.value.n;
}

LOAD_VALUES(g_calc_fuel, g_fmc_fuel_used, g_fuel_at_start, g_fuel_correction_timer, g_fuel_flow_timer,
            g_gross_weight_page, g_gross_weight_page_follow, g_perf_plan_fuel,
            g_takeoff_oat_auto, g_totalizer_fuel)
