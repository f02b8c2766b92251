/*
 * Keeps the cruise step states, the required time of arrival (RTA), the phase reset, the approach
 * flag and the automatic CDU page changes. The functions work through global records, mostly in
 * pairs where set 0 is active and set 1 the modification. cruise_descent_states_update writes the
 * step states that page_selection_upkeep later turns into page changes, so the pages follow in the
 * same pass only when it runs first. rta_update finds the RTA fix along the route, derives a speed
 * to meet the time and, when a countdown ends, judges whether the prediction meets it.
 */
#include "fmc/core/cruise_rta.h"
#include "base/load_values.h"
#include "base/numeric.h"
#include "base/units.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/rta_speed.h"
#include "fmc/core/fmc_steps.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "base/geodesy.h"
#include "cdu/keys/cdu_page_state.h"
#include "fmc/core/crew_entry_records.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/active_route.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/prediction_wind.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_rnp.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "systems/air_ground.h"
#include "systems/irs.h"
#include "systems/irs_model.h"

int32_t g_phase_reset_timer = -1;
uint8_t g_on_approach;
int32_t g_fmc_settle_countdown = -1;
double g_rta_time_a[2], g_rta_time_b[2];
int32_t g_rta_result;

namespace {

constexpr int32_t kSecondsPerDay = 86400;

double master_altitude() { return g_indicated_altitude[g_ap_side == 1 ? 1 : 0].value; }
// Zero reserves and a zero cost index count as entered; weight and cruise altitude must be above
// zero.
bool perf_entries_complete() {
    return g_gross_weight > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt > 0;
}

// The list the RTA and the route checks walk: the active route's, its MOD copy while a modification is pending.
int32_t active_walk_list() {
    if (!route_active()) return -1;
    bool pending = route_mod_pending(g_active_route);
    return route_list_of(g_active_route, pending ? 1 : 0);
}

// Long range cruise has no climb counterpart here and becomes ECON, while selected speeds carry
// over unchanged.
SpeedMode climb_mode_from_cruise(SpeedMode crz) {
    switch (crz) {
        case SpeedMode::Econ: case SpeedMode::CruiseLrc: return SpeedMode::Econ;
        case SpeedMode::CruiseRta: return SpeedMode::ClimbRta;
        default: return crz;
    }
}
SpeedMode descent_mode_from_cruise(SpeedMode crz) {
    switch (crz) {
        case SpeedMode::SelectedCas: return SpeedMode::SelectedCas;
        case SpeedMode::SelectedMach: return SpeedMode::DescentCasMach;
        case SpeedMode::CruiseRta: return SpeedMode::DescentRta;
        default: return SpeedMode::Econ;
    }
}

// One set's cruise step state; the mode copies happen only when it leaves level or none.
void step_state(int32_t set) {
    // Level is also the result outside VNAV cruise, so leaving either ends a step.
    CruiseStep state = CruiseStep::Level;
    if (g_flight_phase == FlightPhase::Cruise && g_afds_pitch_mode == PitchMode::kVnav) {
        double diff = master_altitude() - (set == 0 ? g_cruise_alt : g_cruise_alt_mod);
        // Within 200 ft of the cruise altitude counts as level. With 35000 ft set, 34700 ft gives
        // -300 and a climb, while 34900 ft gives -100 and stays level.
        state = diff < -200.0 ? CruiseStep::Climb : diff > 200.0 ? CruiseStep::Descent : CruiseStep::Level;
    }
    const CruiseStep before = g_crz_step_state[set];
    g_crz_step_state[set] = state;
    if (state == before) return;
    if (set == 0 && state != CruiseStep::Level) g_crz_step_start_alt = static_cast<int32_t>(master_altitude());
    // A direct change between climb and descent updates the state but copies no speed modes.
    if (before != CruiseStep::Level && before != CruiseStep::None) return;
    if (state == CruiseStep::Climb) {
        g_crz_clb_speed_mode[set] = climb_mode_from_cruise(g_crz_speed_mode[set]);
        g_clb_speed_mode[set] = g_crz_clb_speed_mode[set];
    } else if (state == CruiseStep::Descent) {
        g_crz_des_speed_mode[set] = descent_mode_from_cruise(g_crz_speed_mode[set]);
        // The selected speeds go along with the mode, so a descent in a selected mode starts from
        // the cruise selection.
        g_des_sel_speed[set] = g_crz_sel_speed[set];
        g_des_sel_mach[set] = g_crz_sel_mach[set];
        g_des_speed_mode[set] = g_crz_des_speed_mode[set];
    }
}

// Falls back to the simulator's position while the FMC position is not valid.
LatLon present_position() {
    if (latlon_valid(&g_position)) return g_position;
    return g_sim_position;
}

// Legs failing this are stepped over in the fix search, so the distance runs straight from the
// last accepted leg to the next accepted one.
bool leg_searchable(const FlightPlanLeg* leg) {
    if (leg->type == LegType::kHold) return false;
    if (leg->type == LegType::kAirway && leg->name[0] == '\0') return false;
    LatLon p{leg->lat, leg->lon};
    return latlon_valid(&p);
}

// The RTA leg of a set in the list and the distance to it along the route; null when it is not there.
FlightPlanLeg* rta_leg(int32_t list, int32_t set, double* distance) {
    *distance = 0.0;
    FlightPlanLeg* leg = list >= 0 ? g_route_heads[list] : nullptr;
    if (!leg || g_rta_fix[set][0] == '\0') return nullptr;
    // The sum starts with the great circle from the aircraft to the first leg, then grows leg by
    // leg until the name matches. When the name is not found the distance holds a partial sum, so
    // callers must test the returned leg first.
    LatLon here = present_position();
    LatLon fix{leg->lat, leg->lon};
    if (latlon_valid(&fix) && latlon_valid(&here)) *distance = gc_distance_nm(&here, &fix);
    while (leg) {
        if (leg->name[0] != '\0' && std::strcmp(leg->name, g_rta_fix[set]) == 0) return leg;
        FlightPlanLeg* next = leg->next;
        while (next && !leg_searchable(next)) next = next->next;
        if (!next) return nullptr;
        *distance += leg_list_distance(leg, next);
        leg = next;
    }
    return nullptr;
}

// Seconds since midnight UTC, for example 12:30:15 gives 43200 + 1800 + 15 = 45015.
int32_t clock_seconds() {
    // Each field within its clock's range, so the sum stays an int.
    return std::clamp(saturate_to_i32(tok(kTokZuluHour)), 0, 23) * 3600 +
           std::clamp(saturate_to_i32(tok(kTokZuluMinute)), 0, 59) * 60 + std::clamp(saturate_to_i32(tok(kTokZuluSecond)), 0, 59);
}

// Seconds from now to the RTA; an RTA more than 12 hours behind the clock is the next day's, so one just after
// midnight is not taken as passed.
int32_t seconds_to_rta(int32_t rta_time) {
    // At 23:50 (85800) an RTA of 00:10 (600) gives -85200, which is below -43200, so a day is
    // added and 1200 s remain. An RTA passed less than 12 hours ago stays negative.
    int32_t to_go = rta_time - clock_seconds();
    if (to_go < -kSecondsPerDay / 2) to_go += kSecondsPerDay;
    return to_go;
}

// True airspeed of a CAS at altitude h with today's deviation from ISA and pressure carried to h.
double cas_tas_at(double cas, double h) {
    double here = g_tok_altitude.value.n;
    // Adds the deviation measured at the present altitude to the standard temperature at h.
    double temp = isa_deviation_base_c(h) + 0.73 + (g_tok_oat.value.n - (isa_deviation_base_c(here) + 0.73));
    double pressure = tok(kTokStaticPressure) + (isa_pressure_hpa(h) - isa_pressure_hpa(here)) * 16.0;
    // The weight is kept in kilograms and passed in pounds.
    return airspeed_cas_to_tas(cas, h, temp, 1, pressure, 1, 0, g_gross_weight / kKgPerPound);
}
double mach_cas_at(double mach, double h) { return airspeed_tas_to_cas(mach, h, 0.0, 0, 0.0, 0, 1, 0.0); }

// The leg's predicted time of day, seconds.
int32_t leg_arrival(const FlightPlanLeg* leg) { return (leg->pred_clock + leg->pred_time) % kSecondsPerDay; }

void rta_modes_to_rta(int32_t set) {
    g_clb_speed_mode[set] = SpeedMode::ClimbRta;
    g_crz_speed_mode[set] = SpeedMode::CruiseRta;
    g_crz_clb_speed_mode[set] = SpeedMode::ClimbRta;
    g_crz_des_speed_mode[set] = SpeedMode::DescentRta;
    g_des_speed_mode[set] = SpeedMode::DescentRta;
}

// Every mode that holds its RTA value returns to ECON; true when one changed.
bool rta_modes_to_econ(int32_t set) {
    bool changed = false;
    // Changes a mode only if it holds its own RTA value, so a speed mode chosen otherwise survives
    // the end of the RTA.
    auto back = [&](SpeedMode& mode, SpeedMode rta) {
        if (mode != rta) return;
        mode = SpeedMode::Econ;
        changed = true;
    };
    back(g_clb_speed_mode[set], SpeedMode::ClimbRta);
    back(g_crz_speed_mode[set], SpeedMode::CruiseRta);
    back(g_crz_clb_speed_mode[set], SpeedMode::ClimbRta);
    back(g_crz_des_speed_mode[set], SpeedMode::DescentRta);
    back(g_des_speed_mode[set], SpeedMode::DescentRta);
    return changed;
}

// Refreshes one set's RTA from the route. A fix no longer in the list ends the RTA; otherwise the
// set's modes go to RTA, the times at the speed limits are worked out and a speed to arrive on
// time is derived. The modification's speed follows on each call, but the active one changes only
// on a new clock second and when the prediction misses the time.
void rta_set(int32_t list, int32_t set, bool new_second) {
    double d = 0.0;
    FlightPlanLeg* leg = rta_leg(list, set, &d);
    if (!leg) {
        g_rta_fix[set][0] = '\0';
        g_rta_fix2[set][0] = '\0';
        g_rta_time[set] = 0;
        g_rta_kind[set] = -1;
        // Without an RTA the speed tracks the present true airspeed, Mach times the speed of sound
        // at the outside temperature: Mach 0.8 at -50 C gives about 466 kt.
        g_rta_speed[set] = tok(kTokMach) * 38.967854 * std::sqrt(g_tok_oat.value.n + 273.15);
        // Posted once per loss: the first call puts the modes back to ECON, so later calls find
        // nothing to change.
        if (rta_modes_to_econ(set) && set == 0) fmc_message_post(0, "SELECT MODE AFTER RTA");
        return;
    }
    rta_modes_to_rta(set);
    double h = leg->pred_alt > kNoAltitude ? leg->pred_alt : g_cruise_alt;
    // A landing altitude of -10000 means none is set, and the ground altitude below the aircraft
    // stands in.
    double ref = g_landing_altitude == -10000 ? tok(kTokGroundAltitude) : g_landing_altitude;
    double w = prediction_wind_at_leg(leg, d, h, ref, 0);
    const PerfLimitSpeeds& lim = g_perf_limits_speeds;
    // The more restrictive limit governs. For the maximum that is the Mach limit when its CAS at h
    // is below the CAS limit; for the minimum it is the Mach limit when its CAS is above.
    double tas_max = mach_cas_at(lim.max_mach[1], h) < lim.max_cas[1] ? rta_mach_tas(lim.max_mach[1], h)
                                                                      : cas_tas_at(lim.max_cas[1], h);
    double tas_min = mach_cas_at(lim.min_mach[1], h) > lim.min_cas[1] ? rta_mach_tas(lim.min_mach[1], h)
                                                                      : cas_tas_at(lim.min_cas[1], h);
    // No flight time where the wind leaves no ground speed.
    g_rta_time_a[set] = tas_max + w > 0.0 ? d * 3600.0 / (tas_max + w) : 0.0;
    // Wind along the track is added to airspeed: 450 nm at 480 kt with a wind of -30 takes 450 *
    // 3600 / 450 = 3600 s.
    g_rta_time_b[set] = tas_min + w > 0.0 ? d * 3600.0 / (tas_min + w) : 0.0;
    int32_t to_go = seconds_to_rta(g_rta_time[set]);
    // Distance over time left: 400 nm with 3000 s to go gives 480 kt. A time already due or passed
    // would divide by zero or go negative, so it asks for the 600 kt ceiling instead.
    double s = to_go > 0 ? d / (to_go / 3600.0) : 600.0;
    double econ = g_econ_climb[0] * 38.967854 * std::sqrt(g_tok_oat.value.n + 273.15);
    // Kind 1 must not arrive early, so the ECON speed caps the result; kind 2 must not arrive
    // late, so ECON is its floor.
    if (g_rta_kind[set] == 1 && econ < s) s = econ;
    if (g_rta_kind[set] == 2 && econ > s) s = econ;
    if (set == 1) {
        g_rta_speed[set] = std::fmin(s, 600.0);
        return;
    }
    if (!new_second) return;
    // Negative is early, positive late.
    int32_t miss = leg_arrival(leg) - g_rta_time[set];
    int32_t tol = g_rta_tolerance;
    bool off = false;
    switch (g_rta_kind[set]) {
        // Corrects at half the tolerance, before the achievability check in rta_update would fail.
        // With a tolerance of 30 s, a miss of 16 s corrects the speed and 15 s leaves it.
        case 0: off = std::abs(miss) * 2 > tol; break;
        case 1: off = miss < 0; break;
        case 2: off = miss > 0; break;
        default: break;
    }
    // When the prediction is on time the previous speed stands, which keeps the target from moving
    // each second.
    if (off) g_rta_speed[set] = std::fmin(s, 600.0);
}

}  // namespace

// Uses the standard atmosphere, not today's temperature: the temperature ratio falls linearly to
// 36089 ft and stays constant above. Mach 0.8 at 30000 ft has a ratio of 0.794 and gives about 471
// kt.
double rta_mach_tas(double mach, double altitude_ft) {
    double theta = altitude_ft < 36089.0 ? 1.0 - altitude_ft / 145442.0 : 0.751865;
    return mach * 38.967854 * std::sqrt(theta * 288.15);
}

void cruise_descent_states_update() {
    step_state(0);
    // Outside a pending group, set 1 keeps its last state, so readers must check the pending flag
    // before using it.
    if (g_mod_group3_pending) step_state(1);
}

void rta_update() {
    const TokenVar* sec = token_record(kTokZuluSecond);
    // True only on a call where the whole second differs from the token's previous value, which
    // paces the active set's speed changes.
    bool new_second = sec && saturate_to_i32(sec->value.n) != saturate_to_i32(sec->previous.n);
    if (perf_entries_complete() && g_active_route != 0) {
        int32_t list = active_walk_list();
        rta_set(list, 0, new_second);
        rta_set(list, 1, new_second);
    }
    // The check: a result only in the frame its countdown runs out.
    if (g_rta_fix[0][0] == '\0') {
        // Held at 90 while there is no fix, so a newly entered RTA is checked on the 90th call
        // after. The timer then drops to -1 and rests, and the result stays until another check or
        // until the fix is cleared.
        g_rta_check_timer = 90;
        g_rta_result = 0;
    } else if (g_rta_check_timer >= 0 && --g_rta_check_timer == 0) {
        double d = 0.0;
        const FlightPlanLeg* leg = rta_leg(active_walk_list(), 0, &d);
        int32_t result = 0;
        if (leg) {
            int32_t diff = leg_arrival(leg) - g_rta_time[0];
            // Takes the shorter way around midnight: a predicted 00:05 (300) against 23:55 (86100)
            // gives -85800, corrected to 600 s late.
            if (diff > kSecondsPerDay / 2) diff -= kSecondsPerDay;
            if (diff < -kSecondsPerDay / 2) diff += kSecondsPerDay;
            int32_t tol = g_rta_tolerance;
            // Kind 0 fails on either side of the tolerance, kind 1 only when too early and kind 2
            // only when too late.
            if (g_rta_kind[0] == 0) result = std::abs(diff) > tol;
            else if (g_rta_kind[0] == 1) result = diff < -tol;
            else if (g_rta_kind[0] == 2) result = diff > tol;
        }
        g_rta_result = result;
    }
}

void phase_reset_countdown() {
    // Pausing or slewing freezes the countdown rather than cancelling it.
    if (g_sim_paused || g_slew_active) return;
    // Fires only on the step from 1 to 0; the next call takes the timer to -1, where it idles.
    if (g_phase_reset_timer < 0 || --g_phase_reset_timer != 0) return;
    flight_phase_set(FlightPhase::Preflight);
    g_pred_request = 1;
    g_pred_rebuild = 1;
}

void perf_init_completeness() {
    bool complete = g_gross_weight > 0.0 && g_zfw > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 &&
                    g_cruise_alt > 0;
    // Completion waits until no modification is pending, but losing a required entry withdraws it
    // at once, pending or not.
    if (g_perf_init_complete == 0) {
        if (complete && !g_mod_pending) g_perf_init_complete = 1;
    } else if (!complete) {
        g_perf_init_complete = 0;
    }
}

namespace {

// Either the leg type or its waypoint type is enough, and null counts as no approach leg.
bool approach_leg(const FlightPlanLeg* leg) {
    if (!leg) return false;
    bool type = leg->type == LegType::kApproachTransition || leg->type == LegType::kApproach || leg->type == LegType::kRunwayExtension;
    bool segment = leg->waypoint_type == WaypointType::kApproach || leg->waypoint_type == WaypointType::kApproachTransition;
    return type || segment;
}

bool has_route_end(const FlightPlanLeg* leg) {
    for (; leg; leg = leg->next)
        if (leg->map || leg->type == LegType::kRunway) return true;
    return false;
}

}  // namespace

namespace {

bool cdu_on_init_ref(std::initializer_list<int32_t> subpages) {
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_page_group[cdu] != 0) continue;
        for (int32_t s : subpages)
            if (g_cdu_subpage[cdu][0] == s) return true;
    }
    return false;
}

// The IRS and display self-tests that the INIT/REF pages and the display select switches ask for.
void irs_test_indicators() {
    // The switch request needs the selector at 0, and the second switch then picks the side. The
    // CDU pages ask for the left side only, and the ground speed limits of 20 and 30 kt apply to
    // those page requests.
    bool test = DSPL_SEL_Switch_Status == 0;
    bool left = test && SYS_DSPL_Switch_Status == 0, right = test && SYS_DSPL_Switch_Status == 1;
    double gs = g_tok_ground_speed.value.n;
    const bool irs_test[2] = {
        (cdu_on_init_ref({23, 24, 25}) && g_irs_state[0] != IrsState::kAttitude && gs < 20.0) || left, right};
    const bool display_test[2] = {(cdu_on_init_ref({26, 27}) && gs < 30.0) || left, right};
    irs_tests_step(irs_test, display_test);
}

}  // namespace

void approach_flags_update() {
    irs_test_indicators();
    // Looks at the active list even while a modification is pending, so unexecuted edits do not
    // move the approach flag.
    int32_t list = route_list_of(g_active_route, 0);
    const FlightPlanLeg* first = list >= 0 ? g_route_heads[list] : nullptr;
    // Without a route to capture, or once the path has settled with the aircraft still off it, the
    // predictions choose their phase freely again.
    timer_run_out(g_fmc_settle_countdown);
    if (!first || (g_vnav_path_dev > 20.0 && g_fmc_settle_countdown < 1)) g_path_capture_flag = 0;
    double radio_alt = tok(kTokRadioHeight);
    if (g_on_approach) {
        // Once set, the flag holds while airborne, in descent or later, with a runway or map leg
        // still ahead. Above 8000 ft radio height it also needs an approach leg at the head of the
        // route.
        bool keep = !g_on_ground[0] && g_flight_phase >= FlightPhase::Descent && first && has_route_end(first);
        if (keep && radio_alt > 8000.0 && !approach_leg(first)) keep = false;
        g_on_approach = keep ? 1 : 0;
        return;
    }
    if (g_flight_phase < FlightPhase::Descent) return;
    if (!first || !approach_leg(first)) {
        // With no approach leg at the head, height alone decides: between 100 and 2000 ft radio
        // height in descent or later counts as an approach.
        if (radio_alt > 100.0 && radio_alt < 2000.0) g_on_approach = 1;
        return;
    }
    if (!has_route_end(first)) return;
    // An approach leg behind as well as ahead means the aircraft is already established between
    // them, so no distance test is needed.
    if (approach_leg(list >= 0 ? g_from_legs[list] : nullptr)) {
        g_on_approach = 1;
        return;
    }
    // Otherwise the approach begins within 2 nm of its first fix, and only with both positions
    // valid.
    LatLon fix{first->lat, first->lon};
    if (latlon_valid(&g_position) && latlon_valid(&fix) && gc_distance_nm(&g_position, &fix) < 2.0) g_on_approach = 1;
}

namespace {
// The cruise step state each CDU last showed its page for.
CruiseStep g_crz_shown_step_state[2];
}  // namespace

void page_selection_upkeep() {
    // Airborne, the POS INIT reference airport and gate no longer apply.
    if (!g_on_ground[0] && !g_on_ground[1]) {
        g_ref_airport[0] = '\0';
        g_ref_airport_pos_text[0] = '\0';
        g_gate[0] = '\0';
        g_gate_pos_text[0] = '\0';
        g_ref_airport_pos = g_gate_pos = kUnsetPosition;
    }
    // A line copied into the scratchpad belongs to the page it was copied from: the copied leg to the RTE and
    // LEGS pages, its LEGS line and page to the LEGS page.
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        int32_t group = g_cdu_page_group[cdu];
        bool legs = group == kCduGroupLegs && g_cdu_subpage[cdu][kCduGroupLegs] == 0;
        bool rte = group == kCduGroupRte && g_cdu_subpage[cdu][kCduGroupRte] == 0;
        if (!legs && !rte) g_copied_leg[cdu] = CopiedLeg{};
        if (!legs) g_cdu_copied_line[cdu] = g_cdu_copied_page[cdu] = -1;
    }
    // While a cruise modification is pending the pages follow its step state, not the active one.
    const CruiseStep state = g_mod_group3_pending ? g_crz_step_state[1] : g_crz_step_state[0];
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        // A CDU still on INIT/REF subpage 7 or 8 goes to group 4 once the aircraft is airborne in
        // climb, and the step logic below then applies to it in the same pass.
        if (g_cdu_page_group[cdu] == 0 && (g_cdu_subpage[cdu][0] == 7 || g_cdu_subpage[cdu][0] == 8) &&
            !g_on_ground[g_ap_side == 1 ? 1 : 0] && g_flight_phase == FlightPhase::Climb) {
            g_cdu_page_group[cdu] = 4;
            g_cdu_subpage[cdu][4] = 0;
        }
        if (g_cdu_page_group[cdu] != 4) continue;
        int32_t& sub = g_cdu_subpage[cdu][4];
        // Pages jump only when the state changes, so the crew can leave a step page during the
        // step without being pulled back.
        if (state != g_crz_shown_step_state[cdu]) {
            if (state == CruiseStep::Climb && sub != 2) sub = 2;
            if (state == CruiseStep::Descent) sub = 3;
        }
        // Tested on each pass, not only on a change, because subpages 2 and 3 belong to a climb or
        // descent step in progress.
        if (state == CruiseStep::Level && (sub == 2 || sub == 3)) sub = 1;
    }
    // Recorded for both CDUs whatever they show, so a change that happens while another page is up
    // causes no late jump when group 4 is opened.
    g_crz_shown_step_state[0] = g_crz_shown_step_state[1] = state;
}

LOAD_VALUES(g_crz_shown_step_state, g_fmc_settle_countdown, g_on_approach, g_phase_reset_timer, g_rta_result,
            g_rta_time_a, g_rta_time_b)
