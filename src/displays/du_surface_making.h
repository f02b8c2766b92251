// The display units' surfaces, made by the System gauge one unit per update.
#pragma once
#include <cstdint>

#include "displays/du_surface_state.h"

// One pass per pre-update while graphics runs: work and display surfaces for at most one unit, then the
// layers of every pilot unit that has its surfaces.
void du_create_surfaces_pass();
void du_surface_make(DuSurface* s, plat::gfx::Dc element, int32_t width, int32_t height);
