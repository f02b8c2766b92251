// The fuel model's crossfeed valve: its failure effects and its transit timer (18 from the selector).
#pragma once
#include <cstdint>

extern uint8_t g_crossfeed_failed_closed;
extern uint8_t g_crossfeed_failed_open;
extern int32_t g_crossfeed_transit_timer;
