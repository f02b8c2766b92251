// The flap, gear and speed brake levers: moved by the crew's controls through the systems' operations, and by
// the systems' own steps (the flap lever following the simulator's handle, the gear lever down at touchdown,
// the speed brake's automatic deployment and stowing).
// Records and types only: the layers below the systems read them.
#pragma once
#include <cstdint>
extern uint8_t g_gear_lever;        // 0 up, 1 down
extern uint8_t g_flap_lever;        // detent 0..8
extern int32_t g_speedbrake_lever;  // 0 down, 35 armed, up to 149 in flight and 224 on the ground
extern uint8_t g_speedbrake_armed;
