// Lever positions written by the lever commands and by the simulator key-event handler.
#pragma once
#include <cstdint>

extern int32_t g_speedbrake_lever;   // 0 down, 35 armed, up to 149 in flight and 224 on the ground
