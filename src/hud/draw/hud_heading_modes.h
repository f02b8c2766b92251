// The texts around the head-up symbology: heading and course, runway data, the central warnings, distances,
// the approach source, the path and glideslope scales, the flight mode annunciations, the angle-of-attack dial
// and the failure flags. The drawing itself is draw_hud_heading_modes (hud/draw/hud_parts.h).
#pragma once
#include <cstdint>

// 1 once a central warning that takes the slot was drawn in the last call; the heading reference text, drawn
// before the warnings, gives way to it.
extern int32_t g_hud_warning_latch;
