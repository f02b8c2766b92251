// The FMC step with a 100-leg route in all four lists and nothing pending (target 50 us), a route
// modification and its EXEC (target 50 us), and the tidy of one list (target 10 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "fmc/core/fmc.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_tidy.h"
#include "sim/module_context.h"
#include "systems/electrical_step.h"

namespace {

constexpr int kLegs = 100;

void build_route(int32_t list) {
    leg_list_free(list);
    FlightPlanLeg* last = nullptr;
    for (int i = 0; i < kLegs; ++i) {
        auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
        leg_init(leg, true);
        std::snprintf(leg->name, sizeof leg->name, "W%03d", i);
        std::snprintf(leg->name1, sizeof leg->name1, "W%03d", i);
        leg_new_key(leg);
        leg->type = kLegAirway;
        leg->lat = 47.0 - i * 0.1;
        leg->lon = -122.0 + (i % 7) * 0.05;
        leg->flt_phase = i < 30 ? 1 : i < 70 ? 2 : 3;
        leg->waypoint_type = i < 10 ? kWptSid : i > 85 ? kWptStar : kWptEnRoute;
        if (i % 9 == 0) leg->alt_kind = 2, leg->alt2 = 5000 + i * 100;
        if (i % 13 == 0) leg->speed_constraint = 1, leg->speed_kt = 250, leg->speed_kind = 3;
        leg->prev = last;
        if (last)
            last->next = leg;
        else
            g_route_heads[list] = leg;
        last = leg;
    }
}

void free_all() {
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
}

void BM_UpdateFmc(benchmark::State& state) {
    electrical_power_defaults();
    g_frame_count = 100;
    g_active_route = 1;
    for (int32_t list = 0; list < kRouteLists; ++list) build_route(list);
    for (auto _ : state) {
        g_path_rebuild.store(0);
        update_fmc();
    }
    free_all();
    g_active_route = 0;
}
BENCHMARK(BM_UpdateFmc);

void BM_RouteModBeginAndExec(benchmark::State& state) {
    build_route(kRte1);
    for (auto _ : state) {
        route_mod_begin(0, 1);
        route_execute_mod(1, 1);
    }
    free_all();
}
BENCHMARK(BM_RouteModBeginAndExec);

void BM_RouteTidy(benchmark::State& state) {
    build_route(kRte1);
    for (auto _ : state) route_tidy(kRte1);
    free_all();
}
BENCHMARK(BM_RouteTidy);

}  // namespace
