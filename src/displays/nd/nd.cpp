#include "displays/nd/nd.h"

// The half keeps the unit's background until the ND draws.
void draw_nd(plat::gfx::Graphics, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
