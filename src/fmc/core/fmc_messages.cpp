/*
 * Decides which FMC messages stand on the CDU scratchpads, by comparing the flight, fuel, route
 * and system state with the conditions of each message. fmc_messages_update makes one pass over
 * them all; most go through fmc_message_keep, which acts only on a change, or fmc_message_timed,
 * which first wants the condition to last. The flags and counters in g_fmc_msg carry what is
 * posted from one pass to the next, and several conditions read them back as hysteresis. Messages
 * posted elsewhere are only taken back here. One step also changes flight data:
 * cruise_altitude_raise can lift the cruise altitude to meet a constraint.
 */
#include "fmc/core/fmc_messages.h"
#include "base/load_values.h"
#include "base/units.h"
#include "cdu/keys/cdu_selections.h"
#include "fmc/core/fmc_steps.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "base/geodesy.h"
#include "fmc/core/crew_entry_records.h"
#include "cdu/keys/vnav_entries.h"
#include "fmc/core/cdu_messages.h"
#include "controls/fmc_source_switch_records.h"
#include "fmc/route/active_route.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_fuel_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_rnp.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"

FmcMessageState g_fmc_msg;

void fmc_message_post(int32_t message_class, const char* text) {
    for (int32_t cdu = 0; cdu < 2; ++cdu) scratchpad_message_add(cdu, message_class, text);
}

void fmc_message_take_back(int32_t message_class, const char* text) {
    scratchpad_message_remove(0, message_class, text);
}

// Acts on the edges only. While the condition holds the text is not posted again, even if it has
// left the scratchpad meanwhile; it must first become false. The same class and text must be
// passed at both edges, since the removal is asked for by them.
void fmc_message_keep(uint8_t& posted, bool condition, int32_t message_class, const char* text) {
    if (condition && !posted) {
        posted = 1;
        fmc_message_post(message_class, text);
    } else if (!condition && posted) {
        posted = 0;
        fmc_message_take_back(message_class, text);
    }
}

// Counts passes in a row: with frames at 37 the message is posted on the 37th true pass. One false
// pass clears the count and takes the message back at once, so there is a delay on posting but
// none on removal.
void fmc_message_timed(uint8_t& posted, int32_t& held, int32_t frames, bool condition, int32_t message_class,
                       const char* text) {
    if (!condition) {
        held = 0;
        fmc_message_keep(posted, false, message_class, text);
        return;
    }
    // The count stops at the limit, so a condition that lasts for hours neither overflows it nor
    // moves it past the equality below.
    if (held < frames) ++held;
    if (held == frames) fmc_message_keep(posted, true, message_class, text);
}

namespace {

FmcMessageState& m = g_fmc_msg;

int32_t master() { return g_ap_side == 1 ? 1 : 0; }
bool airborne() { return !g_on_ground[master()]; }
double master_altitude() { return g_indicated_altitude[master()].value; }
// A cost index or reserve of 0 is a valid entry, hence the different comparisons.
bool perf_complete() {
    return g_gross_weight > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt > 0;
}
bool latlon_valid_leg(const FlightPlanLeg* leg) {
    LatLon p{leg->lat, leg->lon};
    return latlon_valid(&p);
}
int32_t active_list() { return route_list_of(g_active_route, 0); }
const FlightPlanLeg* active_first() {
    int32_t list = active_list();
    return list < 0 ? nullptr : g_route_heads[list];
}
// One working FMC is enough; a route whose activation is still pending does not count.
bool route_usable() {
    if (!route_active()) return false;
    if (g_rte_activate_pending[g_active_route - 1]) return false;
    return !(g_fmc_failed[0] && g_fmc_failed[1]);
}
bool vnav() { return g_afds_pitch_mode == PitchMode::kVnav; }

// Rounds halves away from zero.
int32_t round_half_away(double v) { return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5); }

// "FL%03d" above the limit, else feet to tens.
void altitude_text(char* out, size_t size, int32_t alt, bool flight_level) {
    if (flight_level) {
        int32_t fl = round_half_away(alt / 100.0);
        if (fl < 0) std::snprintf(out, size, "-FL%03d", -fl);
        else std::snprintf(out, size, "FL%03d", fl);
    } else {
        std::snprintf(out, size, "%d", round_half_away(alt / 10.0) * 10);
    }
}

// The miss indication of the first constrained leg, with hysteresis.
bool next_altitude_miss() {
    // The range test relies on the constraint kinds from kAtOrBelow to kAt being neighbours in the
    // enum; legs outside it are passed over.
    const FlightPlanLeg* leg = active_first();
    while (leg && (leg->alt_kind < AltitudeConstraint::kAtOrBelow || leg->alt_kind > AltitudeConstraint::kAt)) leg = leg->next;
    if (!leg) return false;
    double p = leg->pred_alt, a1 = leg->alt1, a2 = leg->alt2;
    // Starting from the last answer makes the gap between the two limits hold it. For at or below
    // 10000, a prediction over 10500 sets the miss and one under 10200 clears it; at 10300 it
    // stays as it was.
    bool miss = m.next_alt_miss;
    switch (leg->alt_kind) {
        case AltitudeConstraint::kAtOrBelow:
            if (p > a1 + 500) miss = true;
            else if (p < a1 + 200) miss = false;
            break;
        case AltitudeConstraint::kAtOrAbove:
            if (p < a2 - 500) miss = true;
            else if (p > a2 - 200) miss = false;
            break;
        // alt1 is the upper limit and alt2 the lower. A window of 8000 to 10000 is missed below
        // 7500 or above 10500, and met again only between 8200 and 9800.
        case AltitudeConstraint::kWindow:
            if (p < a2 - 500 || p > a1 + 500) miss = true;
            else if (p > a2 + 200 && p < a1 - 200) miss = false;
            break;
        case AltitudeConstraint::kAt:
            if (std::fabs(p - a1) > 500) miss = true;
            else if (std::fabs(p - a1) < 200) miss = false;
            break;
        default: break;
    }
    return miss;
}

// Each route owns ten procedure slots, so route 2 looks at 12, 14, 16 and 18. A VFR runway also
// counts, its index being negative when none is chosen.
bool arrival_selected() {
    int32_t r = g_active_route - 1;
    if (r < 0 || r > 1) return false;
    int32_t base = r * 10;
    for (int32_t k : {2, 4, 6, 8})
        if (g_selected_procedures[base + k][0]) return true;
    return g_vfr_runway_index[r][0][0] >= 0 || g_vfr_runway_index[r][1][0] >= 0;
}

// Looks for the highest altitude the route demands up to its first runway leg and, where that
// exceeds the cruise altitude, raises it and tells the crew. At-or-below constraints are left out
// because they never force a climb. Once raised, the flag blocks a further raise until the message
// has been withdrawn.
void cruise_altitude_raise() {
    const FlightPlanLeg* first = active_first();
    if (!perf_complete() || !first || g_flight_phase >= FlightPhase::Descent) {
        return;
    }
    int32_t highest = -1000000;
    const FlightPlanLeg* runway = nullptr;
    for (const FlightPlanLeg* leg = first; leg; leg = leg->next) {
        if (leg->alt_kind == AltitudeConstraint::kAtOrAbove || leg->alt_kind == AltitudeConstraint::kWindow) highest = std::max(highest, leg->alt2);
        if (leg->alt_kind == AltitudeConstraint::kAt) highest = std::max(highest, leg->alt1);
        if (leg->type == LegType::kRunway) {
            runway = leg;
            break;
        }
    }
    // The message stays while the demand is within 1000 ft of the cruise altitude or above it.
    // After a raise to 12000, a cruise altitude of 13000 withdraws it, since 12000 is no longer
    // greater than 12000.
    bool above = highest > g_cruise_alt - 1000 && highest != -1000000;
    if (!above && m.crz_alt_changed) {
        for (int32_t cdu = 0; cdu < 2; ++cdu) {
            // The altitude in the posted text is not remembered, so the message is found by its
            // prefix. Running from the end keeps the remaining indices good when a removal closes
            // the gap.
            for (int32_t i = g_cdu_message_counts[cdu][0] - 1; i >= 0; --i) {
                const char* t = g_cdu_messages[cdu][0][i];
                if (std::strlen(t) > 20 && std::strncmp(t, "CRZ ALT CHANGED TO", 18) == 0) {
                    char copy[kCduMessageText];
                    // The removal works on the list that t points into, so the text is copied out
                    // first.
                    std::memcpy(copy, t, sizeof copy);
                    fmc_message_take_back(0, copy);
                }
            }
        }
        m.crz_alt_changed = 0;
    }
    if (!runway || !runway->next || highest <= g_cruise_alt || m.crz_alt_changed) return;
    g_cruise_alt = highest;
    // A pending modification gets the same altitude, or its copy would still hold the lower one.
    if (g_mod_pending || g_mod_group2_pending || g_mod_group3_pending) g_cruise_alt_mod = highest;
    const FlightPlanLeg* after = runway->next;
    // The transition level itself is already a flight level, while the transition altitude itself
    // is still given in feet; hence >= against >.
    bool fl = (after->flt_phase == LegPhase::kDescent || after->waypoint_type >= WaypointType::kStar) ? highest >= g_transition_level
                                                                         : highest > g_transition_altitude;
    char alt[12], text[32];
    altitude_text(alt, sizeof alt, highest, fl);
    std::snprintf(text, sizeof text, "CRZ ALT CHANGED TO %s", alt);
    fmc_message_post(0, text);
    m.crz_alt_changed = 1;
}

// The maximum altitude as shown, read back as a number.
int32_t max_alt_shown(char* text, size_t size) {
    altitude_text(text, size, g_max_alt, g_max_alt > g_transition_altitude);
    if (text[0] == 'F') return std::atoi(text + 2) * 100;
    return std::atoi(text);
}

// The last leg of the active route that has both its own and its offset position: where the offset ends.
const FlightPlanLeg* offset_end_leg() {
    const int32_t slot = route_slot_of(active_list());
    if (slot < 0 || g_route_offset[slot] == 0.0) return nullptr;
    const FlightPlanLeg* end = nullptr;
    for (const FlightPlanLeg* leg = active_first(); leg; leg = leg->next) {
        LatLon offset{leg->offset_lat, leg->offset_lon};
        if (latlon_valid_leg(leg) && latlon_valid(&offset)) end = leg;
    }
    return end;
}

// Posted in the last 119 before the end and withdrawn above 150; between them, or with a negative
// time, the message stays as it is. With no end left, it waits for LNAV before it goes.
void end_of_offset(bool air) {
    const FlightPlanLeg* end = offset_end_leg();
    if (!air || (end && end->pred_time > 150) || (!end && g_afds_roll_mode == kRollLnav))
        fmc_message_keep(m.end_of_offset, false, 0, "END OF OFFSET");
    else if (end && end->pred_time >= 0 && end->pred_time <= 119)
        fmc_message_keep(m.end_of_offset, true, 0, "END OF OFFSET");
}

// On the ground, an IRS navigating 4 NM or more from the POS INIT reference: the gate when one is entered,
// else the airport.
bool irs_far_from_reference() {
    if (!g_ref_airport[0]) return false;
    const LatLon ref = g_gate[0] && latlon_valid(&g_gate_pos) ? g_gate_pos : g_ref_airport_pos;
    if (!latlon_valid(&ref)) return false;
    for (int32_t i = 0; i < 2; ++i)
        if (g_irs_state[i] == IrsState::kNavigating && latlon_valid(&g_irs_position[i]) &&
            gc_distance_nm(&g_irs_position[i], &ref) >= 4.0)
            return true;
    return false;
}

// A target above 1 is already a CAS; one up to 1 is a Mach number, such as 0.78, and is converted
// at the present altitude.
double target_cas() {
    double t = g_fmc_target_speed;
    if (t > 1.0) return t;
    return airspeed_tas_to_cas(t, g_tok_altitude.value.n, 0.0, 0, 0.0, 0, 1, 0.0);
}


}  // namespace

// Meant to run once per pass, since the counters below measure time in calls. Some steps depend on
// their order: the fuel messages exclude each other through flags just updated, and the cruise
// altitude is raised before it is held against the maximum.
void fmc_messages_update() {
    bool air = airborne();
    const FlightPlanLeg* first = active_first();
    bool complete = perf_complete();
    bool usable = route_usable();

    // Updated even when the message is not allowed, so that the hysteresis follows the prediction
    // on the ground and outside VNAV too.
    m.next_alt_miss = next_altitude_miss();
    fmc_message_timed(m.unable_next_alt, m.unable_next_alt_count, 37,
                      m.next_alt_miss && complete && vnav() && air && usable, 2, "UNABLE NEXT ALTITUDE");

    // The autoflight posts these; they leave here.
    if (!first || latlon_valid_leg(first)) fmc_message_take_back(0, "DISCONTINUITY");
    if (first) fmc_message_take_back(0, "NO ACTIVE ROUTE");
    if (g_cost_index >= 0 && g_cruise_alt > 0 && g_gross_weight > 0.0) fmc_message_take_back(0, "PERF/VNAV UNAVAILABLE");

    bool td_ahead = latlon_valid(&g_td_marker.position) && g_td_marker.distance_from_aircraft >= 0.0 &&
                    g_td_marker.distance_from_aircraft <= 5.0;
    // An MCP altitude within 1000 ft of cruise counts as not yet reset: with cruise at 35000,
    // 34000 still prompts and 33900 does not. Below 7000 ft the prompt needs a selected arrival.
    fmc_message_keep(m.reset_mcp_alt,
                     air && vnav() && td_ahead && g_mcp_altitude >= g_cruise_alt - 1000 && g_flight_phase <= FlightPhase::Cruise &&
                         (master_altitude() >= 7000.0 || arrival_selected()),
                     0, "RESET MCP ALT");

    bool dest_known = latlon_valid(&g_dest_threshold);
    double dest_fuel = g_dest_marker.fuel;
    // The limit is a round figure in the crew's own unit, so the two differ slightly: 904 kg is
    // about 1993 lb, low in pounds but not in kilograms.
    bool low = g_options.UNIT == 1 ? dest_fuel / kKgPerPound < 2000.0 : dest_fuel < 900.0;
    bool fuel_terms = complete && usable && dest_known && first;
    fmc_message_timed(m.insufficient_fuel, m.insufficient_fuel_count, 90, fuel_terms && low, 0, "INSUFFICIENT FUEL");
    // Reads the flag set just above, so the stronger message replaces this one in the same pass.
    // When it goes, this one must last 90 passes again.
    fmc_message_timed(m.using_rsv_fuel, m.using_rsv_fuel_count, 90,
                      fuel_terms && g_fuel_reserves > dest_fuel && !m.insufficient_fuel, 0, "USING RSV FUEL");
    // Copied after both updates, so the engine display repeats what the CDUs were just given.
    g_fmc_insufficient_fuel = m.insufficient_fuel;
    g_fmc_using_rsv_fuel = m.using_rsv_fuel;

    // The result is judged only when the check timer is at 0; in between the message keeps its
    // state. Removing the fix withdraws it at once.
    if (g_rta_fix[0][0] == '\0') fmc_message_keep(m.rta_unachievable, false, 0, "RTA UNACHIEVABLE");
    else if (g_rta_check_timer == 0) fmc_message_keep(m.rta_unachievable, g_rta_result == 1, 0, "RTA UNACHIEVABLE");

    if (g_afds_roll_mode == kRollLnav) fmc_message_take_back(2, "NOT ON INTERCEPT HEADING");

    double alt = master_altitude();
    // Sorting the two altitudes covers an MCP setting above or below cruise. With 30000 and 35000
    // the message applies from above 30200 to below 34800; altitudes up to 400 ft apart never give
    // it.
    double lo = std::min<double>(g_mcp_altitude, g_cruise_alt), hi = std::max<double>(g_mcp_altitude, g_cruise_alt);
    fmc_message_keep(m.check_alt_tgt,
                     air && vnav() && g_flight_phase == FlightPhase::Cruise && g_cruise_alt != g_mcp_altitude && alt > lo + 200.0 &&
                         alt < hi - 200.0,
                     0, "CHECK ALT TGT");
    end_of_offset(air);

    fmc_message_keep(m.gps_invalid[0], g_fail_gps_1 != 0, 0, "GPS-L INVALID");
    double cas = g_tok_cas.value.n;
    if (cas < g_phase_speed_upper + 10.0 && cas > g_phase_speed_lower - 10.0) fmc_message_take_back(0, "OVERSPEED DISCONNECT");
    fmc_message_keep(m.gps_invalid[1], g_fail_gps_2 != 0, 0, "GPS-R INVALID");

    double target = target_cas();
    // More than 15 kt below target is not enough to post: the speed must also be falling in each
    // of the 90 passes. Once posted, the flag stands in for the trend, so the message stays until
    // the speed is back within 15 kt, even if it has begun to rise.
    if (!air || !vnav() || cas >= target - 15.0) {
        fmc_message_timed(m.thrust_required, m.thrust_required_count, 90, false, 0, "THRUST REQUIRED");
    } else {
        fmc_message_timed(m.thrust_required, m.thrust_required_count, 90, m.thrust_required || g_speed_trend < -0.2, 0,
                          "THRUST REQUIRED");
    }

    bool fuel_invalid = g_totalizer_fuel < 0.0 && g_calc_fuel < 0.0;
    bool vref_excuse = g_flight_phase >= FlightPhase::Descent && g_approach_vref >= 0;
    // The first ten frames are left out, and the fuel must be invalid in two passes running, so a
    // figure missing for one frame raises nothing. In descent or later a selected VREF suppresses
    // the message.
    if (g_frame_count >= 11)
        fmc_message_keep(m.verify_gw_fuel, fuel_invalid && m.fuel_invalid_before && !vref_excuse, 0, "VERIFY GW AND FUEL");
    else
        fmc_message_keep(m.verify_gw_fuel, false, 0, "VERIFY GW AND FUEL");
    m.fuel_invalid_before = fuel_invalid;

    fmc_message_timed(m.above_max_cert, m.above_max_cert_count, 91, alt >= 41000.0, 2, "ABOVE MAX CERT ALT");

    bool ra_valid = g_radio_altitude[master()] > -1000.0 && g_radio_altitude[master()] < 2500.0;
    fmc_message_timed(m.vref_not_selected, m.vref_count, 91,
                      ra_valid && air && g_afds_pitch_mode == PitchMode::kApp && g_gear_pos_nose > 50.0 &&
                          tok(kTokFlapLeft) >= 4096.0 && g_approach_vref < 0,
                      2, "APPRCH VREF NOT SELECTED");

    // One call per pass only: it measures the fall since its last call, and a second one would see
    // no fall and clear its latch.
    fmc_fuel_drop_message();

    bool idle = g_thrust_lever_pos_1 < 0.1 && g_thrust_lever_pos_2 < 0.1;
    double over = cas - target;
    double m82 = airspeed_tas_to_cas(0.82, g_tok_altitude.value.n, 0.0, 0, 0.0, 0, 1, 0.0);
    // The faster the speed rises, the smaller the excess needed. With a target of 280, 291 kt
    // counts at a trend of 0.2 and 296 kt at a steady speed; the last term counts within 5 kt of
    // 340 or of Mach 0.82, whichever is lower.
    bool drag = air && vnav() && idle &&
                ((over > 10.0 && g_speed_trend > 0.1) || (over > 15.0 && g_speed_trend > -0.1) ||
                 cas > std::min(340.0, m82) - 5.0);
    // Being on the ground or within 5 kt of target overrides all the terms above, the limit speed
    // included.
    if (!air || over <= 5.0) drag = false;
    else if (!drag && m.drag_required) drag = true;   // held until the speed is back within 5 kt
    fmc_message_timed(m.drag_required, m.drag_required_count, 90, drag, 2, "DRAG REQUIRED");

    bool shift = latlon_valid(&g_position) && latlon_valid(&g_sim_position) &&
                 gc_distance_nm(&g_position, &g_sim_position) >= 50.0;
    fmc_message_keep(m.pos_shift, shift, 2, "POS SHIFT OVER 50NM");
    fmc_message_keep(m.verify_position, !air && irs_far_from_reference(), 0, "VERIFY POSITION");

    bool crz_terms = false;
    if (complete && first && g_flight_phase <= FlightPhase::Climb) {
        bool end = false;
        // Without a map leg or a runway the route has no end to descend to, and its marker times
        // are not judged.
        for (const FlightPlanLeg* l = first; l && !end; l = l->next) end = l->map || l->type == LegType::kRunway;
        int32_t tc = g_tc_marker.time, td = g_td_marker.time;
        // Too little cruise is left when the second time comes at most 60 after the first: 600 and
        // 650 qualify, 600 and 700 do not.
        crz_terms = end && ((tc > 0 && td > 0 && td <= tc + 60) || (tc < 0 && td > 0) || td == -10000);
    }
    fmc_message_timed(m.unable_crz_alt, m.unable_crz_alt_count, 272, crz_terms, 2, "UNABLE CRZ ALT");

    // The RNP alert: once the timer has run out with the ANP above the RNP, airborne with a position.
    fmc_message_keep(m.rnp_alert, air && latlon_valid(&g_position) && g_anp > g_rnp && g_rnp_alert_timer == -1, 0,
                     "UNABLE REQD NAV PREF-RNP");

    // The IRS's own alignment prompts, repeated for the crew on the CDUs.
    fmc_message_keep(m.enter_irs_pos, g_irs_enter_ppos_shown[0] || g_irs_enter_ppos_shown[1], 0, "ENTER IRS POSITION");
    fmc_message_keep(m.irs_motion, g_irs_excessive_motion_shown[0] || g_irs_excessive_motion_shown[1], 0, "IRS MOTION");

    bool tai = Eng_1_AntiIce_Switch_Status || Eng_2_AntiIce_Switch_Status || Wing_AntiIce_Switch_Status;
    fmc_message_keep(m.tai_on, tai && g_tat[0] > 10.0, 2, "TAI ON ABOVE 10 C");

    // A failure of a powered FMC; an FMC without power is not reported here.
    bool failed1 = g_fmc_failed[0] && g_fmc_powered[0], failed2 = g_fmc_failed[1] && g_fmc_powered[1];
    bool serving_two = FMC_Switch_Status == 2;
    // Only the loss of the FMC not being served counts, and only while the serving one works. When
    // both have failed neither branch below applies and the message keeps its state; it goes once
    // both work again.
    bool single = serving_two ? (failed1 && !g_fmc_failed[1]) : (failed2 && !g_fmc_failed[0]);
    if (single) fmc_message_keep(m.single_fmc, true, 0, "SINGLE FMC OPERATION");
    else if (!g_fmc_failed[0] && !g_fmc_failed[1]) fmc_message_keep(m.single_fmc, false, 0, "SINGLE FMC OPERATION");

    // Runs before the maximum altitude check at the end, so a raised cruise altitude is tested in
    // the same pass.
    cruise_altitude_raise();

    if (g_cutback_armed || !first) fmc_message_take_back(0, "CUTBACK DISARMED");
    bool cutback_broken = g_gross_weight <= 0.0 || g_cruise_alt <= 0 || (g_fmc_failed[0] && g_fmc_failed[1]) ||
                          g_cutback_n1 <= 0.0;
    fmc_message_keep(m.cutback_unavailable, g_options.QuietClimb && g_cutback_armed && cutback_broken, 0,
                     "CUTBACK UNAVAILABLE");

    if (g_frame_count >= 21) {
        double diff = std::fabs(g_totalizer_fuel - g_calc_fuel);
        // Posted after 19 frames 450 or more apart, taken back only below 300.
        if (diff >= 450.0) {
            // The first test stops the count at 19, so the posting is tried once for each unbroken
            // spell. A difference from 300 up to 450 restarts the count but leaves a posted
            // message.
            if (m.fuel_disagree_count < 19 && ++m.fuel_disagree_count == 19)
                fmc_message_keep(m.fuel_disagree, true, 0, "FUEL DISAGREE");
        } else {
            m.fuel_disagree_count = 0;
            if (diff < 300.0) fmc_message_keep(m.fuel_disagree, false, 0, "FUEL DISAGREE");
        }
        g_fmc_fuel_disagree = m.fuel_disagree;
    }

    bool no_flow = tok(kTokEngine1Running) == 0.0 && tok(kTokEngine2Running) == 0.0;
    // Only a typed temperature can disagree; one that follows the simulator, or the -1000 of no
    // entry, is excluded.
    fmc_message_keep(m.oat_disagree,
                     g_takeoff_oat > -1000.0 && !g_takeoff_oat_auto &&
                         std::fabs(g_takeoff_oat - g_tok_oat.value.n) >= 6.0 && g_on_ground[0] && no_flow,
                     0, "OAT DISAGREE - DELETED");

    bool clean = g_te_flap_left == 0.0 && g_te_flap_right == 0.0 && g_le_flap_left == 0.0 && g_le_flap_right == 0.0 &&
                 g_le_slat_left == 0.0 && g_le_slat_right == 0.0;
    fmc_message_keep(m.buffet_alert,
                     tok(kTokOnGround) == 0.0 && g_min_manoeuvre_speed > 0.0 && g_buffet_margin_speed > 0.0 &&
                         cas <= g_buffet_margin_speed && clean,
                     2, "BUFFET ALERT");

    // At most 13 characters ("-FL" and ten digits); sized so the message never cuts it.
    char text[sizeof m.max_alt_text - (sizeof "MAX ALT " - 1)];
    // text is filled only for a positive maximum altitude; max_cond repeats that test, so it is
    // never read unset.
    int32_t shown = g_max_alt > 0 ? max_alt_shown(text, sizeof text) : 0;
    bool max_cond = g_max_alt > 0 && g_cruise_alt > 0 && g_cruise_alt > shown;
    // fmc_message_keep does not fit here because the text varies. The posted wording is kept in m,
    // so the removal matches it even after the maximum altitude has changed; a standing message is
    // not reworded.
    if (max_cond && !m.max_alt) {
        std::snprintf(m.max_alt_text, sizeof m.max_alt_text, "MAX ALT %s", text);
        fmc_message_post(2, m.max_alt_text);
        m.max_alt = 1;
    } else if (!max_cond && m.max_alt) {
        fmc_message_take_back(2, m.max_alt_text);
        m.max_alt = 0;
    }
}

LOAD_VALUES(g_fmc_msg, m)
