// Cost of the performance pages: one frame of CDU 1 showing N1 LIMIT (target under 20 us), and on the
// simulator thread a SEL/OAT entry (three takeoff N1 and one climb N1 table reading) and a TAKEOFF REF CG
// entry with its takeoff trim (each under 50 us).
#include <benchmark/benchmark.h>

#include <cstring>

#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/perf_entry.h"
#include "cdu/keys/pages/takeoff_ref_actions.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/n1_limits.h"
#include "sim/sim_mirror.h"
#include "systems/air_ground.h"
#include "systems/flight_controls.h"

namespace {

void preflight_values() {
    g_on_ground[0] = g_on_ground[1] = 1;
    token_record(kTokOutsideAirTemp)->value.n = 15.0;
    token_record(kTokAltitude)->value.n = 9000.0;
    g_takeoff_oat = 15.0;
    g_takeoff_oat_auto = 0;
    g_n1_limit[0] = g_n1_limit[1] = 96.4;
    g_gross_weight = 70000.0;
    TO_FLAP = 5;
    g_stab_trim_elec_ok = 1;
}

}  // namespace

static void BM_CduPageN1Limit(benchmark::State& state) {
    preflight_values();
    g_assumed_temp = 40.0;
    g_cdu_page_group[0] = kCduGroupN1Limit;
    g_cdu_subpage[0][kCduGroupN1Limit] = 0;
    for (auto _ : state) {
        cdu_compose_screen(nullptr, 0);
        benchmark::DoNotOptimize(g_cdu_text[0][2][0]);
    }
}
BENCHMARK(BM_CduPageN1Limit);

static void BM_SelOatEntry(benchmark::State& state) {
    preflight_values();
    for (auto _ : state) {
        g_assumed_temp = kNoTemperature;
        CLB_N1_Reduces_select_SEL = 0;
        std::strcpy(g_scratchpad[0], "41/15");
        sel_oat_entry(0, false);
        benchmark::DoNotOptimize(g_assumed_temp);
    }
}
BENCHMARK(BM_SelOatEntry);

static void BM_TakeoffCgEntry(benchmark::State& state) {
    preflight_values();
    for (auto _ : state) {
        std::strcpy(g_scratchpad[0], "25.5");
        takeoff_ref1_line_select(0, kLsk3L);
        benchmark::DoNotOptimize(g_takeoff_trim);
    }
}
BENCHMARK(BM_TakeoffCgEntry);
