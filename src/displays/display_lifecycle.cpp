/*
 * Passes changes from the frame and the gauges into the display units' shared records: run flag,
 * element, size and surface state. Finished frames are shown by trading surface handles, while
 * rebuilds and releases are requested through state values and flags.
 */
#include "displays/display_lifecycle.h"

#include <utility>

#include "displays/display_unit.h"
#include "displays/dot_textures.h"
#include "displays/du_housekeeping.h"
#include "displays/du_surface_state.h"
#include "displays/render_thread.h"

void render_thread_run_set(uint8_t run) { g_render_thread_run = run; }

void du_element_attach(int unit, plat::gfx::Dc element_dc) { g_du_element_dc[unit] = element_dc; }

void du_element_resize(int unit, int32_t width, int32_t height) {
    g_du_width[unit] = width;
    g_du_height[unit] = height;
    du_mark_gdi_rebuild(&g_display_units[unit]);
}

DuShownSurfaces du_shown_surfaces(int unit) { return {g_du_display_dc[unit].dc, g_du_mem_dc[unit].dc}; }

void du_show_work_surface(int unit) {
    // The exchange reads and clears the stale mark in one step, so a stale work surface is skipped
    // once and the old frame stays shown.
    if (g_du_work_stale[unit].exchange(0)) return;
    std::swap(g_du_display_dc[unit], g_du_mem_dc[unit]);
}

void du_units_disconnect() {
    for (int u = 0; u < kDisplayUnitCount; ++u) {
        // A unit in another state keeps it; release is requested only from kReady.
        if (g_du_gdi_state[u] == DuSurfaceState::kReady) g_du_gdi_state[u] = DuSurfaceState::kReleaseRequested;
        if (u < kPilotUnitCount) {
            g_display_units[u].rebuild_hold = 5;
            g_display_units[u].terrain_release_request = 1;
            g_display_units[u].wxr_release = 1;
        }
    }
}

void du_sweep_update_all() {
    for (DisplayUnit& unit : g_display_units) du_sweep_update(&unit);
}

void dot_textures_forget_all() {
    for (auto& pair : g_dot_textures)
        for (DotTexture& t : pair) dot_texture_forget(&t);
}
