/*
 * Gives the outputs shared by the system steps and their readers their storage, and the values
 * they hold until a step first writes them. What has no initialiser starts at zero, as static
 * storage does, so flags begin clear. The timers start at -1 instead, and the rudder travel
 * fraction at 1.0.
 */
#include "systems/system_outputs.h"

AdiruAirData g_adiru[2];
double g_irs_heading;
uint8_t g_side_instrument_ok[2];
uint8_t g_radio_altitude_valid[2];

int32_t g_app_guidance_kind[2];
uint8_t g_app_guidance_valid[2];
uint8_t g_route_approach_ready;

uint8_t g_hyd_pressure_a;
uint8_t g_hyd_pressure_b;
uint8_t g_alternate_steering;
uint8_t g_steering_enabled;
uint8_t g_gear_lever_lock;
uint8_t g_manual_extension_active;
uint8_t g_manual_uplock_released;
uint8_t g_manual_door_open;

double g_flap_position[2];

double g_lever_min_fraction[2];
double g_lever_max_fraction[2];
double g_rated_n1_limit[2];
uint8_t g_reverse_enabled[2];
uint8_t g_lever_recording[2];

uint8_t g_speedbrake_powered[3];
uint8_t g_speedbrake_arm_inhibit;
int32_t g_speedbrake_last_axis;
uint8_t g_speedbrake_disarm_echo;

int32_t g_autobrake_armed;
int32_t g_autobrake_braking_state;
int32_t g_autobrake_braking_timer = -1;
int32_t g_autobrake_disarm_timer = -1;
uint8_t g_autobrake_disarm_latch;

int32_t g_mins_accel_state[2];
int32_t g_nav_display_state[2][4];
uint8_t g_nd_on_outboard[2];
uint8_t g_display_electronics_ready[2];
// Idle is -1, so the default of 0 would not leave the window idle at start-up.
int32_t g_parking_brake_timer = -1;

uint8_t g_control_limit_flag;
uint8_t g_rudder_limiter;
uint8_t g_rudder_limit_active;
// Starts at the whole limit; a default of 0 would leave a command no travel until the first write.
double g_rudder_travel_fraction = 1.0;
double g_rudder_command;
double Trim;
uint8_t g_main_elec_trim_available;
uint8_t g_trim_high_rate;
int32_t g_trim_motion_timer = -1;
double g_held_trim;
int32_t g_trim_mode;
