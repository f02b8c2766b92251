// The terrain and weather-radar data behind the map pictures, per side (0 captain, 1 first officer), as the
// display sweeps drive it: the terrain sampler's state words and grid, and the radar picture planes.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// Per side: idle, sampling asked for, sampling, or samples ready (set by the sampler).
enum class TerrainState : int32_t { kIdle = 0, kRequested = 1, kSampling = 2, kSamplesReady = 3 };
extern TerrainState g_terrain_state[2];
extern uint8_t g_terrain_resample[2];   // new samples needed; cleared when sampling starts
extern uint8_t g_terrain_sampling[2];   // the sampler thread runs

constexpr int kTerrainGridSize = 50;

struct TerrainCellValues {
    uint8_t flag;
    LatLon position;   // -200, -200 when unset
    double height;
    int32_t level;
    uint8_t marks[3];
};

// Each cell holds the newly sampled values and the displayed ones.
struct TerrainCell {
    TerrainCellValues sampled;
    TerrainCellValues shown;
};

extern TerrainCell g_terrain_grid[2][kTerrainGridSize][kTerrainGridSize];

constexpr int kWxrPlaneSize = 1024;

struct WxrPlanes {
    uint8_t received[2][kWxrPlaneSize][kWxrPlaneSize];
    uint8_t shown[2][kWxrPlaneSize][kWxrPlaneSize];
    int32_t received_rows;   // rows in use of the received planes (columns: twice as many)
    int32_t shown_rows;
};

extern WxrPlanes g_wxr_planes[2];
extern uint8_t g_wxr_source_active;   // the outside weather program supplies a radar picture
// The radar self test's stages, one after the other; the displays show WXR in the fifth.
enum class WxrTestState : int32_t {
    kNone = 0,
    kStage1 = 1,
    kStage2 = 2,
    kStage3 = 3,
    kStage4 = 4,
    kWxrShown = 5,
    kEnding = 6,
};
extern WxrTestState g_wxr_test_state;
extern uint8_t g_wxr_on[2];           // radar data valid for the side
