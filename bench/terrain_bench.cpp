// Terrain on the generated Pacific Northwest tile: one elevation lookup with the tile in the file cache (aim
// 2 us); the ND grid of 2,500 lookups and its classification (aim 10 ms); the look-ahead grid of 1,089 (aim
// 5 ms); the classification of both sides' grids, every cell in view or with a position test per cell (aim 0.3 ms);
// the GPWS step low toward Rainier with both look-ahead grids and 200 near obstacles scanned (aim 0.2 ms).
#include <benchmark/benchmark.h>

#include "autoflight/autoflight.h"
#include "controls/warning_panel_records.h"
#include "navdb/nav_tables.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/egpws_records.h"
#include "surveillance/gpws_records.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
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

// 8 NM west of the summit at 8,000 ft, 250 kt eastbound: the grids' cells ahead rise above the floor.
void BM_GpwsUpdateWithGrids(benchmark::State& state) {
    if (!open_demo_tile()) state.SkipWithError("no generated tile: build jexa_data");
    const LatLon at = gc_destination(&kRainier, 270.0, 8.0);
    g_sim_rate = 1.0;
    for (uint8_t side = 0; side < 2; ++side) {
        g_lookahead_centre[side] = at;
        g_lookahead_requests[side] = TerrainSampleRequest{static_cast<uint8_t>(side * 2), side, 1, 0.0, nullptr};
        g_terrain_sampler_running[side][1] = 1;
        terrain_sampler_thread(&g_lookahead_requests[side]);
    }
    g_circuit_breakers[527] = 1;
    g_bus_powered[0] = 1;
    g_radio_altimeter_valid[0] = g_radio_altimeter_valid[1] = 1;
    g_radio_altitude[0] = g_radio_altitude_prev[0] = 2000.0;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_nav[0] = 1;
    g_fcc_available[0] = 1;
    g_adiru[0].air_data_valid = g_adiru[0].ias_valid = g_adiru[0].altitude_valid = 1;
    g_adiru[0].altitude = 8000.0;
    g_adiru[0].ias = 250.0;
    g_position = at;
    g_irs_track = 90.0;
    token_record(kTokGroundSpeed)->value.n = 250.0;
    g_on_ground[0] = 0;
    g_air_frames[0] = 5000;
    g_flap_electronics_powered = 1;
    g_options.GPWS_Sensitivity = 140;
    g_gpws_startup_delay = 0;
    g_gpws_inhibit[kInhibitTerr].lever = 2;
    // 200 near obstacles within 8 NM among 20,000 the scan skips.
    g_obstacle_count = 20000;
    for (int32_t i = 0; i < g_obstacle_count; ++i) {
        ObstacleRecord& o = g_obstacles[i];
        const bool near = i % 100 == 0;
        o.position = gc_destination(&at, 1.8 * i, near ? 0.5 + (i % 700) / 100.0 : 40.0);
        o.ground_elevation = near ? 5000.0 : -1000.0;
        o.height1_ft = 1000;
        o.height2_ft = 500;
        o.near = near;
    }
    for (auto _ : state) {
        gpws_update();
        g_obstacle_scan_active = 0;   // the scanner's share stays that of an update between scans
        benchmark::DoNotOptimize(g_lookahead_terrain_level);
    }
    state.SetLabel("aim 0.2 ms");
    if (g_lookahead_terrain_level == 0) state.SkipWithError("no terrain alert: the scan did not run");
    dem_close_tiles();
}
BENCHMARK(BM_GpwsUpdateWithGrids)->Unit(benchmark::kMicrosecond);

}  // namespace
