// The Miscellaneous panel's own state: sliding windows, seats, armrests, light heads, reading lights,
// clothes hooks and handles. Index 0 is the captain's side or item 1. Not saved: they stay where they are
// across state loads. The pressurisation model and the cockpit sound read the windows' opening; the manager
// exchange moves a seat when its rest position changes. Records only: the layers below read them.
#pragma once
#include <cstdint>

extern uint8_t g_vc_window_cmd[2];         // 1 open, 0 closed
extern uint8_t g_vc_window_unlock[2];      // pull the lock pin (a close was commanded)
extern double g_vc_window_pos[2];          // opening, 0 closed .. 50 open
extern double g_vc_window_pin[2];          // lock pin travel, 0 in .. 10 out
extern uint8_t g_vc_seat_cmd[2];           // 1 move back, 0 move forward
extern uint8_t g_vc_seat_lever_pull[2];    // hold the lock lever pulled
extern double g_vc_seat_pos[2];            // travel 0..100
extern double g_vc_seat_lever[2];          // lock lever travel 0..100
extern uint8_t g_vc_armrest_cmd[2];        // 1 up
extern double g_vc_armrest_pos[2];         // 0..100
extern double g_vc_map_light_axis_x[2];    // 30..90
extern double g_vc_map_light_axis_z[2];    // 30..70
extern double g_vc_reading_light_axis_x[4];   // 0..150
extern double g_vc_reading_light_axis_z[4];   // 0..150
extern int32_t g_reading_light_switch[4];     // 0 off .. 4
extern uint8_t g_vc_clothes_hook[4];
extern int32_t g_vc_clothes_hook_timer[4];    // updates, -1 idle
extern double g_vc_cb_light_rotate_target[2]; // left, right: 0..100
extern double g_vc_handle_target[2];          // 0 or 100
