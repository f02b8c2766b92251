// Per display unit presentation state: the element a gauge shows the unit in, and the unit's work and
// display surfaces, made by the System gauge one unit per update and released by the render thread.
#pragma once
#include <atomic>
#include <cstdint>

#include "displays/display_unit.h"
#include "platform/gfx.h"

// A memory context with its bitmap and the object the bitmap replaced (kept for the release).
struct DuSurface {
    plat::gfx::Dc dc;
    plat::gfx::Object bitmap;
    plat::gfx::Object replaced;
};

constexpr int kPilotUnitCount = 4;   // units 0..3 have terrain and weather layers

extern plat::gfx::Dc g_du_element_dc[kDisplayUnitCount];
extern int32_t g_du_width[kDisplayUnitCount];
extern int32_t g_du_height[kDisplayUnitCount];
// Whether a unit's surfaces exist; on a release request the render thread deletes them and sets none.
enum class DuSurfaceState : uint8_t { kNone = 0, kReady = 1, kReleaseRequested = 2 };
extern std::atomic<DuSurfaceState> g_du_gdi_state[kDisplayUnitCount];
extern DuSurface g_du_mem_dc[kDisplayUnitCount];       // work surface, drawn by the render thread
extern DuSurface g_du_display_dc[kDisplayUnitCount];   // display surface, copied to the element
// Set by the render thread when its pass hands a unit over without drawing it: the shown surface then still
// holds the newest frame, and the hand-over leaves the two where they are.
extern std::atomic<uint8_t> g_du_work_stale[kDisplayUnitCount];

extern DuSurface g_du_terrain_scratch_dc[kPilotUnitCount];
extern DuSurface g_terrain_layer_dc[kPilotUnitCount][2];
extern DuSurface g_terrain_picture_dc[kPilotUnitCount][2];
extern DuSurface g_du_wxr_scratch_dc[kPilotUnitCount];
extern DuSurface g_wxr_layer_dc[kPilotUnitCount][2];
extern DuSurface g_wxr_picture_dc[kPilotUnitCount][2];
extern std::atomic<uint8_t> g_du_terrain_layers_made[kPilotUnitCount];
extern std::atomic<uint8_t> g_du_wxr_layers_made[kPilotUnitCount];
