#include "hud/draw/hud_parts.h"

// Drawn from the guidance record once the test pages are built.
void draw_hgs_test_pages(plat::gfx::Graphics, int32_t, int32_t) {}
