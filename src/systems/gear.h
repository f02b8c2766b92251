// The landing gear: extension, steering, the lever lock and the manual extension that the gear controls read.
#pragma once
#include <cstdint>

extern double g_gear_extension_nose;   // percent, 100 down and locked
extern double g_gear_extension_main[2];
extern uint8_t g_alternate_steering;
extern uint8_t g_steering_enabled;
extern uint8_t g_gear_lever_lock;
extern uint8_t g_manual_extension_active;
extern uint8_t g_manual_uplock_released;
extern uint8_t g_manual_door_open;
extern double g_manual_gear_door_progress;      // 0..100
extern double g_manual_gear_handle_position[3]; // nose, left, right; 0 at rest
