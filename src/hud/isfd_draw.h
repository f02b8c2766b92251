// The standby display's picture (format 9 of unit 6).
#pragma once
#include <cstdint>

#include "platform/gfx.h"

void draw_isfd(plat::gfx::Graphics g, int32_t unit);
