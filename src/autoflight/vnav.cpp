/*
 * Works out the altitude VNAV should fly to and commands pitch, thrust state and annunciations to
 * get there. On each call vnav_engage_and_targets checks the engage conditions, takes a target
 * from the route, lets the MCP altitude replace it where that comes first, and then chooses
 * between capture, a fixed descent rate, speed on pitch and the descent path. When the conditions
 * fail or no target exists, it falls back to altitude hold through revert. The submode number
 * travels with the target and records which rule produced it, and later steps test it. Modes,
 * timers and flags live in shared globals, so the order of writes and early returns matters.
 */
#include "autoflight/vnav.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/pitch_laws.h"
#include "autoflight/mcp_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/autoflight_targets.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "navdb/procedures.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

// While set, the overspeed message is not posted again, though the engage check still fails.
uint8_t g_overspeed_reported;
// The lowest altitude a descent aims for when a constraint gives a ceiling but no floor.
int32_t g_descent_floor_alt;

namespace {

// Marks a missing target; zero cannot, because descent() returns it for a route without a
// constraint.
constexpr int32_t kNone = -1000;
// Flight path angle, in degrees, within which the aircraft counts as level.
constexpr double kLevel = 0.4;

void post_both(const char* text) {
    scratchpad_message_add(0, 0, text);
    scratchpad_message_add(1, 0, text);
}

bool conditional_altitude(const FlightPlanLeg* l) { return l->condition_point && l->condition == LabelKind::kAltitude; }
// Missed approach legs count as climb legs although they come after the descent.
bool climb_leg(const FlightPlanLeg* l) { return l->flt_phase < LegPhase::kCruise || l->type == LegType::kMissedApproach; }

const AdiruAirData& air() { return g_adiru[law_side()]; }

// Finds the first constraint that matters before the descent and falls back to the cruise altitude
// c. In this file alt1 serves as a constraint's upper value and alt2 as its lower one.
VnavTarget climb_or_cruise(const FlightPlanLeg* first, bool climb, int32_t c) {
    const FlightPlanLeg* l = nullptr;
    for (const FlightPlanLeg* w = first; w != nullptr; w = w->next) {
        // The search ends at the first descent leg, but if that leg is a missed approach its
        // constraint still counts.
        if (w->flt_phase >= LegPhase::kDescent) {
            if (w->alt_kind != AltitudeConstraint::kNone && w->type == LegType::kMissedApproach) l = w;
            break;
        }
        // Legs ending at an altitude are passed over in climb; in cruise, one with a constraint
        // ends the search and leaves the cruise altitude as target.
        if (conditional_altitude(w)) {
            if (!climb && w->alt_kind != AltitudeConstraint::kNone) break;
            continue;
        }
        if (w->alt_kind != AltitudeConstraint::kNone) {
            l = w;
            break;
        }
    }
    if (l == nullptr) return {c, climb ? 16 : 24};
    // In cruise a constraint can only lower the target: with c at 35000, an at-or-below 31000
    // gives 31000 and submode 19, while one at 37000 leaves 35000.
    if (!climb) {
        switch (l->alt_kind) {
        case AltitudeConstraint::kAtOrBelow: return l->alt1 >= c ? VnavTarget{c, 110} : VnavTarget{l->alt1, 19};
        case AltitudeConstraint::kAtOrAbove: return {c, 20};
        case AltitudeConstraint::kWindow: return l->alt1 >= c ? VnavTarget{c, 111} : VnavTarget{l->alt1, 21};
        case AltitudeConstraint::kAt: return l->alt1 >= c ? VnavTarget{c, 112} : VnavTarget{l->alt1, 22};
        default: return {c, 23};
        }
    }
    // The look-ahead over the climb legs after it: at-or-below and window constraints lower the running
    // value, an at constraint below it lowers it and ends the scan.
    int32_t scanned = l->alt_kind == AltitudeConstraint::kAtOrAbove ? c : l->alt1;
    // Looking ahead stops the climb early for a lower ceiling further on: at-or-below 12000
    // followed by at 10000 gives 10000 with submode 9.
    for (const FlightPlanLeg* w = l->next; w != nullptr && climb_leg(w); w = w->next) {
        if (w->alt_kind == AltitudeConstraint::kAtOrBelow || w->alt_kind == AltitudeConstraint::kWindow) scanned = std::min(scanned, w->alt1);
        if (w->alt_kind == AltitudeConstraint::kAt && w->alt1 < scanned) {
            scanned = w->alt1;
            break;
        }
    }
    switch (l->alt_kind) {
    case AltitudeConstraint::kAtOrBelow:
        if (l->alt1 >= c) return {c, 50};
        return scanned < l->alt1 ? VnavTarget{scanned, 9} : VnavTarget{l->alt1, 8};
    // A later ceiling is taken only if it lies above this leg's own floor: at-or-above 6000
    // followed by at-or-below 9000 gives 9000, but followed by at-or-below 5000 it gives c.
    case AltitudeConstraint::kAtOrAbove: return scanned < c && scanned > l->alt2 ? VnavTarget{scanned, 11} : VnavTarget{c, 10};
    case AltitudeConstraint::kWindow:
        if (c < l->alt1 && c <= scanned) return {c, 51};
        return scanned < l->alt1 && scanned > l->alt2 ? VnavTarget{scanned, 13} : VnavTarget{l->alt1, 12};
    // An at constraint is flown as it stands, whatever the look-ahead found.
    case AltitudeConstraint::kAt: return l->alt1 < c ? VnavTarget{l->alt1, 14} : VnavTarget{c, 52};
    default: return {c, 15};
    }
}

VnavTarget descent(const FlightPlanLeg* first) {
    const FlightPlanLeg* l = nullptr;
    bool after_runway = false;
    for (const FlightPlanLeg* w = first; w != nullptr; w = w->next) {
        // The leg after the runway ends the search even without a constraint, so the missed
        // approach's later altitudes do not become descent targets.
        if (w->alt_kind != AltitudeConstraint::kNone || conditional_altitude(w) || after_runway) {
            l = w;
            break;
        }
        if (w->type == LegType::kRunway) after_runway = true;
    }
    if (l == nullptr || l->alt_kind == AltitudeConstraint::kNone) return {0, 35};
    // The look-ahead over the descent legs after it: at-or-above and window constraints raise the running
    // value, an at constraint above it raises it and ends the scan.
    int32_t base = l->alt_kind == AltitudeConstraint::kAtOrBelow || l->alt_kind == AltitudeConstraint::kS ? g_descent_floor_alt
                 : l->alt_kind == AltitudeConstraint::kAt                               ? l->alt1
                                                                       : l->alt2;
    int32_t scanned = base;
    // A later floor stops the descent early: a window of 8000 to 12000 followed by at 9000 gives
    // 9000 with submode 32, so the aircraft does not sink below a height it must still have
    // further on.
    for (const FlightPlanLeg* w = l->next; w != nullptr && w->flt_phase == LegPhase::kDescent; w = w->next) {
        if (w->alt_kind == AltitudeConstraint::kAtOrAbove || w->alt_kind == AltitudeConstraint::kWindow) scanned = std::max(scanned, w->alt2);
        if (w->alt_kind == AltitudeConstraint::kAt && w->alt1 > scanned) {
            scanned = w->alt1;
            break;
        }
    }
    switch (l->alt_kind) {
    case AltitudeConstraint::kAtOrBelow: return scanned > base ? VnavTarget{scanned, 28} : VnavTarget{base, 27};
    case AltitudeConstraint::kAtOrAbove: return scanned > base ? VnavTarget{scanned, 30} : VnavTarget{base, 29};
    // The raised value must stay under the window's ceiling, otherwise the window's own floor is
    // kept.
    case AltitudeConstraint::kWindow: return scanned > base && scanned < l->alt1 ? VnavTarget{scanned, 32} : VnavTarget{base, 31};
    case AltitudeConstraint::kAt: return {l->alt1, 33};
    default: return {g_descent_floor_alt, 34};
    }
}

const FlightPlanLeg* active_first_leg() {
    return active_route_first_leg();
}

// ALT HOLD at the present altitude, with the autothrottle on speed; sub-mode by whether it is already level.
void revert(int32_t captured_submode, int32_t capturing_submode) {
    g_afds_pitch_mode = PitchMode::kAltHold;
    g_at_mode = AtMode::kSpeed;
    g_capture_altitude = static_cast<int32_t>(air().altitude);
    // An aircraft already level goes straight to holding; otherwise the acquire state and its
    // timer start from the beginning.
    g_alt_hold_captured = std::fabs(g_flight_path_angle) <= kLevel ? 1 : 0;
    if (g_alt_hold_captured) {
        g_vnav_submode = captured_submode;
        g_alt_capture_state = AltCapture::kHolding;
        g_fma_pitch_mode = PitchFma::kAltHold;
    } else {
        g_vnav_submode = capturing_submode;
        g_alt_capture_state = AltCapture::kAcquiring;
        g_alt_acq_timer = 0;
        g_fma_pitch_mode = PitchFma::kAltAcq;
    }
    bool cruise = g_flight_phase == FlightPhase::Cruise;
    if (cruise && g_target_altitude != g_cruise_alt) {
        double lo = std::min(g_target_altitude, g_cruise_alt), hi = std::max(g_target_altitude, g_cruise_alt);
        // Warns when the aircraft levels off well between the two altitudes: with 31000 selected
        // and 35000 as cruise, 33000 posts the message, but 34900 does not, being within 200 ft of
        // one end.
        if (g_capture_altitude > lo + 200 && g_capture_altitude < hi - 200) post_both("CHECK ALT TGT");
    }
}

// The engage conditions; a failure posts its message on both CDUs.
bool engage_conditions_hold() {
    // The checks run in order and stop at the first failure, so one call posts at most one message
    // on each CDU.
    if (g_cost_index < 0 || g_cruise_alt < 0 || g_gross_weight < 0) {
        post_both("PERF/VNAV UNAVAILABLE");
        return false;
    }
    const FlightPlanLeg* first = active_first_leg();
    if (first == nullptr) {
        post_both("NO ACTIVE ROUTE");
        return false;
    }
    // Written as a negated range test so that a NaN coordinate fails too.
    if (!(first->lat >= -90 && first->lat <= 90 && first->lon >= -180 && first->lon <= 180)) {
        post_both("DISCONTINUITY");
        return false;
    }
    double ias = air().ias;
    // The speed may stray 15 knots outside the phase's limits before the mode is refused; the test
    // is skipped while paused.
    if (running() && (ias > g_phase_speed_upper + 15 || ias < g_phase_speed_lower - 15)) {
        if (!g_overspeed_reported) post_both("OVERSPEED DISCONNECT");
        g_overspeed_reported = 1;
        return false;
    }
    return true;
}

void fd(int32_t kind, double value, int32_t variant = kSpeedPlain) { g_fd_pitch_target = fd_pitch_target(kind, value, variant); }

void speed_window() {
    // With the window open the speed belongs to the pilot and is left alone.
    if (g_mcp_speed_window_open) return;
    double t = g_fmc_target_speed;
    // A target of 1 or less is a Mach number. It is kept in thousandths but sent in hundredths:
    // 0.785 is stored as 785 and sent as 78.
    if (t <= 1) {
        g_mcp_ias_mach = 0;
        int32_t m = std::min(static_cast<int32_t>(t * 1000 + 0.5), 820);
        // Sending on a change only keeps the event from being repeated on each call.
        if (m != g_mcp_speed) {
            g_mcp_speed = m;
            trigger_key_event(key_event::kApMachSet, static_cast<uint32_t>(m / 10));
        }
    } else {
        int32_t k = std::min(static_cast<int32_t>(t + 0.5), 340);
        // The unit is compared as well, so a change from Mach to knots is sent even if the stored
        // number happens to match.
        if (k != g_mcp_speed || !g_mcp_ias_mach) {
            g_mcp_ias_mach = 1;
            g_mcp_speed = k;
            trigger_key_event(key_event::kApSpeedSet, static_cast<uint32_t>(k));
        }
    }
}

// The level-off annunciation: VNAV PTH at a route target; at the MCP altitude VNAV ALT, or with the option
// clear ALT ACQ until level and then ALT HOLD.
void level_annunciation(bool mcp_cap) {
    g_vnav_level = 1;
    if (!mcp_cap) {
        g_fma_pitch_mode = PitchFma::kVnavPth;
        return;
    }
    g_vnav_alt_latch = 0;
    if (g_options.WithVnavAlt)
        g_fma_pitch_mode = PitchFma::kVnavAlt;
    else
        g_fma_pitch_mode = std::fabs(g_flight_path_angle) <= kLevel ? PitchFma::kAltHold : PitchFma::kAltAcq;
}

// Keeps the pitch command, the flight director and the annunciation on one target.
void capture(int32_t target, bool mcp_cap) {
    pitch_cmd_alt_capture(target);
    fd(kFdAltitude, target);
    level_annunciation(mcp_cap);
}

void start_retard() {
    // A retard already under way is left alone, since restarting it would reload its timer on each
    // call.
    if (g_vnav_thr_state == VnavThrust::kNone || g_vnav_thr_state == VnavThrust::kClimb ||
        g_vnav_thr_state == VnavThrust::kSpeedOnThrust) {
        g_vnav_thr_state = VnavThrust::kRetard;
        g_at_aux_timer = 36;
    }
}

}  // namespace

VnavTarget vnav_route_target(const FlightPlanLeg* first, int32_t phase, int32_t cruise) {
    // Phases up to 2 are climb, 3 is cruise, and later ones descent.
    if (phase > 3) return descent(first);
    return climb_or_cruise(first, phase <= 2, cruise);
}

void vnav_engage_and_targets() {
    if (!engage_conditions_hold()) {
        revert(5, 4);
        return;
    }
    const AdiruAirData& a = air();
    double alt = a.altitude, vs = a.vertical_speed, ias = a.ias;
    int side = law_side();
    bool ra_ok = g_radio_altimeter_valid[side] != 0;
    double ra = g_radio_altitude[side];
    FlightPhase phase = g_flight_phase;
    bool climb = phase <= FlightPhase::Climb, cruise = phase == FlightPhase::Cruise, descending = phase > FlightPhase::Cruise;
    const FlightPlanLeg* first = active_first_leg();
    VnavTarget t{kNone, g_vnav_submode};
    // In climb no route target is taken near the ground unless the aircraft is sinking and the IRS
    // is navigating.
    if (!climb || (ra_ok && ra > 400) || (ra <= 400 && g_irs_state[side] == IrsState::kNavigating && vs < 0))
        t = vnav_route_target(first, static_cast<int32_t>(phase), g_cruise_alt);
    bool mcp_cap = false;
    // The MCP altitude is left out until the knob timer has run down, so that values passed while
    // turning the knob are not captured.
    if (t.altitude != kNone && g_mcp_alt_knob_timer < 0) {
        int32_t m = g_target_altitude;
        // The selected altitude wins when it is reached before the route's: at 8000 with 10000
        // selected and 12000 on the route, the target is 10000. The 200 ft allowance keeps it the
        // target after a slight overshoot.
        if (climb && m < t.altitude && alt < m + 200) {
            t = {m, 36};
            // In cruise the nearer of the two altitudes wins.
            mcp_cap = true;
        } else if (cruise && m != t.altitude && std::fabs(alt - m) < std::fabs(alt - t.altitude)) {
            t = {m, 37};
            mcp_cap = true;
        } else if (descending && t.altitude < m && alt > m - 200) {
            t = {m, 38};
            mcp_cap = true;
        }
    }
    g_capture_altitude = t.altitude;
    g_vnav_submode = t.submode;
    // Target and submode are stored before this test, so they stay current even when nothing is
    // commanded near the ground.
    if (!((ra_ok && ra > 400) || (ra <= 400 && vs < 0))) return;
    speed_window();
    // Reached in climb, when sinking at or below 400 ft while the IRS is not navigating.
    if (t.altitude == kNone) {
        revert(40, 39);
        engage_conditions_hold();
        return;
    }
    int32_t target = t.altitude;
    if (g_descend_now_request && descending) {
        // An early descent runs at 1000 ft/min until the path deviation reaches 20 and the
        // restriction timer has run out. The request is then cancelled, unless the selected
        // altitude is still the cruise altitude.
        if (g_vnav_path_dev < 20 || g_vnav_restriction_timer >= 0) {
            if (alt <= target + 100) {
                capture(target, true);
            } else {
                if (alt_capture_start(target, -1000)) g_vnav_alt_latch = 0;
                g_fma_pitch_mode = PitchFma::kVnavPth;
                fd(kFdVerticalSpeed, -1000);
            }
            g_vnav_level = 1;
        } else if (g_target_altitude != g_cruise_alt) {
            fmc_descend_now_cancel();
        }
        g_vnav_thr_state = VnavThrust::kSpeedOnThrust;
        return;
    }
    // Near a constraint the capture waits while the altitude predicted at the fix lies within 150 ft of the
    // target; the vertical speed is in ft/min, so the time to the fix is in minutes.
    bool held_off = false;
    if (first != nullptr && !cruise && first->alt_kind != AltitudeConstraint::kNone) {
        LatLon fix{first->lat, first->lon};
        if (latlon_valid(&fix) && latlon_valid(&g_position) && ias > 0) {
            double d = gc_distance_nm(&g_position, &fix);
            bool toward = (vs > 0 && target > alt) || (vs < 0 && target < alt);
            // Indicated airspeed stands in for the speed towards the fix. At 9900 ft climbing 600
            // ft/min, 1 NM out at 240 knots, 0.25 minutes remain and the prediction is 10050, so
            // the capture of 10000 waits.
            double predicted = alt + vs * (d / ias) * 60;
            if (d < 2 && toward && std::fabs(predicted - target) <= 150) held_off = true;
        }
    }
    // A cruise target more than 200 ft below is reached by a steady 1000 ft/min descent, not by an
    // idle one.
    if (cruise && g_crz_speed_mode[0] < SpeedMode::EngineOut && alt > target + 200) {
        g_vnav_level = 1;
        if (alt_capture_start(target, -1000)) g_vnav_alt_latch = 0;
        g_vnav_thr_state = VnavThrust::kSpeedOnThrust;
        g_fma_pitch_mode = PitchFma::kVnavPth;
        fd(kFdVerticalSpeed, -1000);
        return;
    }
    if (!held_off && std::fabs(alt - target) <= 200) {
        capture(target, mcp_cap);
        return;
    }
    // A route without a destination runway still has the descent path the FMC computed back from its end:
    // only with neither is there no path to fly.
    bool path = latlon_valid(&g_dest_marker.position) || g_vertical_path_count >= 2;
    bool runway_variant = g_active_leg != nullptr && g_active_leg->type == LegType::kMissedApproach;
    // Pitch holds speed instead of the path when not descending, when below a target set by a
    // descent constraint, when there is no path, or when speed intervention is on with flaps up
    // outside a missed approach.
    bool speed_guidance = !descending || (alt < target && g_vnav_submode >= 28 && g_vnav_submode <= 33) ||
                          !path || (g_spd_intv && tok(kTokFlapHandle) == 0 && !runway_variant);
    if (speed_guidance) {
        g_vnav_pitch_kind = 1;
        int32_t variant = target < alt ? kSpeedDescent
                          : (phase == FlightPhase::Preflight || (phase == FlightPhase::Climb && alt < 10000)) ? kSpeedVnav
                                                                                                               : kSpeedPlain;
        // Once the target has been captured this flag skips the speed law, so later calls stay
        // with the capture instead of returning to the climb or descent.
        bool captured = g_vnav_target_changed != 0;
        if (!captured) {
            double s = g_fmc_target_speed;
            captured = pitch_cmd_speed(s, s > 1, variant, target);
            g_vnav_level = captured ? 1 : 0;
        }
        if (!captured) {
            g_alt_capture_state = AltCapture::kAcquiring;
            // With pitch holding the speed, thrust is set by direction alone: climb thrust below
            // the target, idle above it.
            if (target > alt) {
                g_vnav_thr_mode = VnavThrustDemand::kClimb;
                fd(kFdSpeedOnN1, (g_n1_ref[0] + g_n1_ref[1]) / 2, kSpeedVnav);
                g_vnav_thr_state = VnavThrust::kClimb;
            } else {
                g_vnav_thr_mode = VnavThrustDemand::kIdleDescent;
                fd(kFdSpeedOnN1, (tok(kTokEngine1N1) + tok(kTokEngine2N1)) / 2, kSpeedDescent);
                start_retard();
            }
            g_fma_pitch_mode = PitchFma::kVnavSpd;
            return;
        }
        g_vnav_target_changed = 1;
        capture(target, mcp_cap);
        g_vnav_thr_state = VnavThrust::kSpeedOnThrust;
        return;
    }
    g_vnav_pitch_kind = 2;
    // Lengthens the capture lead for high vertical speeds and for airspeeds below 150 knots, and
    // by another quarter while the hold is not steady.
    double f = (1 + 0.15 * std::fabs(vs) / 1000) * (ias < 150 ? 1.25 - 0.25 * (std::max(ias, 130.0) - 130) / 20 : 1);
    if (!g_ap_stable_hold) f *= 1.25;
    double k = update_rate();
    // Starts the level-off about 5 seconds ahead in descent and 6 in climb, scaled by f and the
    // update rate. At 3000 ft/min down and 250 knots, with a steady hold and k = 1, f is 1.45 and
    // the capture begins 362.5 ft above the target.
    bool capture_now = !held_off && ((vs < 0 && target < alt && target >= alt + vs / 60 * 5 * f * k) ||
                                     (vs > 0 && target > alt && target <= alt + vs / 60 * 6 * f * k));
    if (capture_now) {
        capture(target, mcp_cap);
        g_vnav_thr_state = VnavThrust::kSpeedOnThrust;
        return;
    }
    g_alt_capture_state = AltCapture::kAcquiring;
    g_vnav_level = 0;
    pitch_cmd_vnav_path();
    g_fma_pitch_mode = PitchFma::kVnavPth;
    // On the path, thrust still depends on which side of the target the aircraft is.
    if (alt <= target) {
        g_vnav_thr_mode = VnavThrustDemand::kClimb;
        g_vnav_thr_state = VnavThrust::kClimb;
    } else {
        g_vnav_thr_mode = VnavThrustDemand::kIdleDescent;
        start_retard();
    }
}

LOAD_VALUES(g_descent_floor_alt, g_overspeed_reported)
