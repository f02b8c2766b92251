#include "surveillance/map_pictures.h"
#include "base/load_values.h"
#include "surveillance/map_picture_records.h"


TerrainState g_terrain_state[2];
uint8_t g_terrain_resample[2];
uint8_t g_terrain_sampling[2];
TerrainCell g_terrain_grid[2][kTerrainGridSize][kTerrainGridSize];

// No terrain sampler runs, so there are no samples to hand over.
void terrain_commit_samples(int32_t) {}

void terrain_sampling_request(int32_t side) { g_terrain_state[side] = TerrainState::kRequested; }

void terrain_sampling_idle(int32_t side) { g_terrain_state[side] = TerrainState::kIdle; }
void terrain_classify_cells() {}

void terrain_resample_all(int32_t side) {
    g_terrain_resample[side] = 1;
    TerrainCellValues unset{};
    unset.position = LatLon{kUnsetCoord, kUnsetCoord};
    for (auto& row : g_terrain_grid[side])
        for (TerrainCell& cell : row) cell = TerrainCell{unset, unset};
}

LOAD_VALUES(g_terrain_grid, g_terrain_resample, g_terrain_sampling, g_terrain_state)
