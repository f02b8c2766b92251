// The engaged pitch mode flown each update: its law and flight director target, its annunciation, and the
// transitions the flight itself makes (altitude capture, glide-path states, takeoff and go-around phases).
#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/nav_sources.h"
#include "autoflight/pitch_laws.h"
#include "autoflight/vnav.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/path/runway_lookup.h"
#include "sim/module_context.h"
#include "fmc/core/fmc_perf_values.h"
#include "perf/vref.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

// Entry tests take exactly 0.4 as level, while the tests in alt_hold need less than 0.4.
constexpr double kLevel = 0.4;   // degrees of flight-path angle that count as level

bool cmd() { return g_ap_cmd_a || g_ap_cmd_b; }
bool cws() { return g_ap_cws_a || g_ap_cws_b; }
bool engine_runs(int e) { return tok(e == 0 ? kTokEngine1Running : kTokEngine2Running) != 0; }
bool engine_out() { return !engine_runs(0) || !engine_runs(1); }
double gamma() { return g_flight_path_angle; }
const AdiruAirData& side_air() { return g_adiru[law_side()]; }
// The selected speed is in knots while g_mcp_ias_mach is set, otherwise in thousandths of Mach:
// 780 is Mach 0.78, converted to an airspeed.
double mcp_speed_kt() { return g_mcp_ias_mach ? g_mcp_speed : mach_to_cas(g_mcp_speed / 1000.0); }

void fd(int32_t kind, double value, int32_t variant = kSpeedPlain) { g_fd_pitch_target = fd_pitch_target(kind, value, variant); }

// The altitude capture entry of every mode that levels off at an altitude: ALT ACQ, or ALT HOLD when already
// level; keep_holding leaves a hold already reached (and its annunciation) as it is.
void capture_entry(int32_t altitude, bool keep_holding, bool annunciate = true) {
    // Pitch is about to fly the altitude, so the autothrottle has to take over the speed.
    g_at_mode = AtMode::kSpeed;
    g_afds_pitch_mode = PitchMode::kAltHold;
    // Marks the altitude below as the target, so the next alt_hold goes straight to the capture
    // law instead of levelling off first and taking whatever altitude it reaches.
    g_alt_hold_captured = 1;
    g_capture_altitude = altitude;
    if (std::fabs(gamma()) > kLevel) {
        // Only the state, timer and annunciation are spared here; the mode and the altitude above
        // have already been replaced.
        if (keep_holding && g_alt_capture_state == AltCapture::kHolding) return;
        g_alt_capture_state = AltCapture::kAcquiring;
        g_alt_acq_timer = 0;
        if (annunciate) g_fma_pitch_mode = PitchFma::kAltAcq;
    } else {
        g_alt_capture_state = AltCapture::kHolding;
        if (annunciate) g_fma_pitch_mode = PitchFma::kAltHold;
    }
}

// Runs before the mode itself, so approach and cws_pitch can overwrite g_pitch_mode in the same
// update. The order is a priority: g_alt_hold_sel_flag hides an armed VNAV, and an armed approach
// hides both.
void armed_annunciation() {
    g_vnav_pitch_kind = 0;
    PitchMode a = g_afds_pitch_armed;
    if (a == PitchMode::kApp)
        g_pitch_mode = g_app_guidance_kind[g_ap_side == 1 ? 1 : 0] == kGuidanceIan ? kArmedGp : kArmedGs;
    else if (a == PitchMode::kVs || g_alt_hold_sel_flag)
        g_pitch_mode = kArmedVs;
    else if (a == PitchMode::kVnav)
        g_pitch_mode = kArmedVnav;
    else
        g_pitch_mode = kArmedPitchNone;
}

// Works in two stages: without a captured altitude it flies a zero flight-path angle until level,
// then adopts the altitude reached and tracks it. On the ground no law runs and only ALT HOLD is
// annunciated.
void alt_hold() {
    if (in_air_both()) {
        if (!g_alt_hold_captured) {
            pitch_cmd_fpa(0);
            fd(kFdFlightPath, 0);
            if (std::fabs(gamma()) < kLevel) {
                g_vnav_submode = 1;
                g_alt_hold_captured = 1;
                // The cast drops the fraction: levelling at 8040.7 ft holds 8040.
                g_capture_altitude = static_cast<int32_t>(side_air().altitude);
            }
        } else {
            pitch_cmd_alt_capture(g_capture_altitude);
            fd(kFdAltitude, g_capture_altitude);
            g_vnav_submode = 44;
        }
        if (g_alt_capture_state == AltCapture::kAcquiring) {
            g_fma_pitch_mode = PitchFma::kAltAcq;
            if (std::fabs(gamma()) < kLevel) {
                // Acquisition ends on the 54th level update in a row; one update outside the band
                // restarts the count, so merely passing through level flight does not end it.
                if (++g_alt_acq_timer > 53) {
                    g_alt_capture_state = AltCapture::kHolding;
                    g_alt_acq_timer = 0;
                }
            } else {
                g_alt_acq_timer = 0;
            }
            // Keeps ALT ACQ shown, even on the update that switches to holding; ALT HOLD follows
            // on the next one.
            return;
        }
    }
    g_fma_pitch_mode = PitchFma::kAltHold;
}

void vertical_speed() {
    if (!in_air_both()) return;
    int32_t vs = static_cast<int32_t>(g_mcp_vs);
    // This call also flies the vertical speed while no capture starts, so it has to run on each
    // airborne update, not just near the target.
    if (alt_capture_start(g_target_altitude, vs)) {
        g_vnav_submode = 2;
        capture_entry(g_target_altitude, true);
        return;
    }
    fd(kFdVerticalSpeed, vs);
    g_fma_pitch_mode = PitchFma::kVs;
    g_alt_capture_state = AltCapture::kAcquiring;
    g_vnav_submode = 45;
}

// Has two forms: a fixed 400 ft/min towards the selected altitude when g_lvl_chg_small and the
// option are both set, otherwise speed on pitch. On the ground no law runs, but the flight
// director target and annunciation are still set.
void level_change() {
    double h = side_air().altitude;
    bool intelligent = g_lvl_chg_small && g_options.IntelligentLVLCHG;
    bool descending = g_mcp_altitude <= h;
    bool captured = false;
    if (in_air_both()) {
        if (intelligent)
            captured = alt_capture_start(g_mcp_altitude, descending ? -400 : 400);
        else
            captured = pitch_cmd_speed(g_mcp_ias_mach ? g_mcp_speed : g_mcp_speed / 1000.0, g_mcp_ias_mach != 0,
                                       g_mcp_altitude >= h ? kSpeedClimb : kSpeedDescent, g_mcp_altitude);
    }
    if (captured) {
        g_vnav_submode = 3;
        capture_entry(g_mcp_altitude, true);
        return;
    }
    if (descending) {
        // A descent works from the mean N1 the engines actually turn, a climb from the mean N1
        // limit.
        if (intelligent) fd(kFdVerticalSpeed, -400);
        else fd(kFdSpeedOnN1, (tok(kTokEngine1N1) + tok(kTokEngine2N1)) / 2, kSpeedDescent);
    } else {
        if (intelligent) fd(kFdVerticalSpeed, 400);
        else fd(kFdSpeedOnN1, (g_n1_limit[0] + g_n1_limit[1]) / 2, kSpeedVnav);
    }
    g_alt_capture_state = AltCapture::kAcquiring;
    g_fma_pitch_mode = PitchFma::kMcpSpd;
}

// The computed glide path is not flown to the ground by the autopilot.
void drop_both_cmd(int32_t reason) {
    // A reason is written only for a side that was engaged, so a side already off keeps its
    // earlier one.
    if (g_ap_cmd_a) {
        g_ap_cmd_a = 0;
        g_ap_disconnect_reason_a = reason;
    }
    if (g_ap_cmd_b) {
        g_ap_cmd_b = 0;
        g_ap_disconnect_reason_b = reason;
    }
}

void revert_to_alt_hold() {
    g_fma_pitch_mode = PitchFma::kNone;
    fd(kFdVerticalSpeed, 0);
    g_afds_pitch_mode = PitchMode::kAltHold;
    g_afds_pitch_armed = PitchMode::kNone;
    g_capture_altitude = static_cast<int32_t>(side_air().altitude);
    // If not yet level, clearing the captured flag makes alt_hold level off first and replace the
    // altitude just stored; if level, that altitude is held at once.
    if (std::fabs(gamma()) <= kLevel) {
        g_alt_hold_captured = 1;
        g_alt_capture_state = AltCapture::kHolding;
    } else {
        g_alt_hold_captured = 0;
        g_alt_capture_state = AltCapture::kAcquiring;
        g_alt_acq_timer = 0;
    }
}

void approach() {
    int side = g_ap_side == 1 ? 1 : 0;
    if (g_on_ground[side] && g_approach_state == GlidePath::kFlare) {
        // Touchdown out of the flare: the law records it, whether or not the other side is still in the air.
        g_approach_state_prev = g_approach_state;
        g_approach_state = pitch_cmd_path(approach_source());
    }
    // Once this side is on the ground no further law runs. The target goes to zero pitch only
    // after the law has reported kOnGround; until then the last target stays.
    if (g_on_ground[side] || g_approach_state == GlidePath::kOnGround) {
        g_fma_pitch_mode = PitchFma::kNone;
        if (g_approach_state == GlidePath::kOnGround) fd(kFdPitch, 0);
        return;
    }
    int32_t source = approach_source();
    g_approach_state_prev = g_approach_state;
    g_approach_state = pitch_cmd_path(source);
    double ra = g_radio_altitude[side];
    bool ra_ok = g_radio_altimeter_valid[side] != 0;
    bool dual = g_ap_cmd_a && g_ap_cmd_b;
    switch (g_approach_state) {
    // The path is not captured yet: altitude is held and the path is shown as armed, overriding
    // what armed_annunciation chose.
    case GlidePath::kLevel:
        fd(kFdVerticalSpeed, 0);
        g_fma_pitch_mode = PitchFma::kAltHold;
        g_pitch_mode = source == 3 ? kArmedGp : kArmedGs;
        break;
    case GlidePath::kTracking: {
        // Source 3 has its own angle and deviation; the radio sources 1 and 2 index their arrays
        // from zero, so this state relies on a source of at least 1.
        double angle = source == 3 ? g_ian_glide_angle : g_gs_angle[source - 1];
        double dev = source == 3 ? g_ian_vertical_dev_deg : g_gs_deviation[source - 1];
        // Above 200 ft the target leans against the deviation: an angle of -3 with a deviation of
        // 0.1 gives -3.5. Lower down, or without a valid radio altitude, the bare angle is used.
        fd(kFdFlightPath, ra_ok && ra > 200 ? angle - 5 * dev : angle);
        g_fma_pitch_mode = source == 3 ? PitchFma::kGp : PitchFma::kGs;
        if (source == 3 && ra_ok && ra < 50) drop_both_cmd(1000);
        bool autoland = g_options.FailOperatrionalAutoland ? g_autoland_fma_shown == 6 : dual;
        if (ra_ok && ra < 1500 && autoland) g_pitch_mode = kArmedFlare;
        break;
    }
    case GlidePath::kFlare:
        // Without an autoland the path's annunciation stays, and the GP test below depends on that
        // to disconnect under 50 ft.
        if (g_autoland_fma_shown == 6 || g_autoland_fma_shown == 7 || dual)
            g_fma_pitch_mode = PitchFma::kFlare;
        else
            g_fma_pitch_mode = source == 3 ? PitchFma::kGp : PitchFma::kGs;
        if (g_fma_pitch_mode == PitchFma::kGp && ra_ok && ra < 50) drop_both_cmd(1001);
        // The target is the present pitch, so the flight director asks for no change during the
        // flare.
        fd(kFdPitch, law_pitch());
        break;
    // Any other result from the law leaves the approach mode altogether and clears the armed mode.
    default:
        revert_to_alt_hold();
        break;
    }
}

bool cws_capture_test() {
    const AdiruAirData& a = side_air();
    double T = g_target_altitude, h = a.altitude, v = a.vertical_speed;
    if (!capture_anticipation(h, T, v, v, a.ias)) return false;
    // Only motion towards the target counts: climbing through 9800 ft for 10000 can capture,
    // climbing away from 10200 cannot, nor can a vertical speed of exactly zero.
    return (v > 0 && h < T) || (v < 0 && h > T);
}

void cws_pitch() {
    g_pitch_mode = kArmedPitchNone;
    g_fma_cws_p = 1;
    g_fma_pitch_mode = PitchFma::kNone;
    if (!in_air_both()) {
        fd(kFdPitch, 0);
        return;
    }
    pitch_cmd_cws();
    fd(kFdPitch, g_cws_pitch_ref);
    // With neither autopilot in CMD the attitude is held but no altitude is captured.
    if (!cmd()) return;
    const AdiruAirData& a = side_air();
    // Catches what the capture test rejects: nearly level flight within 50 ft of the target, even
    // when drifting slowly away.
    bool near = std::fabs(a.vertical_speed) < 50 && std::fabs(a.altitude - g_target_altitude) <= 50;
    if (cws_capture_test() || near) {
        capture_entry(g_target_altitude, false, false);
        g_vnav_submode = 41;
    }
}

// Sends no pitch command; it only moves the flight director target through the phases, ground
// slow, ground fast, rotation and speed, and hands over to the altitude capture.
void takeoff() {
    g_fma_pitch_mode = PitchFma::kToga;
    const AdiruAirData& a = side_air();
    if (!in_air_both()) {
        if (a.ias < 60) {
            g_takeoff_phase = TakeoffPhase::kGroundSlow;
            fd(kFdPitch, -10);
        } else {
            g_takeoff_phase = TakeoffPhase::kGroundFast;
            fd(kFdPitch, 15);
        }
    } else {
        if (g_takeoff_phase <= TakeoffPhase::kGroundFast) g_takeoff_phase = TakeoffPhase::kRotation;
        if (g_takeoff_phase == TakeoffPhase::kRotation) {
            fd(kFdPitch, 15);
            // The new phase takes effect on the next update; a failed engine skips the wait for 13
            // degrees and 2000 ft/min.
            if ((law_pitch() >= 13 && a.vertical_speed > 2000) || engine_out()) g_takeoff_phase = TakeoffPhase::kSpeed;
        } else {
            double target;
            double s = g_v2_set ? g_v2 : -1;
            if (g_takeoff_speed_selected) target = mcp_speed_kt();
            else if (!engine_out()) target = mcp_speed_kt() + 20;
            else if (s <= 100) target = 180;
            else target = a.ias < s ? s : std::min(a.ias, s + 20);
            fd(kFdSpeedAtLimitThrust, target);
        }
    }
    // The second condition bounds the anticipation: at 2500 ft/min the target must be less than
    // 2700 ft away.
    if (capture_anticipation(a.altitude, g_target_altitude, a.vertical_speed, a.vertical_speed, a.ias) &&
        std::fabs(a.altitude - g_target_altitude) < 200 + std::fabs(a.vertical_speed)) {
        g_vnav_submode = 43;
        capture_entry(g_target_altitude, false);
    }
}

constexpr double kGoAroundWeights[5] = {80285, 82190, 82190, 88314, 89765};

// Returns the target speed and, with both engines running, also writes it to the MCP. With an
// engine out the selected speed is returned untouched.
double go_around_speed() {
    if (engine_out()) return mcp_speed_kt();
    int type = g_variant == 3 ? 3 : g_variant == 4 ? 4 : g_variant == 2 ? 2 : g_variant == 0 ? 0 : 1;
    double w = kGoAroundWeights[type], alt = tok(kTokAltitude);
    double v30 = vref_lookup(w, 30, alt);
    double t;
    switch (g_flap_lever) {
    case 0: t = v30 + 70; break;
    case 1: t = std::min(v30 + 50, 245.0); break;
    case 2: t = std::min(v30 + 40, 245.0); break;
    case 3: t = std::min(v30 + 30, 245.0); break;
    case 4: t = std::min(v30 + 30, 205.0); break;
    case 5: t = std::min(v30 + 20, 195.0); break;
    case 6: t = std::min(v30 + 10, 185.0); break;
    case 7: t = std::min(v30, 170.0); break;
    case 8: t = std::min(vref_lookup(w, 40, alt), 161.0); break;
    default: t = 0; break;
    }
    double max = g_vmax_speed > 0 ? g_vmax_speed : 1000;
    double min = g_min_manoeuvre_speed > 0 ? g_min_manoeuvre_speed : 0;
    // The lower bound is applied last and wins if the two conflict. Limits of 150 and 170 keep the
    // speed within 155 to 165; a limit that is not positive is replaced by 0 or 1000.
    t = std::max(std::min(t, max - 5), min + 5);
    g_mcp_ias_mach = 1;
    int32_t v = std::min(static_cast<int32_t>(t + 0.5), 340);
    // The MCP gets the rounded speed, at most 340, and the event goes out only on a change, not on
    // each update. The caller gets the unrounded value.
    if (v != g_mcp_speed) {
        g_mcp_speed = v;
        trigger_key_event(key_event::kApSpeedSet, static_cast<uint32_t>(v));
    }
    return t;
}

void go_around() {
    if (g_ga_phase == GoAroundPhase::kNone) return;
    g_fma_pitch_mode = PitchFma::kToga;
    // Called before the phase test so the MCP speed is already set during the pitch-up.
    double target = go_around_speed();
    if (g_ga_phase == GoAroundPhase::kPitchUp) {
        double pitch = engine_out() ? 13 : 15;
        pitch_cmd_fpa(pitch);
        fd(kFdPitch, pitch);
        // Leaving one degree short of the commanded pitch lets the phase end without the attitude
        // being reached exactly.
        if (law_pitch() > (engine_out() ? 12 : 14)) g_ga_phase = GoAroundPhase::kSpeed;
        return;
    }
    double ground = tok(kTokAltitude) - tok(kTokRadioHeight);
    // A target less than about 1000 ft above the terrain is not to be captured, so 40000 replaces
    // it. Over ground at 1200 ft, a target of 2000 is replaced, while 3000 is used.
    int32_t capture_at = ground >= g_target_altitude - 1000 ? 40000 : g_target_altitude;
    if (pitch_cmd_speed(target, true, kSpeedVnav, capture_at)) {
        g_vnav_submode = 42;
        capture_entry(g_target_altitude, false);
        return;
    }
    // Reduced thrust, sized for 2500 ft/min, needs both engines and no full-thrust selection.
    double n1 = g_ga_full_thrust || engine_out() ? (g_n1_limit[0] + g_n1_limit[1]) / 2
                                                  : reduced_go_around_n1(2500, tok(kTokMach));
    fd(kFdSpeedOnN1, n1, kSpeedVnav);
}

}  // namespace

// Annunciations common to the modes are set first so that the mode's function can override them.
// The mode is read once: a capture or reversion made inside a function is flown from the next
// update.
void afds_pitch_modes() {
    armed_annunciation();
    g_fma_cws_p = cws() ? 1 : 0;
    switch (g_afds_pitch_mode) {
    case PitchMode::kAltHold: alt_hold(); break;
    case PitchMode::kVs: vertical_speed(); break;
    case PitchMode::kLvlChg: level_change(); break;
    case PitchMode::kVnav:
        if (!g_on_ground[g_ap_side == 1 ? 1 : 0]) vnav_engage_and_targets();
        break;
    case PitchMode::kApp: approach(); break;
    case PitchMode::kHold: cws_pitch(); break;
    case PitchMode::kTakeoff: takeoff(); break;
    case PitchMode::kGoAround: go_around(); break;
    default:
        g_fma_pitch_mode = PitchFma::kNone;
        fd(kFdPitch, 0);
        break;
    }
    // Tested after the mode has run, so a mode change made above already counts. Until something
    // holds the attitude, the reference follows the actual pitch, and control wheel steering then
    // starts from the present attitude without a jump.
    bool holding = cws() || (g_afds_pitch_mode == PitchMode::kHold && (cmd() || g_fd_pitch_ok[0] || g_fd_pitch_ok[1]));
    if (!holding) g_cws_pitch_ref = law_pitch();
}
