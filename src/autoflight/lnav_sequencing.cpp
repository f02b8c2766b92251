/*
 * Decides when the first leg of the active route is finished and moves the route on.
 * lnav_track_leg measures the distance to the leg's fix, chooses a completion test from the kind
 * of leg and what follows it, and calls lnav_sequence_leg when the test passes. Hold legs go to
 * the hold logic instead, which calls lnav_sequence_leg itself when the hold is to be left.
 * Sequencing resets the distances, changes the route lists under the state lock and prepares the
 * turn, offset and hold state for the new leg. The variables at the top carry this state between
 * passes and to the hold code.
 */
#include <algorithm>
#include "base/load_values.h"
#include "controls/panel_steps.h"
#include <cmath>
#include <cstring>
#include <mutex>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/lnav.h"
#include "base/numeric.h"
#include "base/state_lock.h"
#include "controls/fmc_source_switch_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "fmc/core/autoflight_targets.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/trajectory.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/core/path_work.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_sequencing.h"
#include "navdb/nav_tables.h"
#include "navdb/procedures.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/pressurisation.h"
#include "systems/system_entries.h"

// 100000 stands for no distance measured yet; sequencing and an invalid fix position put it back.
double g_fix_distance = 100000;
double g_fix_distance_prev = 100000;
double g_dme_distance = 100000;
LnavHoldPhase g_lnav_hold_phase;
// Stage of a parallel entry: 1 on the outbound run, 2 while turning back to the inbound leg, 0
// otherwise.
int32_t g_lnav_hold_flag_a;
// Kind of entry still in progress: 0 direct or finished, 1 parallel, 2 teardrop.
int32_t g_lnav_hold_flag_b;
// Stage of a teardrop entry: 1 toward the outbound aim point, 2 toward the inbound leg, 0
// otherwise.
int32_t g_lnav_hold_flag_c;
uint8_t g_departure_flag;
int32_t g_departure_countdown = -1;

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kFar = 100000;

double fold360(double d) { return std::isfinite(d) ? normalise_angle_360(d) : 0.0; }
// Compares directions across north: 350 and 010 are 20 degrees apart, not 340.
double angle_between(double a, double b) { return std::fabs(signed_angle(a - b)); }

// The altitude of the side in command.
double command_altitude() { return g_indicated_altitude[g_ap_channel == kFccMasterB ? 1 : 0].value; }
// token 556 carries the vertical speed in ft/min.
double vertical_speed_fpm() { return tok(kTokVerticalSpeed); }

bool is_hold(const FlightPlanLeg* leg) { return leg != nullptr && leg->type == LegType::kHold && leg->hold != nullptr; }
bool position_valid(const FlightPlanLeg* leg) {
    LatLon p{leg->lat, leg->lon};
    return latlon_valid(&p);
}

double leg_speed(int32_t list, const FlightPlanLeg* leg) {
    double gs = tok(kTokGroundSpeed);
    double planned = leg_predicted_speed(list, leg, tok(kTokOutsideAirTemp), tok(kTokStaticPressure), 1, 1);
    // Keeps the predicted speed within 50 knots of the present ground speed: 320 planned at 250
    // gives 300. Without a positive prediction the ground speed is used.
    double speed = planned > 0 ? std::clamp(planned, gs - 50, gs + 50) : gs;
    return std::min(speed, 999.0);
}

bool transition_begun(int32_t list, int32_t set, const FlightPlanLeg* from, const FlightPlanLeg* leg,
                      const FlightPlanLeg* next, double speed, LatLon reference) {
    // The geometry call needs places for the remaining distance and the reason, but this test uses
    // just its verdict.
    double remaining = 0;
    int32_t reason = 0;
    LatLon here = g_position;
    return leg_transition_geometry(set, list, from, leg, next, g_irs_track, magvar_at(&here), here,
                                   tok(kTokAltitude), speed, &remaining, reference, &reason, 1);
}

// The condition-1 reference altitude: the termination, raised for an at-or-above constraint ahead.
double climb_reference(const FlightPlanLeg* leg) {
    double a = leg->condition_alt;
    if (leg->waypoint_type <= WaypointType::kSidTransition && g_fix_distance > 0.2) {
        // A termination at 1500 with an at-or-above constraint of 3000 gives 4000. A window with
        // alt1 3500 and alt2 3000 gives 3500, as alt1 caps the raise. Taking the maximum means the
        // termination altitude is never lowered.
        if (leg->alt_kind == AltitudeConstraint::kAtOrAbove) a = std::max(a, leg->alt2 + 1000.0);
        if (leg->alt_kind == AltitudeConstraint::kWindow) a = std::max(a, std::min<double>(leg->alt1, leg->alt2 + 1000.0));
    }
    return a;
}

bool runway_follows(const FlightPlanLeg* leg) {
    for (const FlightPlanLeg* l = leg->next; l != nullptr; l = l->next)
        if (l->type == LegType::kRunway) return true;
    return false;
}

bool altitude_reached(double alt, double reference, bool passed) {
    double e = std::fabs(alt - reference);
    // Within 10 ft is enough at any vertical speed, within 100 ft only below 2000 ft/min. For 5000
    // ft, 4950 counts when climbing at 1500 ft/min but not at 2500.
    return e < 10 || (e < 100 && std::fabs(vertical_speed_fpm()) < 2000) || passed;
}

bool altitude_leg_done(const FlightPlanLeg* from, const FlightPlanLeg* leg, bool with_next) {
    if (leg->condition_alt < kNoAltitude) return true;
    double alt = command_altitude();
    // With no usable next leg only the altitude is judged; the position and track tests below are
    // skipped.
    if (!with_next) {
        bool passed = leg->waypoint_type > WaypointType::kSidTransition ? alt < leg->condition_alt : alt > leg->condition_alt;
        return altitude_reached(alt, leg->alt1, passed) || passed;
    }
    if (from != nullptr && position_valid(from)) {
        LatLon f{from->lat, from->lon};
        double d = gc_distance_nm(&g_position, &f);
        double to_from = gc_initial_course(&g_position, &f) + magvar_at(&g_position);
        bool ahead = angle_between(to_from, from->course) < 90;
        // Holds the leg open while the aircraft is still at the FROM fix: within 0.3 NM in any
        // case, and within 0.6 NM while that fix lies ahead along its course. Otherwise an
        // altitude already met would finish the leg as soon as it began.
        if (d < 0.3 || (d < 0.6 && ahead)) return false;
    }
    // A negative course means there is none to compare. Otherwise the aircraft must first have
    // turned to within 45 degrees of it.
    if (leg->course >= 0 && angle_between(g_irs_track, leg->course) > 45) return false;
    double reference = climb_reference(leg);
    // Beyond the SID types, the altitude is passed downward while a runway is still ahead in the
    // route and upward once none is.
    bool passed = leg->waypoint_type > WaypointType::kSidTransition ? (runway_follows(leg) ? alt < leg->condition_alt : alt > leg->condition_alt)
                                         : alt > reference;
    LatLon fix{leg->lat, leg->lon};
    double to_fix = gc_initial_course(&g_position, &fix) + magvar_at(&g_position);
    // A fix more than 90 degrees off the track has been passed, and that ends the leg even if the
    // altitude has not been reached.
    bool behind = std::cos((to_fix - g_irs_track) * kDegToRad) < 0;
    return altitude_reached(alt, reference, passed) || behind;
}

// The navaid of a condition-2 leg: the nearest of its frequency (and ident, when it names one).
const NavaidRecord* condition_navaid(const FlightPlanLeg* leg) {
    if (leg->frequence[0] == '\0') return nullptr;
    const NavaidRecord* best = nullptr;
    // No two points on the earth are more than about 10800 NM apart, so the first match is
    // accepted however far away it is.
    double nearest = 20000;
    int32_t n = std::clamp(g_navaid_count, 0, kNavaidCapacity);
    for (int32_t i = 0; i < n; ++i) {
        const NavaidRecord& r = g_navaids[i];
        if (std::strncmp(r.freq, leg->frequence, sizeof r.freq) != 0) continue;
        if (leg->frequence_id[0] && std::strncmp(r.ident, leg->frequence_id, sizeof r.ident) != 0) continue;
        double d = gc_distance_nm(&g_sim_position, &r.position);
        if (d < nearest) nearest = d, best = &r;
    }
    return best;
}

// 1 done, 0 not, -1 not decided (the transition test decides).
int32_t navaid_leg_done(const FlightPlanLeg* leg) {
    const NavaidRecord* n = condition_navaid(leg);
    // Without a matching navaid neither condition could be measured, so the leg is ended at once.
    if (n == nullptr) {
        g_dme_distance = 0;
        return 1;
    }
    g_dme_distance = gc_distance_nm(&g_sim_position, &n->position);
    bool along = leg->course < 0 || angle_between(g_irs_track, leg->course) <= 45;
    if (leg->dist > 0) {
        // The distance is sampled once per call, and a faster simulation moves the aircraft
        // further between calls. The tolerance grows to match: at rate 4 it is 0.8 NM.
        if (std::fabs(g_dme_distance - leg->dist) < 0.2 * g_sim_rate && along) return 1;
    } else {
        double radial = gc_initial_course(&n->position, &g_sim_position) + magvar_at(&g_sim_position);
        if (angle_between(radial, leg->radial) <= 0.5 && along) return 1;
    }
    // An unmet condition is reported as undecided rather than as not done, which lets the caller
    // end the leg on its transition test.
    return -1;
}

int32_t intercept_leg_done(const FlightPlanLeg* leg, const FlightPlanLeg* next) {
    // Reads next without a check; lnav_track_leg calls this only when the next leg exists and has
    // a valid position.
    LatLon fix{next->lat, next->lon};
    double bearing = gc_initial_course(&g_sim_position, &fix) + magvar_at(&g_sim_position);
    bool on_course = angle_between(bearing, leg->radial3) <= 0.5;
    bool along = leg->course < 0 || angle_between(g_irs_track, leg->course) <= 45;
    if (leg->cross_this_point && on_course && along) return 1;
    if (on_course && angle_between(g_irs_track, leg->course) < 30) return 1;
    return -1;
}

// The point 15 NM before the first leg on the reciprocal of the FROM leg's course, for a manual FROM leg.
LatLon manual_reference(const FlightPlanLeg* from, const FlightPlanLeg* leg) {
    LatLon none{kUnsetCoord, kUnsetCoord};
    if (from == nullptr || !from->condition_point || from->condition != LabelKind::kVector) return none;
    // The FROM course is cut to whole degrees, so 0.7 counts as unset and the leg's own heading is
    // tried. North has to be given as 360.
    double c = static_cast<int32_t>(from->course) != 0 ? static_cast<int32_t>(from->course) : leg->heading > 0 ? leg->heading : -1;
    if (c < 0) return none;
    LatLon fix{leg->lat, leg->lon};
    double bearing = fold360(c + 180 - magvar_at(&fix));
    LatLon p = gc_destination(&fix, bearing, 15);
    // The first bearing uses the variation at the fix, but the course is flown from the far point,
    // where it can differ. Each pass turns the bearing by the remaining course error and places
    // the point again.
    for (int i = 0; i < 4; ++i) {
        double error = signed_angle(c - (gc_initial_course(&p, &fix) + magvar_at(&p)));
        bearing = fold360(bearing - error);
        p = gc_destination(&fix, bearing, 15);
    }
    return p;
}

// What the aircraft is at as it passes a leg.
LegPassage passage_now() {
    // The time is in seconds of the day: 14:05:09 becomes 50709. Each part is truncated first, so
    // a fraction of an hour or minute is not counted on top of the smaller units.
    return LegPassage{saturate_to_i32(command_altitude()),
                      saturate_to_i32(std::trunc(tok(kTokZuluHour))) * 3600 +
                          saturate_to_i32(std::trunc(tok(kTokZuluMinute))) * 60 +
                          saturate_to_i32(std::trunc(tok(kTokZuluSecond))),
                      g_fmc_fuel};
}

void rebuild_cruise_altitude(int32_t list) {
    int32_t c = route_climb_constraints_passed(list, command_altitude());
    int32_t cruise = std::max(c, g_mcp_altitude);
    // The cruise altitude is only raised here, never lowered, and only with both ground sensors
    // set and the option on.
    if (fmc_departure_cruise_altitude(cruise) && g_on_ground[0] && g_on_ground[1] &&
        g_options.AutoFlightLandingAltitude && cruise > g_flt_alt) {
        flt_alt_cruise_set(cruise);
    }
    fmc_phase_reset_start();
    if (g_route_heads[list] != nullptr) {
        g_departure_flag = 1;
        g_departure_countdown = 1080;
        flight_phase_set(FlightPhase::Preflight);
    }
}

void end_of_route() {
    int fmc = FMC_Switch_Status == 2 ? 1 : 0;
    if (g_fmc_failed[fmc]) return;
    // One side in the air above 100 ft is enough. The return after the first such side keeps the
    // message from being added twice to each display.
    for (int s = 0; s < 2; ++s)
        if (!g_on_ground[s] && g_radio_altitude[s] > 100) {
            scratchpad_message_add(0, 0, "END OF ROUTE");
            scratchpad_message_add(1, 0, "END OF ROUTE");
            return;
        }
}

void sequence_tail(int32_t list) {
    // Read after the route has moved on, so the FROM leg is the one just passed. A runway there
    // restarts the departure values, any other leg brings a recompute.
    const FlightPlanLeg* from = g_from_legs[list];
    if (from != nullptr && from->type == LegType::kRunway)
        rebuild_cruise_altitude(list);
    else
        fmc_recompute_drop_second();
    if (g_route_heads[list] == nullptr) end_of_route();
}

}  // namespace

void lnav_sequence_leg() {
    g_fix_distance = g_fix_distance_prev = g_dme_distance = kFar;
    // The FMC's path capture and its deviation display settle afresh on the new leg.
    fmc_leg_settle_start();
    g_lnav_capture_pending = 0;
    int32_t list = lnav_route_list();
    if (list < 0) return;
    // The render thread builds the path from these lists under the state lock.
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    const FlightPlanLeg* first = g_route_heads[list];
    if (first != nullptr && (first->map || first->type == LegType::kRunway)) fmc_approach_passed();
    if (first != nullptr) {
        // A hold without an armed exit stays in front of the route. Being sequenced just
        // classifies its entry again from the present position.
        if (is_hold(first) && !g_hold_exit_armed[0]) {
            lnav_leg_transition_steer(first, 1, tok(kTokAltitude), std::min(tok(kTokGroundSpeed), 999.0), 0);
            sequence_tail(list);
            return;
        }
        route_hold_exit_taken();
        bool mod = (list == 0 ? g_rte1_mod_pending : g_rte2_mod_pending) != 0;
        route_sequence_leg(list, mod, passage_now());
        // The head has to be read again, because route_sequence_leg has changed the list.
        const FlightPlanLeg* next = g_route_heads[list];
        // Latches the turn direction the new leg demands, for the steering to honour. It stays set
        // until the remaining turn is short enough to go the right way unaided.
        g_lnav_forced_turn = next != nullptr && next->turn_dir != 0 && (next->leg_type <= LegClass::kCourseToFix || next->condition_point) ? 1 : 0;
        int32_t slot = list * 2;
        if (g_route_offset[slot] != 0) {
            LatLon no{next ? next->offset_lat : kUnsetCoord, next ? next->offset_lon : kUnsetCoord};
            LatLon fo{first->offset_lat, first->offset_lon};
            // The offset ends where the route does, or where the leg just left had an offset
            // position and the new one has none.
            if (next == nullptr || (!latlon_valid(&no) && latlon_valid(&fo))) fmc_offset_end(list, mod);
        }
        route_drop_invalid_head(list);
        g_lnav_hold_phase = LnavHoldPhase::kUnclassified;
    }
    sequence_tail(list);
}

void lnav_track_leg() {
    int32_t list = lnav_route_list();
    if (list < 0) return;
    int32_t set = lnav_element_set(list);
    // Must come before the new measurement: the last-leg test compares the two to see whether the
    // fix is receding.
    g_fix_distance_prev = g_fix_distance;
    const FlightPlanLeg* leg = g_route_heads[list];
    if (leg == nullptr) return;
    if (leg->type == LegType::kAirway && leg->name[0] == '\0') {
        lnav_sequence_leg();
        return;
    }
    // Without a position there is nothing to measure, so the leg stays in front and the steering
    // deals with it.
    if (!position_valid(leg)) {
        g_fix_distance = g_fix_distance_prev = kFar;
        g_lnav_hold_phase = LnavHoldPhase::kUnclassified;
        return;
    }
    LatLon fix{leg->lat, leg->lon};
    g_fix_distance = gc_distance_nm(&g_position, &fix);
    double speed = leg_speed(list, leg);
    const FlightPlanLeg* from = g_from_legs[list];
    const FlightPlanLeg* next = leg->next;
    LatLon reference = manual_reference(from, leg);
    bool done = false;
    if (leg->type == LegType::kHold) {
        // The hold logic decides when a hold is left; one without its record is neither flown nor left.
        if (is_hold(leg)) lnav_leg_transition_steer(leg, 0, tok(kTokAltitude), speed, 0);
        return;
    }
    g_lnav_hold_phase = LnavHoldPhase::kUnclassified;
    bool with_next = next != nullptr && position_valid(next);
    // A leg is also finished when the path logic has already made the next leg its active one.
    auto by_transition = [&] { return transition_begun(list, set, from, leg, next, speed, reference) || next == g_active_leg; };
    if (leg->condition_point == 1) {
        switch (leg->condition) {
        case LabelKind::kAltitude: done = altitude_leg_done(from, leg, with_next); break;
        case LabelKind::kNavaid: {
            int32_t r = navaid_leg_done(leg);
            done = r == 1 || (r < 0 && with_next && by_transition());
            break;
        }
        case LabelKind::kIntercept: done = with_next && (intercept_leg_done(leg, next) == 1 || by_transition()); break;
        case LabelKind::kVector: {
            // While LNAV is flying the vector the leg does not end by itself. In another roll mode
            // it ends within 3 NM of the next fix.
            if (g_afds_roll_mode == kRollLnav || !with_next) break;
            LatLon n{next->lat, next->lon};
            done = gc_distance_nm(&g_sim_position, &n) < 3;
            break;
        }
        default: done = with_next ? by_transition() : false; break;
        }
    } else if (with_next) {
        done = by_transition();
    } else {
        // The last leg has no transition to wait for. It ends within 0.5 NM of the fix, or within
        // 1 NM once the distance grows, which catches an aircraft passing to one side.
        done = g_fix_distance < 0.5 || (g_fix_distance < 1 && g_fix_distance > g_fix_distance_prev);
    }
    // Kept to the end because sequencing changes the route that leg and next were taken from.
    if (done) lnav_sequence_leg();
}

LOAD_VALUES(g_departure_countdown, g_departure_flag, g_dme_distance, g_fix_distance, g_fix_distance_prev,
            g_lnav_hold_flag_a, g_lnav_hold_flag_b, g_lnav_hold_flag_c, g_lnav_hold_phase)
