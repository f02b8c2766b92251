// Terrain on the generated Pacific Northwest tile: one elevation lookup with the tile in the file cache (aim
// 2 us); the ND grid of 2,500 lookups and its classification (aim 10 ms); the look-ahead grid of 1,089 (aim
// 5 ms); the classification of both sides' grids, every cell in view or with a position test per cell (aim 0.3 ms).
#include <benchmark/benchmark.h>

#include "sim/sim_mirror.h"
#include "support/navdb_test_util.h"
#include "surveillance/map_pictures.h"
#include "surveillance/surveillance.h"
#include "surveillance/terrain/dem_tiles.h"

namespace {

constexpr LatLon kRainier{46.8529, -121.7604};

bool open_demo_tile() {
    set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
    dem_open_tiles();
    return g_dem_handles[1][0] != kDemNoHandle;
}

void BM_DemElevationWarm(benchmark::State& state) {
    if (!open_demo_tile()) state.SkipWithError("no generated tile: build jexa_data");
    double lat = kRainier.lat, sum = 0;
    for (auto _ : state) {
        lat += 0.0007;
        if (lat > 47.2) lat = 46.5;
        sum += dem_elevation_at(0, 0, LatLon{lat, kRainier.lon});
    }
    benchmark::DoNotOptimize(sum);
    state.SetLabel("aim 2 us");
    dem_close_tiles();
}
BENCHMARK(BM_DemElevationWarm);

void sample(uint8_t kind, benchmark::State& state, const char* aim) {
    if (!open_demo_tile()) state.SkipWithError("no generated tile: build jexa_data");
    g_sim_rate = 1.0;
    g_terrain_grid_centre[0] = g_lookahead_centre[0] = kRainier;
    TerrainSampleRequest& r = kind == 0 ? g_terrain_grid_requests[0] : g_lookahead_requests[0];
    r = TerrainSampleRequest{0, 0, kind, 50.0, nullptr};   // the 20 NM range's grid
    for (auto _ : state) {
        g_terrain_sampler_running[0][kind] = 1;
        terrain_sampler_thread(&r);   // on this thread: the sampling itself, without the thread's start
    }
    state.SetLabel(aim);
    dem_close_tiles();
}

void BM_NdGrid(benchmark::State& state) { sample(0, state, "aim 10 ms"); }
BENCHMARK(BM_NdGrid)->Unit(benchmark::kMillisecond);
void BM_LookaheadGrid(benchmark::State& state) { sample(1, state, "aim 5 ms"); }
BENCHMARK(BM_LookaheadGrid)->Unit(benchmark::kMillisecond);

// Within the ND's range of the grid's centre: the cost of a position test per cell, as the map's is.
bool near_centre(int32_t side, LatLon p) { return gc_distance_nm(&g_terrain_grid_centre[side], &p) < 20.0; }
bool in_view(int32_t, LatLon) { return true; }

void BM_ClassifyCells(benchmark::State& state) {
    if (!open_demo_tile()) state.SkipWithError("no generated tile: build jexa_data");
    g_indicated_altitude[0].value = g_indicated_altitude[1].value = 6000.0;
    for (uint8_t side = 0; side < 2; ++side) {
        g_terrain_grid_centre[side] = kRainier;
        g_terrain_grid_requests[side] = TerrainSampleRequest{static_cast<uint8_t>(side * 2), side, 0, 50.0, nullptr};
        g_terrain_sampler_running[side][0] = 1;
        terrain_sampler_thread(&g_terrain_grid_requests[side]);
    }
    terrain_set_map_view(TerrainMapView{state.range(0) ? near_centre : in_view, nullptr});
    for (auto _ : state) terrain_classify_cells();
    terrain_set_map_view(TerrainMapView{nullptr, nullptr});
    state.SetLabel("aim 0.3 ms");
    dem_close_tiles();
}
// 0: the levels alone, every cell in view; 1: with a great-circle test per cell.
BENCHMARK(BM_ClassifyCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
