// The airport search runs on the click: "K??" over the world database's runway table. Aim: under 3 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "efb/efb_entry.h"
#include "efb/efb_units.h"
#include "navdb/database_load.h"
#include "navdb/nav_tables.h"
#include "sim/module_context.h"

namespace {

namespace fs = std::filesystem;

// A data root whose navdata\Permanent is the shared world folder; "" when it is not on this machine.
std::string world_root() {
    for (const char* up : {"/..", "/../.."}) {
        const std::string d = std::string(JEXA_SOURCE_DIR) + up + "/shared/data/world-navdata/Permanent";
        if (!fs::exists(d + "/wpNavAPT.txt")) continue;
        const std::string r = (fs::temp_directory_path() / "efb_entry_bench_root").string();
        fs::create_directories(r + "/navdata");
        std::error_code ec;
        fs::remove(r + "/navdata/Permanent", ec);
        fs::create_directory_symlink(d, r + "/navdata/Permanent", ec);
        return r;
    }
    return "";
}

void BM_AirportSearchWorld(benchmark::State& state) {
    static const bool loaded = [] {
        const std::string root = world_root();
        if (root.empty()) return false;
        std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
        return load_navigation_tables(NavLoadThreads::kByMachine) && g_runway_count > 0;
    }();
    if (!loaded) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    for (auto _ : state) {
        efb_airport_search(&g_efb_units[0], state.range(0) != 0, "K??");
        benchmark::DoNotOptimize(g_efb_units[0].search_count);
    }
    state.counters["runways"] = g_runway_count;
    state.counters["results"] = g_efb_units[0].search_count;
}
BENCHMARK(BM_AirportSearchWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
