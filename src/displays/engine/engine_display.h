// The engine display of a display unit half: N1 and EGT dials, the top line, secondary indications and fuel
// flow, fuel quantity, autoland messages, the flap indicator, the engine alert columns and the FMC's fuel
// messages, in one pass.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// Units 0..3 only; `source_side` is clamped to 0..1; half 1 draws into the right half, anything else the left.
void draw_engine_display(plat::gfx::Graphics g, int32_t unit, int32_t unused, int32_t source_side, int32_t half);
// The flap needle's dial angle for a position on the indicator scale (0 UP .. 200 flaps 40), not clamped.
double flap_needle_angle(double position);
