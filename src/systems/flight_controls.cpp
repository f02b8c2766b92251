#include "systems/flight_controls.h"

uint8_t g_control_limit_flag;
uint8_t g_rudder_limiter;
uint8_t g_rudder_limit_active;
double g_rudder_travel_fraction = 1.0;
double g_rudder_command;
double Trim;
uint8_t g_main_elec_trim_available;
uint8_t g_trim_high_rate;
int32_t g_trim_motion_timer = -1;
double g_held_trim;
int32_t g_trim_mode;
int32_t g_yaw_damper_engage_timer = -1;
int32_t g_trim_wheel_motion;
uint8_t g_yd_computer_valid[2];
uint8_t g_spoiler_power;
uint8_t g_spoiler_sys_a_ok, g_spoiler_sys_b_ok;
uint8_t g_stab_trim_elec_ok;
