#include "surveillance/map_pictures.h"
#include "base/load_values.h"
#include "surveillance/map_picture_records.h"

TerrainState g_terrain_state[2];
uint8_t g_terrain_resample[2];
uint8_t g_terrain_sampling[2];
TerrainCell g_terrain_grid[2][kTerrainGridSize][kTerrainGridSize];
WxrPlanes g_wxr_planes[2];
uint8_t g_wxr_source_active;
int32_t g_wxr_test_state;
uint8_t g_wxr_on[2];

// No terrain sampler or radar picture source runs, so there are no samples or pictures to hand over.
void terrain_commit_samples(int32_t) {}

void terrain_sampling_request(int32_t side) { g_terrain_state[side] = TerrainState::kRequested; }

void terrain_sampling_idle(int32_t side) { g_terrain_state[side] = TerrainState::kIdle; }
void terrain_classify_cells() {}
void wxr_copy_side(int32_t) {}

LOAD_VALUES(g_terrain_grid, g_terrain_resample, g_terrain_sampling, g_terrain_state, g_wxr_on, g_wxr_planes,
            g_wxr_source_active, g_wxr_test_state)
