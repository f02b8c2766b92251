/*
 * Defines the storage for the units' surfaces and their state flags. Static storage starts at
 * zero, so each unit begins as kNone with no layers made.
 */
#include "displays/du_surface_state.h"
#include "base/load_values.h"

plat::gfx::Dc g_du_element_dc[kDisplayUnitCount];
int32_t g_du_width[kDisplayUnitCount];
int32_t g_du_height[kDisplayUnitCount];
std::atomic<DuSurfaceState> g_du_gdi_state[kDisplayUnitCount];
DuSurface g_du_mem_dc[kDisplayUnitCount];
DuSurface g_du_display_dc[kDisplayUnitCount];
std::atomic<uint8_t> g_du_work_stale[kDisplayUnitCount];

DuSurface g_du_terrain_scratch_dc[kPilotUnitCount];
DuSurface g_terrain_layer_dc[kPilotUnitCount][2];
// The drawing threads paint these pairs; the second index is the buffer, 0 or 1.
DuSurface g_terrain_picture_dc[kPilotUnitCount][2];
DuSurface g_du_wxr_scratch_dc[kPilotUnitCount];
DuSurface g_wxr_layer_dc[kPilotUnitCount][2];
DuSurface g_wxr_picture_dc[kPilotUnitCount][2];
std::atomic<uint8_t> g_du_terrain_layers_made[kPilotUnitCount];
std::atomic<uint8_t> g_du_wxr_layers_made[kPilotUnitCount];

// Every global defined above is named here, so a new one belongs in the list too.
LOAD_VALUES(g_du_display_dc, g_du_element_dc, g_du_gdi_state, g_du_height, g_du_mem_dc, g_du_terrain_layers_made,
            g_du_terrain_scratch_dc, g_du_width, g_du_work_stale, g_du_wxr_layers_made, g_du_wxr_scratch_dc, g_terrain_layer_dc,
            g_terrain_picture_dc, g_wxr_layer_dc, g_wxr_picture_dc)
