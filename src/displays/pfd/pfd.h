// The primary flight display and the flight information panel of a display unit half.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// Format 2 (the wide 465-unit layout) or 3 (a 350-unit half).
void draw_pfd(plat::gfx::Graphics g, int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side,
              int32_t half, int32_t format);
void draw_flight_info_panel(plat::gfx::Graphics g, int32_t unit, int32_t source_side, int32_t half);
