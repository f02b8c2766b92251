#include "systems/speedbrake.h"

uint8_t g_speedbrake_powered[3];
uint8_t g_speedbrake_arm_inhibit;
uint8_t g_speedbrake_arm_permission;
int32_t g_speedbrake_last_axis;
uint8_t g_speedbrake_disarm_echo;
