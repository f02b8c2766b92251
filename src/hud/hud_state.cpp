#include "hud/hud_state.h"
#include "base/load_values.h"

double g_hud_brightness = 0.0;

// The symbology comes with the guidance computer's drawing; until then the combiner stays clear.
void draw_hud(plat::gfx::Graphics, int32_t, int32_t, int32_t) {}

LOAD_VALUES(g_hud_brightness)
