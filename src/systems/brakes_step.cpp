/*
 * Turns pilot inputs, lever positions and air/ground state into brake-axis events, the parking
 * brake valve and the gear panel lamps. In each autobrake update the two state machines run first,
 * their states choose a braking level, and the level gives either a fixed command or a
 * deceleration target for the servo. Selector movements arm or cancel those states between
 * updates. The parking brake update releases the lever, sets the valve, brings the simulator's
 * brake into line and then bleeds or charges the accumulator. Both updates keep previous-update
 * values, so the order of their steps matters.
 */
#include "systems/brakes_step.h"
#include "systems/brakes.h"
#include "systems/autobrake_control.h"

#include <algorithm>
#include <cmath>

#include "base/countdown.h"
#include "base/frame_rate.h"
#include "cdu/keys/runway_condition.h"
#include "systems/power_gate.h"
#include "controls/keys/key_event_records.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "sim/key_echoes.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/lamp_level.h"
#include "systems/system_steps.h"

namespace {

constexpr int kDisarmLight = 9, kAntiskidLight = 10;   // their press-to-test buttons on the gear panel
constexpr int32_t kBrakeRelease = -16383;
// A quarter of the axis travel: (-8192 + 16384) / 32768 = 0.25. An axis above it counts as a pedal
// pressed, which keeps RTO from starting and ends any autobraking.
constexpr int32_t kPedalReleased = -8192;
constexpr int32_t kSpeedbrakeArmed = 35;

double ground_speed() { return g_tok_ground_speed.value.n; }
bool both_idle() { return g_tla_below_44[0] && g_tla_below_44[1]; }
bool both_air() { return !g_on_ground[0] && !g_on_ground[1]; }
bool both_ground() { return g_on_ground[0] && g_on_ground[1]; }
bool a_pedal_pressed() { return g_brake_axis_left > kPedalReleased || g_brake_axis_right > kPedalReleased; }
bool unit_ready() { return g_autobrake_powered && g_antiskid_ch1_ok && g_antiskid_ch2_ok && !g_fail_autobrake; }
bool irs_navigating() { return g_irs_state[0] == IrsState::kNavigating || g_irs_state[1] == IrsState::kNavigating; }
// The speed brake lever taken out of ARM (or beyond) since the previous update.
bool speedbrake_stowed() { return g_speedbrake_lever_prev >= kSpeedbrakeArmed && g_speedbrake_lever < kSpeedbrakeArmed; }

// Each echo flag goes up before its event, so that the event is known as the module's own when it
// arrives. Taken for the pilot's, a command of 16000 would lie far above -8192, count as a pressed
// pedal and disarm the autobrake.
void send_brakes(int32_t value) {
    g_brake_echo_left = 1;
    trigger_key_event(key_event::kLeftBrakeAxis, static_cast<uint32_t>(value));
    g_brake_echo_right = 1;
    trigger_key_event(key_event::kRightBrakeAxis, static_cast<uint32_t>(value));
}

// Runs once, when the timer started by selector position 0 ends. Both pedals must be in the lowest
// third of their travel (-5462 is a third up from -16384) or both fully down; a mixed or
// half-pressed pair latches the disarm instead of arming.
void rto_arming_test() {
    if (!countdown_step(g_rto_arm_timer)) return;
    const bool released = g_brake_axis_left <= -5462 && g_brake_axis_right <= -5462;
    const bool full = g_brake_axis_left == 16383 && g_brake_axis_right == 16383;
    if (g_rto_state == AutobrakeState::kOff && unit_ready() && both_ground() && ground_speed() <= 60.0 &&
        both_idle() && (released || full))
        g_rto_state = AutobrakeState::kArmed;
    else
        g_autobrake_disarm = 1;
}

// The second test follows in the same call, so a state that has just become braking is already
// checked for the levers, parking brake and speed brake that would end it.
void rto_step() {
    if (g_rto_state == AutobrakeState::kArmed) {
        if (both_idle() && ground_speed() > 88.0 && !a_pedal_pressed()) {
            g_rto_state = AutobrakeState::kBraking;
        } else if (both_air()) {
            // Braking is not entered from the air, and the timer starts at 4 for the next
            // touchdown.
            g_rto_state = AutobrakeState::kOff;   // lift-off ends RTO quietly
            g_autobrake_ground_timer = 4;
        }
    }
    if (g_rto_state == AutobrakeState::kBraking &&
        (a_pedal_pressed() || Parking_Brake_Lever_Status || !both_idle() || speedbrake_stowed())) {
        g_rto_state = AutobrakeState::kOff;
        g_autobrake_disarm = 1;
    }
}

// Arming happens in autobrake_selector_moved; here an armed state starts braking and a braking one
// ends or goes back to armed.
void landing_step() {
    if (g_landing_autobrake_state == AutobrakeState::kArmed) {
        // The ground timer is 4 in the air and falls by one per update after that: 3, 2, 1, 0, -1.
        // Braking can therefore start on the fifth update in a row without both systems reporting
        // air, which keeps a short skip from starting it.
        if (both_idle() && ground_speed() > 60.0 && g_autobrake_ground_timer < 0)
            g_landing_autobrake_state = AutobrakeState::kBraking;
        else
            g_autobrake_thrust_frames = -1;
        return;
    }
    if (g_landing_autobrake_state != AutobrakeState::kBraking) return;
    const bool left_idle = g_tla_below_44[0] != 0;
    // Counts from -1, so the first update with the left lever off idle gives 0 and the limit of 54
    // is passed on the 56th in a row. One update back at idle starts the count again.
    g_autobrake_thrust_frames = left_idle ? -1 : g_autobrake_thrust_frames + 1;
    if (a_pedal_pressed() || Parking_Brake_Lever_Status || g_autobrake_thrust_frames > 54 || speedbrake_stowed() ||
        !unit_ready() || !irs_navigating()) {
        g_landing_autobrake_state = AutobrakeState::kOff;
        g_autobrake_disarm = 1;
    } else if (!left_idle && g_ground_frames[0] <= 54) {
        g_landing_autobrake_state =
            AutobrakeState::kArmed;   // thrust advanced just after touchdown: a go-around, no disarm
    }
}

// Releases the brakes once, on the first update in which neither state is braking but a level is
// still set. Clearing the level keeps later updates from sending the release again and overriding
// the pilot's pedals.
void braking_level() {
    if (g_rto_state == AutobrakeState::kBraking) {
        g_autobrake_level = 1;
    } else if (g_landing_autobrake_state == AutobrakeState::kBraking) {
        // A selector position outside 2..5 leaves the level as it was.
        if (g_autobrake_selector >= 2 && g_autobrake_selector <= 5) g_autobrake_level = g_autobrake_selector;
    } else if (g_autobrake_level != 0) {
        // The stored command returns to 0, the middle of the axis, although the event releases the
        // brakes fully; the servo's next run steps from 0.
        g_brake_cmd = 0;
        send_brakes(kBrakeRelease);
        g_autobrake_level = 0;
    }
}

void apply_braking() {
    const double k = runway_condition_factor(g_runway_condition);
    switch (g_autobrake_level) {
    case 1:
        g_brake_cmd = 16000;
        // RTO uses a fixed command without the servo. It is repeated only while either brake reads
        // below 15000, not in every update.
        if (tok(kTokBrakeLeft) < 15000.0 || tok(kTokBrakeRight) < 15000.0) send_brakes(16000);
        return;
    // The runway factor makes the target more negative: level 2 with condition 0 asks for -4.0 *
    // 1.3 = -5.2 ft/s2.
    case 2: autobrake_servo(-4.0 * k); return;
    case 3: autobrake_servo(-5.0 * k); return;
    case 4: autobrake_servo(-7.2 * k); return;
    case 5: autobrake_servo((ground_speed() > 80.0 ? -14.0 : -12.0) * k); return;
    default: return;
    }
}

// Only movement wholly above ARM counts. Each such movement sets the timer to 10, so the loop
// carries on through short stops and ends on the 11th update without movement.
void speedbrake_lever_sound() {
    if (g_speedbrake_lever != g_speedbrake_lever_prev && g_speedbrake_lever > kSpeedbrakeArmed &&
        g_speedbrake_lever_prev > kSpeedbrakeArmed)
        g_sb_sound_timer = 10;
    else if (g_sb_sound_timer >= 0)
        --g_sb_sound_timer;
    if (g_sb_sound_timer >= 0 && g_sound_enabled) {
        if (!g_sb_sound_playing) sound_play_looping("SpeedBrakeLeverMovement", 1);
        g_sb_sound_playing = 1;
    } else if (g_sb_sound_playing) {
        sound_stop("SpeedBrakeLeverMovement");
        g_sb_sound_playing = 0;
    }
    // speedbrake_stowed compares against this value, so it may change only after rto_step and
    // landing_step have run. Stored earlier, the lever would equal its own previous value and
    // stowing it would never be noticed.
    g_speedbrake_lever_prev = g_speedbrake_lever & 0xFF;
}

bool rising(const TokenVar* t) { return t && t->value.n < 32768.0 && t->value.n > t->previous.n; }

// Hydraulic system B charges by 100 psi per update up to 3300; with A alone the pressure stays as
// it is. With neither, each update of rising brake input costs pressure: a toe brake rising to
// 8000 takes 8000 / 400 = 20 psi. Holding or releasing costs nothing, and the parking brake's rise
// is charged in place of the toe brakes'.
void brake_accumulator() {
    if (g_hyd_b_pressurised) {
        g_brake_accumulator = std::min(3300.0, g_brake_accumulator + 100.0);
    } else if (!g_hyd_a_pressurised) {
        const TokenVar* park = token_record(kTokParkingBrake);
        if (rising(park)) {
            g_brake_accumulator -= park->value.n / 100.0;
        } else {
            for (int32_t id : {kTokBrakeLeft, kTokBrakeRight}) {
                const TokenVar* t = token_record(id);
                if (rising(t)) g_brake_accumulator -= t->value.n / 400.0;
            }
        }
        g_brake_accumulator = std::max(100.0, g_brake_accumulator);
    }
    // Without power the needle keeps its last reading.
    if (elec_powered(88, 31)) g_brake_pressure_gauge = g_brake_accumulator;
}

void release_parking_brake() {
    sound_play("ParkingBrakeRelease", g_parking_brake_play);
    Parking_Brake_Lever_Status = 0;
}

// Both toe brakes pushed through 5000, 10000 or 15000 in this update.
bool toe_brakes_through_threshold() {
    for (int32_t t : {5000, 10000, 15000}) {
        const bool now = g_brake_axis_left > t && g_brake_axis_right > t;
        // One axis at or below the threshold before is enough: from 4000 and 12000 to 6000 and
        // 12000 passes 5000. Pedals held steady above it do not trigger again.
        const bool before = g_brake_axis_prev[0] <= t || g_brake_axis_prev[1] <= t;
        if (now && before) return true;
    }
    return false;
}

}  // namespace

double runway_condition_factor(int condition) {
    switch (condition) {
    case 0: return 1.3;
    case 1: return 1.2;
    case 2: return 1.15;
    case 3: return 1.1;
    case 4: return 1.08;
    case 5: return 1.05;
    default: return 1.0;
    }
}

void autobrake_servo(double target) {
    if (g_sim_paused) return;
    // Counts 3, 2, 1 down over three calls and acts on the fourth. A pause returns before this, so
    // the count stands still too.
    if (g_servo_timer > 0) {
        --g_servo_timer;
        return;
    }
    g_servo_timer = 3;
    const double d = std::fabs(g_accel_long - target);
    if (d < 0.1) return;
    // The step grows with the error. With a target of -4 and -1 measured, d is 3 and the command
    // rises by 2500; within 0.1 the last command simply stays.
    const int32_t step = d > 4.0 ? 5000 : d > 2.5 ? 2500 : d > 1.5 ? 500 : 150;
    // Past 15500 either way the command no longer steps outward. A last step from 15400 by 5000
    // would give 20400, which the clamp below brings to 16383.
    if (target > g_accel_long && g_brake_cmd > -15500)
        g_brake_cmd -= step;
    else if (target < g_accel_long && g_brake_cmd < 15500)
        g_brake_cmd += step;
    g_brake_cmd = std::clamp(g_brake_cmd, -16383, 16383);
    send_brakes(g_brake_cmd);
}

void update_autobrake() {
    g_lamp_autobrake_disarm = g_lamp_antiskid_inop = 0;
    if (countdown_step(g_autobrake_disarm_timer)) g_autobrake_disarm = 1;
    rto_arming_test();
    autobrake_panel_timers_step();
    if (g_rto_state != AutobrakeState::kOff || g_landing_autobrake_state != AutobrakeState::kOff) {
        if (!unit_ready()) {
            // With both states off, braking_level below releases the brakes in this same update.
            g_rto_state = g_landing_autobrake_state = AutobrakeState::kOff;
            g_autobrake_disarm = 1;
        } else {
            rto_step();
        }
    }
    if (both_air())
        g_autobrake_ground_timer = 4;
    else if (g_autobrake_ground_timer >= 0)
        --g_autobrake_ground_timer;
    landing_step();
    braking_level();
    apply_braking();

    // Refreshed after the state steps, so unit_ready above judges the previous update's power.
    g_autobrake_powered = g_antiskid_powered;
    g_antiskid_ch1_ok = g_antiskid_powered && elec_powered(261, 37);
    g_antiskid_ch2_ok = g_antiskid_powered && elec_powered(259, 31);
    speedbrake_lever_sound();

    const bool disarm_power =
        g_circuit_breakers[256] && (elec_powered(238, 37) || elec_powered(239, 40)) && g_antiskid_powered;
    // The light also shows while the RTO arming test is running, before its result is known.
    g_lamp_autobrake_disarm = lamp_level(disarm_power, g_rto_arm_timer >= 0 || g_autobrake_disarm ||
                                                           button_held(g_gear_lights[kDisarmLight]));
    const bool antiskid_power =
        g_circuit_breakers[255] && (elec_powered(237, 32) || elec_powered(238, 37)) && g_antiskid_powered;
    g_lamp_antiskid_inop = lamp_level(antiskid_power, !g_antiskid_ch1_ok || !g_antiskid_ch2_ok ||
                                                          button_held(g_gear_lights[kAntiskidLight]));
}

void update_parking_brake() {
    g_lamp_parking_brake = 0;
    parking_brake_panel_timers_step();
    if (g_frame_count >= 16) {
        // While the set window runs, pushing the toe brakes through a threshold does not release
        // the lever; that test comes back once the timer is idle.
        if (g_parking_brake_timer >= 0) {
            const bool reached = countdown_step(g_parking_brake_timer);
            const bool pedal_off = g_brake_axis_left < 5000 || g_brake_axis_right < 5000;
            if (reached && pedal_off && g_options.ParkingBrake && Parking_Brake_Lever_Status) release_parking_brake();
        } else if (Parking_Brake_Lever_Status && toe_brakes_through_threshold()) {
            release_parking_brake();
        }
    }
    // Comes after the release above, so a lever let go in this update also opens the valve.
    // Without power the valve keeps its last position.
    if (elec_powered(205, 26)) g_parking_brake_valve = g_parking_brake_timer <= 0 && Parking_Brake_Lever_Status;
    if (g_frame_count >= 21) {
        // With both hydraulic systems down the accumulator alone holds the brake. Once it falls to
        // 1000 psi the simulator's brake is let go, though the lever and valve stay set.
        const bool pressure = g_hyd_a_pressurised || g_hyd_b_pressurised || g_brake_accumulator > 1000.0;
        const bool wanted = pressure && g_parking_brake_valve;
        if ((tok(kTokParkingBrake) != 0.0) != wanted) {
            key_echo_answer(KeyEcho::kParkingBrake, key_event::kParkingBrake, 0);
        }
    }
    brake_accumulator();
    const bool power = g_circuit_breakers[255] && (elec_powered(237, 32) || elec_powered(238, 37));
    g_lamp_parking_brake = lamp_level(power, g_parking_brake_valve || g_parking_brake_light_test_timer > 0);
    // Stored last: toe_brakes_through_threshold needs the previous update's axes, and with the
    // current ones it could never return true.
    g_brake_axis_prev[0] = g_brake_axis_left;
    g_brake_axis_prev[1] = g_brake_axis_right;
}

namespace {

bool autobrake_may_arm() {
    if (g_brake_axis_left > -8192 || g_brake_axis_right > -8192) return false;
    const bool in_air = !g_on_ground[0] && !g_on_ground[1];
    if (!in_air && !(g_tla_below_44[0] && g_tla_below_44[1])) return false;
    return g_irs_state[0] == IrsState::kNavigating || g_irs_state[1] == IrsState::kNavigating;
}

}  // namespace

// Positions are not levels: position 0 starts the RTO test and 1 turns everything off, while level
// 0 is none and level 1 is RTO. From 2 to 5 the two agree.
void autobrake_selector_moved(uint8_t position) {
    switch (position) {
        case 0:
            g_rto_arm_timer = 24;
            g_landing_autobrake_state = AutobrakeState::kOff;
            return;
        case 1:
            g_autobrake_ground_timer = kTimerIdle;
            g_rto_state = AutobrakeState::kOff;
            g_autobrake_disarm = 0;
            g_autobrake_disarm_timer = kTimerIdle;
            g_landing_autobrake_state = AutobrakeState::kOff;
            return;
        default: break;
    }
    g_rto_state = AutobrakeState::kOff;
    // Armed or braking already: the new position changes only the braking level.
    if (g_landing_autobrake_state != AutobrakeState::kOff || !autobrake_may_arm()) return;
    if (g_autobrake_powered && g_antiskid_ch1_ok && g_antiskid_ch2_ok && !g_fail_autobrake) {
        g_landing_autobrake_state = AutobrakeState::kArmed;
        return;
    }
    // Only a unit that is not ready gets here, and the disarm latches a second later. Failing
    // autobrake_may_arm returns above with no disarm.
    g_autobrake_disarm_timer = kFramesPerSecond;
}

void parking_brake_valve_restore(uint8_t set) { g_parking_brake_valve = set != 0; }

void brakes_hold_by_chocks(int32_t value) {
    send_brakes(value);
    g_brake_cmd = value;
}
