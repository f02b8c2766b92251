/*
 * Holds the state shared by the brake, autobrake, antiskid and speedbrake sound code, with its
 * starting values. The input entries write the axes, autobrake states and timers here.
 */
#include "systems/brakes.h"
#include "base/load_values.h"

// The axes and their previous values start equal, so at first they show no movement.
int32_t g_brake_axis_left = -16384, g_brake_axis_right = -16384;
uint8_t g_brake_echo_left, g_brake_echo_right;
int32_t g_brake_axis_prev[2] = {-16384, -16384};

// Both autobrake states start at their type's zero value.
AutobrakeState g_rto_state;
AutobrakeState g_landing_autobrake_state;
int32_t g_autobrake_level;
uint8_t g_autobrake_disarm;
// The timers set to -1 start idle; 0 would not be the same as never loaded.
int32_t g_autobrake_disarm_timer = -1;
int32_t g_rto_arm_timer = -1;
int32_t g_autobrake_ground_timer = -1;
int32_t g_autobrake_thrust_frames = -1;
int32_t g_brake_cmd;
int32_t g_servo_timer;
uint8_t g_autobrake_powered, g_antiskid_ch1_ok, g_antiskid_ch2_ok;
int32_t g_sb_sound_timer = -1;
uint8_t g_sb_sound_playing;
int32_t g_speedbrake_lever_prev;

uint8_t g_parking_brake_valve;
// Above zero the set window is open, and a further press restarts it; -1 ends it.
int32_t g_parking_brake_timer = -1;
double g_brake_accumulator = 3300.0;
double g_brake_pressure_gauge;

uint8_t g_lamp_autobrake_disarm, g_lamp_antiskid_inop, g_lamp_parking_brake;

// Names every variable defined above, in alphabetical order.
LOAD_VALUES(g_antiskid_ch1_ok, g_antiskid_ch2_ok, g_autobrake_disarm, g_autobrake_disarm_timer,
            g_autobrake_ground_timer, g_autobrake_level, g_autobrake_powered, g_autobrake_thrust_frames,
            g_brake_accumulator, g_brake_axis_left, g_brake_axis_prev, g_brake_axis_right, g_brake_cmd,
            g_brake_echo_left, g_brake_echo_right, g_brake_pressure_gauge, g_lamp_antiskid_inop,
            g_lamp_autobrake_disarm, g_lamp_parking_brake, g_landing_autobrake_state, g_parking_brake_timer,
            g_parking_brake_valve, g_rto_arm_timer, g_rto_state, g_sb_sound_playing, g_sb_sound_timer,
            g_servo_timer, g_speedbrake_lever_prev)
