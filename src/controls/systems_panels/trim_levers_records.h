// Trim switches and levers: the electric stabilizer trim steps, the control-wheel trim switches, the flap
// lever, the speed brake lever and the rudder and aileron trim.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern SpringReturn g_wheel_trim_return[2];
extern uint8_t g_rudder_trim_knob;  // 0 left, 1 centre, 2 right
extern SpringReturn g_rudder_trim_return;
extern uint8_t g_aileron_trim_switch;
extern SpringReturn g_aileron_trim_return;
