#include "systems/speedbrake.h"

uint8_t g_speedbrake_powered[3];
uint8_t g_speedbrake_auto_deployed;
uint8_t g_speedbrake_arm_permission;
int32_t g_spoiler_axis_cmd;
uint8_t g_speedbrake_disarm_echo;
