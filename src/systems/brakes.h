// The autobrake, parking brake and brake accumulator records, read by the gear and brake controls, the
// key-event handler and the speed brake and door steps.
#pragma once
#include <cstdint>

// The pilot's last brake-axis values (-16384 released .. 16383 full), from the simulator's brake-axis events
// that the module did not send itself; the echo flags mark the ones it sends.
extern int32_t g_brake_axis_left, g_brake_axis_right;
extern uint8_t g_brake_echo_left, g_brake_echo_right;
extern int32_t g_brake_axis_prev[2];        // the two brake axes of the previous update

// The rejected takeoff's and the landing autobrake's states.
enum class AutobrakeState : int32_t { kOff = 0, kArmed = 1, kBraking = 2 };

extern AutobrakeState g_rto_state;
extern AutobrakeState g_landing_autobrake_state;
extern int32_t g_autobrake_level;           // 0 none, 1 RTO, 2..5 autobrake 1, 2, 3, MAX
extern uint8_t g_autobrake_disarm;          // AUTO BRAKE DISARM latched
extern int32_t g_autobrake_disarm_timer;    // latches the disarm when it runs out; -1 idle
extern int32_t g_rto_arm_timer;             // the 24-update RTO arming test; -1 idle
extern int32_t g_autobrake_ground_timer;    // 4 while both air/ground systems report air
extern int32_t g_autobrake_thrust_frames;   // updates since the left lever left idle while braking; -1 idle
extern int32_t g_brake_cmd;                 // both brakes' axis command, -16383..16383
extern int32_t g_servo_timer;
extern uint8_t g_autobrake_powered, g_antiskid_ch1_ok, g_antiskid_ch2_ok;
extern int32_t g_sb_sound_timer;            // speed brake lever movement sound
extern uint8_t g_sb_sound_playing;
extern int32_t g_speedbrake_lever_prev;     // the lever's low byte in the previous update

extern uint8_t g_parking_brake_valve;       // brakes held
extern int32_t g_parking_brake_timer;       // the set window of the ParkingBrake option; -1 idle
extern double g_brake_accumulator;          // psi
extern double g_brake_pressure_gauge;       // psi shown by the brake pressure needle

// 0 dark, 1 dim, 2 bright.
extern uint8_t g_lamp_autobrake_disarm, g_lamp_antiskid_inop, g_lamp_parking_brake;
