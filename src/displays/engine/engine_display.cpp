#include "displays/engine/engine_display.h"

// The half keeps the unit's background until the engine display draws.
void draw_engine_display(plat::gfx::Graphics, int32_t, int32_t, int32_t, int32_t) {}
