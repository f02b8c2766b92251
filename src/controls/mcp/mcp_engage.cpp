/*
 * Turns the engagement controls into autoflight actions: CMD and CWS buttons, flight director
 * switches, disengage bar, TO/GA and disconnect switches, annunciator tests and reset lights. A
 * press first goes through a shared press helper that works the button and its click, then through
 * a power or failure check where the control has one, and only then reaches the autoflight's afds
 * entries. Some of those entries return a result, and the thrust, route, speed window or flight
 * phase follow-ups here depend on it. The spring-loaded test switches and the lights are let go
 * later by the two timer functions at the end, which have to be called repeatedly for that to
 * happen.
 */
#include "animation/animation.h"
#include "base/load_values.h"
#include "controls/mcp/mcp_engage.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "autoflight/ap_engagement.h"
#include "autoflight/autoflight.h"
#include "autoflight/vnav_speed_values.h"
#include "autoflight/mcp_knob_entries.h"
#include "autoflight/mcp_records.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/panel_switches.h"
#include "fmc/route/active_route.h"
#include "controls/keys/key_event_records.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "surveillance/speed_limits.h"
#include "systems/electrical_ids.h"
#include "systems/flaps.h"
#include "systems/gear.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/panel_entries.h"
#include "navdb/procedures.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "systems/air_ground.h"
#include "systems/air_ground_entries.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"

uint8_t g_ap_disengage_bar = 1;
uint8_t g_afs_test_switch[2] = {1, 1};
int32_t g_afs_test_timer[2] = {-1, -1};
uint8_t g_afs_test_play[2];
// Counts down only while zero or above, so -1 means idle.
int32_t g_afs_test_countdown = -1;
PushButton g_stab_trim_light_test;
PushButton g_ap_reset_light[2];
PushButton g_at_reset_light[2];

namespace {

// Indexed by autopilot channel, 0 for A and 1 for B, the same index that g_fcc_available takes.
constexpr McpButton kCmdButton[2] = {kMcpCmdA, kMcpCmdB};
constexpr McpButton kCwsButton[2] = {kMcpCwsA, kMcpCwsB};

// Press and release of a CMD or CWS button: clicks on a fresh press whatever the play flag.
bool engage_button(McpButton button, uint8_t play, int32_t release) {
    return button_command(g_mcp_buttons[button], play, release, "ButtonSmall", 1, kLitPressMark);
}

// The button moves and clicks even on a dead panel; power and this channel's flight control
// computer are checked only afterwards. The speed window and the key event are touched only when
// afds_cmd_press returns true.
void cmd_press(int channel, uint8_t play, int32_t release) {
    // Reported on each call with release zero, ahead of the latch and power checks, so the
    // autoflight hears of the button going down even when the press goes no further.
    if (release == 0) afds_cmd_button_down(channel);
    if (!engage_button(kCmdButton[channel], play, release)) return;
    if (!g_mcp_powered || !g_fcc_available[channel]) return;
    if (!afds_cmd_press(channel)) return;
    // Out of takeoff the climb starts at V2 + 20.
    int32_t kt = static_cast<int32_t>(std::lround(g_v2 + 20));
    // Held to the IAS window's 100 to 340 knots: a V2 of 145 gives 165, while a V2 of 0 gives 20
    // and so opens at 100.
    mcp_speed_window_set(1, kt < 100 ? 100 : kt > 340 ? 340 : kt);
    // Sent after the window is set, because the event carries the window's value and not the local
    // kt.
    trigger_key_event(key_event::kApSpeedSet, static_cast<uint32_t>(g_mcp_speed));
    afds_master_if_alone(channel);
}

// Same order and gates as cmd_press, but an engagement in CWS leaves the speed window alone.
void cws_press(int channel, uint8_t play, int32_t release) {
    if (release == 0) afds_cws_button_down(channel);
    if (!engage_button(kCwsButton[channel], play, release)) return;
    if (!g_mcp_powered || !g_fcc_available[channel]) return;
    afds_cws_press(channel);
}

void fd_toggle(int side) {
    sound_play("FDSwitch", 1);
    // Cleared before the toggle, so the autoflight handles the new switch position with the flag
    // already down.
    g_fd_source_changed[side] = 0;
    // A true result from the toggle puts the flight phase back to Preflight; the phase test avoids
    // setting it again when it is already there.
    if (afds_fd_switch_toggle(side) && g_flight_phase != FlightPhase::Preflight) flight_phase_set(FlightPhase::Preflight);
}

void toga_press(int n, uint8_t play, int32_t release) {
    if (!latched_press(g_toga_switch[n], play, release, "ButtonSmall")) return;
    // A failed switch still moves and clicks, but has no effect on the autoflight.
    if (!g_toga_switch_failed[n]) afds_toga_engage();
}

void at_disconnect_press(int n, uint8_t play, int32_t release) {
    if (!latched_press(g_at_disc_button[n], play, release, "ButtonSmall")) return;
    if (!g_at_disc_switch_failed[n]) ctl_at_disconnect_press(play);
}

void afs_test_move(uint8_t play, int side, uint8_t position) {
    if (g_afs_test_switch[side] != position) sound_play("SwitchSmall", play);
    // Only leaving the centre starts the countdown. Going straight from TEST 1 to TEST 2 keeps the
    // one that is running. From 10 it takes eleven timer calls to reach the idle -1.
    if (g_afs_test_switch[side] == 1 && position != 1) g_afs_test_countdown = 10;
    g_afs_test_switch[side] = position;
}

// A release does not move the switch itself: it only acts on the timer, and
// alert_annunciator_timers brings the switch back to centre when that timer runs out.
void afs_test_press(uint8_t play, int32_t side, int32_t release, uint8_t position) {
    if (side < 0 || side > 1) return;
    if (release != 0) {
        momentary_release(g_afs_test_timer[side]);
        return;
    }
    afs_test_move(play, side, position);
    // Kept for the return click, which sounds later from the timer function, where the caller's
    // play flag is no longer at hand.
    g_afs_test_play[side] = play;
    g_afs_test_timer[side] = kReleaseUpdates;
}

bool reset_light_press(PushButton& b, uint8_t play, int32_t release) {
    return latched_press(b, play, release, "ButtonSmall");
}

}  // namespace

void ctl_mcp_cmd_a_press(uint8_t play, int32_t release) { cmd_press(0, play, release); }
void ctl_mcp_cmd_b_press(uint8_t play, int32_t release) { cmd_press(1, play, release); }
void ctl_mcp_cws_a_press(uint8_t play, int32_t release) { cws_press(0, play, release); }
void ctl_mcp_cws_b_press(uint8_t play, int32_t release) { cws_press(1, play, release); }
void ctl_mcp_fd_l_toggle() { fd_toggle(0); }
void ctl_mcp_fd_r_toggle() { fd_toggle(1); }

void ctl_mcp_fd_set(int32_t side, int32_t on) {
    // Both sides are compared as booleans, so any non-zero value of on counts as on. A switch
    // already in the wanted position neither clicks nor reaches the autoflight.
    if (side < 0 || side > 1 || (on != 0) == (g_fd_switch[side] != 0)) return;
    fd_toggle(side);
}

void ctl_mcp_disengage_bar_toggle() {
    if (g_ap_disengage_bar == 0) {
        sound_play("MCPAutopilotDisengageBarUp", 1);
        // The bar's position is stored before the autoflight is told, here and on the way down, so
        // code reading it during the call sees the new position.
        g_ap_disengage_bar = 1;
        afds_disengage_bar_up();
        return;
    }
    sound_play("MCPAutopilotDisengageBarDown", 1);
    g_ap_disengage_bar = 0;
    afds_disengage_bar_down();
}

void ctl_mcp_disengage_bar_set(int32_t down) {
    // The argument and the variable run opposite ways: down is non-zero for down, while the bar
    // holds 0 for down. With down = 1 and the bar at 0 both sides are true, so nothing moves.
    if ((down != 0) == (g_ap_disengage_bar == 0)) return;
    ctl_mcp_disengage_bar_toggle();
}

void ctl_toga_1_press(uint8_t play, int32_t release) { toga_press(0, play, release); }
void ctl_toga_2_press(uint8_t play, int32_t release) { toga_press(1, play, release); }

void afds_toga_engage() {
    // The takeoff thrust's derates give way to TO/GA thrust as the autothrottle mode stood before the press.
    const bool toga_thrust = g_at_mode == AtMode::kToga;
    const TogaPress press = afds_toga_press();
    // A locked-out press leaves the FMC, thrust selection and route untouched.
    if (press == TogaPress::kLockedOut) return;
    fmc_go_around_reset();
    switch (press) {
    case TogaPress::kTakeoff:
        // Zero is left as it is; only a selection already made is moved, to 3 on takeoff and to 1
        // on a go-around.
        if (CLB_N1_select_SEL != 0) CLB_N1_select_SEL = 3;
        if (toga_thrust) fmc_takeoff_thrust_reset();
        return;
    case TogaPress::kGoAroundOnGround:
    case TogaPress::kGoAroundInAir:
        if (CLB_N1_select_SEL != 0) CLB_N1_select_SEL = 1;
        if (toga_thrust) fmc_takeoff_thrust_reset();
        // Only a go-around begun in the air restarts the air frames; the rest of the go-around
        // work is common to air and ground.
        if (press == TogaPress::kGoAroundInAir) air_frames_restart();
        fmc_rephase_active_route();
        // The cruise altitude is planned again from the MCP altitude window, after the route has
        // been rephased.
        fmc_replan_cruise_altitude(g_mcp_altitude);
        return;
    default: return;
    }
}

void ctl_ap_disconnect_press(int32_t side, uint8_t play, int32_t release) {
    if (side < 0 || side > 1) return;
    if (!latched_press(g_ap_disc_button[side], play, release, "AutopilotDisconnect_ButtonIn")) return;
    afds_ap_disconnect();
}

void ctl_at_disconnect_1_press(uint8_t play, int32_t release) { at_disconnect_press(0, play, release); }
void ctl_at_disconnect_2_press(uint8_t play, int32_t release) { at_disconnect_press(1, play, release); }

// One button does two jobs. With the autothrottle armed it works the arm switch and raises the
// warning; with it already disarmed it silences the warning. That is why a second press quiets
// what the first one started.
void ctl_at_disconnect_press(uint8_t play) {
    if (g_at_armed) {
        ctl_mcp_at_arm_toggle(play);
        at_disconnect_warning_raise();
        return;
    }
    at_disconnect_warning_silence();
}

void ctl_stab_out_of_trim_light_press(uint8_t play, int32_t release) {
    // Only starts the press; stab_trim_light_test_timer steps it on to its release.
    momentary_press(g_stab_trim_light_test, play, release, "Button");
}

void ctl_afs_test_dec(uint8_t play, int32_t side, int32_t release) { afs_test_press(play, side, release, 0); }
void ctl_afs_test_inc(uint8_t play, int32_t side, int32_t release) { afs_test_press(play, side, release, 2); }

void ctl_afs_test_set(uint8_t play, int32_t side, int32_t position) {
    if (side < 0 || side > 1 || position < 0 || position > 2) return;
    afs_test_move(play, side, static_cast<uint8_t>(position));
    // Centre is the resting position and needs no spring-back. A timer still running from an
    // earlier test is left to expire, which is harmless because the expiry acts only on a switch
    // off centre.
    if (position == 1) return;
    // A set to TEST 1 or TEST 2 is also momentary: the timer returns the switch to centre without
    // a separate release call.
    g_afs_test_play[side] = play;
    g_afs_test_timer[side] = kReleaseUpdates;
}

void ctl_ap_reset_light_press(uint8_t play, int32_t side, int32_t release) {
    // The side is checked first, since it indexes the button array in the next condition.
    if (side < 0 || side > 1 || !reset_light_press(g_ap_reset_light[side], play, release)) return;
    ap_disconnect_lights_reset();
}

void ctl_at_reset_light_press(uint8_t play, int32_t side, int32_t release) {
    if (side < 0 || side > 1 || !reset_light_press(g_at_reset_light[side], play, release)) return;
    at_disconnect_lights_reset();
}

void alert_annunciator_timers() {
    if (g_afs_test_countdown >= 0) --g_afs_test_countdown;
    for (int side = 0; side < 2; ++side) {
        // The timer is stepped before the switch is tested, so it keeps running down even when the
        // switch was centred by hand. In that case its expiry gives no second click.
        if (countdown_step(g_afs_test_timer[side]) && g_afs_test_switch[side] != 1) {
            sound_play("SwitchSmall", g_afs_test_play[side]);
            g_afs_test_switch[side] = 1;
        }
        for (PushButton* b : {&g_ap_reset_light[side], &g_at_reset_light[side]})
            if (button_release_step(*b)) sound_play("ButtonSmall", 1);
    }
}

void stab_trim_light_test_timer() { momentary_step(g_stab_trim_light_test, "Button"); }

LOAD_VALUES(g_afs_test_countdown, g_afs_test_play, g_afs_test_switch, g_afs_test_timer, g_ap_disengage_bar,
            g_ap_reset_light, g_at_reset_light, g_stab_trim_light_test)
