/*
 * Turns commands into movements of the hydraulic pump switches, gear lever, steering switch and
 * tiller, parking brake, autobrake selector and the lights and buttons around them. Command ids
 * are looked up in kHydraulicsGearCommands, and the ctl_ functions write the shared state, play
 * the sounds and call the gear, brake and simulator code where a move has an effect there. Buttons
 * and the steering guard are pressed or opened by a command and let go later by a timers_step
 * function. The gear lights are divided between two of these step functions, so both have to run.
 * The manual gear door and handles have no command row and are worked by direct calls.
 */
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "base/load_values.h"

#include <cmath>
#include "base/frame_rate.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"

#include "animation/animation.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_entries.h"
#include "systems/lever_records.h"
#include "controls/panel_switches.h"
#include "sim/key_echoes.h"
#include "sim/token_ids.h"
#include "systems/brakes_step.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "controls/keys/key_event_records.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "surveillance/alert_table.h"
#include "systems/air_ground.h"
#include "systems/autobrake_control.h"
#include "systems/brakes.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/panel_switch_entries.h"

uint8_t ELEC_1_HYD_Switch_Status = 1, ELEC_2_HYD_Switch_Status = 1;
uint8_t ENG_1_HYD_Switch_Status = 1, ENG_2_HYD_Switch_Status = 1;
uint8_t g_gear_lock_override_pressed;
SpringReturn g_gear_lock_override_release;
uint8_t Nose_Wheel_Steering_Switch_Status;
// The lever waits at 2 (NORM) under the guard while Nose_Wheel_Steering_Switch_Status shows 0.
// With the guard open the status shows the lever's position instead.
GuardedSwitch g_nose_steering{2, {}};
uint8_t g_parking_brake_play;
int32_t g_parking_brake_light_test_timer = kTimerIdle;
uint8_t g_autobrake_selector = 1;
uint8_t g_gear_warning_cutout_pressed;
SpringReturn g_gear_warning_cutout_release;
uint8_t g_manual_gear_door;
PushButton g_hyd_lights[6];
PushButton g_gear_lights[kGearLightCount];

namespace {

constexpr uint32_t kEventSteering = key_event::kSteeringSet;
// Indexes into g_gear_lights. Lights 9 and 10 are stepped by autobrake_panel_timers_step and the
// rest by gear_panel_timers_step, so a light moved in the list needs these numbers moved with it.
constexpr int kFirstSys2Light = 6, kAutobrakeDisarmLight = 9, kAntiskidLight = 10;

uint8_t* const kElecPumps[2] = {&ELEC_1_HYD_Switch_Status, &ELEC_2_HYD_Switch_Status};
uint8_t* const kEngPumps[2] = {&ENG_1_HYD_Switch_Status, &ENG_2_HYD_Switch_Status};
const char* const kElecPumpClicks[2] = {"HydraulicEMDPLSwitch", "HydraulicEMDPRSwitch"};
const char* const kEngPumpClicks[2] = {"HydraulicEDP1Switch", "HydraulicEDP2Switch"};

bool valid_pump(int32_t pump) { return static_cast<uint32_t>(pump) <= 1; }

// The lights lie in pairs and first is the pair's start: 4 with pump 1 gives light 5, ELEC 2
// OVERHEAT. The pump check keeps the index inside the six lights.
void hyd_light_press(int first, uint8_t play, int32_t pump, int32_t value) {
    if (valid_pump(pump)) momentary_press(g_hyd_lights[first + pump], play, value, "Button");
}

// Plays with g_parking_brake_play and takes no flag of its own, so the caller has to store that
// flag first, as ctl_parking_brake_set does.
void set_parking_brake(uint8_t set) {
    Parking_Brake_Lever_Status = set;
    sound_play(set ? "ParkingBrakeSet" : "ParkingBrakeRelease", g_parking_brake_play);
}

void autobrake_step_to(uint8_t play, uint8_t position) {
    sound_play("AutobrakeSelector", play);
    // Written before autobrake_selector_update, which takes the position from this variable and
    // would otherwise hand on the old one.
    g_autobrake_selector = position;
    autobrake_selector_update();
}

void manual_gear_pull(int gear) {
    // A handle can be pulled only once its access door stands more than halfway open.
    if (g_manual_gear_door_pos <= 50.0) return;
    manual_gear_handle_pull(gear);
    // The sound marks the start of a pull. A handle already at 1.0 or further makes none, so a
    // repeated pull does not sound again.
    if (g_manual_gear_handle_pos[gear] < 1.0) sound_play("ManualGearExtentHandle", 1);
}

}  // namespace

void ctl_hyd_elec_pump_toggle(uint8_t play, int32_t pump) {
    if (valid_pump(pump)) toggle_switch(*kElecPumps[pump], play, kElecPumpClicks[pump], kElecPumpClicks[pump]);
}
void ctl_hyd_eng_pump_toggle(uint8_t play, int32_t pump) {
    if (valid_pump(pump)) toggle_switch(*kEngPumps[pump], play, kEngPumpClicks[pump], kEngPumpClicks[pump]);
}
void ctl_hyd_eng_low_pressure_light_press(uint8_t play, int32_t pump, int32_t value) {
    hyd_light_press(0, play, pump, value);
}
void ctl_hyd_elec_low_pressure_light_press(uint8_t play, int32_t pump, int32_t value) {
    hyd_light_press(2, play, pump, value);
}
void ctl_hyd_elec_overheat_light_press(uint8_t play, int32_t pump, int32_t value) {
    hyd_light_press(4, play, pump, value);
}

// Up to down is always allowed. Down to up stops at the lock, without a click, unless the manual
// extension is active.
void ctl_gear_lever_toggle(uint8_t play) {
    if (g_gear_lever == 0) {
        sound_play("GearLever", play);
        gear_lever_move(1);
        return;
    }
    if (g_gear_lever_locked && !g_manual_extension_active) return;
    sound_play("GearLever", play);
    gear_lever_move(0);
}

void ctl_gear_lever_set(uint8_t play, int32_t value) {
    // Going through the toggle keeps the lock test in force for a set command as well, so a
    // request for UP can leave the lever down.
    if ((value == 0 && g_gear_lever == 1) || (value == 1 && g_gear_lever == 0)) ctl_gear_lever_toggle(play);
}

// With the guard closed the first command only opens it; the next one moves the lever. From the
// start values, the first call opens the guard over a lever at 2, and the second puts lever and
// status at 1.
void ctl_nose_steering_toggle(uint8_t play) {
    // Started ahead of the branch, so both opening the guard and moving the lever give the guard
    // its full time before gear_panel_timers_step closes it.
    spring_start(g_nose_steering.guard, play, kGuardUpdates);
    if (Nose_Wheel_Steering_Switch_Status == 0) {
        guard_open(Nose_Wheel_Steering_Switch_Status, g_nose_steering, play, "SwitchCoverOpen");
        return;
    }
    sound_play("Switch", play);
    g_nose_steering.lever = g_nose_steering.lever == 1 ? 2 : 1;
    Nose_Wheel_Steering_Switch_Status = g_nose_steering.lever;
}

void ctl_nose_steering_set(uint8_t play, int32_t position, int32_t override_guard) {
    g_nose_steering.guard.timer = kGuardUpdates;
    if (position < 1 || position > 2) return;
    // With the guard closed and override_guard 0, the command is used up by opening the guard. A
    // request for 1 then shows 2, and has to be sent again to reach 1; with override_guard set,
    // the first request goes straight to 1.
    if (Nose_Wheel_Steering_Switch_Status == 0 && override_guard == 0) {
        sound_play("SwitchCoverOpen", play);
        g_nose_steering.guard.play = play;
        Nose_Wheel_Steering_Switch_Status = 2;
        return;
    }
    if (position != Nose_Wheel_Steering_Switch_Status) sound_play("Switch", play);
    g_nose_steering.lever = static_cast<uint8_t>(position);
    Nose_Wheel_Steering_Switch_Status = g_nose_steering.lever;
}

// Value 0 presses and any other value releases. The release only acts on the timer; the button
// itself comes out in gear_panel_timers_step.
void ctl_gear_lock_override_press(uint8_t play, int32_t value) {
    if (value != 0) {
        momentary_release(g_gear_lock_override_release.timer);
        return;
    }
    // A held button repeats the press, so the click is kept for the one that finds it out, while
    // the spring is started again each time.
    if (!g_gear_lock_override_pressed) sound_play("SwitchSmall", play);
    g_gear_lock_override_pressed = 1;
    spring_start(g_gear_lock_override_release, play, kFramesPerSecond);
}

void ctl_nose_steering_restore(int32_t shown) {
    if (shown < 0 || shown > 2) return;
    guard_restore(Nose_Wheel_Steering_Switch_Status, g_nose_steering.lever, g_nose_steering.guard.timer,
                  g_nose_steering.guard.play, shown, 2);
}

void ctl_parking_brake_restore(int32_t set) {
    const bool sim_set = tok(kTokParkingBrake) != 0.0;
    if (set == 0 || set == 1) {
        // The key event toggles the simulator's brake, so it goes out only on a disagreement. A
        // saved 1 with the simulator's brake off sends it once; sending it when both are set would
        // release the brake.
        if ((set == 1) != sim_set) key_echo_answer(KeyEcho::kParkingBrake, key_event::kParkingBrake, 0);
    } else {
        set = sim_set ? 1 : 0;
    }
    Parking_Brake_Lever_Status = static_cast<uint8_t>(set);
    parking_brake_valve_restore(static_cast<uint8_t>(set));
}

void ctl_parking_brake_set(uint8_t play, int32_t mode) {
    // Stored first because set_parking_brake plays its sound with it.
    g_parking_brake_play = play;
    if (g_options.ParkingBrake && mode == 0) {
        // Worked out before set_parking_brake changes the lever, since parking_brake_window has to
        // be told which way the command went. On a release in this branch the lever is not written
        // here; only the window call is made.
        const bool set_now = !Parking_Brake_Lever_Status;
        if (set_now) set_parking_brake(1);
        parking_brake_window(set_now);
        return;
    }
    // Without the option, or with a mode other than 0, the lever changes over at once in either
    // direction.
    set_parking_brake(Parking_Brake_Lever_Status ? 0 : 1);
}

void ctl_nose_wheel_tiller_set(double angle) {
    // A NaN has to stop here: fmax and fmin return their other argument when one is NaN, so it
    // would leave the clamp as -16383, full deflection to one side.
    if (std::isnan(angle)) return;
    // The pressure that counts is that of the system now feeding the gear, B or A. Without it the
    // tiller does nothing.
    const bool pressure = g_gear_hyd_source_b ? g_hyd_b_pressurised : g_hyd_a_pressurised;
    if (!pressure) return;
    if (g_towing_lever_pos >= 5.0 || !g_nws_enabled) return;
    // With the independent wheel option on, the tiller's shown angle is left alone, but the
    // steering event below still goes out.
    if (!g_options.IndependantNoseWheelSteeringWheel) g_tiller_angle = angle;
    // Scales 78 degrees to 16383 and adds a half before cutting off the fraction. An angle of 39
    // gives 8191.5, then 8192.
    const double n = std::trunc(angle / 78.0 * 16383.0 + 0.5);
    // Clamped while still a double, because converting a value outside the range of int32_t is
    // undefined. An angle of 100 comes to 21004 and is sent as 16383.
    const int32_t steering = static_cast<int32_t>(std::fmin(16383.0, std::fmax(-16383.0, n)));
    key_echo_answer(KeyEcho::kSteering, kEventSteering, steering);
}

void ctl_autobrake_dec(uint8_t play) {
    if (g_autobrake_selector > 0) autobrake_step_to(play, static_cast<uint8_t>(g_autobrake_selector - 1));
}
void ctl_autobrake_inc(uint8_t play) {
    if (g_autobrake_selector < 5) autobrake_step_to(play, static_cast<uint8_t>(g_autobrake_selector + 1));
}
void ctl_autobrake_set(uint8_t play, int32_t value) {
    // A position equal to the present one returns here, so it makes no click and does not run the
    // selector update again.
    if (static_cast<uint32_t>(value) > 5 || value == g_autobrake_selector) return;
    autobrake_step_to(play, static_cast<uint8_t>(value));
}

// Hands on the position as it stands, without a click or a move.
void autobrake_selector_update() { autobrake_selector_moved(g_autobrake_selector); }

void ctl_gear_light_press(uint8_t play, int32_t light, int32_t value) {
    if (static_cast<uint32_t>(light) >= kGearLightCount) return;
    momentary_press(g_gear_lights[light], play, value, "Button");
}

// No release value: each command loads the timer again, and parking_brake_panel_timers_step ends
// the test. Only a press that finds the timer idle makes the sound.
void ctl_parking_brake_light_test(uint8_t play) {
    if (g_parking_brake_light_test_timer == kTimerIdle) sound_play("LampTest", play);
    g_parking_brake_light_test_timer = kReleaseUpdates;
}

void ctl_gear_warning_cutout_press(uint8_t play, int32_t value) {
    if (value != 0) {
        momentary_release(g_gear_warning_cutout_release.timer);
        return;
    }
    if (!g_gear_warning_cutout_pressed) sound_play("SwitchSmall", play);
    g_gear_warning_cutout_pressed = 1;
    spring_start(g_gear_warning_cutout_release, play);
    // The button silences the horn in this one state only. In the other horn states the press
    // moves the button and leaves the sound running.
    if (g_gear_horn_state == kGearHornBelow800) sound_stop("LandingGear");
}

// The sounds belong to a door at the end of its travel, above 99 for closing and below 1 for
// opening. A toggle halfway, at 40 for example, turns the door round in silence.
void ctl_manual_gear_door_toggle() {
    if (g_manual_gear_door && g_manual_gear_door_pos > 99.0) sound_play("ManualGearExtentAccessDoorClose", 1);
    if (!g_manual_gear_door && g_manual_gear_door_pos < 1.0) sound_play("ManualGearExtentAccessDoorOpen", 1);
    g_manual_gear_door ^= 1;
}
void ctl_manual_gear_nose_pull() { manual_gear_pull(0); }
void ctl_manual_gear_left_pull() { manual_gear_pull(1); }
void ctl_manual_gear_right_pull() { manual_gear_pull(2); }

void hydraulics_panel_timers_step() {
    for (PushButton& light : g_hyd_lights) momentary_step(light, "Button");
}

void gear_panel_timers_step() {
    if (spring_step(g_gear_lock_override_release))
        spring_return(g_gear_lock_override_pressed, 0, g_gear_lock_override_release, "SwitchSmall");
    // When the guard's time is up it closes with the lever at 2, so a switch left at ALT goes back
    // to NORM.
    if (spring_step(g_nose_steering.guard))
        guard_close(Nose_Wheel_Steering_Switch_Status, g_nose_steering, 2, "SwitchCoverClose");
    for (int i = 0; i < kGearLightCount; ++i) {
        // These two are left to autobrake_panel_timers_step; stepping them here too would run
        // their timers twice as fast.
        if (i == kAutobrakeDisarmLight || i == kAntiskidLight) continue;
        // True for lights 6, 7 and 8, the SYS2 ones, which get a release click. The others are
        // stepped with no sound name.
        const bool sys2 = i >= kFirstSys2Light && i < kFirstSys2Light + 3;
        momentary_step(g_gear_lights[i], sys2 ? "Button" : nullptr);
    }
}

void autobrake_panel_timers_step() {
    momentary_step(g_gear_lights[kAutobrakeDisarmLight], nullptr);
    momentary_step(g_gear_lights[kAntiskidLight], nullptr);
}

void parking_brake_panel_timers_step() { countdown_step(g_parking_brake_light_test_timer); }

void gear_warning_cutout_timer_step() {
    if (countdown_step(g_gear_warning_cutout_release.timer))
        spring_return(g_gear_warning_cutout_pressed, 0, g_gear_warning_cutout_release, "SwitchSmall");
}

namespace {

using namespace cmd;

// The lever's set id moves the lever when the wanted position differs, the mode in the second value.
void parking_brake_lever_set(const CommandRow&, const CommandInput& in) {
    // ctl_parking_brake_set changes the lever over and does not take a position, so a lever
    // already where it is wanted must return here or it would move away.
    if (in.v == Parking_Brake_Lever_Status) return;
    ctl_parking_brake_set(in.play, in.value2 == 0.0 ? 0 : 1);
}

// The pumps have a toggle id and a set id each, from 1337: electric 1 and 2, engine 1 and 2. The tiller's
// angle travels in the play field.
constexpr CommandRow kHydraulicsGearCommands[] = {
    {1337, pass<ctl_hyd_elec_pump_toggle, Play, Arg>},
    {1338, set_by_toggle<ELEC_1_HYD_Switch_Status, ctl_hyd_elec_pump_toggle, Play, Arg>},
    {1339, pass<ctl_hyd_elec_pump_toggle, Play, Arg>, 1},
    {1340, set_by_toggle<ELEC_2_HYD_Switch_Status, ctl_hyd_elec_pump_toggle, Play, Arg>, 1},
    {1341, pass<ctl_hyd_eng_pump_toggle, Play, Arg>},
    {1342, set_by_toggle<ENG_1_HYD_Switch_Status, ctl_hyd_eng_pump_toggle, Play, Arg>},
    {1343, pass<ctl_hyd_eng_pump_toggle, Play, Arg>, 1},
    {1344, set_by_toggle<ENG_2_HYD_Switch_Status, ctl_hyd_eng_pump_toggle, Play, Arg>, 1},
    {1345, 1346, pass<ctl_hyd_eng_low_pressure_light_press, Play, Index, Int>},
    {1347, 1348, pass<ctl_hyd_elec_low_pressure_light_press, Play, Index, Int>},
    {1349, 1350, pass<ctl_hyd_elec_overheat_light_press, Play, Index, Int>},
    {1351, pass<ctl_gear_lever_toggle, Play>},
    {1352, pass<ctl_gear_lever_set, Play, Int>},
    {1353, pass<ctl_nose_steering_toggle, Play>},
    {1354, pass<ctl_nose_steering_set, Play, Position, Int2>},
    {1355, pass<ctl_gear_lock_override_press, Play, Int>},
    {1356, pass<ctl_parking_brake_set, Play, On>},
    {1357, parking_brake_lever_set},
    {1358, pass<ctl_nose_wheel_tiller_set, PlayField>},
    {1359, pass<ctl_autobrake_dec, Play>},
    {1360, pass<ctl_autobrake_inc, Play>},
    {1361, pass<ctl_autobrake_set, Play, Int>},
    {1362, 1374, pass<ctl_gear_light_press, Play, Index, Int>},
    {1375, pass<ctl_parking_brake_light_test, Play>},
    {1404, pass<ctl_gear_warning_cutout_press, Play, Int>},
};
// Stops the build when the ids are out of order. In the range rows the index counts from the first
// id: 1362 to 1374 are gear lights 0 to 12, so the range has to grow with kGearLightCount.
static_assert(rows_in_order(kHydraulicsGearCommands));

}  // namespace

void hydraulics_gear_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kHydraulicsGearCommands, id, play, value, value2);
}

LOAD_VALUES(ELEC_1_HYD_Switch_Status, ELEC_2_HYD_Switch_Status, ENG_1_HYD_Switch_Status, ENG_2_HYD_Switch_Status,
            Nose_Wheel_Steering_Switch_Status, g_autobrake_selector, g_gear_lights, g_gear_lock_override_pressed,
            g_gear_lock_override_release, g_gear_warning_cutout_pressed, g_gear_warning_cutout_release,
            g_hyd_lights, g_manual_gear_door, g_nose_steering,
            g_parking_brake_light_test_timer, g_parking_brake_play)
