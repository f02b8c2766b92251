// The RTE page's ORIGIN entry on the world database (its 20,000 airports and 23,000 runway ends) with both
// airport supplement files read (target 1 ms on the simulator thread), and the DEP/ARR other-airport entry
// (target 0.5 ms; the procedure load it starts runs on its own thread, outside the time).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cdu/keys/pages/dep_arr_actions.h"
#include "cdu/keys/pages/rte_actions.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/route_mod.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "sim/module_context.h"
#include "support/navdb_test_util.h"

namespace {

namespace fs = std::filesystem;

// A data root with the world's airports and runways and a supplement file of KSEA in both folders; "" when
// the shared world database is not on this machine.
const std::string& world_root() {
    static std::string root;
    if (!root.empty() || world_dir().empty()) return root;
    std::string r = (fs::temp_directory_path() / "cdu_entries_bench_root").string();
    for (const char* folder : {"Permanent", "Supplemental"}) {
        fs::create_directories(r + "/navdata/" + folder + "/Supp");
        std::ofstream(r + "/navdata/" + folder + "/Supp/KSEA.supp", std::ios::binary)
            << "[Transition_Altitude]\r\nAltitude=18000\r\n[Transition_Level]\r\nAltitude=18000\r\n[Gate]\r\n"
               "A1=47.4431,-122.3013\r\n";
    }
    for (const char* f : {"wpNavAPT.txt", "airports.dat"}) {
        std::error_code ec;
        fs::remove(r + "/navdata/Permanent/" + f, ec);
        fs::create_symlink(world_dir() + "/Permanent/" + f, r + "/navdata/Permanent/" + f);
    }
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", r.c_str());
    clear_runway_table();
    if (!load_wpnav_runways(1) || !load_airports_list(1)) return root;
    root = r;
    return root;
}

void BM_OriginEntryWorld(benchmark::State& state) {
    if (world_root().empty()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    g_cdu_page_group[0] = kCduGroupRte;
    g_cdu_subpage[0][kCduGroupRte] = 0;
    g_rte_shows_rte1[0] = 1;
    for (auto _ : state) {
        std::snprintf(g_scratchpad[0], kScratchpadSize, "KSEA");
        rte_line_select(0, 0);
        if (g_scratchpad[0][0]) state.SkipWithError("ORIGIN refused");
    }
    route_clear(1);
    state.counters["runways"] = g_runway_count;
}
BENCHMARK(BM_OriginEntryWorld)->Unit(benchmark::kMicrosecond);

void BM_OtherAirportEntryWorld(benchmark::State& state) {
    if (world_root().empty()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    g_cdu_page_group[0] = kCduGroupDepArr;
    for (auto _ : state) {
        g_cdu_subpage[0][kCduGroupDepArr] = 0;
        std::snprintf(g_scratchpad[0], kScratchpadSize, "KPDX");
        dep_arr_line_select(0, 5);
        state.PauseTiming();
        if (g_scratchpad[0][0]) state.SkipWithError("the other airport refused");
        procedure_loaders_join();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OtherAirportEntryWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
