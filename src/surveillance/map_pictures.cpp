#include "surveillance/map_pictures.h"
#include "base/load_values.h"
#include "surveillance/map_picture_records.h"

#include <algorithm>
#include <cstring>

TerrainState g_terrain_state[2];
uint8_t g_terrain_resample[2];
uint8_t g_terrain_sampling[2];
TerrainCell g_terrain_grid[2][kTerrainGridSize][kTerrainGridSize];
WxrPlanes g_wxr_planes[2];
uint8_t g_wxr_source_active;
WxrTestState g_wxr_test_state;
uint8_t g_wxr_on[2];

// No terrain sampler or radar picture source runs, so there are no samples or pictures to hand over.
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

namespace {

void clear_wxr_rows(uint8_t (*planes)[kWxrPlaneSize][kWxrPlaneSize], int32_t rows) {
    rows = std::clamp(rows, 0, kWxrPlaneSize);
    size_t columns = static_cast<size_t>(std::min(2 * rows, kWxrPlaneSize));
    for (int p = 0; p < 2; ++p)
        for (int32_t r = 0; r < rows; ++r) std::memset(planes[p][r], 0, columns);
}

}  // namespace

void wxr_clear_side(int32_t side) {
    WxrPlanes& planes = g_wxr_planes[side];
    clear_wxr_rows(planes.received, planes.received_rows);
    clear_wxr_rows(planes.shown, planes.shown_rows);
}
void wxr_copy_side(int32_t) {}

LOAD_VALUES(g_terrain_grid, g_terrain_resample, g_terrain_sampling, g_terrain_state, g_wxr_on, g_wxr_planes,
            g_wxr_source_active, g_wxr_test_state)
