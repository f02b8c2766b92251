// The gear, flap and speed brake levers: moved by their lever commands and by the simulator's key events.
#pragma once
#include <cstdint>

#include "controls/levers.h"   // the speed brake lever

extern uint8_t g_gear_lever;          // 0 up, 1 down
extern uint8_t g_flap_lever;          // detent 0..8
extern uint8_t g_speedbrake_armed;
extern double g_tiller_angle;         // degrees shown on the steering tiller
