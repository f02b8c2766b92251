// The GLS receiver: the GLS approaches near the aircraft, the one each NAV side's channel selects, and the
// localizer-like and glideslope-like guidance computed from the aircraft's position and altitude.
#pragma once
#include <cstdint>

#include "systems/nav_radios.h"

void gls_nearby_update();
// Refines an approach of g_gls_approaches from its airport's map file, once (station state 0 only).
void gls_runway_map_read(int32_t index);
