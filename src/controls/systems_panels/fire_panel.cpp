/*
 * Works the fire panel: detector and test switches, the APU and engine fire handles, the bell
 * cut-out, the panel lights and the cargo fire arming and discharge. fire_panel_command finds an
 * id in a table and calls a ctl_ function, which changes a status byte, plays a click and, where
 * the new position calls for it, cuts fuel, shuts down the APU or discharges a bottle. The set
 * commands for the handles go through the same pull and rotate steps as single moves, so locks and
 * side effects hold there too. Sprung controls return only while the two timers_step functions
 * keep being called.
 */
#include "controls/systems_panels/fire_panel.h"
#include "base/load_values.h"

#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "controls/warning_panel.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"
#include "systems/apu.h"
#include "systems/apu_control.h"
#include "systems/fire_control.h"
#include "systems/fire_protection.h"

uint8_t OVHT_DET_1_Switch_Status = 1, OVHT_DET_2_Switch_Status = 1;
uint8_t APU_Fire_Switch_Status;
uint8_t Engine_1_Fire_Switch_Status, Engine_2_Fire_Switch_Status;
uint8_t DET_Select_1_Switch_Status = 1, DET_Select_2_Switch_Status = 1;
uint8_t FWD_Cargo_FIRE_Switch_Status, AFT_Cargo_FIRE_Switch_Status;
uint8_t CARGO_FIRE_Discharge_Switch_Status;

uint8_t g_ext_test_switch = 1;
SpringReturn g_ext_test_return;
uint8_t g_fire_test_switch = 1;
SpringReturn g_fire_test_return;
uint8_t g_bell_cutout_pressed;
SpringReturn g_bell_cutout_release;
uint8_t g_engine_fire_override[2];
SpringReturn g_engine_fire_override_release[2];
uint8_t g_cargo_fire_test_pressed;
SpringReturn g_cargo_fire_test_release;
SpringReturn g_cargo_discharge_guard;
PushButton g_fire_lights[kFireLightCount];

namespace {

// These numbers are used in sums. A handle's status byte is the position times 3 plus a sub-state
// of 0 to 2, so 7 is rotated left with sub-state 1. Reordering the names would break position and
// move.
enum HandlePosition { kStowed, kPulled, kRotatedLeft, kRotatedRight };
constexpr uint32_t kEventApuOff = key_event::kApuOff;
constexpr uint32_t kEventEngineFuel[2] = {key_event::kEngine1Fuel, key_event::kEngine2Fuel};
// Lights below 12 are stepped by fire_panel_timers_step, the others by
// fire_protection_timers_step. It is also the first light of command ids 789 to 791.
constexpr int kFirstCargoLight = 12;

uint8_t* const kOvhtDet[2] = {&OVHT_DET_1_Switch_Status, &OVHT_DET_2_Switch_Status};
uint8_t* const kCargoDet[2] = {&DET_Select_1_Switch_Status, &DET_Select_2_Switch_Status};
uint8_t* const kEngineHandle[2] = {&Engine_1_Fire_Switch_Status, &Engine_2_Fire_Switch_Status};
uint8_t* const kCargoArm[2] = {&FWD_Cargo_FIRE_Switch_Status, &AFT_Cargo_FIRE_Switch_Status};

int position(uint8_t handle) { return handle / 3; }
void move(uint8_t& handle, int steps) { handle = static_cast<uint8_t>(handle + 3 * steps); }
bool valid_engine(int32_t engine) { return static_cast<uint32_t>(engine) <= 1; }

// A three-position test switch sprung to the centre; every step reloads its return.
void test_switch_step(uint8_t& sw, SpringReturn& ret, uint8_t play, int dir, const char* leave_centre,
                      const char* to_centre) {
    // The return is reloaded before the end check, so repeated commands at an end hold the switch
    // there. The click is chosen while sw still holds the old position.
    spring_start(ret, play);
    const int next = sw + dir;
    if (next < 0 || next > 2) return;
    sound_play(sw == 1 ? leave_centre : to_centre, play);
    sw = static_cast<uint8_t>(next);
}

// The APU fire shutdown needs the handle's circuit and the APU's control power.
bool apu_fire_power() {
    // Either of two supplies is enough, each a breaker with its own bus, but the handle's breaker
    // and the ECU power are needed in both cases.
    if (!g_circuit_breakers[kBrkApuFireHandle] || !g_apu_ecu_powered) return false;
    return (g_circuit_breakers[kBrkShutoffDc] && g_bus_powered[kBusDc2Section797]) ||
           (g_circuit_breakers[kBrkShutoffHotBattery] && g_bus_powered[kBusSwitchedHotBattery]);
}

// With power present apu_shutdown is called in any case. The key event follows only if that call
// returns true, unless always_event is set; pulling the handle passes false and pushing it in
// passes true.
void apu_fire_shutdown(bool always_event) {
    if (!apu_fire_power()) return;
    const bool running = apu_shutdown();
    if (running || always_event) trigger_key_event(kEventApuOff, 0);
}

// From a rotated position the pull command turns the handle back to pulled.
void handle_back_from_rotated(uint8_t& handle, uint8_t play) {
    sound_play("FireHandle_Rotate", play);
    // Left is one position above pulled and right is two, so 7 goes to 4 by -1 and 10 goes to 4 by
    // -2.
    move(handle, position(handle) == kRotatedLeft ? -1 : -2);
}

// Turns one stage at a time: from pulled to the wanted side, but from the opposite side only back
// to pulled. A stowed handle does not move, so a handle that is still locked in cannot be rotated.
void handle_rotate(uint8_t& handle, uint8_t play, HandlePosition to) {
    const int p = position(handle);
    const HandlePosition other = to == kRotatedLeft ? kRotatedRight : kRotatedLeft;
    if (p == kPulled) {
        sound_play("FireHandle_Rotate", play);
        move(handle, to - kPulled);
    } else if (p == other) {
        sound_play("FireHandle_Rotate", play);
        move(handle, kPulled - p);
    }
}

void apu_rotate(uint8_t play, HandlePosition to) {
    handle_rotate(APU_Fire_Switch_Status, play, to);
    // The test is on position, not on movement. A handle that only came back to pulled discharges
    // nothing, while a repeated command at the same side calls the discharge again.
    if (position(APU_Fire_Switch_Status) == to) fire_apu_bottle_discharge();
}

void engine_rotate(uint8_t play, int32_t engine, HandlePosition to) {
    uint8_t& handle = *kEngineHandle[engine];
    handle_rotate(handle, play, to);
    // The side picks the first argument, 0 for left and 1 for right, whichever engine's handle is
    // turned; the engine is passed on separately.
    if (position(handle) == to) fire_engine_bottle_discharge(to == kRotatedLeft ? 0 : 1, engine);
}

// The set of a handle through its pull and rotate operations; pull is called as (play) for the silent and
// the heard pulls alike.
template <typename Pull, typename Rotate>
void handle_set(uint8_t handle, uint8_t play, int32_t target, Pull pull, Rotate rotate) {
    // p is the position on entry and is not read again. Stowing from a rotated side takes two
    // pulls, a silent one back to pulled and then the heard one in. Rotating a stowed handle pulls
    // it silently first; if the lock refuses that pull, the rotation finds the handle stowed and
    // does nothing.
    const int p = position(handle);
    switch (target) {
        case kStowed:
            if (p >= kRotatedLeft) pull(0);
            if (p != kStowed) pull(play);
            break;
        case kPulled:
            if (p != kPulled) pull(play);
            break;
        case kRotatedLeft:
        case kRotatedRight:
            if (p == target) break;
            if (p == kStowed) pull(0);
            rotate(play, static_cast<HandlePosition>(target));
            break;
        default: break;
    }
}

void cargo_discharge(int compartment) {
    const uint8_t on_fire = compartment == 0 ? g_cargo_fire_fwd : g_cargo_fire_aft;
    // Needs the compartment's own fire flag and its own arm button at 3 or above, so a fire in one
    // compartment does not discharge into the other.
    if (on_fire && *kCargoArm[compartment] >= 3) fire_cargo_bottles_discharge(compartment);
}

void cargo_arm_toggle(uint8_t play, int compartment) {
    sound_play("CargoFireArmButton", play);
    uint8_t& arm = *kCargoArm[compartment];
    // Moves between 0..2 and 3..5 and keeps the sub-state: 1 becomes 4, and 4 becomes 1 again.
    arm = static_cast<uint8_t>(arm >= 3 ? arm - 3 : arm + 3);
}

}  // namespace

void ctl_ovht_det_1_dec(uint8_t play) {
    position_step(OVHT_DET_1_Switch_Status, -1, 2, play, "EngineOverheatDetectionSwitch");
}
void ctl_ovht_det_1_inc(uint8_t play) {
    position_step(OVHT_DET_1_Switch_Status, 1, 2, play, "EngineOverheatDetectionSwitch");
}
void ctl_ovht_det_2_dec(uint8_t play) {
    position_step(OVHT_DET_2_Switch_Status, -1, 2, play, "EngineOverheatDetectionSwitch");
}
void ctl_ovht_det_2_inc(uint8_t play) {
    position_step(OVHT_DET_2_Switch_Status, 1, 2, play, "EngineOverheatDetectionSwitch");
}
void ctl_ovht_det_set(uint8_t play, int32_t selector, int32_t value) {
    if (static_cast<uint32_t>(selector) <= 1)
        position_set(*kOvhtDet[selector], value, 2, play, "EngineOverheatDetectionSwitch");
}

void ctl_ext_test_dec(uint8_t play) {
    test_switch_step(g_ext_test_switch, g_ext_test_return, play, -1, "EngineFireBottleTestRelease",
                     "EngineFireBottleTestPush");
}
void ctl_ext_test_inc(uint8_t play) {
    test_switch_step(g_ext_test_switch, g_ext_test_return, play, 1, "EngineFireBottleTestRelease",
                     "EngineFireBottleTestPush");
}
void ctl_ext_test_set(uint8_t play, int32_t value) {
    if (static_cast<uint32_t>(value) > 2 || value == g_ext_test_switch) return;
    sound_play(g_ext_test_switch == 1 ? "EngineFireBottleTestRelease" : "EngineFireBottleTestPush", play);
    g_ext_test_switch = static_cast<uint8_t>(value);
    // The centre needs no return, so the spring is loaded only for the two outer positions.
    if (value != 1) spring_start(g_ext_test_return, play);
}

void ctl_fire_test_dec(uint8_t play) {
    test_switch_step(g_fire_test_switch, g_fire_test_return, play, -1, "EngineFireTestPush", "EngineFireTestRelease");
}
void ctl_fire_test_inc(uint8_t play) {
    test_switch_step(g_fire_test_switch, g_fire_test_return, play, 1, "EngineFireTestPush", "EngineFireTestRelease");
}
void ctl_fire_test_set(uint8_t play, int32_t value) {
    if (static_cast<uint32_t>(value) > 2 || value == g_fire_test_switch) return;
    sound_play(value == 1 ? "EngineFireTestRelease" : "EngineFireTestPush", play);
    g_fire_test_switch = static_cast<uint8_t>(value);
    spring_start(g_fire_test_return, play);
}

void ctl_apu_fire_pull(uint8_t play, int32_t unlock) {
    uint8_t& handle = APU_Fire_Switch_Status;
    switch (position(handle)) {
        case kStowed:
            // A stowed handle stays locked unless there is an APU fire, the command carries a
            // non-zero unlock or the override is on. Once out, it can be pushed in or turned back
            // without any of these.
            if (!g_apu_fire && unlock == 0 && !g_apu_fire_handle_override) return;
            sound_play("FireHandle_Pull", play);
            move(handle, 1);
            apu_fire_shutdown(false);
            return;
        case kPulled:
            sound_play("FireHandle_Pull", play);
            move(handle, -1);
            apu_fire_shutdown(true);
            return;
        default: handle_back_from_rotated(handle, play); return;
    }
}

void ctl_apu_fire_rotate_l(uint8_t play) { apu_rotate(play, kRotatedLeft); }
void ctl_apu_fire_rotate_r(uint8_t play) { apu_rotate(play, kRotatedRight); }

// Only the pull carries the unlock. The rotation needs none, because it moves only a handle that
// is already out.
void ctl_apu_fire_set(uint8_t play, int32_t target, int32_t unlock) {
    handle_set(
        APU_Fire_Switch_Status, play, target, [unlock](uint8_t p) { ctl_apu_fire_pull(p, unlock); },
        [](uint8_t p, HandlePosition to) { apu_rotate(p, to); });
}

// The lock works as on the APU handle, with a warning and an override per engine. Pulling sends
// the fuel event with 0 and pushing in sends 16384. Turning back from a rotated side sends
// nothing, as the handle is still out.
void ctl_engine_fire_pull(uint8_t play, int32_t engine, int32_t unlock) {
    if (!valid_engine(engine)) return;
    uint8_t& handle = *kEngineHandle[engine];
    switch (position(handle)) {
        case kStowed:
            if (!g_engine_fire_warning[engine] && unlock == 0 &&
                !g_engine_fire_override[engine])
                return;
            sound_play("FireHandle_Pull", play);
            move(handle, 1);
            trigger_key_event(kEventEngineFuel[engine], 0);
            return;
        case kPulled:
            sound_play("FireHandle_Push", play);
            move(handle, -1);
            trigger_key_event(kEventEngineFuel[engine], 16384);
            return;
        default: handle_back_from_rotated(handle, play); return;
    }
}

void ctl_engine_fire_restore(int32_t engine, int32_t state) {
    if (!valid_engine(engine)) return;
    uint8_t& handle = *kEngineHandle[engine];
    handle = static_cast<uint8_t>(state);
    // Follows the same rule as a handle moved by command: state 1 is stowed and sends 16384, state
    // 7 is rotated left and sends 0. No discharge is called for a restored rotation.
    trigger_key_event(kEventEngineFuel[engine], position(handle) == kStowed ? 16384 : 0);
}

void ctl_engine_fire_rotate_l(uint8_t play, int32_t engine) {
    if (valid_engine(engine)) engine_rotate(play, engine, kRotatedLeft);
}
void ctl_engine_fire_rotate_r(uint8_t play, int32_t engine) {
    if (valid_engine(engine)) engine_rotate(play, engine, kRotatedRight);
}

void ctl_engine_fire_set(uint8_t play, int32_t engine, int32_t target, int32_t unlock) {
    if (!valid_engine(engine)) return;
    handle_set(
        *kEngineHandle[engine], play, target, [engine, unlock](uint8_t p) { ctl_engine_fire_pull(p, engine, unlock); },
        [engine](uint8_t p, HandlePosition to) { engine_rotate(p, engine, to); });
}

// Repeated calls click once but reload the 36 updates, so the handle stays unlocked while they go
// on.
void ctl_engine_fire_unlock(int32_t engine) {
    if (!valid_engine(engine)) return;
    if (!g_engine_fire_override[engine]) {
        sound_play("CargoFireTestSwitch", 1);
        g_engine_fire_override[engine] = 1;
    }
    spring_start(g_engine_fire_override_release[engine], 1, 36);
}

// A release does not clear the flag itself; it acts on the timer, and fire_panel_timers_step then
// lifts the button with its click. Repeated presses are silent, but they reload the timer and call
// ctl_fire_warn_press again.
void ctl_bell_cutout_press(uint8_t play, int32_t release) {
    if (release != 0) {
        momentary_release(g_bell_cutout_release.timer);
        return;
    }
    if (!g_bell_cutout_pressed) sound_play("FireWarnBellCutoutPush", play);
    g_bell_cutout_pressed = 1;
    spring_start(g_bell_cutout_release, play);
    ctl_fire_warn_press();
}

void ctl_engine_bottle_recharge(int32_t bottle) {
    if (static_cast<uint32_t>(bottle) > 1) return;
    fire_engine_bottle_recharge(bottle);
}

void ctl_apu_bottle_recharge() { fire_apu_bottle_recharge(); }

void ctl_cargo_bottles_recharge() { fire_cargo_bottles_recharge(); }

void ctl_fire_light_press(uint8_t play, int32_t light, int32_t release) {
    if (static_cast<uint32_t>(light) < kFireLightCount) momentary_press(g_fire_lights[light], play, release, "Button");
}

void ctl_cargo_det_1_dec(uint8_t play) {
    position_step(DET_Select_1_Switch_Status, -1, 2, play, "CargoFireDetectionSwitch");
}
void ctl_cargo_det_1_inc(uint8_t play) {
    position_step(DET_Select_1_Switch_Status, 1, 2, play, "CargoFireDetectionSwitch");
}
void ctl_cargo_det_2_dec(uint8_t play) {
    position_step(DET_Select_2_Switch_Status, -1, 2, play, "CargoFireDetectionSwitch");
}
void ctl_cargo_det_2_inc(uint8_t play) {
    position_step(DET_Select_2_Switch_Status, 1, 2, play, "CargoFireDetectionSwitch");
}
void ctl_cargo_det_set(uint8_t play, int32_t selector, int32_t value) {
    if (static_cast<uint32_t>(selector) <= 1)
        position_set(*kCargoDet[selector], value, 2, play, "CargoFireDetectionSwitch");
}

// Works like the bell cut-out, with the button lifted by fire_protection_timers_step. A held press
// keeps the flag set by reloading the timer.
void ctl_cargo_fire_test_press(uint8_t play, int32_t release) {
    if (release != 0) {
        momentary_release(g_cargo_fire_test_release.timer);
        return;
    }
    if (!g_cargo_fire_test_pressed) sound_play("CargoFireTestSwitch", play);
    g_cargo_fire_test_pressed = 1;
    spring_start(g_cargo_fire_test_release, play);
}

void ctl_fwd_cargo_fire_arm_toggle(uint8_t play) { cargo_arm_toggle(play, 0); }
void ctl_aft_cargo_fire_arm_toggle(uint8_t play) { cargo_arm_toggle(play, 1); }

// Values other than 0 and 1 do nothing, and a button already in the wanted state is not toggled,
// so repeated sets are silent.
void ctl_cargo_fire_arm_set(uint8_t play, int32_t compartment, int32_t value) {
    if (static_cast<uint32_t>(compartment) > 1) return;
    const bool armed = *kCargoArm[compartment] >= 3;
    if ((value == 1 && !armed) || (value == 0 && armed)) cargo_arm_toggle(play, compartment);
}

// An odd state means an open guard, and 6 or more a pushed button. From 0, the first press opens
// the guard to 1, the second gives 7 and tries both compartments, and the third lets the button
// out to 1 without a discharge. With skip_guard set, the button goes straight from 0 to 6.
void ctl_cargo_fire_discharge_press(uint8_t play, int32_t skip_guard) {
    uint8_t& state = CARGO_FIRE_Discharge_Switch_Status;
    spring_start(g_cargo_discharge_guard, play, kGuardUpdates);
    if (state % 2 == 0 && skip_guard == 0) {
        sound_play("CargoFireExtinguishCover", play);
        ++state;
        return;
    }
    if (state >= 6) {
        sound_play("CargoFireExtinguishButtonRelease", play);
        state = static_cast<uint8_t>(state - 6);
        return;
    }
    sound_play("CargoFireExtinguishButtonPush", play);
    state = static_cast<uint8_t>(state + 6);
    cargo_discharge(0);
    cargo_discharge(1);
}

// Acts only when the button stands the other way. With skip_guard 0 and a closed guard, the call
// just opens the guard, and a second call is needed to move the button.
void ctl_cargo_fire_discharge_set(uint8_t play, int32_t value, int32_t skip_guard) {
    const bool pushed = CARGO_FIRE_Discharge_Switch_Status >= 6;
    if (value == (pushed ? 0 : 1)) ctl_cargo_fire_discharge_press(play, skip_guard);
}

void fire_panel_timers_step() {
    if (countdown_step(g_ext_test_return.timer))
        spring_return(g_ext_test_switch, 1, g_ext_test_return, "EngineFireBottleTestRelease");
    if (countdown_step(g_fire_test_return.timer))
        spring_return(g_fire_test_switch, 1, g_fire_test_return, "EngineFireTestRelease");
    if (countdown_step(g_bell_cutout_release.timer))
        spring_return(g_bell_cutout_pressed, 0, g_bell_cutout_release, "FireWarnBellCutoutRelease");
    for (int e = 0; e < 2; ++e) {
        if (!countdown_step(g_engine_fire_override_release[e].timer)) continue;
        // Locks the handle again. One that is already out is not affected, since the pull looks at
        // the override only from the stowed position.
        g_engine_fire_override[e] = 0;
        sound_play("CargoFireTestSwitch", g_engine_fire_override_release[e].play);
    }
    for (int i = 0; i < kFirstCargoLight; ++i) momentary_step(g_fire_lights[i], "Button");
}

void fire_protection_timers_step() {
    if (countdown_step(g_cargo_fire_test_release.timer))
        spring_return(g_cargo_fire_test_pressed, 0, g_cargo_fire_test_release, "CargoFireTestSwitch");
    // The countdown stands first, so the timer runs on whether or not the guard is open. Taking 1
    // off an odd state closes the guard and leaves the button alone, 7 becoming 6.
    if (countdown_step(g_cargo_discharge_guard.timer) && CARGO_FIRE_Discharge_Switch_Status % 2 == 1) {
        --CARGO_FIRE_Discharge_Switch_Status;
        sound_play("CargoFireExtinguishCover", g_cargo_discharge_guard.play);
    }
    for (int i = kFirstCargoLight; i < kFireLightCount; ++i) momentary_step(g_fire_lights[i], "Button");
}

namespace {

using namespace cmd;

// The trailing number is the fixed Arg: 751 pulls the handle of engine 1 and 755 that of engine 2.
// Row 786 has none for skip_guard, so a press has to open the guard first, while 787 takes it from
// the second value. For 789 to 791 it is added to the index, so 790 presses light 13.
constexpr CommandRow kFireCommands[] = {
    {735, pass<ctl_ovht_det_1_dec, Play>},
    {736, pass<ctl_ovht_det_1_inc, Play>},
    {737, pass<ctl_ovht_det_set, Play, Arg, Int>},
    {738, pass<ctl_ovht_det_2_dec, Play>},
    {739, pass<ctl_ovht_det_2_inc, Play>},
    {740, pass<ctl_ovht_det_set, Play, Arg, Int>, 1},
    {741, pass<ctl_ext_test_dec, Play>},
    {742, pass<ctl_ext_test_inc, Play>},
    {743, pass<ctl_ext_test_set, Play, Int>},
    {744, pass<ctl_fire_test_dec, Play>},
    {745, pass<ctl_fire_test_inc, Play>},
    {746, pass<ctl_fire_test_set, Play, Int>},
    {747, pass<ctl_apu_fire_pull, Play, Int>},
    {748, pass<ctl_apu_fire_rotate_l, Play>},
    {749, pass<ctl_apu_fire_rotate_r, Play>},
    {750, pass<ctl_apu_fire_set, Play, Int, Int2>},
    {751, pass<ctl_engine_fire_pull, Play, Arg, Int>},
    {752, pass<ctl_engine_fire_rotate_l, Play, Arg>},
    {753, pass<ctl_engine_fire_rotate_r, Play, Arg>},
    {754, pass<ctl_engine_fire_set, Play, Arg, Int, Int2>},
    {755, pass<ctl_engine_fire_pull, Play, Arg, Int>, 1},
    {756, pass<ctl_engine_fire_rotate_l, Play, Arg>, 1},
    {757, pass<ctl_engine_fire_rotate_r, Play, Arg>, 1},
    {758, pass<ctl_engine_fire_set, Play, Arg, Int, Int2>, 1},
    {759, pass<ctl_bell_cutout_press, Play, Int>},
    {760, 761, pass<ctl_engine_bottle_recharge, Index>},
    {762, pass<ctl_apu_bottle_recharge>},
    {763, 774, pass<ctl_fire_light_press, Play, Index, Int>},
    {775, pass<ctl_cargo_det_1_dec, Play>},
    {776, pass<ctl_cargo_det_1_inc, Play>},
    {777, pass<ctl_cargo_det_set, Play, Arg, Int>},
    {778, pass<ctl_cargo_det_2_dec, Play>},
    {779, pass<ctl_cargo_det_2_inc, Play>},
    {780, pass<ctl_cargo_det_set, Play, Arg, Int>, 1},
    {781, pass<ctl_cargo_fire_test_press, Play, Int>},
    {782, pass<ctl_fwd_cargo_fire_arm_toggle, Play>},
    {783, pass<ctl_cargo_fire_arm_set, Play, Arg, Int>},
    {784, pass<ctl_aft_cargo_fire_arm_toggle, Play>},
    {785, pass<ctl_cargo_fire_arm_set, Play, Arg, Int>, 1},
    {786, pass<ctl_cargo_fire_discharge_press, Play, Arg>},
    {787, pass<ctl_cargo_fire_discharge_set, Play, Int, On2>},
    {788, pass<ctl_cargo_bottles_recharge>},
    {789, 791, pass<ctl_fire_light_press, Play, Index, Int>, kFirstCargoLight},
};
static_assert(rows_in_order(kFireCommands));

}  // namespace

void fire_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kFireCommands, id, play, value, value2);
}

LOAD_VALUES(AFT_Cargo_FIRE_Switch_Status, APU_Fire_Switch_Status, CARGO_FIRE_Discharge_Switch_Status,
            DET_Select_1_Switch_Status, DET_Select_2_Switch_Status, Engine_1_Fire_Switch_Status,
            Engine_2_Fire_Switch_Status, FWD_Cargo_FIRE_Switch_Status, OVHT_DET_1_Switch_Status,
            OVHT_DET_2_Switch_Status, g_bell_cutout_pressed, g_bell_cutout_release, g_cargo_discharge_guard,
            g_cargo_fire_test_pressed, g_cargo_fire_test_release, g_engine_fire_override,
            g_engine_fire_override_release, g_ext_test_return, g_ext_test_switch, g_fire_lights, g_fire_test_return,
            g_fire_test_switch)
