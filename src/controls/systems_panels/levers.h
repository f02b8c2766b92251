// Lever positions written by the lever commands and by the simulator key-event handler.
#pragma once
#include <cstdint>

extern uint8_t g_gear_lever;        // 0 up, 1 down
extern uint8_t g_flap_lever;        // detent 0..8
extern int32_t g_speedbrake_lever;  // 0 down, 35 armed, up to 149 in flight and 224 on the ground
extern uint8_t g_speedbrake_armed;
extern double g_tiller_angle;  // degrees shown on the steering tiller
