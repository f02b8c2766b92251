#include "hud/draw/hud_parts.h"

// Drawn from the guidance record once this part of the symbology is built.
void draw_hud_altitude(plat::gfx::Graphics) {}
