/*
 * Flips or sets the approach's glide slope flag, held twice: index 0 active, index 1 modified.
 */
#include "fmc/route/glide_slope_entries.h"

#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"

void route_glide_slope_toggle() {
    bool mod = g_active_route == 0 || route_mod_pending(g_active_route) != 0;
    uint8_t& gs = g_approach_gs[mod ? 1 : 0];
    gs = gs ? 0 : 1;
}

void route_glide_slope_on() { g_approach_gs[0] = 1; }
