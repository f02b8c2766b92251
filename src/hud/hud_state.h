// What the HUD gauge reads of the head-up guidance computer besides its data record.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

extern double g_hud_brightness;   // symbol brightness; 0.0 or less shows nothing

// Draws the symbology scaled from its 800 x 600 design surface into a w x h surface; vc 1 for the virtual
// cockpit's combiner.
void draw_hud(plat::gfx::Graphics graphics, int32_t vc, int32_t w, int32_t h);
