/*
 * Drawing the preferences leaves the screen untouched, whatever the unit.
 */
#include "efb/efb_page_homes.h"
#include "efb/efb_buttons.h"

void efb_draw_preferences(plat::gfx::Graphics, int32_t) {}
