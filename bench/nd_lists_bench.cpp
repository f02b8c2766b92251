// The ND's nearby lists on the world navigation database: a rebuild of all four lists, and an update that
// rebuilds nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "navdb/loaders.h"
#include "sim/module_context.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nd_nearby.h"

namespace {

namespace fs = std::filesystem;

bool load_world() {
    static int loaded = -1;
    if (loaded >= 0) return loaded == 1;
    loaded = 0;
    for (const char* up : {"/..", "/../.."}) {
        const std::string d = std::string(JEXA_SOURCE_DIR) + up + "/shared/data/world-navdata/Permanent";
        if (!fs::exists(d + "/wpNavFIX.txt")) continue;
        const std::string r = (fs::temp_directory_path() / "nd_lists_bench_root").string();
        fs::create_directories(r + "/navdata");
        std::error_code ec;
        fs::remove(r + "/navdata/Permanent", ec);
        fs::create_directory_symlink(d, r + "/navdata/Permanent");
        std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", r.c_str());
        clear_runway_table();
        loaded = load_wpnav_fixes(1) && load_wpnav_runways(1) && load_airports_list(1) && load_wpnav_navaids(1);
        break;
    }
    return loaded == 1;
}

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

}  // namespace
