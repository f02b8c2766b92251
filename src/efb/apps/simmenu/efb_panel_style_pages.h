// The PANEL STYLE pages: the group menu (27) and the ten groups' option pages (28..37), edited on the unit's
// copy of the manager block.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

void efb_draw_panel_style(plat::gfx::Graphics g, int32_t unit);
