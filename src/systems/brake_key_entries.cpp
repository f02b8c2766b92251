/*
 * Turns pedal, brake key and parking brake input into changes of the brakes' shared state. Both
 * ways of braking switch off only an autobrake that is braking and leave its other states alone.
 */
#include "systems/autobrake_control.h"

#include "base/frame_rate.h"
#include "sim/key_event_input.h"
#include "systems/brakes.h"

void brake_pedal_axis(bool left, int32_t value) {
    // The axis is stored only when the value is not an echo.
    if (!take_key_echo(left ? g_brake_echo_left : g_brake_echo_right))
        (left ? g_brake_axis_left : g_brake_axis_right) = value;
}

void autobrake_brakes_applied(bool parking_brake_released) {
    if (parking_brake_released) g_parking_brake_timer = -1;
    if (g_rto_state == AutobrakeState::kBraking) g_rto_state = AutobrakeState::kOff;
    if (g_landing_autobrake_state == AutobrakeState::kBraking) g_landing_autobrake_state = AutobrakeState::kOff;
    // Latched at once, whether or not an autobrake was braking.
    g_autobrake_disarm = 1;
}

void parking_brake_window(bool set_now) {
    if (set_now || g_parking_brake_timer > 0) g_parking_brake_timer = 10;
}

void autobrake_parking_brake_set() {
    if (g_rto_state == AutobrakeState::kBraking) g_rto_state = AutobrakeState::kOff;
    if (g_landing_autobrake_state == AutobrakeState::kBraking) {
        g_landing_autobrake_state = AutobrakeState::kOff;
        g_autobrake_ground_timer = -1;
    }
    // The latch is left to this timer, not set here as the brake keys do.
    g_autobrake_disarm_timer = kFramesPerSecond;
}
