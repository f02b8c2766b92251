// Cost of the RTE LEGS, RTE DATA and RTE HOLD pages on a 100-leg route with a hold every ten legs: one frame
// of CDU 1 (target at most 20 us a page, the HOLD AVAIL bisection included), and of the prediction wind along
// a leg (target at most 100 ns a call, no allocation: the counter shows the allocations per call).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "bench_route.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/prediction_wind.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/holds.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

std::atomic<long> g_allocations{0};

// 100 legs northward, every tenth a hold at the leg before it, cruise legs with winds and constraints.
void long_route() {
    leg_list_free(kRte1);
    FlightPlanLeg* last = nullptr;
    for (int32_t i = 0; i < 100; ++i) {
        FlightPlanLeg* leg = bench_append_leg(kRte1, last, i, 40.0 + 0.1 * i, -122.0);
        leg->type = i % 10 == 9 ? LegType::kHold : LegType::kFix;
        if (leg->type == LegType::kHold) {
            leg->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
            *leg->hold = HoldRecord{"NE", 45.0, 225.0, "R", 1.0, -1.0, 0.0, 600, 3600, -1};
        }
        leg->course = 10.0;
        leg->path_dist = 6.0;
        leg->flt_phase = i < 10 ? LegPhase::kClimb : i < 80 ? LegPhase::kCruise : LegPhase::kDescent;
        leg->alt_kind = i % 3 == 0 ? AltitudeConstraint::kWindow : AltitudeConstraint::kAt;
        leg->alt1 = 15000;
        leg->alt2 = 12000;
        leg->speed_kt = 250;
        leg->speed_constraint = 1;
        leg->pred_time = 60 * i;
        leg->weather[0] = {-1000, 270, 45, -1000, static_cast<uint8_t>(i % 7 == 0)};
    }
    g_active_route = 1;
    g_rte_shows_rte1[0] = 1;
}

void compose(int32_t group, int32_t subpage) {
    g_cdu_page_group[0] = group;
    g_cdu_subpage[0][group] = subpage;
    cdu_compose_screen(nullptr, 0);
}

}  // namespace

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// Arg: the sub-page (0 LEGS, 1 RTE DATA), on the route's last page.
static void BM_LegsPage(benchmark::State& state) {
    long_route();
    int32_t subpage = static_cast<int32_t>(state.range(0));
    g_legs_page[0] = 25;
    g_legs_data_page[0] = 20;
    for (auto _ : state) {
        compose(kCduGroupLegs, subpage);
        benchmark::DoNotOptimize(g_cdu_text[0][2][0]);
    }
    leg_list_free(kRte1);
}
BENCHMARK(BM_LegsPage)->Arg(0)->Arg(1);

// The tenth hold, with HOLD AVAIL.
static void BM_HoldPage(benchmark::State& state) {
    long_route();
    g_hold_page[0] = 10;
    g_hold_count[0] = 10;
    g_dest_marker.fuel = 6000.0;
    g_fuel_reserves = 2000.0;
    g_gross_weight_kg = 62000.0;
    token_record(kTokAltitude)->value.n = 15000.0;
    token_record(kTokOutsideAirTemp)->value.n = -15.0;
    token_record(kTokStaticPressure)->value.n = 572.0 * 16;
    for (auto _ : state) {
        compose(kCduGroupHold, 0);
        benchmark::DoNotOptimize(g_cdu_text[0][8][20]);
    }
    leg_list_free(kRte1);
}
BENCHMARK(BM_HoldPage);

// Arg: the phase (2 the leg's cruise wind, 3 between descent forecasts).
static void BM_PredictionWindAtLeg(benchmark::State& state) {
    long_route();
    g_des_forecasts[0] = {10000, 90, 40, 0, 0, 0};
    g_des_forecasts[1] = {20000, 180, 60, 0, 0, 0};
    g_des_forecasts[2] = {30000, 270, 80, 0, 0, 0};
    const FlightPlanLeg* leg = g_route_heads[kRte1]->next->next;
    int32_t phase = static_cast<int32_t>(state.range(0));
    double d = 0.0;
    long before = g_allocations.load();
    for (auto _ : state) {
        d = d > 120.0 ? 0.0 : d + 0.7;
        benchmark::DoNotOptimize(prediction_wind_at_leg(leg, d, 25000.0 - d * 100.0, 500.0, phase));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    leg_list_free(kRte1);
}
BENCHMARK(BM_PredictionWindAtLeg)->Arg(2)->Arg(3);
