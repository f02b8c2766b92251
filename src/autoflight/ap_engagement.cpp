/*
 * Turns the crew's autopilot presses into changes of the shared engagement state declared in
 * autoflight.h. A CMD or CWS press first drops its channel if engaged; otherwise it asks
 * autopilot_engage_check, stores the answer and engages according to the pitch and roll modes in
 * force. Disconnects raise the lights through warn, which reads the engage flags, so it has to run
 * before they are cleared. A TO/GA press passes the lockout timer, is classed as takeoff or
 * go-around, and then rewrites modes, thrust state and engagement together.
 */
#include "autoflight/ap_engagement.h"

#include <cmath>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "autoflight/autopilot_channels.h"
#include "autoflight/engage_permission.h"
#include "autoflight/vnav_speed_values.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "fmc/core/fmc_values.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_control.h"
#include "systems/autopilot_engaged.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

bool fcc_inoperative(int channel) { return channel == 0 ? g_afds_warn_inhibit_a : g_afds_warn_inhibit_b; }

// Both disconnect lights warn when an engaged channel of the set has a working FCC.
void warn(bool channel_a, bool channel_b) {
    // The argument only selects a channel; its CMD or CWS flag must still be set. Call this before
    // clearing the flags, or no light comes on.
    bool a = channel_a && (g_ap_cmd_a || g_ap_cws_a) && !g_afds_warn_inhibit_a;
    bool b = channel_b && (g_ap_cmd_b || g_ap_cws_b) && !g_afds_warn_inhibit_b;
    if (a || b) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
}

void start_aural() {
    g_ap_disc_aural = 1;
    g_ap_disc_timer = 0;
}

// Writes the reason to both channels, including one that was not engaged, and also resets the
// engage latches.
void clear_all_engagement(int32_t reason) {
    g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = reason;
    for (int c = 0; c < 2; ++c) ap_cmd(c) = ap_cws(c) = g_ap_engage_latch[c] = 0;
}

// The ADIRU a channel takes its attitude from, by the IRS transfer switch.
const AdiruAirData& attitude_source(int channel) {
    // Position 2 puts both channels on the second ADIRU and position 0 puts both on the first;
    // otherwise each channel reads its own.
    if (channel == 0) return g_adiru[IRS_Switch_Status == 2 ? 1 : 0];
    return g_adiru[IRS_Switch_Status == 0 ? 0 : 1];
}

// Maps a 0 to 360 bank to a signed one, so 350 becomes -10 and the fabs tests compare the real
// tilt. Values of 180 or less pass unchanged.
double signed_bank(double b) { return b > 180 ? b - 360 : b; }

bool nose_gear_low() {
    return g_gear_pos_nose > 0 && g_tok_radio_altitude.value.n < 1500;
}

// Seeds the CWS references from the present attitude, but only while nothing is engaged. It must
// therefore run before cmd_engage sets a flag. With the nose gear up, a bank of 4 gives wings
// level with reference 0, while a bank of 8 is held as 8.
void cmd_engage_other_pitch(int channel) {
    if (!ap_engaged()) {
        const AdiruAirData& src = attitude_source(channel);
        if (g_afds_pitch_mode == PitchMode::kNone) g_cws_pitch_ref = -src.pitch;
        if (g_afds_roll_mode == kRollNone) {
            double b = signed_bank(src.bank);
            bool hold = std::fabs(b) > 6 || nose_gear_low();
            g_cws_held_bank = hold ? b : 0.0;
            g_cws_roll_state = hold ? CwsRoll::kBankHold : CwsRoll::kWingsLevel;
        }
    }
}

void cmd_engage(int channel) {
    int other = 1 - channel;
    ap_cmd(channel) = 1;
    if (ap_cmd(other)) {
        ap_cmd(other) = 0;
        ap_disconnect_reason(other) = kDiscOtherCmd;
    }
    // CWS is cleared before the master is chosen, because afds_master_if_alone counts all four
    // engage flags and needs a total of one.
    g_ap_cws_a = g_ap_cws_b = 0;
    afds_master_if_alone(channel);
}

void approach_engage(int channel) {
    int other = 1 - channel;
    if (dual_capable()) {
        // A second channel may join only with a valid radio altitude above 800 and dual-channel
        // power. Otherwise the press returns with the first channel still engaged; exactly 800 is
        // refused.
        if (ap_cmd(other)) {
            double ra = 0;
            if (!valid_radio_altitude(&ra) || ra <= 800 || !dual_channel_power()) return;
        }
        ap_cmd(channel) = 1;
        g_ap_cws_a = g_ap_cws_b = 0;
        afds_master_if_alone(channel);
        return;
    }
    // Without dual capability only one channel can fly the approach, so the pressed one replaces
    // the other, and only once the route's approach is ready.
    if (!g_route_approach_ready) return;
    ap_cmd(channel) = 1;
    if (ap_cmd(other)) {
        ap_cmd(other) = 0;
        ap_disconnect_reason(other) = kDiscSingleChannelApproach;
    }
    g_ap_cws_a = g_ap_cws_b = 0;
    afds_master_if_alone(channel);
}

bool side_in_air(int p) { return g_on_ground[p] == 0; }

double side_radio(int p) { return g_radio_altitude[p]; }

bool flaps_out() { return g_te_flap_left > 0 || g_te_flap_right > 0; }

bool is_go_around(int p) {
    if (side_in_air(p)) {
        if (g_air_frames[p] <= 2700) return false;
        return side_radio(p) < 2000 || flaps_out() || g_afds_pitch_mode == PitchMode::kApp;
    }
    // The -1 must be excluded explicitly, since it would otherwise pass the test for fewer than 36
    // ground frames.
    return g_ground_frames[p] < 36 && g_ground_frames[p] != -1;
}

// False when the press is not a takeoff action after all: too fast, too high or too long airborne, or an
// autoland on the ground.
bool takeoff_action(int p) {
    double cas = tok(kTokAirspeed);
    if (side_in_air(p)) {
        // In the air the press counts as takeoff only with airspeed above 80, radio altitude under
        // 2000 and fewer than 2700 air frames.
        if (cas <= 80 || side_radio(p) >= 2000 || g_air_frames[p] >= 2700) return false;
    } else if (cmd_engaged() && autoland_shown()) {
        return false;
    }
    bool was_toga_thrust = g_at_mode == AtMode::kToga;
    // A repeated press with takeoff thrust already set keeps the thrust state and takeoff phase
    // instead of starting them over.
    if (!was_toga_thrust) {
        g_ga_full_thrust = 0;
        g_toga_thrust_state = TogaThrust::kN1;
        g_takeoff_phase = TakeoffPhase::kStart;
    }
    // With a flight director switch off, a press at speed and low height brings up guidance on
    // both sides. The later switch test covers the case of a slow aircraft with at least one
    // switch on.
    if (!(g_fd_switch[0] && g_fd_switch[1]) && cas > 80 && g_radio_altimeter_valid[p] && side_radio(p) < 2000 &&
        g_air_frames[p] < 2700) {
        g_fd_guidance[0] = g_fd_guidance[1] = 1;
        g_fd_takeoff[0] = g_fd_takeoff[1] = 1;
        g_afds_pitch_mode = PitchMode::kTakeoff;
        g_afds_roll_mode = kRollTakeoff;
        g_hud_mode = HudMode::kPrimary;
    }
    g_at_mode = AtMode::kToga;
    g_takeoff_speed_selected = 0;
    if (g_fd_switch[0] || g_fd_switch[1]) {
        g_afds_pitch_mode = PitchMode::kTakeoff;
        g_afds_roll_mode = kRollTakeoff;
        g_hud_mode = HudMode::kPrimary;
    }
    return true;
}

void go_around_setup(bool go_around_modes) {
    g_toga_countdown = kTogaCountdownStart;
    g_toga_thrust_state = TogaThrust::kGa;
    // Must read the autothrottle mode before the block below sets it to TO/GA; the flag records
    // whether TO/GA was already in force.
    g_ga_thrust_flag = g_at_mode == AtMode::kToga ? 1 : 0;
    // A press while go-around is already the pitch mode reloads the countdown and thrust state but
    // does not restart the phase or rearm the roll mode.
    if (go_around_modes && g_afds_pitch_mode != PitchMode::kGoAround) {
        g_afds_pitch_mode = PitchMode::kGoAround;
        g_ga_phase = GoAroundPhase::kPitchUp;
        g_at_mode = AtMode::kToga;
        g_afds_roll_mode = kRollGoAround;
        g_at_mode_request = AtMode::kNone;
        g_afds_pitch_armed = PitchMode::kNone;
        g_ga_lnav = g_lnav_allowed_in_ga ? 1 : 0;
        g_afds_roll_armed = g_ga_lnav ? kRollLnav : kRollNone;
    }
    g_route_go_around = 1;
    g_hud_mode = HudMode::kPrimary;
}

TogaPress go_around_action(int p) {
    TogaPress setup = TogaPress::kNone;
    // Both channels in CMD are required; then an armed or active flare, or a clear
    // g_ga_thrust_flag, is enough. This branch keeps both channels engaged in the air and drops
    // them on the ground.
    bool dual_flare = g_ap_cmd_a && g_ap_cmd_b &&
                      ((g_fma_pitch_mode == PitchFma::kGs && g_pitch_mode == kArmedFlare) || g_fma_pitch_mode == PitchFma::kFlare ||
                       !g_ga_thrust_flag);
    if (dual_flare) {
        if (!side_in_air(p)) {
            if (g_at_armed) {
                if (!(g_afds_warn_inhibit_a && g_afds_warn_inhibit_b)) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
                start_aural();
                g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = kDiscGoAroundOnGround;
                g_ap_cmd_a = g_ap_cmd_b = 0;
                // Passing false leaves the modes alone, because on the ground the lines below
                // clear pitch and roll rather than engage go-around.
                go_around_setup(false);
                g_at_mode = AtMode::kToga;
                g_afds_pitch_mode = PitchMode::kNone;
                g_afds_roll_mode = kRollNone;
                g_at_mode_request = AtMode::kToga;
                g_afds_pitch_armed = PitchMode::kNone;
                g_afds_roll_armed = kRollNone;
                setup = TogaPress::kGoAroundOnGround;
            }
        } else {
            go_around_setup(true);
            setup = TogaPress::kGoAroundInAir;
        }
    } else {
        bool low = side_radio(p) < 2500 || flaps_out() || (g_afds_pitch_mode == PitchMode::kApp && g_approach_state >= GlidePath::kTracking);
        // Once TO/GA thrust is in force, the setup repeats only after full thrust was asked for.
        // Both channels in CMD also block it, so a dual approach outside the flare case is not
        // disconnected here.
        if (low && (g_at_mode != AtMode::kToga || g_ga_full_thrust) && !(g_ap_cmd_a && g_ap_cmd_b)) {
            if (cmd_engaged()) {
                warn(g_ap_cmd_a != 0, g_ap_cmd_b != 0);
                start_aural();
            }
            g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = kDiscGoAround;
            g_ap_cmd_a = g_ap_cmd_b = 0;
            go_around_setup(true);
            setup = TogaPress::kGoAroundInAir;
        }
    }
    g_toga_pressed = 1;
    // Reached with one CMD only when the setup above was skipped, as that clears both. Example: a
    // channel re-engaged during a go-around is dropped by the next TO/GA press at 1500 radio
    // altitude, even though g_ga_full_thrust is still 0.
    if (g_ap_cmd_a + g_ap_cmd_b == 1 &&
        (side_radio(p) < 2000 || flaps_out() || g_afds_pitch_mode == PitchMode::kApp)) {
        int c = g_ap_cmd_a ? 0 : 1;
        warn(c == 0, c == 1);
        start_aural();
        ap_cmd(c) = 0;
        ap_disconnect_reason(c) = kDiscTogaSingleCmd;
    }
    return setup;
}

}  // namespace

bool autoland_shown() { return g_autoland_fma_shown == 6 || g_autoland_fma_shown == 7; }

// Leaves *feet untouched when neither side qualifies, so callers must test the result before using
// it.
bool valid_radio_altitude(double* feet) {
    for (int s = 0; s < 2; ++s) {
        if (g_radio_altimeter_valid[s] && g_side_instrument_ok[s]) {
            *feet = g_radio_altitude[s];
            return true;
        }
    }
    return false;
}

// Belongs before afds_cmd_press, which may write a release reason to the same field; run
// afterwards, this would erase it.
void afds_cmd_button_down(int channel) {
    ap_disconnect_reason(channel) = kDiscNone;
    elec_ap_bus_transfer_taken(channel);
}

void afds_cws_button_down(int channel) { ap_disconnect_reason(channel) = kDiscNone; }

// With two channels engaged the total is 2 and the existing master stays.
void afds_master_if_alone(int channel) {
    int engaged = g_ap_cmd_a + g_ap_cmd_b + g_ap_cws_a + g_ap_cws_b;
    if (engaged == 1 && ap_cmd(channel)) g_ap_channel = channel + 1;
}

bool afds_cmd_press(int channel) {
    int other = 1 - channel;
    if (ap_cmd(channel)) {
        // While both channels are in CMD, as in a dual approach, pressing either button changes
        // nothing.
        if (ap_cmd(other)) return false;
        if (!fcc_inoperative(channel)) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
        ap_disconnect_reason(channel) = kDiscCmdReleased;
        ap_cmd(channel) = 0;
        g_ap_engage_latch[channel] = 0;
        start_aural();
        return false;
    }
    int32_t inhibit = autopilot_engage_check(0, channel);
    g_ap_inhibit_result[channel] = inhibit;
    if (inhibit != 0) return false;
    if (!g_pitch_button_flag && !cmd_engaged()) {
        g_pitch_button_flag = 1;
        g_pitch_button_timer = 9;
    }
    // Approach is tested first, and armed counts as active, because only approach_engage can leave
    // two channels in CMD.
    if (g_afds_pitch_mode == PitchMode::kApp || g_afds_pitch_armed == PitchMode::kApp) {
        approach_engage(channel);
        return false;
    }
    if (g_afds_pitch_mode == PitchMode::kGoAround) {
        // Engaging from a flight-director go-around keeps that mode flying and merely arms LVL
        // CHG, plus HDG SEL unless LNAV already steers.
        if (!ap_cmd(other) && !g_ap_cws_a && !g_ap_cws_b && (g_fd_switch[0] || g_fd_switch[1])) {
            ap_cmd(channel) = 1;
            g_afds_pitch_armed = PitchMode::kLvlChg;
            if (g_afds_roll_mode != kRollLnav) g_afds_roll_armed = kRollHdgSel;
            if (channel == 0 || !g_ap_cmd_a) g_ap_channel = channel + 1;
            return false;
        }
        cmd_engage_other_pitch(channel);
        cmd_engage(channel);
        return false;
    }
    if (g_afds_pitch_mode == PitchMode::kTakeoff && !ap_engaged()) {
        ap_cmd(channel) = 1;
        g_afds_pitch_armed = PitchMode::kLvlChg;
        g_afds_pitch_mode = PitchMode::kNone;
        g_at_mode_request = AtMode::kLvlChg;
        g_at_mode = AtMode::kNone;
        g_lvl_chg_direction = kLvlChgNone;
        if (g_afds_roll_mode == kRollNone || g_afds_roll_mode == kRollTakeoff) {
            g_afds_roll_armed = kRollHdgSel;
            g_afds_roll_mode = kRollNone;
        }
        // Returns before the master is written, leaving that to the caller's afds_master_if_alone.
        // A V2 of exactly 100 does not count as known.
        if (g_v2 > 100) return true;
        g_ap_channel = channel + 1;
        return false;
    }
    if (g_afds_pitch_mode != PitchMode::kTakeoff) cmd_engage_other_pitch(channel);
    cmd_engage(channel);
    return false;
}

void afds_cws_press(int channel) {
    int other = 1 - channel;
    if (ap_cws(channel)) {
        if (!fcc_inoperative(channel)) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
        ap_cws(channel) = 0;
        g_ap_engage_latch[channel] = 0;
        start_aural();
        return;
    }
    int32_t inhibit = autopilot_engage_check(0, channel);
    g_ap_inhibit_result[channel] = inhibit;
    if (inhibit != 0) return;
    ap_cws(channel) = 1;
    g_afds_cws_flag = 0;
    const AdiruAirData& src = attitude_source(channel);
    // Swapping CWS channels with a pitch mode active keeps the old reference; otherwise the
    // present pitch is taken. ap_cws(other) must be read before it is cleared below.
    if (g_afds_pitch_mode == PitchMode::kNone || !ap_cws(other)) g_cws_pitch_ref = g_cws_pitch_ref2 = -src.pitch;
    if (channel == 0 && (g_afds_roll_mode == kRollNone || !g_ap_cws_b)) {
        double b = signed_bank(src.bank);
        // Mach times the speed of sound in knots. At 15 degrees C that speed is about 661, so Mach
        // 0.40 gives about 265, above the VOR/LOC limit of 250.
        double tas = src.mach * 38.967854 * std::sqrt(tok(kTokOutsideAirTemp) + 273.15);
        bool hold = std::fabs(b) > 6 || nose_gear_low() || g_afds_roll_mode == kRollAppLoc ||
                    (g_afds_roll_mode == kRollVorLoc && tas <= 250);
        if (hold && !g_ap_cws_b && (!cmd_engaged() || g_afds_roll_mode != kRollHold)) {
            g_cws_held_bank = b;
            g_cws_roll_state = CwsRoll::kBankHold;
            g_roll_hold_heading = g_irs_heading;
        } else if (!hold && !g_ap_cws_b && (!g_ap_cmd_a || g_afds_roll_mode != kRollHold)) {
            g_cws_held_bank = 0;
            g_cws_roll_state = CwsRoll::kWingsLevel;
            g_roll_hold_heading = g_irs_heading;
        }
    }
    // CMD drops only now because the roll test above needs the flags as they were before the
    // press. The reason names the CWS channel pressed, not the CMD channel lost.
    for (int c = 0; c < 2; ++c) {
        if (!ap_cmd(c)) continue;
        ap_cmd(c) = 0;
        ap_disconnect_reason(c) = channel == 0 ? kDiscCwsA : kDiscCwsB;
    }
    ap_cws(other) = 0;
    g_ap_channel = channel + 1;
}

bool afds_fd_switch_toggle(int side) {
    g_fd_switch[side] = g_fd_switch[side] ? 0 : 1;
    g_fd_latch[side][0] = g_fd_latch[side][1] = 0;
    // No master counts as channel A, so the power check below then looks at the first FCC.
    int master = g_ap_channel == kFccMasterB ? 1 : 0;
    if (!g_mcp_powered || !g_fcc_available[master]) return false;
    bool on = g_fd_switch[side] != 0;
    bool takeoff = on && g_on_ground[master];
    g_fd_takeoff[side] = takeoff ? 1 : 0;
    // Guidance on both sides goes when the left switch turns off, or when the right one is flipped
    // with the left off. Turning the right off with the left on keeps it.
    if ((side == 0 && !on) || (side == 1 && !g_fd_switch[0])) g_fd_guidance[0] = g_fd_guidance[1] = 0;
    if (on && g_ap_channel == kFccMasterNone && !g_ap_cmd_a && !g_ap_cmd_b && !g_ap_cws_a &&
        !g_ap_cws_b)
        g_ap_channel = side + 1;
    return takeoff;
}

void afds_disengage_bar_up() { g_ap_disc_aural = 0; }

void afds_disengage_bar_down() {
    if (ap_engaged()) {
        warn(true, true);
        start_aural();
        sound_stop("APDisconnect");
    }
    clear_all_engagement(kDiscDisengageBar);
}

void afds_ap_disconnect() {
    if (!ap_engaged()) {
        // With nothing engaged, a press while the lights flash stops the aural but leaves the
        // lights flashing.
        if (g_ap_disc_warning[0] == 2 || g_ap_disc_warning[1] == 2) g_ap_disc_aural = 0;
        return;
    }
    warn(true, true);
    clear_all_engagement(kDiscWheelButton);
    start_aural();
}

void afds_ap_master_disconnect() {
    g_ap_disc_request = 1;
    g_ap_disc_request_timer = 12;
    // Tested before the lights are set, so the click plays only when neither light was flashing.
    // afds_ap_disconnect then starts the aural if a channel was engaged, or silences it if none
    // was.
    if (g_ap_disc_warning[0] != 2 && g_ap_disc_warning[1] != 2) sound_play("AutopilotDisconnect_ButtonIn", 1);
    g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
    afds_ap_disconnect();
}

void afds_trim_disengage(int32_t code) {
    if (cmd_engaged() && autoland_shown()) return;
    if (ap_engaged()) {
        if (!g_afds_warn_inhibit_a) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
        start_aural();
    }
    // The code goes to the last-action cells; the disconnect reasons and engage latches keep their
    // values.
    g_af_last_action[0] = g_af_last_action[1] = code;
    for (int c = 0; c < 2; ++c) ap_cmd(c) = ap_cws(c) = 0;
}

void at_disconnect_warning_raise() {
    if (!(g_afds_warn_inhibit_a && g_afds_warn_inhibit_b)) g_at_disc_warning[0] = g_at_disc_warning[1] = 2;
}

void at_disconnect_warning_silence() {
    if (g_at_disc_warning[0] == 2 || g_at_disc_warning[1] == 2) g_at_disc_warning[0] = g_at_disc_warning[1] = 0;
}

void at_disconnect_lights_reset() { g_at_disc_warning[0] = g_at_disc_warning[1] = 0; }

void ap_disconnect_lights_reset() {
    for (uint8_t& light : g_ap_disc_warning)
        if (light != 2) light = 0;
    g_ap_disc_aural = 0;
}

TogaPress afds_toga_press() {
    // Zero still locks out, so the timer has to fall below it. Any accepted press reloads it, even
    // one that ends up doing nothing.
    if (g_toga_timer >= 0) return TogaPress::kLockedOut;
    g_toga_timer = 4;
    int p = g_ap_side == 1 ? 1 : 0;
    if (!is_go_around(p)) return takeoff_action(p) ? TogaPress::kTakeoff : TogaPress::kNone;
    // The first press gives the reduced go-around thrust; a press in a go-around already flown asks for full.
    const bool again = g_ga_active && g_at_mode == AtMode::kToga;
    // The repeat test above had to come first, because this call can itself set the autothrottle
    // to TO/GA and would make a first press look like a second.
    const TogaPress setup = go_around_action(p);
    if (setup != TogaPress::kNone) g_ga_active = 1;
    if (again) g_ga_full_thrust = 1;
    return setup;
}
