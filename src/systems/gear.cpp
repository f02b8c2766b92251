#include "systems/gear.h"

double g_gear_extension_nose = 0.0;
double g_gear_extension_main[2];
uint8_t g_alternate_steering;
uint8_t g_steering_enabled;
uint8_t g_gear_lever_lock;
uint8_t g_manual_extension_active;
uint8_t g_manual_uplock_released;
uint8_t g_manual_door_open;
double g_manual_gear_door_progress;
double g_manual_gear_handle_position[3];
