// The Flight control panel's own state: the rudder pedal adjustment, the yokes' stowing and the trim wheel
// handles. Index 0 is the captain's side (or the left wheel). Records only: the layers below read them.
#pragma once
#include <cstdint>

extern double g_rudder_pedal_adjust[2];   // 0..100 in steps of 5
extern double g_yoke_move[2];             // 0 or 100
extern uint8_t g_trim_wheel_handle[2];    // 1 out, 0 folded
