#include "displays/lower/lower_pages.h"

// The half keeps the unit's background until the lower pages draw.
void draw_hydraulic_page(plat::gfx::Graphics, int32_t, int32_t, int32_t) {}
void draw_n1_speed_ref_page(plat::gfx::Graphics, int32_t, int32_t, int32_t) {}
