// The ND's nearby lists on the world navigation database: a rebuild of all four lists, and an update that
// rebuilds nothing; and the GLS refinement's read of an airport map file of 32 runway sections.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <string>

#include "navdb/loaders.h"
#include "world_navdata.h"
#include "sim/module_context.h"
#include "state/options.h"
#include "systems/gls_receiver.h"
#include "systems/irs_model.h"
#include "systems/nd_nearby.h"

namespace {

namespace fs = std::filesystem;

bool load_world() { return load_world_navdata("nd_lists_bench_root"); }

// Seattle: a dense area of fixes and airports. The filter job has run (every airport marked), so the step
// starts none.
bool set_up(benchmark::State& state) {
    if (!load_world()) {
        state.SkipWithError("the shared world database is not on this machine");
        return false;
    }
    g_frame_count = 100;
    g_position = LatLon{47.45, -122.31};
    nd_airport_filter(0, 0);
    g_nd_filter_seen = g_options.ND_AirportFilter;
    g_nd_filter_distance_seen = g_options.ND_AirportFilterDistance;
    g_nd_anchor_far = g_nd_anchor_near = g_position;
    return true;
}

void BM_RebuildAllFourLists(benchmark::State& state) {
    if (!set_up(state)) return;
    for (auto _ : state) {
        g_nd_far_navaids.rebuild.store(1);
        g_nd_near_navaids.rebuild.store(1);
        g_nd_airports.rebuild.store(1);
        g_nd_fixes.rebuild.store(1);
        nd_nearby_step();
        benchmark::DoNotOptimize(g_nd_fixes.count);
    }
    state.counters["fixes"] = g_nd_fixes.count;
    state.counters["airports"] = g_nd_airports.count;
}
BENCHMARK(BM_RebuildAllFourLists)->Unit(benchmark::kMicrosecond);

void BM_UpdateWithoutRebuild(benchmark::State& state) {
    if (!set_up(state)) return;
    nd_nearby_step();
    for (auto _ : state) {
        nd_nearby_step();
        benchmark::DoNotOptimize(g_nd_heading[0]);
    }
}
BENCHMARK(BM_UpdateWithoutRebuild);

// The matching runway in the last of 32 sections, so every section is looked at.
void BM_GlsMapRead32Sections(benchmark::State& state) {
    const std::string root = (fs::temp_directory_path() / "gls_map_bench_root").string();
    fs::create_directories(root + "/navdata/MAP");
    {
        std::ofstream map(root + "/navdata/MAP/KTST.map", std::ios::binary);
        for (int k = 0; k < 32; ++k)
            map << "[Runway." << k << "]\r\nPrimaryID=" << (k == 31 ? "36" : "09") << "\r\nSecondaryID=27\r\n"
                << "Position=47.01,-122.0\r\nHeading=0\r\nLength=3000\r\nPrimaryOffset=0\r\nSecondaryOffset=0\r\n\r\n";
    }
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    GlsRecord r{};
    std::strcpy(r.airport_ident, "KTST");
    std::strcpy(r.designator, "36");
    r.threshold = LatLon{47.0, -122.0};
    r.glide_path = -3.0;
    g_gls_count = 1;
    for (auto _ : state) {
        g_gls_approaches[0] = r;
        gls_runway_map_read(0);
        benchmark::DoNotOptimize(g_gls_approaches[0].station_state);
    }
    if (g_gls_approaches[0].station_state != GlsStation::FromMap) state.SkipWithError("the runway was not found");
}
BENCHMARK(BM_GlsMapRead32Sections)->Unit(benchmark::kMicrosecond);

}  // namespace
