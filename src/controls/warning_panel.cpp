/*
 * Handles the warning and caution lights, the recall buttons, the test switches and the guarded
 * GPWS inhibit switches. A command reaches a ctl_ function through the table at the end; in most
 * handlers a value of 0 is a press and any other value a release. A press changes the control,
 * plays its sound and starts a countdown, while the alert and GPWS modules are told at once. The
 * step functions run the countdowns and bring the controls back to rest, so a timer that is not
 * stepped leaves its control pressed.
 */
#include "controls/warning_panel.h"
#include "base/load_values.h"

#include "base/frame_rate.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/systems_panels/fuel_panel.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"
#include "surveillance/alert_entries.h"
#include "surveillance/alert_table.h"
#include "surveillance/gpws_callouts.h"
#include "systems/fuel.h"
#include "autoflight/autoflight.h"
#include "systems/power_gate.h"

PushButton g_fire_warn_light[2], g_master_caution_light[2], g_gs_inhibit_button[2];
// The state is 0 at rest, 1 pressed and 2 let go but still waiting for its timer. Only the timer
// step in alerts_panel_step brings it back to 0.
RecallButton g_recall_button[2];
int32_t g_recall_display_timer = -1;
TestSwitch g_mach_airspeed_test[2], g_stall_test[2];
PushButton g_warning_lights[kWarningLightCount];
GpwsInhibitSwitch g_gpws_inhibit[kGpwsInhibitCount];
uint8_t g_gpws_test_button;
uint8_t g_gpws_test_play;
int32_t g_gpws_test_timer = -1;
// Rests at 1; commands move it to 0 or 2, and alerts_panel_step springs it back.
uint8_t g_awm_test_switch = 1;
uint8_t g_awm_return_click;
int32_t g_awm_return_timer = -1;

namespace {

// The cast turns a negative side into a large number, so -1 fails the same test as 2. The handlers
// call this before they index a two-element array.
bool valid_side(int32_t side) { return static_cast<uint32_t>(side) < 2; }
bool fire_warning_powered() { return elec_powered(kBrkFireWarning, kBusBatterySection885); }
// Either supply is enough: master caution stays powered while one of its two breaker and bus pairs
// still is.
bool master_caution_powered() {
    return elec_powered(kBrkMasterCaution1, kBusDc1Section763) || elec_powered(kBrkMasterCaution2, kBusBatterySection871);
}

// Press: +3 with the click while at rest; every press holds for 12 updates with the play flag recorded.
bool lit_press(PushButton& b, uint8_t play, int32_t value, const char* click) {
    return button_command(b, play, value, click, play, kLitPressMark);
}

void lit_step(PushButton& b, const char* release_click) {
    // The order of the tests matters: the button is let go only once its countdown ends, and the
    // sound then uses the play flag stored by the press. A null release_click gives a silent
    // release.
    if (countdown_step(b.timer) && button_let_go(b, kLitPressMark) && release_click) sound_play(release_click, b.play);
}

// Exactly one of a tank's two pumps runs.
bool one_pump(int tank, uint8_t aft_switch, uint8_t fwd_switch, bool aft_only) {
    bool aft = (tank == 0 ? g_l_aft_pump_on : g_r_aft_pump_on) && aft_switch;
    bool fwd = (tank == 0 ? g_l_fwd_pump_on : g_r_fwd_pump_on) && fwd_switch;
    return aft_only ? (aft && !fwd) : (fwd && !aft);
}

void recall() {
    // Restarted by each recall, so a new press gives the full 14 updates again; alerts_panel_step
    // counts it down.
    g_recall_display_timer = 14;
    // The order is left aft, left forward, right aft, right forward, each true when that pump is
    // the only one counted in its tank. alerts_recall receives the array by position, so its
    // reader depends on this order.
    const bool one_pump_running[kRecallPumpStates] = {
        one_pump(0, Fuel_L_AFT_Switch_Status, Fuel_L_FWD_Switch_Status, true),
        one_pump(0, Fuel_L_AFT_Switch_Status, Fuel_L_FWD_Switch_Status, false),
        one_pump(1, Fuel_R_AFT_Switch_Status, Fuel_R_FWD_Switch_Status, true),
        one_pump(1, Fuel_R_AFT_Switch_Status, Fuel_R_FWD_Switch_Status, false),
    };
    alerts_recall(one_pump_running);
}

void mach_test(TestSwitch& t, uint8_t play, int32_t value) {
    latched_press(t.button, play, value, "MachAirspeedTestSwitchIn");
}

void stall_test(TestSwitch& t, uint8_t play, int32_t value) {
    if (value != 0) return momentary_release(t.button.timer);
    // A refused press ends here, so neither the sound nor start_timer begins again.
    if (!button_press(t.button, play, kPressMark, kFramesPerSecond)) return;
    sound_play("StallWarningTestIn", play);
    t.start_timer = kFramesPerSecond;
}

void test_step(TestSwitch& t, const char* release_click) {
    // Stepped before the button and apart from it, so the start delay runs on whatever the button
    // does.
    countdown_step(t.start_timer);
    pressed_step(t.button, release_click);
}

void light(WarningLight l, uint8_t play, int32_t value) { momentary_press(g_warning_lights[l], play, value, "Button"); }

// The first toggle on a closed cover only opens it and shows the stored lever position; later ones
// move the lever between 1 and 2. From state 0 with lever 2, three toggles give states 2, 1 and 2.
// Each toggle restarts the cover's countdown.
void inhibit_toggle(GpwsInhibitSwitch& s, uint8_t play) {
    s.play = play;
    s.timer = kFramesPerSecond;
    if (s.state == 0) {
        sound_play("SwitchCoverOpen", play);
        s.state = s.lever;
        return;
    }
    sound_play("Switch", play);
    s.lever = s.state == 1 ? 2 : 1;
    s.state = s.lever;
}

// Sets a position directly, 1 for INHIBIT or 2. With the cover closed and override_guard 0, the
// call only opens the cover at 2, whichever position was asked for, and a second call is needed to
// move the lever. A non-zero override_guard goes straight to the position. Lever and state are
// then stored together, so a later toggle starts from the right place.
void inhibit_set(GpwsInhibitSwitch& s, uint8_t play, int32_t position, int32_t override_guard) {
    s.timer = kFramesPerSecond;
    if (position < 1 || position > 2) return;
    if (s.state == 0 && override_guard == 0) {
        sound_play("SwitchCoverOpen", play);
        s.play = play;
        s.state = 2;
        return;
    }
    // Tested before the state is overwritten, so setting the present position again stays silent.
    if (position != s.state) sound_play("Switch", play);
    s.lever = static_cast<uint8_t>(position);
    s.state = static_cast<uint8_t>(position);
}

void awm_move(int32_t value, uint8_t target) {
    if (value != 0) return;
    if (g_awm_test_switch != target) {
        sound_play("ButtonSmall", 1);
        g_awm_return_click = 1;
        g_awm_test_switch = target;
    }
    // Restarted by each press, so repeated commands hold the switch off centre without more
    // clicks.
    g_awm_return_timer = kReleaseUpdates;
}

}  // namespace

// Acknowledges without moving a light, so it can be called apart from the button. The power test
// sits here and covers both ways in.
void ctl_fire_warn_press() {
    if (!fire_warning_powered()) return;
    fire_warning_acknowledge();
}

void ctl_fire_warn_light_press(uint8_t play, int32_t side, int32_t value) {
    if (valid_side(side) && lit_press(g_fire_warn_light[side], play, value, "FireWarningPush")) ctl_fire_warn_press();
}

void ctl_master_caution_press(uint8_t play, int32_t side, int32_t value) {
    if (!valid_side(side) || !lit_press(g_master_caution_light[side], play, value, "MasterCautionPush")) return;
    // Power is checked after the press: an unpowered light still moves and clicks but acknowledges
    // nothing.
    if (master_caution_powered()) alerts_acknowledge();
}

void ctl_annunciator_recall_press(uint8_t play, int32_t side, int32_t value) {
    if (!valid_side(side)) return;
    RecallButton& b = g_recall_button[side];
    if (value != 0) {
        // Only marks the button as let go. The countdown keeps running and alerts_panel_step plays
        // the release sound when it ends.
        if (b.state == 1) b.state = 2;
        return;
    }
    if (b.state == 0) {
        sound_play("SixPackPush", play);
        b.state = 1;
    }
    b.timer = kReleaseUpdates;
    b.play = play;
    // Each powered press recalls again, even when the button is already in and makes no new click.
    if (master_caution_powered()) recall();
}

void ctl_mach_airspeed_test_1_press(uint8_t play, int32_t value) { mach_test(g_mach_airspeed_test[0], play, value); }
void ctl_mach_airspeed_test_2_press(uint8_t play, int32_t value) { mach_test(g_mach_airspeed_test[1], play, value); }
void ctl_stall_test_1_press(uint8_t play, int32_t value) { stall_test(g_stall_test[0], play, value); }
void ctl_stall_test_2_press(uint8_t play, int32_t value) { stall_test(g_stall_test[1], play, value); }

void ctl_fdr_off_light_press(uint8_t play, int32_t value) { light(kLightFdrOff, play, value); }
void ctl_maint_light_press(uint8_t play, int32_t value) { light(kLightMaint, play, value); }
void ctl_takeoff_config_light_press(uint8_t play, int32_t side, int32_t value) {
    if (valid_side(side)) light(side == 0 ? kLightTakeoffConfigL : kLightTakeoffConfigR, play, value);
}
void ctl_cabin_altitude_light_press(uint8_t play, int32_t side, int32_t value) {
    if (valid_side(side)) light(side == 0 ? kLightCabinAltL : kLightCabinAltR, play, value);
}
void ctl_gpws_inop_light_press(uint8_t play, int32_t value) { light(kLightGpwsInop, play, value); }
void ctl_runway_inop_light_press(uint8_t play, int32_t value) { light(kLightRunwayInop, play, value); }

void ctl_gs_inhibit_press(uint8_t play, int32_t side, int32_t value2) {
    if (!valid_side(side)) return;
    PushButton& b = g_gs_inhibit_button[side];
    // Press and release are told apart by value2 here, not by value as in the other light
    // handlers.
    if (value2 != 0) {
        momentary_release(b.timer);
        return;
    }
    // Sent on each press before the button is handled, so a repeat while the button is still in
    // sends it again.
    gpws_glideslope_inhibit();
    lit_press(b, play, 0, "LampTest");
}

void ctl_gpws_flap_inhibit_toggle(uint8_t play) { inhibit_toggle(g_gpws_inhibit[kInhibitFlap], play); }
void ctl_gpws_flap_inhibit_set(uint8_t play, int32_t position, int32_t override_guard) {
    inhibit_set(g_gpws_inhibit[kInhibitFlap], play, position, override_guard);
}
void ctl_gpws_gear_inhibit_toggle(uint8_t play) { inhibit_toggle(g_gpws_inhibit[kInhibitGear], play); }
void ctl_gpws_gear_inhibit_set(uint8_t play, int32_t position, int32_t override_guard) {
    inhibit_set(g_gpws_inhibit[kInhibitGear], play, position, override_guard);
}
void ctl_gpws_terr_inhibit_toggle(uint8_t play) { inhibit_toggle(g_gpws_inhibit[kInhibitTerr], play); }
void ctl_gpws_terr_inhibit_set(uint8_t play, int32_t position, int32_t override_guard) {
    inhibit_set(g_gpws_inhibit[kInhibitTerr], play, position, override_guard);
}
void ctl_gpws_runway_inhibit_toggle(uint8_t play) { inhibit_toggle(g_gpws_inhibit[kInhibitRunway], play); }
void ctl_gpws_runway_inhibit_set(uint8_t play, int32_t position, int32_t override_guard) {
    inhibit_set(g_gpws_inhibit[kInhibitRunway], play, position, override_guard);
}

void ctl_gpws_test_press(uint8_t play, int32_t value) {
    if (value != 0) {
        momentary_release(g_gpws_test_timer);
        return;
    }
    // Only the first press of a hold clicks and starts the GPWS test; repeats just restart the
    // countdown below and so lengthen the hold.
    if (!g_gpws_test_button) {
        sound_play("SwitchSmall", play);
        gpws_test_hold_start();
    }
    g_gpws_test_button = 1;
    g_gpws_test_play = play;
    g_gpws_test_timer = kFramesPerSecond;
}

// The play flag is ignored: awm_move always plays its click with 1.
void ctl_awm_test_pos0(uint8_t, int32_t value) { awm_move(value, 0); }
void ctl_awm_test_pos2(uint8_t, int32_t value) { awm_move(value, 2); }

void alerts_panel_step() {
    for (PushButton& b : g_fire_warn_light) lit_step(b, "FireWarningRelease");
    for (PushButton& b : g_master_caution_light) lit_step(b, "MasterCautionRelease");
    for (RecallButton& b : g_recall_button) {
        // The countdown is stepped first, so it runs on even for a button already at rest. State 1
        // and state 2 both end here.
        if (!countdown_step(b.timer) || b.state == 0) continue;
        b.state = 0;
        sound_play("SixPackRelease", b.play);
    }
    countdown_step(g_recall_display_timer);
    for (TestSwitch& t : g_mach_airspeed_test) test_step(t, "MachAirspeedTestSwitchOut");
    for (TestSwitch& t : g_stall_test) test_step(t, "StallWarningTestOut");
    // Relies on the enum order of the warning lights. The two INOP lights are stepped by
    // gpws_inop_lights_timers_step and must stay outside this range, or they would count down
    // twice as fast.
    for (int l = kLightFdrOff; l <= kLightCabinAltR; ++l) momentary_step(g_warning_lights[l], "Button");
    // The click needs all three: the timer has run out, the switch really moved back to 1, and an
    // earlier move set g_awm_return_click.
    if (timer_run_out(g_awm_return_timer) && spring_back(g_awm_test_switch, 1) && g_awm_return_click)
        sound_play("ButtonSmall", 1);
}

void gpws_panel_timers_step() {
    for (PushButton& b : g_gs_inhibit_button)
        if (countdown_step(b.timer) && button_let_go(b, kLitPressMark) && b.play) sound_play("LampTest", 1);
    // A cover closes in the update its countdown reaches 0; at INHIBIT it stays open.
    for (GpwsInhibitSwitch& s : g_gpws_inhibit) {
        // State 1 is tested first, so the countdown stands still while the switch is at INHIBIT.
        // Moving the lever back to 2 starts a full countdown again, after which the cover closes.
        if (s.state == 1 || !countdown_step(s.timer)) continue;
        // The state test keeps a closed cover silent: inhibit_set starts the timer even for a
        // position it then rejects, so a countdown can end at state 0.
        if (s.state == 2 && s.play) sound_play("SwitchCoverClose", 1);
        s.state = 0;
    }
}

// Returns true only in the update that lets the test button go, so the caller sees the end of the
// hold once. It tests the timer's value and not the countdown's result, so a timer already at 0 or
// below also releases a pressed button.
bool gpws_test_release_step() {
    countdown_step(g_gpws_test_timer);
    if (!g_gpws_test_button || g_gpws_test_timer > 0) return false;
    sound_play("SwitchSmall", g_gpws_test_play);
    g_gpws_test_button = 0;
    return true;
}

void gpws_inop_lights_timers_step() {
    momentary_step(g_warning_lights[kLightGpwsInop], "Button");
    momentary_step(g_warning_lights[kLightRunwayInop], "Button");
}

namespace {

using namespace cmd;

// Rows with one id pass a fixed side as Arg, 1 for the second side. Rows with two ids cover a pair
// of commands and take the side from Index.
constexpr CommandRow kWarningCommands[] = {
    {1376, pass<ctl_fire_warn_light_press, Play, Arg, Int>},
    {1377, pass<ctl_master_caution_press, Play, Arg, Int>},
    {1378, pass<ctl_annunciator_recall_press, Play, Arg, Int>},
    {1379, pass<ctl_fire_warn_light_press, Play, Arg, Int>, 1},
    {1380, pass<ctl_master_caution_press, Play, Arg, Int>, 1},
    {1381, pass<ctl_annunciator_recall_press, Play, Arg, Int>, 1},
    {1382, pass<ctl_mach_airspeed_test_1_press, Play, Int>},
    {1383, pass<ctl_mach_airspeed_test_2_press, Play, Int>},
    {1384, pass<ctl_fdr_off_light_press, Play, Int>},
    {1385, 1386, pass<ctl_gs_inhibit_press, Play, Index, Int2>},
    {1387, 1388, pass<ctl_takeoff_config_light_press, Play, Index, Int>},
    {1389, 1390, pass<ctl_cabin_altitude_light_press, Play, Index, Int>},
    {1391, pass<ctl_gpws_flap_inhibit_toggle, Play>},
    {1392, pass<ctl_gpws_flap_inhibit_set, Play, Position, Int2>},
    {1393, pass<ctl_gpws_gear_inhibit_toggle, Play>},
    {1394, pass<ctl_gpws_gear_inhibit_set, Play, Position, Int2>},
    {1395, pass<ctl_gpws_terr_inhibit_toggle, Play>},
    {1396, pass<ctl_gpws_terr_inhibit_set, Play, Position, Int2>},
    {1397, pass<ctl_gpws_runway_inhibit_toggle, Play>},
    {1398, pass<ctl_gpws_runway_inhibit_set, Play, Position, Int2>},
    {1399, pass<ctl_gpws_test_press, Play, Int>},
    {1400, pass<ctl_gpws_inop_light_press, Play, Int>},
    {1401, pass<ctl_runway_inop_light_press, Play, Int>},
    {1402, pass<ctl_stall_test_1_press, Play, Int>},
    {1403, pass<ctl_stall_test_2_press, Play, Int>},
    {1405, pass<ctl_maint_light_press, Play, Int>},
};
// Keeps the ids in the order rows_in_order checks; a misplaced row fails at build time, not when a
// command arrives.
static_assert(rows_in_order(kWarningCommands));

}  // namespace

void warning_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kWarningCommands, id, play, value, value2);
}

LOAD_VALUES(g_awm_return_click, g_awm_return_timer, g_awm_test_switch, g_fire_warn_light, g_gpws_inhibit,
            g_gpws_test_button, g_gpws_test_play, g_gpws_test_timer, g_gs_inhibit_button, g_mach_airspeed_test,
            g_master_caution_light, g_recall_button, g_recall_display_timer, g_stall_test, g_warning_lights)
