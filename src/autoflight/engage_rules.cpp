/*
 * Adjusts autopilot modes and channels after the pilot or the flight phase has overtaken them.
 * Wheel or column force during CMD arms a CWS mode, or drops both channels in a dual approach when
 * the option says so, and CWS pitch can fall back into altitude hold near the captured altitude.
 * The 400 ft rules release the TO/GA latches and end takeoff and go-around modes. A last rule
 * returns two CMD channels to one outside an approach or go-around. All of it works through shared
 * mode globals, and what is armed here is engaged by the request checks.
 */
#include "autoflight/engage_rules.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"
#include "autoflight/autopilot_channels.h"
#include "systems/autopilot_engaged.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

bool above_400() {
    // This and below_400() aren't opposites: both are true when the altimeters straddle 400 ft,
    // and both are false when neither is valid.
    return (g_radio_altimeter_valid[0] && g_radio_altitude[0] >= 400) ||
           (g_radio_altimeter_valid[1] && g_radio_altitude[1] >= 400);
}

bool below_400() {
    return (g_radio_altimeter_valid[0] && g_radio_altitude[0] < 400) ||
           (g_radio_altimeter_valid[1] && g_radio_altitude[1] < 400);
}

bool dual_approach() {
    return g_afds_pitch_mode == PitchMode::kApp && g_afds_roll_mode == kRollAppLoc && g_ap_cmd_a && g_ap_cmd_b;
}

bool pitch_override() {
    int32_t p = g_pilot_pitch_input;
    return (p >= 1 && p <= 4) || p == 6;
}

bool roll_override() {
    int32_t r = g_pilot_roll_input;
    return (r >= 1 && r <= 5) || r == 7;
}

void drop_both(int32_t reason) {
    g_ap_cmd_a = g_ap_cws_a = g_ap_cmd_b = g_ap_cws_b = 0;
    g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = reason;
}

void cws_altitude_capture() {
    int side = g_ap_channel == kFccMasterB ? 1 : 0;
    double altitude = g_indicated_altitude[channel_irs(side)].value;
    // Recapture needs the permission left by CWS pitch, an altitude within 250 ft, and a target
    // that hasn't been changed since. With 10000 captured, 10200 qualifies and 10300 doesn't.
    if (g_cws_alt_capture != 1 || std::fabs(altitude - g_capture_altitude) > 250 ||
        g_capture_altitude != g_target_altitude)
        return;
    g_afds_pitch_mode = PitchMode::kAltHold;
    g_at_mode = AtMode::kSpeed;
    g_alt_hold_captured = 1;
    // A path within 0.4 of level goes straight to holding; a steeper one is shown as an
    // acquisition and restarts its timer.
    if (std::fabs(g_hist_fpa[0]) <= 0.4) {
        g_alt_capture_state = AltCapture::kHolding;
        g_fma_pitch_mode = PitchFma::kAltHold;
    } else if (g_alt_capture_state != AltCapture::kHolding) {
        g_alt_capture_state = AltCapture::kAcquiring;
        g_alt_acq_timer = 0;
        g_fma_pitch_mode = PitchFma::kAltAcq;
    }
}

void pitch_rules() {
    // InhibitJoystick mutes overrides in CMD only; in CWS the controls must still work.
    bool cmd = cmd_engaged() && !g_options.InhibitJoystick;
    bool cws = g_ap_cws_a || g_ap_cws_b;
    PitchMode p = g_afds_pitch_mode;
    if (p != PitchMode::kNone && p != PitchMode::kHold && p != PitchMode::kTakeoff && g_autoland_fma_shown != 2 && (cmd || cws) &&
        pitch_override()) {
        if (dual_approach() && g_options.CWSDeactivatedOnApp) {
            drop_both(1301);
            return;
        }
        // CWS is armed rather than engaged, so pitch_request() performs the change along with its
        // channel and resync steps.
        if (!cws) g_afds_pitch_armed = PitchMode::kHold;
        g_cws_pitch_hold = law_pitch();
    }
    // While force is applied the held pitch follows the aircraft, so releasing the column keeps
    // the attitude just reached. Altitude capture is tried only once the column is free.
    if ((g_afds_pitch_mode == PitchMode::kHold && cmd_engaged()) || cws) {
        if (pitch_override())
            g_cws_pitch_hold = law_pitch();
        else
            cws_altitude_capture();
    }
}

void roll_rules() {
    bool cmd = cmd_engaged() && !g_options.InhibitJoystick;
    bool cws = g_ap_cws_a || g_ap_cws_b;
    int32_t r = g_afds_roll_mode;
    if (r == kRollNone || r == kRollHold || r == kRollTakeoff || g_autoland_fma_shown == 2 || !(cmd || cws) ||
        !roll_override())
        return;
    if (dual_approach() && g_options.CWSDeactivatedOnApp) {
        drop_both(1302);
        return;
    }
    if (!cws) g_afds_roll_armed = 5;
    double bank = law_bank();
    double tas = tok(kTokMach) * 38.967854 * std::sqrt(tok(kTokOutsideAirTemp) + 273.15);
    // Small banks are levelled, except on an approach or a VOR/LOC at 250 knots or less, where the
    // present bank is held.
    bool hold = std::fabs(bank) > 6 || r == kRollAppLoc || (r == kRollVorLoc && tas <= 250);
    g_cws_roll_state = hold ? CwsRoll::kBankHold : CwsRoll::kWingsLevel;
    g_cws_held_bank = hold ? bank : 0;
}

}  // namespace

void toga_latches_and_400ft_rules() {
    bool engaged = ap_engaged();
    bool up = above_400(), low = below_400();
    bool fd_on = g_fd_switch[0] || g_fd_switch[1];
    PitchMode p = g_afds_pitch_mode;
    int32_t r = g_afds_roll_mode;
    if (!g_fcc_available[0] && !g_fcc_available[1]) {
        // With no flight control computer available, nothing can be flying TO/GA, so both latches
        // go whatever the modes are.
        g_toga_pitch_latch = g_toga_roll_latch = 0;
    } else if (!up || !engaged) {
        // Until an autopilot is engaged above 400 ft, each latch survives as long as its axis has
        // no mode or a TO/GA mode, and goes when another mode takes over.
        if (p != PitchMode::kNone && p != PitchMode::kTakeoff && p != PitchMode::kGoAround) g_toga_pitch_latch = 0;
        if (r != kRollNone && r != kRollTakeoff && r != kRollGoAround) g_toga_roll_latch = 0;
    } else {
        g_toga_pitch_latch = g_toga_roll_latch = 0;
    }
    if (g_afds_pitch_mode != PitchMode::kAltHold) g_alt_hold_sel_flag = 0;
    if (g_afds_pitch_mode != PitchMode::kTakeoff) g_takeoff_speed_selected = 0;
    // Takeoff guidance ends above 400 ft once another pitch mode or an autopilot takes over, or
    // below 400 ft when both flight directors are off and the pitch latch is clear. The copies p
    // and r predate the changes made here.
    if ((up && ((p != PitchMode::kNone && p != PitchMode::kTakeoff) || engaged)) || (!fd_on && !g_toga_pitch_latch && low)) {
        g_fd_takeoff[0] = g_fd_takeoff[1] = 0;
        if (g_afds_pitch_mode == PitchMode::kTakeoff) g_afds_pitch_mode = PitchMode::kNone;
        if (g_afds_roll_mode == kRollTakeoff)
            g_afds_roll_mode = g_options.TakeoffHeadingSelect ? kRollHdgSel : kRollNone;
    }
    // With no autopilot and no flight director below 400 ft, nothing uses go-around guidance, so
    // each go-around mode and its armed request are cleared together.
    if (!engaged && !fd_on && low) {
        if (g_at_mode == AtMode::kToga && g_ga_active) {
            g_at_mode = AtMode::kNone;
            g_at_mode_request = AtMode::kNone;
        }
        if (g_afds_pitch_mode == PitchMode::kGoAround) {
            g_afds_pitch_mode = PitchMode::kNone;
            g_afds_pitch_armed = PitchMode::kNone;
        }
        if (g_afds_roll_mode == kRollGoAround) {
            g_afds_roll_mode = kRollNone;
            g_afds_roll_armed = 0;
        }
    }
    if (g_at_mode == AtMode::kToga && g_ga_active) {
        bool pitch_other = g_afds_pitch_mode != PitchMode::kNone && g_afds_pitch_mode != PitchMode::kGoAround;
        // Only the pending request is dropped; the autothrottle itself stays in TO/GA.
        if ((up && pitch_other) || (low && !g_fd_switch[0] && !g_fd_switch[1])) g_at_mode_request = AtMode::kNone;
    }
}

void cws_override_rules() {
    pitch_rules();
    roll_rules();
}

void dual_cmd_reduction() {
    if (!g_ap_cmd_a || !g_ap_cmd_b) return;
    PitchMode p = g_afds_pitch_mode;
    int32_t r = g_afds_roll_mode;
    // The tests here and below look at engaged, displayed and armed modes, so a pair engaged early
    // for an approach isn't split before capture.
    if (p == PitchMode::kApp || p == PitchMode::kGoAround || r == kRollVorLoc || r == kRollAppLoc || r == kRollGoAround) return;
    if (g_fma_roll_mode == FmaRoll::kVorLoc || g_fma_roll_mode == FmaRoll::kFac) return;
    int32_t armed = g_lateral_mode;
    if (armed == 1 || armed == 3 || armed == 7 || armed == 8) return;
    if (g_fma_pitch_mode == PitchFma::kGs || g_fma_pitch_mode == PitchFma::kGp) return;
    if (g_pitch_mode == kArmedGs || g_pitch_mode == kArmedGp) return;
    // The master channel keeps flying and the other gets the disconnect reason.
    if (g_ap_channel == kFccMasterB) {
        g_ap_cmd_a = 0;
        g_ap_disconnect_reason_a = 45;
    } else {
        g_ap_cmd_b = 0;
        g_ap_disconnect_reason_b = 45;
    }
}
