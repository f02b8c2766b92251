// The navigation display of a display unit half.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// Format 5 in one half, or 4 for one ND across the whole unit.
void draw_nd(plat::gfx::Graphics g, int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side,
             int32_t half, int32_t format);
