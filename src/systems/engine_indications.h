// Engine indication shaping: the simulator's N1, N2, EGT and fuel flow made to look like the aircraft's engine
// during start, shutdown, windmilling and at idle, in place in the mirror's token records. The mirror calls
// each step right after it refreshes that engine's token (engine 0 or 1; any other returns at once). The N1 and
// N2 steps first put the refreshed value through its display curve.
#pragma once
#include <cstdint>

void engine_start_indication(int32_t engine);
void engine_n2_indication(int32_t engine);
void engine_egt_indication(int32_t engine);
void engine_fuel_flow_indication(int32_t engine);
