/*
 * Creates the bitmaps that the display units draw into, once a gauge has supplied an element and a
 * size. du_create_surfaces_pass walks the units and sets a state or flag only after the matching
 * surfaces are made, so a reader that sees the flag finds them complete.
 */
#include "displays/du_surface_making.h"

#include "platform/win.h"

void du_surface_make(DuSurface* s, plat::gfx::Dc element, int32_t width, int32_t height) {
    // The bitmap is made compatible with the element, because a fresh memory context still holds a
    // monochrome one. Old handles in s are overwritten, so s must be empty or already released.
    s->dc = plat::gfx::create_compatible_dc(element);
    s->bitmap = plat::gfx::create_compatible_bitmap(element, width, height);
    s->replaced = plat::gfx::select_object(s->dc, s->bitmap);
}

namespace {

bool unit_can_receive(int u) {
    return g_du_element_dc[u] && g_du_width[u] != 0 && g_du_height[u] != 0 &&
           g_display_units[u].rebuild_hold < 0;
}

void make_layers(int u, DuSurface* scratch, DuSurface (*display)[2], DuSurface (*producer)[2], bool yield) {
    du_surface_make(scratch, g_du_element_dc[u], g_du_width[u], g_du_height[u]);
    for (int b = 0; b < 2; ++b) {
        du_surface_make(&display[u][b], g_du_element_dc[u], g_du_width[u], g_du_height[u]);
        if (yield) plat::sleep_ms(0);
        du_surface_make(&producer[u][b], g_du_element_dc[u], g_du_width[u], g_du_height[u]);
    }
}

}  // namespace

void du_create_surfaces_pass() {
    bool served = false;
    for (int u = 0; u < kDisplayUnitCount; ++u) {
        // A unit with a pending release is not kNone, so it is not made again until its old
        // surfaces are gone.
        if (!served && g_du_gdi_state[u] == DuSurfaceState::kNone && unit_can_receive(u)) {
            du_surface_make(&g_du_mem_dc[u], g_du_element_dc[u], g_du_width[u], g_du_height[u]);
            du_surface_make(&g_du_display_dc[u], g_du_element_dc[u], g_du_width[u], g_du_height[u]);
            g_du_gdi_state[u] = DuSurfaceState::kReady;
            served = true;
        }
        // A unit served just above is already kReady here and gets its layers in the same pass.
        if (u >= kPilotUnitCount || g_du_gdi_state[u] != DuSurfaceState::kReady || !unit_can_receive(u)) continue;
        if (!g_du_terrain_layers_made[u]) {
            make_layers(u, &g_du_terrain_scratch_dc[u], g_terrain_layer_dc, g_terrain_picture_dc, false);
            g_du_terrain_layers_made[u] = 1;
        }
        if (!g_du_wxr_layers_made[u]) {
            make_layers(u, &g_du_wxr_scratch_dc[u], g_wxr_layer_dc, g_wxr_picture_dc, u >= 2);
            g_du_wxr_layers_made[u] = 1;
        }
    }
}
