// The engine display of a display unit half.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

void draw_engine_display(plat::gfx::Graphics g, int32_t unit, int32_t source_side, int32_t data_side, int32_t half);
