/*
 * Runs the FMC's work of one frame and then hands over to the render thread for the path rebuild.
 * The steps of update_fmc run in a fixed order, and only while no rebuild is pending; the last act
 * sets g_path_rebuild and path_rebuild_done clears it, so the two sides take turns through that
 * flag. Fuel on board and the start-up trim have functions of their own beside the step.
 */
#include "fmc/core/fmc.h"
#include "base/load_values.h"

#include <cmath>

#include "base/numeric.h"
#include "base/frame_rate.h"
#include "cdu/keys/cdu_key_step.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/core/fmc_work_reset.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_derived.h"
#include "fmc/route/route_tidy.h"
#include "sim/module_context.h"
#include "sim/sim_state.h"
#include "systems/flight_controls_step.h"
#include "perf/perf_steps.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/state_files.h"

namespace {

constexpr uint32_t kEventElevatorTrimSet = key_event::kElevatorTrimSet;

}  // namespace

std::atomic<int32_t> g_path_rebuild{0};

int32_t g_to_n1_select = 0;
double g_fmc_fuel_entry[2] = {-1.0, -1.0};
double g_fmc_fuel_on_board = 0.0;

// Truncated to tens, then the sum truncated to hundreds, as the FMC shows fuel on board.
double fmc_fuel_on_board() {
    // Weights of 4567, 4563 and 1239 kg count as 4560, 4560 and 1230; their sum of 10350 is then
    // cut to 10300.
    double sum = 0.0;
    for (double kg : g_fuel_weight_kg) sum += std::trunc(kg / 10.0) * 10.0;
    return std::trunc(sum / 100.0) * 100.0;
}

void fmc_fuel_quantity_check() {
    if (!g_fuel_total_jumped) return;
    g_fmc_fuel_entry[0] = g_fmc_fuel_entry[1] = -1.0;
    g_fmc_fuel_on_board = fmc_fuel_on_board();
}

void update_fmc() {
    if (g_frame_count <= 50) fmc_fuel_seed();
    // While a rebuild is pending all the steps below are left out. The acquire pairs with the
    // release in path_rebuild_done, so what the render thread wrote before it is visible here.
    if (g_path_rebuild.load(std::memory_order_acquire) != 0) return;
    cdu_keys_step();
    if (!g_sim_paused && !g_slew_active) route_marker_timers_count();
    route_speed_constraint_propagate();
    hold_leg_lengths_update();
    fmc_fuel_weight_update();
    thrust_limits_update();
    cruise_descent_states_update();
    rta_update();
    perf_speeds_update();
    fix_info_upkeep();
    init_ref_names_upkeep();
    takeoff_speeds_update();
    radio_autotune_update();
    if (saturate_to_i64(g_tok_tick18.value.n) % kFramesPerSecond == 0) rnp_update();
    takeoff_page_upkeep();
    approach_weight_upkeep();
    page_selection_upkeep();
    runway_data_update();
    route_markers_update();
    prediction_schedule();
    phase_reset_countdown();
    fmc_departure_countdown();
    for (int32_t list = 0; list < kRouteLists; ++list) route_tidy(list);
    approach_flags_update();
    pushback_steering();
    path_values_update();
    perf_init_completeness();
    g_climb_crossover_alt = static_cast<int32_t>(crossover_altitude_search(0));
    g_descent_crossover_alt = static_cast<int32_t>(crossover_altitude_search(1));
    // The general crossover altitude follows the climb value, so it has to be set after it.
    g_crossover_alt = g_climb_crossover_alt;
    wind_uplink_timers();
    fmc_messages_update();
    approach_tune_check_step();
    // Must stay last: the release makes this step's writes visible to the render thread, and from
    // here on the step returns early until the rebuild is done.
    g_path_rebuild.store(1, std::memory_order_release);
}

void send_takeoff_trim() {
    if (g_trim_loaded) return;
    double cg_percent = tok(kTokCenterOfGravity) * 100.0;
    double trim = takeoff_stab_trim(g_gross_weight_kg, cg_percent, g_to_n1_select, 0, nullptr, nullptr);
    // The trim is taken as a share of the limit and scaled with the sign reversed: half the limit
    // gives about -8192.
    double value = trim_units_to_sim(trim) / elevator_trim_limit() * -16383.0;
    // The event takes an unsigned parameter, so a negative value is passed as its two's complement
    // bits.
    trigger_key_event(kEventElevatorTrimSet, static_cast<uint32_t>(saturate_to_i32(value)));
}

LOAD_VALUES(g_fmc_fuel_entry, g_fmc_fuel_on_board, g_path_rebuild, g_to_n1_select)

void path_rebuild_done() { g_path_rebuild.store(0, std::memory_order_release); }
