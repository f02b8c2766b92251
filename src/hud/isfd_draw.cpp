#include "hud/isfd_draw.h"

// The standby display keeps its background until its instrument draws.
void draw_isfd(plat::gfx::Graphics, int32_t) {}
