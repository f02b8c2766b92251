// The parts of the head-up symbology draw_hud calls, in its order. Each starts from the design transform and
// leaves it (hud_design_transform) when it returns.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

void draw_hud_attitude(plat::gfx::Graphics g, int32_t w, int32_t h);
void draw_hud_bearings(plat::gfx::Graphics g, int32_t w, int32_t h);
void draw_hud_speed(plat::gfx::Graphics g);
void draw_hud_altitude(plat::gfx::Graphics g);
void draw_hud_heading_modes(plat::gfx::Graphics g, int32_t w, int32_t h);
void draw_hgs_test_pages(plat::gfx::Graphics g, int32_t w, int32_t h);
