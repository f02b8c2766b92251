/*
 * Turns panel and key events into writes to the FMC's shared state: phase, cruise altitude,
 * takeoff thrust, receiver flags and the legs of the active route. The predictions are not
 * computed here; the functions only raise g_fmc_recompute for both FMCs. A pending modification
 * decides whether the MOD copies are written as well.
 */
#include "fmc/core/panel_entries.h"

#include <cmath>

#include "fmc/core/cdu_messages.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "sim/key_event_input.h"
#include "sim/sim_mirror.h"

namespace {

bool any_mod_pending() { return g_mod_pending || g_mod_group2_pending || g_mod_group3_pending; }

void rephase_list(FlightPlanLeg* leg) {
    for (; leg != nullptr; leg = leg->next) {
        // Both tests are ranges, so they depend on the order of the enumerators. A hold inside the
        // type range stays a hold.
        if (leg->type >= LegType::kStar && leg->type <= LegType::kRunway && leg->type != LegType::kHold) leg->type = LegType::kFix;
        if (leg->waypoint_type >= WaypointType::kStar && leg->waypoint_type <= WaypointType::kApproachTransition) leg->waypoint_type = WaypointType::kSid;
    }
}

// The altitude that the cruise altitude must reach for this leg: a window counts with its upper
// limit alt1, an at-or-above with alt2. The -1000 for no constraint loses the fmax in
// fmc_replan_cruise_altitude against an MCP altitude of 0 or more.
int32_t leg_constraint_altitude(const FlightPlanLeg* leg) {
    switch (leg->alt_kind) {
    case AltitudeConstraint::kAtOrBelow:
    case AltitudeConstraint::kWindow:
    case AltitudeConstraint::kAt: return leg->alt1;
    case AltitudeConstraint::kAtOrAbove: return leg->alt2;
    default: return -1000;
    }
}

}  // namespace

void fmc_recompute_request() { g_fmc_recompute[0] = g_fmc_recompute[1] = 1; }

void fmc_mcp_cruise_altitude(int32_t feet) {
    g_cruise_alt = feet;
    if (any_mod_pending())
        g_cruise_alt_mod = feet;
    else
        fmc_recompute_request();
}

void fmc_descend_now() {
    flight_phase_set(FlightPhase::Descent);
    g_descend_now_request = 1;
}

void fmc_go_around_reset() {
    g_on_approach = 0;
    flight_phase_set(FlightPhase::Preflight);
}

void fmc_takeoff_thrust_reset() {
    if (g_to_n1_select != 3) g_to_n1_select = 0;
    g_assumed_temp = -100;
    CLB_N1_Reduces_select_SEL = 0;
}

void fmc_rephase_active_route() {
    int32_t list = route_list_of(g_active_route, 0);
    if (list < 0) return;
    // The FROM leg is held apart from the route's head, so each is walked from its own pointer.
    rephase_list(g_from_legs[list]);
    rephase_list(g_route_heads[list]);
    bool mod = route_mod_pending(g_active_route);
    if (!mod) return;
    int32_t mod_list = route_list_of(g_active_route, 1);
    rephase_list(g_from_legs[mod_list]);
    rephase_list(g_route_heads[mod_list]);
}

void fmc_replan_cruise_altitude(int32_t mcp_altitude) {
    double u = mcp_altitude;
    if (FlightPlanLeg* leg = active_route_first_leg())
        for (; leg != nullptr; leg = leg->next) u = std::fmax(u, leg_constraint_altitude(leg));
    if (g_dest_ref_elevation == -1000) {
        u = std::trunc(g_ground_elevation_ft + 0.5) + 1500;
    } else if (g_dest_ref_elevation + 1500 > u) {
        u = std::trunc(g_dest_ref_elevation + 0.5) + 1500;
    }
    // Rounds to the nearest hundred: an MCP altitude of 2000 and a destination at 1234 ft give
    // 2734, which becomes 2700.
    g_cruise_alt = static_cast<int32_t>(u / 100 + 0.5) * 100;
    if (g_mod_pending || g_mod_group2_pending || g_mod_group3_pending || g_rte1_mod_pending || g_rte2_mod_pending) {
        g_cruise_alt_mod = g_cruise_alt;
        g_fmc_recompute[0] = g_fmc_recompute[1] = 1;
    }
}

void fmc_course_changed(int32_t side) {
    if (g_nav_autotune_state[side] == NavTuneMode::kAuto) g_course_autoset[side] = 0;
}

void fmc_nav_tuned_by_hand(int32_t side) {
    // The FMC's own event changes nothing here; fmc_nav_tune_from_cdu sets g_nav_tuning_changed
    // itself.
    if (take_key_echo(g_nav_tuning_echo[side])) return;
    g_nav_tuning_flag[side] = 0;
    g_nav_tuning_changed[side] = 1;
}

void fmc_alert_reset() {
    g_cdu_msg_lamp[0] = 0;
    g_cdu_msg_lamp[1] = 0;
}
