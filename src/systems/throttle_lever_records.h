// The thrust levers' own-event echo and recorded position, as the throttle key events, the autothrottle's drive
// and the engine panel's lever moves leave them: each sets them through the systems' lever operations.
// Records and types only.
#pragma once
#include <cstdint>

extern uint8_t g_throttle_echo[2];     // throttle 1 and 2 set, sent by the module and awaited back
extern double g_lever_fraction[2];     // per engine, the lever's recorded fraction of its range
