/*
 * Carries out the FMC's side of phase changes by writing shared globals: the climb, cruise and
 * descent functions set the flight phase, then the requests or selections that go with it. The
 * three end-of-flight functions put guidance, route and performance values back to their resting
 * state. Only the clearing of the route list takes the state lock.
 */
#include "fmc/core/phase_changes.h"

#include <mutex>

#include "base/state_lock.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/core/vnav_entries.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "state/options.h"

namespace {

constexpr int32_t kN1LimitCruise = 4;   // the N1 limit selection outside takeoff: 3 CLB, 4 CRZ

}  // namespace

void fmc_phase_climb() {
    flight_phase_set(FlightPhase::Climb);
    if (g_options.AutoThrustReduction) g_climb_thrust_request = 1;
}

void fmc_phase_cruise() {
    flight_phase_set(FlightPhase::Cruise);
    g_n1_limit_sel = kN1LimitCruise;
    // Only an engine-out mode is copied; otherwise the cruise speed mode stays as it was.
    if (speed_mode_engine_out(g_clb_speed_mode[0])) g_crz_speed_mode[0] = g_clb_speed_mode[0];
}

void fmc_phase_descent() {
    flight_phase_set(FlightPhase::Descent);
    g_fmc_recompute[0] = g_fmc_recompute[1] = 1;
}

void fmc_flight_end_guidance() {
    g_vnav_path_dev = -100000;
    g_xtk_error = -100000;
    g_phase_reset_timer = kPhaseResetFrames;
    flight_phase_set(FlightPhase::Preflight);
}

void fmc_flight_end_route() {
    if (route_active()) {
        // The render thread builds the path from the lists under the state lock.
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // Needs the route's number, so g_active_route is zeroed only afterwards.
        route_clear(g_active_route);
    }
    route_markers_clear();
    g_active_route = 0;
    for (double& o : g_route_offset) o = 0;
    g_descend_now_request = 0;
}

void fmc_flight_end_perf() {
    g_gross_weight = g_mod_gross_weight = -1;
    g_zfw = g_mod_zfw = -1;
    g_fuel_reserves = g_fuel_reserves_mod = -1;
    g_cost_index = g_cost_index_mod = -1;
    g_cruise_alt = g_cruise_alt_mod = -1000;
    g_isa_dev = g_isa_dev_mod = -1000;
    g_descent_isa_dev = g_descent_isa_dev_mod = -1000;
    g_perf_cruise_wind_dir = g_perf_cruise_wind_dir_mod = -1;
    g_perf_cruise_wind_speed = g_perf_cruise_wind_speed_mod = -1;
    g_transition_altitude = g_transition_level = 18000;
    // The modified twins above are reset along with the active values, so dropping the
    // modification leaves no old entry behind in them.
    g_mod_pending = 0;
}

void fmc_company_route_loading() {
    flight_phase_set(FlightPhase::Preflight);
    g_active_route = 0;
}
