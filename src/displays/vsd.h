// The vertical situation display in the band the ND reserves under a raised MAP.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// The band each pilot display unit's VSD was last given, frame units; width 0 before any.
struct VsdBand {
    float x, y, width, height;
    float map_centre_y;
    int32_t panel, source, irs, format, half;
    bool fmc_right;
};
extern VsdBand g_vsd_band[4];

void draw_vsd(plat::gfx::Graphics g, int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side,
              bool fmc_right, int32_t format, int32_t half, float x, float y, float width, float height,
              float map_centre_y);
