/*
 * Defines the state shared by the panel and its readers. What has no initialiser starts at zero:
 * windows closed with their pins in, seats and armrests at travel 0, reading lights off.
 */
#include "animation/vc/vc_misc_state.h"
#include "base/load_values.h"

uint8_t g_vc_window_cmd[2];
uint8_t g_vc_window_unlock[2];
double g_vc_window_pos[2];
double g_vc_window_pin[2];
uint8_t g_vc_seat_cmd[2];
uint8_t g_vc_seat_lever_pull[2];
double g_vc_seat_pos[2];
double g_vc_seat_lever[2];
uint8_t g_vc_armrest_cmd[2];
double g_vc_armrest_pos[2];
// The two sides start at different places; both values must stay within the ranges given in the
// header.
double g_vc_map_light_axis_x[2] = {70.0, 50.0};
double g_vc_map_light_axis_z[2] = {50.0, 65.0};
double g_vc_reading_light_axis_x[4] = {70.0, 70.0, 70.0, 70.0};
double g_vc_reading_light_axis_z[4] = {50.0, 50.0, 50.0, 50.0};
int32_t g_reading_light_switch[4];
uint8_t g_vc_clothes_hook[4];
// Idle is -1, so a plain zero start would count as a running timer.
int32_t g_vc_clothes_hook_timer[4] = {-1, -1, -1, -1};
double g_vc_cb_light_rotate_target[2] = {50.0, 50.0};
double g_vc_handle_target[2];

LOAD_VALUES(g_reading_light_switch, g_vc_armrest_cmd, g_vc_armrest_pos, g_vc_cb_light_rotate_target,
            g_vc_clothes_hook, g_vc_clothes_hook_timer, g_vc_handle_target, g_vc_map_light_axis_x,
            g_vc_map_light_axis_z, g_vc_reading_light_axis_x, g_vc_reading_light_axis_z, g_vc_seat_cmd,
            g_vc_seat_lever, g_vc_seat_lever_pull, g_vc_seat_pos, g_vc_window_cmd, g_vc_window_pin, g_vc_window_pos,
            g_vc_window_unlock)
