/*
 * Defines the flight control state that the step code works on and other systems read, and names
 * it all in one LOAD_VALUES list.
 */
#include "systems/flight_controls.h"
#include "base/load_values.h"

uint8_t g_control_limit_flag;
uint8_t g_rudder_limiter;
uint8_t g_rudder_limit_active;
double g_rudder_limit_factor = 1.0;
double g_rudder_command;
double g_trim_units;
uint8_t g_stab_trim_elec_ok;
uint8_t g_trim_high_rate;
int32_t g_trim_motion_timer = -1;
double g_held_trim;
TrimMode g_trim_mode;
// Starts below zero because yaw_damper lets the switch trip off only when this is negative; 0
// still holds it on.
int32_t g_yaw_damper_trip_inhibit = -1;
int32_t g_trim_wheel_motion;
uint8_t g_yd_computer_valid[2];

uint8_t g_flt_ctl_a_not_on, g_flt_ctl_b_not_on;
uint8_t g_flt_ctl_a_pressurised, g_flt_ctl_b_pressurised;
uint8_t g_spoiler_a_off, g_spoiler_b_off;
uint8_t g_spoiler_sys_a_ok, g_spoiler_sys_b_ok;
uint8_t g_spoiler_power;
// At -1 the power-up wait counts as already over, since yaw_damper_computers accepts any value of
// 0 or less.
int32_t g_yd_power_timer[2] = {-1, -1};
uint8_t g_yd_computer_on[2], g_yd_computer_adr[2];
uint8_t g_yaw_damper_engaged, g_yaw_damper_engaged_prev;
int32_t g_yaw_damper_test_timer = -1;
uint8_t g_rudder_reducer_active;
uint8_t g_rudder_hyd_powered;
double g_trim_wheel_angle;
int32_t g_trim_wheel_dir;
double g_trim_sound_level;
uint8_t g_trim_sound_playing;
uint8_t g_trim_switch_active;
double g_stab_trim_ref;
// Starting below zero keeps the feel pressure lamp's both-systems-lost case dark until A or B has
// been pressurised once.
int32_t g_hyd_lost_timer = -1;
uint8_t g_flt_control_lamps[kFltControlLampCount];
uint8_t g_cond_flt_control[kFltControlLampCount];

uint8_t g_flight_control_pair[2];

// Every variable defined above is named here, arrays included, so a new one needs an entry as
// well.
LOAD_VALUES(g_cond_flt_control, g_control_limit_flag, g_flight_control_pair, g_flt_control_lamps, g_flt_ctl_a_not_on, g_flt_ctl_a_pressurised,
            g_flt_ctl_b_not_on, g_flt_ctl_b_pressurised, g_held_trim, g_hyd_lost_timer, g_rudder_command,
            g_rudder_hyd_powered, g_rudder_limit_active, g_rudder_limit_factor, g_rudder_limiter,
            g_rudder_reducer_active, g_spoiler_a_off, g_spoiler_b_off, g_spoiler_power, g_spoiler_sys_a_ok,
            g_spoiler_sys_b_ok, g_stab_trim_elec_ok, g_stab_trim_ref, g_trim_high_rate, g_trim_mode,
            g_trim_motion_timer, g_trim_sound_level, g_trim_sound_playing, g_trim_switch_active, g_trim_units,
            g_trim_wheel_angle, g_trim_wheel_dir, g_trim_wheel_motion, g_yaw_damper_engaged,
            g_yaw_damper_engaged_prev, g_yaw_damper_test_timer, g_yaw_damper_trip_inhibit, g_yd_computer_adr,
            g_yd_computer_on, g_yd_computer_valid, g_yd_power_timer)
