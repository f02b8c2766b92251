// The ident search of a line-select action over the world database (9,237 airports, 10,899 navaids, 105,447
// fixes): target at most 1 ms a search on the simulator's thread, within 3 times the bare scan that compares
// the same idents and keeps nothing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "support/navdb_test_util.h"

namespace {

// Idents of each kind: an airport, a navaid, a fix found several times, and one in no table.
const char* kIdents[] = {"KSEA", "SEA", "ALDER", "NONE9"};

void BM_FindWaypointByIdent(benchmark::State& state) {
    if (!load_world_tables()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    const char* ident = kIdents[state.range(0)];
    const LatLon ksea{47.449, -122.309};
    for (auto _ : state) benchmark::DoNotOptimize(find_waypoint_by_ident(0, ident, ksea));
    state.SetLabel(ident);
}
BENCHMARK(BM_FindWaypointByIdent)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The floor: the three tables' idents compared and the matches counted.
void BM_BareIdentScan(benchmark::State& state) {
    if (!load_world_tables()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    const char* ident = kIdents[state.range(0)];
    for (auto _ : state) {
        int32_t n = 0;
        for (int32_t i = 0; i < g_airport_count; ++i) n += std::strcmp(g_airports[i].ident, ident) == 0;
        for (int32_t i = 0; i < g_navaid_count; ++i) n += std::strcmp(g_navaids[i].ident, ident) == 0;
        for (int32_t i = 0; i < g_fix_count; ++i) n += std::strcmp(g_fixes[i].ident, ident) == 0;
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel(ident);
}
BENCHMARK(BM_BareIdentScan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
