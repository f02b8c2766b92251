#include "displays/du_mouse.h"

// The lower pages and their items come with the display units' mouse handling.
void du_mouse_event(const plat::PixelPoint*, int32_t, int32_t) {}
