#include "displays/pfd/pfd.h"

// The half keeps the unit's background until the PFD and the flight information panel draw.
void draw_pfd(plat::gfx::Graphics, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void draw_flight_info_panel(plat::gfx::Graphics, int32_t, int32_t, int32_t) {}
