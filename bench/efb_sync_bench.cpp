// The EFB's per-frame copy of the aircraft with both units off, so that the copy's own work dominates (target
// 2 us, the EFB's frame update included), and a frame whose destination changes on the world runway table, an
// airport far down the table against one near its start (target 0.5 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "efb/efb.h"
#include "efb/efb_units.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/nav_tables.h"
#include "world_navdata.h"

namespace {

// A route from KSEA runway 16L to the destination, its arrival runway chosen.
void route(const char* dest) {
    g_active_route = 1;
    std::snprintf(g_origin_idents[0], sizeof g_origin_idents[0], "KSEA");
    std::snprintf(g_dest_idents[0], sizeof g_dest_idents[0], "%s", dest);
    std::snprintf(g_dep_runway[0], sizeof g_dep_runway[0], "16L");
    g_dest_runway_data[0].kind = kRunwayByDestRunway;
    std::snprintf(g_dest_runway_data[0].runway.designator, sizeof g_dest_runway_data[0].runway.designator, "10R");
    g_efb_aircraft.variant = 7;   // no aircraft.cfg to read
    for (EfbUnit& u : g_efb_units) u.power_on = 0;
}

void BM_EfbSyncSteady(benchmark::State& state) {
    route("KPDX");
    efb_sync_with_aircraft();
    for (auto _ : state) efb_sync_with_aircraft();
    benchmark::DoNotOptimize(g_efb_aircraft.destination_position);
}
BENCHMARK(BM_EfbSyncSteady);

void BM_EfbSyncDestinationChanges(benchmark::State& state) {
    if (!load_world_navdata("efb_sync_bench_root") || g_runway_count < 2) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    char last[sizeof g_dest_idents[0]], first[sizeof g_dest_idents[0]];
    // The route holds idents of up to four characters: the table's first and last airports that fit.
    auto fits = [](int32_t i) { return std::strlen(g_runways[i].airport_ident) < sizeof g_dest_idents[0]; };
    int32_t hi = g_runway_count - 1, lo = 0;
    while (hi > 0 && !fits(hi)) --hi;
    while (lo < hi && !fits(lo)) ++lo;
    std::snprintf(last, sizeof last, "%.4s", g_runways[hi].airport_ident);
    std::snprintf(first, sizeof first, "%.4s", g_runways[lo].airport_ident);
    route(last);
    bool flip = false;
    for (auto _ : state) {
        std::snprintf(g_dest_idents[0], sizeof g_dest_idents[0], "%s", (flip = !flip) ? last : first);
        efb_sync_with_aircraft();
    }
    benchmark::DoNotOptimize(g_efb_aircraft.destination_position);
    state.counters["runways"] = g_runway_count;
}
BENCHMARK(BM_EfbSyncDestinationChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
