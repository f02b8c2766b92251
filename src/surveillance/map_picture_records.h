// The terrain and weather-radar data behind the map pictures, per side (0 captain, 1 first officer), as the
// display sweeps drive it: the terrain sampler's state words and grid.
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
