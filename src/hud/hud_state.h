// What the HUD gauge reads of the head-up guidance computer.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

struct HgsData {
    int32_t hud_state;   // 0 HUD off, 1 combiner deploying, 2 combiner fully deployed
};

extern HgsData g_hgs;
extern double g_hud_brightness;   // symbol brightness; 0.0 or less shows nothing

// Draws the symbology scaled from its 800 x 600 design surface into a w x h surface; vc 1 for the virtual
// cockpit's combiner.
void draw_hud(plat::gfx::Graphics graphics, int32_t vc, int32_t w, int32_t h);
