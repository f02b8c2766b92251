/*
 * Runs the panel's switches, buttons and lights from commands and timer steps. A command id goes
 * through the row table to a ctl function, which for a guarded switch is a thin wrapper over
 * shared step, toggle and set logic driven by one table row per switch. Each guarded switch keeps
 * two values: the position it shows, 0 while its cover is closed, and the lever held beneath the
 * cover. Commands start countdowns, and the three timer step functions, each covering its own
 * share of the panel, run them down to close covers, return sprung switches and release buttons.
 */
#include "controls/systems_panels/flight_control_panel.h"
#include "base/load_values.h"

#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"
#include "systems/flight_control_inputs.h"
#include "systems/flight_controls.h"

// The shown value of a guarded switch: 0 while its cover is closed, otherwise the lever position
// counted from 1. All start at 0, so every cover begins closed.
uint8_t Flight_Control_A_Switch_Status, Flight_Control_B_Switch_Status;
uint8_t Spoiler_A_Switch_Status, Spoiler_B_Switch_Status;
uint8_t Altn_Flap_Master_Switch_Status;
uint8_t Stab_Trim_Primary_Switch_Status, Stab_Trim_Backup_Switch_Status;
uint8_t Stabilizer_Trim_Override_Switch_Status;
uint8_t Elevator_Jam_Landing_Assist_Switch_Status;
uint8_t Yaw_Damper_Switch_Status = 1;

// One entry per guarded switch, in the order of Guard and kGuards. The levers start at 3, 3, 2, 2,
// 1, 1, 1, 2, 1, which are the normal positions in kGuards; a change to one list needs the same
// change in the other.
GuardedSwitch g_flt_guards[kFltGuardCount] = {{3, {}}, {3, {}}, {2, {}}, {2, {}}, {1, {}},
                                              {1, {}}, {1, {}}, {2, {}}, {1, {}}};
// Positions 0..2. Position 2 is momentary and falls back to 1 when the return timer runs out.
uint8_t g_altn_flap_switch = 1;
int32_t g_altn_flap_return_timer = kTimerIdle;
uint8_t g_yaw_damper_play;
uint8_t g_le_devices_test;
SpringReturn g_le_devices_test_release;
PushButton g_flt_lights[kFltLightCount];

namespace {

// This light is stepped by flaps_panel_timers_step, so the flight control step has to leave it
// out.
constexpr int kAutoSlatFailLight = 7;

// Index into both kGuards and g_flt_guards, and the number that ctl_flt_guard_restore takes, so
// the order must stay the same in all of them.
enum Guard { kFltA, kFltB, kSpoilerA, kSpoilerB, kAltnMaster, kStabPri, kStabBu, kStabOverride, kElevJam };

// How a set with a closed guard and no skip behaves, and whether a set to the normal position keeps a
// closed guard closed.
enum SetKind { kSetKeepsNormalClosed, kSetShows, kSetAlwaysTimed };

// Fixed description of one guarded switch. The lever runs from 1 to top, and normal is the one
// position over which the cover closes by itself.
struct GuardedControl {
    uint8_t* shown;
    uint8_t top;
    uint8_t normal;
    const char* open_click;
    const char* switch_click;  // null: FLT CONTROL's clicks by arrival
    const char* close_click;
    SetKind set_kind;
};

const GuardedControl kGuards[kFltGuardCount] = {
    {&Flight_Control_A_Switch_Status, 3, 3, "FlightControlSwitchCoverOpen", nullptr, "FlightControlSwitchCoverClose",
     kSetKeepsNormalClosed},
    {&Flight_Control_B_Switch_Status, 3, 3, "FlightControlSwitchCoverOpen", nullptr, "FlightControlSwitchCoverClose",
     kSetKeepsNormalClosed},
    {&Spoiler_A_Switch_Status, 2, 2, "SpoilerSwitchCoverUp", "SpoilerSwitch", "SpoilerSwitchCoverDown",
     kSetKeepsNormalClosed},
    {&Spoiler_B_Switch_Status, 2, 2, "SpoilerSwitchCoverUp", "SpoilerSwitch", "SpoilerSwitchCoverDown",
     kSetKeepsNormalClosed},
    {&Altn_Flap_Master_Switch_Status, 2, 1, "SwitchCoverOpen", "Switch", "SwitchCoverClose", kSetKeepsNormalClosed},
    {&Stab_Trim_Primary_Switch_Status, 2, 1, "StabTrimCutoutSwitchCoverOpen", "StabTrimCutoutSwitch",
     "StabTrimCutoutSwitchCoverClose", kSetShows},
    {&Stab_Trim_Backup_Switch_Status, 2, 1, "StabTrimCutoutSwitchCoverOpen", "StabTrimCutoutSwitch",
     "StabTrimCutoutSwitchCoverClose", kSetShows},
    {&Stabilizer_Trim_Override_Switch_Status, 2, 2, "SwitchCoverOpen", "Switch", "SwitchCoverClose", kSetAlwaysTimed},
    {&Elevator_Jam_Landing_Assist_Switch_Status, 2, 1, "SwitchCoverOpen", "Switch", "SwitchCoverClose",
     kSetAlwaysTimed},
};

// Without a click of its own in the row, position 2 gets one sound and positions 1 and 3 share the
// other: stepping from 3 to 2 plays the off click, and going on to 1 plays the second.
const char* switch_click(const GuardedControl& s, uint8_t arriving) {
    if (s.switch_click) return s.switch_click;
    return arriving == 2 ? "FlightControlSwitchOff" : "FlightControlSwitchStanbyRudder";
}

// Opens a closed guard; true when it did (the command then does nothing more).
bool open_if_closed(Guard id, uint8_t play) {
    const GuardedControl& s = kGuards[id];
    GuardedSwitch& g = g_flt_guards[id];
    // Started before the cover is checked, so a command to an open switch also gives its cover the
    // full time again.
    spring_start(g.guard, play, kGuardUpdates);
    if (*s.shown != 0) return false;
    guard_open(*s.shown, g, play, s.open_click);
    return true;
}

// The first command on a closed cover only opens it; the lever moves from the second one on. A
// step past either end is dropped without a click, though it has already restarted the cover's
// time.
void guarded_step(Guard id, uint8_t play, int dir) {
    if (open_if_closed(id, play)) return;
    const GuardedControl& s = kGuards[id];
    GuardedSwitch& g = g_flt_guards[id];
    const int next = g.lever + dir;
    if (next < 1 || next > s.top) return;
    g.lever = static_cast<uint8_t>(next);
    sound_play(switch_click(s, g.lever), play);
    *s.shown = g.lever;
}

// Swaps positions 1 and 2, so it fits only rows whose top is 2. It also plays the row's
// switch_click directly, without the fallback for null, so the FLT CONTROL rows can't use it.
void guarded_toggle(Guard id, uint8_t play) {
    if (open_if_closed(id, play)) return;
    const GuardedControl& s = kGuards[id];
    GuardedSwitch& g = g_flt_guards[id];
    sound_play(s.switch_click, play);
    g.lever = g.lever == 1 ? 2 : 1;
    *s.shown = g.lever;
}

// A set with skip 0 on a closed cover only opens it and drops the requested position; a second set
// then moves the lever. With skip non-zero the lever moves at once.
void guarded_set(Guard id, uint8_t play, int32_t position, int32_t skip) {
    const GuardedControl& s = kGuards[id];
    GuardedSwitch& g = g_flt_guards[id];
    // For this kind the time restarts even when the position is then refused as out of range; the
    // other kinds refuse first and leave the timer alone.
    if (s.set_kind == kSetAlwaysTimed) g.guard.timer = kGuardUpdates;
    if (position < 1 || position > s.top) return;
    const bool closed = *s.shown == 0;
    if (s.set_kind == kSetAlwaysTimed) {
        if (closed && skip == 0) {
            sound_play(s.open_click, play);
            g.guard.play = play;
            *s.shown = id == kStabOverride ? 2 : g.lever;
            return;
        }
        // Compared with the shown value, not the lever: a closed cover shows 0, so a set that
        // skips the guard clicks even if the lever is already there, and it leaves the cover open.
        if (position != *s.shown) sound_play(s.switch_click, play);
        g.lever = static_cast<uint8_t>(position);
        *s.shown = g.lever;
        return;
    }
    spring_start(g.guard, play, kGuardUpdates);
    if (closed && skip == 0) {
        guard_open(*s.shown, g, play, s.open_click);
        return;
    }
    // Leaves a closed cover closed when the lever already stands at the requested position.
    // SPOILER A closed over lever 2: a skipping set to 2 ends here, while a set to 1 clicks and
    // shows 1.
    if (position == g.lever) return;
    sound_play(switch_click(s, static_cast<uint8_t>(position)), play);
    g.lever = static_cast<uint8_t>(position);
    // The lever has moved to normal, but the shown value stays 0, so the cover remains closed over
    // it.
    if (closed && s.set_kind == kSetKeepsNormalClosed && position == s.normal) return;
    *s.shown = g.lever;
}

// The flight control step lowers a guard's timer only while it is closed or shows the normal position, and
// closes it at 0 in the normal position.
void guard_step(Guard id) {
    const GuardedControl& s = kGuards[id];
    GuardedSwitch& g = g_flt_guards[id];
    // Away from normal the countdown stands still, so a cover can't close over a lever left in
    // another position. SPOILER A at 1 keeps its cover open however long it stays there.
    if (*s.shown != 0 && *s.shown != s.normal) return;
    if (countdown_step(g.guard.timer)) guard_close(*s.shown, g, s.normal, s.close_click);
}

// The click needs a real change, but yaw_damper_switched_on runs on every request for on,
// including one made while the switch is already on.
void yaw_damper_to(uint8_t play, uint8_t on) {
    if (on != Yaw_Damper_Switch_Status) sound_play(on ? "YawDamperSwitchOn" : "YawDamperSwitchOff", play);
    Yaw_Damper_Switch_Status = on;
    if (on) yaw_damper_switched_on();
}

}  // namespace

// An index outside the table is ignored, since it selects from both arrays. The row's normal
// position is passed along because a saved 0 says only that the cover was closed, not where the
// lever stood.
void ctl_flt_guard_restore(int32_t guard, int32_t shown) {
    if (guard < 0 || guard >= kFltGuardCount) return;
    const GuardedControl& s = kGuards[guard];
    GuardedSwitch& g = g_flt_guards[guard];
    guard_restore(*s.shown, g.lever, g.guard.timer, g.guard.play, shown, s.normal);
}

void ctl_flt_control_a_dec(uint8_t play) { guarded_step(kFltA, play, -1); }
void ctl_flt_control_a_inc(uint8_t play) { guarded_step(kFltA, play, 1); }
void ctl_flt_control_a_set(uint8_t play, int32_t position, int32_t skip) { guarded_set(kFltA, play, position, skip); }
void ctl_flt_control_b_dec(uint8_t play) { guarded_step(kFltB, play, -1); }
void ctl_flt_control_b_inc(uint8_t play) { guarded_step(kFltB, play, 1); }
void ctl_flt_control_b_set(uint8_t play, int32_t position, int32_t skip) { guarded_set(kFltB, play, position, skip); }
void ctl_spoiler_a_dec(uint8_t play) { guarded_step(kSpoilerA, play, -1); }
void ctl_spoiler_a_inc(uint8_t play) { guarded_step(kSpoilerA, play, 1); }
void ctl_spoiler_a_set(uint8_t play, int32_t position, int32_t skip) { guarded_set(kSpoilerA, play, position, skip); }
void ctl_spoiler_b_dec(uint8_t play) { guarded_step(kSpoilerB, play, -1); }
void ctl_spoiler_b_inc(uint8_t play) { guarded_step(kSpoilerB, play, 1); }
void ctl_spoiler_b_set(uint8_t play, int32_t position, int32_t skip) { guarded_set(kSpoilerB, play, position, skip); }
void ctl_altn_flap_master_dec(uint8_t play) { guarded_step(kAltnMaster, play, -1); }
void ctl_altn_flap_master_inc(uint8_t play) { guarded_step(kAltnMaster, play, 1); }
void ctl_altn_flap_master_set(uint8_t play, int32_t position, int32_t skip) {
    guarded_set(kAltnMaster, play, position, skip);
}
void ctl_stab_trim_pri_toggle(uint8_t play) { guarded_toggle(kStabPri, play); }
void ctl_stab_trim_pri_set(uint8_t play, int32_t position, int32_t skip) {
    guarded_set(kStabPri, play, position, skip);
}
void ctl_stab_trim_bu_toggle(uint8_t play) { guarded_toggle(kStabBu, play); }
void ctl_stab_trim_bu_set(uint8_t play, int32_t position, int32_t skip) { guarded_set(kStabBu, play, position, skip); }
void ctl_stab_trim_override_toggle(uint8_t play) { guarded_toggle(kStabOverride, play); }
void ctl_stab_trim_override_set(uint8_t play, int32_t position, int32_t skip) {
    guarded_set(kStabOverride, play, position, skip);
}
void ctl_elev_jam_toggle(uint8_t play) { guarded_toggle(kElevJam, play); }
void ctl_elev_jam_set(uint8_t play, int32_t position, int32_t skip) { guarded_set(kElevJam, play, position, skip); }

void ctl_altn_flap_dec(uint8_t play) {
    // Stops a pending return, as the lever is being moved down from 2 by hand.
    g_altn_flap_return_timer = kTimerIdle;
    position_step(g_altn_flap_switch, -1, 2, play, "Switch");
}

void ctl_altn_flap_inc(uint8_t play) {
    position_step(g_altn_flap_switch, 1, 2, play, "Switch");
    // Tested after the step, so another inc at position 2 restarts the time, and repeated commands
    // hold the switch there.
    if (g_altn_flap_switch == 2) g_altn_flap_return_timer = kReleaseUpdates;
}

void ctl_altn_flap_set(uint8_t play, int32_t value) {
    // The unsigned cast turns negative values into very large ones, so this one test refuses both
    // ends: -1 becomes 4294967295.
    if (static_cast<uint32_t>(value) > 2) return;
    g_altn_flap_return_timer = value == 2 ? kReleaseUpdates : kTimerIdle;
    position_set(g_altn_flap_switch, value, 2, play, "Switch");
}

void ctl_yaw_damper_toggle(uint8_t play) {
    g_yaw_damper_play = play;
    yaw_damper_to(play, Yaw_Damper_Switch_Status ? 0 : 1);
}

void ctl_yaw_damper_set(uint8_t play, int32_t value) {
    if (static_cast<uint32_t>(value) > 1) return;
    g_yaw_damper_play = play;
    yaw_damper_to(play, static_cast<uint8_t>(value));
}

// A press holds the test value at 1 until the spring timer runs out in flaps_panel_timers_step.
// The release acts on the timer only and leaves the value to that step.
void ctl_le_devices_test_press(uint8_t play, int32_t release) {
    if (release != 0) {
        momentary_release(g_le_devices_test_release.timer);
        return;
    }
    // Must come before spring_start: an idle timer marks a new press, so repeats while the button
    // is still held extend it without another click.
    if (g_le_devices_test_release.timer == kTimerIdle) sound_play("LEDeviceTestSwitchPush", play);
    spring_start(g_le_devices_test_release, play);
    g_le_devices_test = 1;
}

void ctl_flt_ctrl_light_press(uint8_t play, int32_t light, int32_t release) {
    if (static_cast<uint32_t>(light) >= kFltLightCount) return;
    momentary_press(g_flt_lights[light], play, release, "Button");
}

// Steps the guards, the ALTERNATE FLAPS return and the panel's remaining lights. The lights
// skipped here belong to the flaps and speedbrake steps; stepping one in two places would run its
// countdown twice as fast.
void flight_controls_panel_timers_step() {
    for (int id = 0; id < kFltGuardCount; ++id) guard_step(static_cast<Guard>(id));
    // The countdown stands first so that it runs whatever the position; the switch is moved back
    // only if it is still at 2 when the time is up.
    if (countdown_step(g_altn_flap_return_timer) && g_altn_flap_switch == 2) {
        g_altn_flap_switch = 1;
        // The ALTERNATE FLAPS switch stores no play value of its own, so the click uses the one
        // held with the master switch's guard.
        sound_play("Switch", g_flt_guards[kAltnMaster].guard.play);
    }
    for (int i = 0; i < kFltLightCount; ++i) {
        if (i == kAutoSlatFailLight || (i >= kFirstSpeedbrakeLight && i < kFirstSpeedbrakeLight + 3)) continue;
        momentary_step(g_flt_lights[i], "Button");
    }
}

void flaps_panel_timers_step() {
    if (spring_step(g_le_devices_test_release))
        spring_return(g_le_devices_test, 0, g_le_devices_test_release, "LEDeviceTestSwitchRelease");
    momentary_step(g_flt_lights[kAutoSlatFailLight], "Button");
}

void speedbrake_panel_timers_step() {
    for (int i = kFirstSpeedbrakeLight; i < kFirstSpeedbrakeLight + 3; ++i) momentary_step(g_flt_lights[i], "Button");
}

namespace {

using namespace cmd;

// The guarded switches in threes from 792 (down, up, set) and the toggled ones in pairs from 823 (toggle, set).
constexpr CommandRow kFlightControlCommands[] = {
    {792, pass<ctl_flt_control_a_dec, Play>},
    {793, pass<ctl_flt_control_a_inc, Play>},
    {794, pass<ctl_flt_control_a_set, Play, Position, Int2>},
    {795, pass<ctl_flt_control_b_dec, Play>},
    {796, pass<ctl_flt_control_b_inc, Play>},
    {797, pass<ctl_flt_control_b_set, Play, Position, Int2>},
    {798, pass<ctl_spoiler_a_dec, Play>},
    {799, pass<ctl_spoiler_a_inc, Play>},
    {800, pass<ctl_spoiler_a_set, Play, Position, Int2>},
    {801, pass<ctl_spoiler_b_dec, Play>},
    {802, pass<ctl_spoiler_b_inc, Play>},
    {803, pass<ctl_spoiler_b_set, Play, Position, Int2>},
    {804, pass<ctl_altn_flap_master_dec, Play>},
    {805, pass<ctl_altn_flap_master_inc, Play>},
    {806, pass<ctl_altn_flap_master_set, Play, Position, Int2>},
    {807, pass<ctl_altn_flap_dec, Play>},
    {808, pass<ctl_altn_flap_inc, Play>},
    {809, pass<ctl_altn_flap_set, Play, Int>},
    {810, pass<ctl_yaw_damper_toggle, Play>},
    {811, pass<ctl_yaw_damper_set, Play, Int>},
    {812, 822, pass<ctl_flt_ctrl_light_press, Play, Index, Int>},
    {823, pass<ctl_stab_trim_pri_toggle, Play>},
    {824, pass<ctl_stab_trim_pri_set, Play, Position, Int2>},
    {825, pass<ctl_stab_trim_bu_toggle, Play>},
    {826, pass<ctl_stab_trim_bu_set, Play, Position, Int2>},
    {827, pass<ctl_stab_trim_override_toggle, Play>},
    {828, pass<ctl_stab_trim_override_set, Play, Position, Int2>},
    {835, pass<ctl_le_devices_test_press, Play, Int>},
    {840, 842, pass<ctl_flt_ctrl_light_press, Play, Index, Int>, kFirstSpeedbrakeLight},
    {843, pass<ctl_elev_jam_toggle, Play>},
    {844, pass<ctl_elev_jam_set, Play, Position, Int2>},
    {845, pass<ctl_flt_ctrl_light_press, Play, Arg, Int>, 14},
};
// A row added out of id order stops the build. That is why the light rows stand in three places,
// at 812, 840 and 845, instead of together.
static_assert(rows_in_order(kFlightControlCommands));

}  // namespace

// The ids have gaps: 829..834 and 836..839 have no row in this table.
void flight_control_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kFlightControlCommands, id, play, value, value2);
}

// Lists every changeable global defined at the top, timers and levers as well as shown positions,
// so a new one has to be added here by hand.
LOAD_VALUES(Altn_Flap_Master_Switch_Status, Elevator_Jam_Landing_Assist_Switch_Status,
            Flight_Control_A_Switch_Status, Flight_Control_B_Switch_Status, Spoiler_A_Switch_Status,
            Spoiler_B_Switch_Status, Stab_Trim_Backup_Switch_Status, Stab_Trim_Primary_Switch_Status,
            Stabilizer_Trim_Override_Switch_Status, Yaw_Damper_Switch_Status, g_altn_flap_return_timer,
            g_altn_flap_switch, g_flt_guards, g_flt_lights, g_le_devices_test, g_le_devices_test_release,
            g_yaw_damper_play)
