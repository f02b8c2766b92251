// REF NAV DATA over the world database (9,237 airports, 10,899 navaids, 105,447 fixes): a search from the
// page's keys, target at most 1 ms on the simulator's thread; DELETE ALL of 1,000 Supplemental fixes in that
// table, target at most 5 ms, with the fixes read after the Permanent ones (as the loader reads them) and
// spread through the table (every fix after the first one moves); and DELETE ALL of Supplemental airports,
// whose runways go with them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "cdu/keys/line_select.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/pages/nav_data_actions.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "navdb/nav_tables.h"
#include "support/navdb_test_util.h"
#include "systems/irs_model.h"

namespace {

constexpr int32_t kSuppFixes = 1000;

// The ident on its line: a fix found several times, a fix in no table (5 letters begin a waypoint), an
// airport and a navaid.
struct Search {
    const char* ident;
    int32_t key;
};
const Search kSearches[] = {{"ALDER", kLsk1L}, {"NONE9", kLsk1L}, {"KSEA", kLsk2L}, {"SEA", kLsk1R}};

void BM_RefNavDataSearch(benchmark::State& state) {
    if (!load_world_tables()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    const Search& s = kSearches[state.range(0)];
    g_position = {47.449, -122.309};
    for (auto _ : state) {
        g_nav_data_view[0] = {};
        g_pending_entry[0] = {};
        std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", s.ident);
        nav_data_line_select(0, s.key, false);
        g_cdu_message_counts[0][1] = 0;
        benchmark::DoNotOptimize(g_nav_data_view[0]);
    }
    state.SetLabel(s.ident);
}
BENCHMARK(BM_RefNavDataSearch)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

FixRecord supp_fix(int32_t n) {
    FixRecord f = {};
    f.source = kSourceSupplemental;
    std::snprintf(f.ident, sizeof f.ident, "S%04d", n);
    f.position = {47.0 + n * 1e-3, -122.0};
    return f;
}

// range(0): 0 the Supplemental fixes after the world's, 1 one every hundred or so through the table.
void BM_DeleteAllSupplementalFixes(benchmark::State& state) {
    if (!load_world_tables()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    const int32_t world = g_fix_count;
    std::vector<FixRecord> saved(g_fixes, g_fixes + world);
    const bool spread = state.range(0) == 1;
    const int32_t every = world / kSuppFixes;
    for (auto _ : state) {
        state.PauseTiming();
        int32_t n = 0, added = 0;
        for (int32_t i = 0; i < world; ++i) {
            if (spread && i % every == 0 && added < kSuppFixes) g_fixes[n++] = supp_fix(added++);
            g_fixes[n++] = saved[i];
        }
        while (added < kSuppFixes) g_fixes[n++] = supp_fix(added++);
        g_fix_count = n;
        g_supp_fix_count = kSuppFixes;
        g_cdu_message_counts[0][2] = 0;
        state.ResumeTiming();
        nav_data_delete_supplemental(0);
    }
    if (g_fix_count != world || g_supp_fix_count != 0) state.SkipWithError("the Supplemental fixes stayed");
    state.SetLabel(spread ? "spread" : "after the world's");
}
BENCHMARK(BM_DeleteAllSupplementalFixes)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// DELETE ALL of 100 Supplemental airports with two runways each, after the world's: their runways go, every
// other runway's airport is looked up among those that remain.
void BM_DeleteAllSupplementalAirports(benchmark::State& state) {
    if (!load_world_tables()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    constexpr int32_t kAirports = 100;
    const int32_t airports = g_airport_count, runways = g_runway_count;
    for (auto _ : state) {
        state.PauseTiming();
        g_airport_count = airports;
        g_runway_count = runways;
        for (int32_t i = 0; i < kAirports; ++i) {
            AirportRecord& a = g_airports[g_airport_count++];
            a = {};
            a.source = kSourceSupplemental;
            std::snprintf(a.ident, sizeof a.ident, "ZZ%02d", i);
            for (const char* designator : {"09", "27"}) {
                RunwayRecord& r = g_runways[g_runway_count++];
                r = {};
                // A runway keeps five characters of its airport's ident, more than an airport's four.
                std::snprintf(r.airport_ident, sizeof r.airport_ident, "%.*s",
                              static_cast<int>(sizeof r.airport_ident - 1), a.ident);
                std::snprintf(r.designator, sizeof r.designator, "%s", designator);
            }
        }
        g_supp_airport_count = kAirports;
        g_cdu_message_counts[0][2] = 0;
        state.ResumeTiming();
        nav_data_delete_supplemental(0);
    }
    if (g_airport_count != airports || g_runway_count != runways) state.SkipWithError("the tables were not restored");
    state.counters["runways"] = runways;
}
BENCHMARK(BM_DeleteAllSupplementalAirports)->Unit(benchmark::kMillisecond);

}  // namespace
