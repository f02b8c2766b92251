// The speed brake model's records that the speed brake lever and its key events use.
#pragma once
#include <cstdint>

extern uint8_t g_speedbrake_powered[3];   // all set: powered
extern uint8_t g_speedbrake_auto_deployed;
extern uint8_t g_speedbrake_arm_permission;
extern int32_t g_spoiler_axis_cmd;
extern uint8_t g_speedbrake_disarm_echo;
