// The lower system pages of a display unit half: HYDRAULIC (sub-page 1) and N1 SET / SPD REF (sub-page 2).
#pragma once
#include <cstdint>

#include "platform/gfx.h"

void draw_hydraulic_page(plat::gfx::Graphics g, int32_t unit, int32_t source_side, int32_t half);
void draw_n1_speed_ref_page(plat::gfx::Graphics g, int32_t unit, int32_t source_side, int32_t half);
