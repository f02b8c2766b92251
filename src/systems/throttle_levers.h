// The thrust levers' stops and the module's own lever answer, as the engine step, the autothrottle and the
// throttle key events take them.
#pragma once
#include <cstdint>

// The lever fractions of an engine's idle and forward stops.
double throttle_lever_idle(int engine);
double throttle_lever_max(int engine);
// Sends the module's own lever position (out of 16,383) to the simulator, taken as the echo when it comes back.
void throttle_send_own_lever(int engine, int32_t value);
// The simulator's set event of an engine's throttle.
uint32_t throttle_set(int engine);
