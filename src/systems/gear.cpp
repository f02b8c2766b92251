/*
 * Defines the storage for the gear, brake and steering records that gear.h declares and names each
 * of them to LOAD_VALUES. It holds no logic of its own. Everything but the retry timer starts at
 * zero, which reads as no sensor made, lamps dark and no manual extension under way.
 */
#include "systems/gear.h"
#include "base/load_values.h"

uint8_t g_gear_nose_not_up[2], g_gear_nose_locked[2];
uint8_t g_gear_left_up[2], g_gear_left_down[2], g_gear_right_up[2], g_gear_right_down[2];
uint8_t g_strut_nose_compressed[2], g_strut_left_compressed[2], g_strut_right_compressed[2];
uint8_t g_gear_hyd_source_b;
double g_gear_handle_held;
// Starts at its reload value, so the first wait between gear-set events is as long as the later
// ones.
int32_t g_gear_retry_timer = 3;
uint8_t g_gear_lever_locked;
uint8_t g_antiskid_powered;
double g_manual_gear_door_pos;
uint8_t g_manual_extension_active;
double g_manual_gear_handle_pos[3];
uint8_t g_uplock_released[3];
uint8_t g_gear_leg_held[3];
uint8_t g_manual_ext_handle_was_down;
double g_brake_temp_l1, g_brake_temp_l2, g_brake_temp_r1, g_brake_temp_r2;
// Zero is kNormal, so the four brakes start without an alert.
BrakeTempState g_brake_temp_state[kBrakeCount];
uint8_t g_brake_monitor_powered;
uint8_t g_nws_on_ground, g_nws_enabled;
double g_steer_angle;
int32_t g_steer_last_cmd;
uint8_t g_gear_lamps[kGearLampCount];
uint8_t g_manual_gear_handle_request[3];

LOAD_VALUES(g_antiskid_powered, g_brake_monitor_powered, g_brake_temp_l1, g_brake_temp_l2, g_brake_temp_r1,
            g_brake_temp_r2, g_brake_temp_state, g_gear_handle_held, g_gear_hyd_source_b, g_gear_lamps,
            g_gear_left_down, g_gear_left_up, g_gear_leg_held, g_gear_lever_locked, g_gear_nose_locked,
            g_gear_nose_not_up, g_gear_retry_timer, g_gear_right_down, g_gear_right_up,
            g_manual_ext_handle_was_down, g_manual_extension_active, g_manual_gear_door_pos,
            g_manual_gear_handle_pos, g_manual_gear_handle_request, g_nws_enabled, g_nws_on_ground, g_steer_angle,
            g_steer_last_cmd, g_strut_left_compressed, g_strut_nose_compressed, g_strut_right_compressed,
            g_uplock_released)
