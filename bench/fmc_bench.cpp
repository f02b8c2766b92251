// The FMC step with a 100-leg route in all four lists and nothing pending (target 50 us; with its fuel,
// thrust-limit and performance steps at most 100 us), a route modification and its EXEC (target 50 us), the
// tidy of one list (target 10 us), the render thread's path work around the path builder on a 100-leg active
// route with an offset (target 200 us), the FIX INFO crossings of 6 records of 3 entries on 100 legs of 3
// segments (target 300 us) and one turn radius (target 200 ns). On the demo route: the start of a prediction
// cycle (target 0.5 ms), one call of the forward prediction (0.1 ms) and the FMC step while a cycle runs
// (0.2 ms); a descent path of 2,000 steps (2.5 ms, the cost per step reported).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "fmc/core/fix_info.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/core/trajectory.h"
#include "fmc/core/trajectory_run.h"
#include "support/demo_route.h"
#include "fmc/core/path_work.h"
#include "perf/turn_performance.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_tidy.h"
#include "support/path_layout.h"
#include "systems/irs_model.h"
#include "sim/module_context.h"
#include "systems/electrical_step.h"

namespace {

constexpr int kLegs = 100;

// Replaces whatever the list held with a doubly linked chain of kLegs legs. The list owns them
// until leg_list_free, so calling this again for the same list leaks nothing.
void build_route(int32_t list) {
    leg_list_free(list);
    FlightPlanLeg* last = nullptr;
    for (int i = 0; i < kLegs; ++i) {
        auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
        leg_init(leg, true);
        std::snprintf(leg->name, sizeof leg->name, "W%03d", i);
        std::snprintf(leg->name1, sizeof leg->name1, "W%03d", i);
        leg_new_key(leg);
        leg->type = LegType::kAirway;
        // A tenth of a degree is about 6 NM, so the route runs south from 47.0 to 37.1. The
        // longitude steps east by 0.05 and falls back every seventh leg, which gives the route
        // turns instead of one straight line.
        leg->lat = 47.0 - i * 0.1;
        leg->lon = -122.0 + (i % 7) * 0.05;
        // Legs 0 to 29 climb, 30 to 69 cruise and 70 to 99 descend. The waypoint types split
        // elsewhere: 0 to 9 are SID, 86 to 99 STAR.
        leg->flt_phase = i < 30 ? LegPhase::kClimb : i < 70 ? LegPhase::kCruise : LegPhase::kDescent;
        leg->waypoint_type = i < 10 ? WaypointType::kSid : i > 85 ? WaypointType::kStar : WaypointType::kEnRoute;
        // The comma joins both assignments under the condition. Leg 9, for example, gets 5000 +
        // 900 = 5900. The speed limit below falls on every thirteenth leg, so only leg 0 carries
        // both constraints.
        if (i % 9 == 0) leg->alt_kind = AltitudeConstraint::kAtOrAbove, leg->alt2 = 5000 + i * 100;
        if (i % 13 == 0) leg->speed_constraint = 1, leg->speed_kt = 250, leg->speed_kind = SpeedConstraint::kAtOrBelow;
        leg->prev = last;
        if (last)
            last->next = leg;
        else
            g_route_heads[list] = leg;
        last = leg;
    }
}

// Walks all the lists, not just those a benchmark built, because the calls under test may have
// filled others.
void free_all() {
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
}

void BM_UpdateFmc(benchmark::State& state) {
    electrical_power_defaults();
    g_frame_count = 100;
    g_active_route = 1;
    for (int32_t list = 0; list < kRouteLists; ++list) build_route(list);
    for (auto _ : state) {
        // Withdraws any path rebuild request left by the previous step, so that each iteration
        // measures a step with none pending.
        g_path_rebuild.store(0);
        update_fmc();
    }
    free_all();
    g_active_route = 0;
}
BENCHMARK(BM_UpdateFmc);

void BM_RouteModBeginAndExec(benchmark::State& state) {
    build_route(kRte1);
    // The two calls form one unit of work: each iteration begins its modification on the route
    // that the previous EXEC left.
    for (auto _ : state) {
        route_mod_begin(0, 1);
        route_execute_mod(1, 1);
    }
    free_all();
}
BENCHMARK(BM_RouteModBeginAndExec);

void BM_RouteTidy(benchmark::State& state) {
    build_route(kRte1);
    // Only the first pass sees the list as built; the later ones run on a list already tidied.
    for (auto _ : state) route_tidy(kRte1);
    free_all();
}
BENCHMARK(BM_RouteTidy);

void BM_PathWorkAroundTheBuilder(benchmark::State& state) {
    g_frame_count = 100;
    g_active_route = 1;
    g_position = {47.1, -122.0};
    g_irs_heading = g_irs_track = 180.0;
    g_from_refresh_request = g_from_ppos_request = 1;
    build_route(kRte1);
    g_from_legs[kRte1] = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(g_from_legs[kRte1], true);
    // A nonzero offset gives offset_waypoints_build something to build. It is global state, so it
    // is set back to zero after the loop.
    g_route_offset[0] = 2.0;
    for (auto _ : state) {
        active_from_leg_refresh();
        conditional_leg_endpoints();
        for (int32_t list = 0; list < kRouteLists; ++list) offset_waypoints_build(list);
    }
    g_route_offset[0] = 0.0;
    g_from_refresh_request = g_from_ppos_request = 0;
    free_all();
    g_active_route = 0;
}
BENCHMARK(BM_PathWorkAroundTheBuilder);

void BM_FixInfoUpdate(benchmark::State& state) {
    g_active_route = 1;
    g_position = {47.1, -122.0};
    build_route(kRte1);
    for (FlightPlanLeg* leg = g_route_heads[kRte1]; leg; leg = leg->next) {
        // The first leg has no predecessor, so its path starts at the aircraft's position.
        LatLon from = leg->prev ? LatLon{leg->prev->lat, leg->prev->lon} : g_position;
        LatLon to{leg->lat, leg->lon};
        // Points at one and two thirds of the great circle cut the leg into three equal segments:
        // on a 6 NM leg they lie 2 and 4 NM from its start.
        LatLon a = gc_destination(&from, gc_initial_course(&from, &to), gc_distance_nm(&from, &to) / 3);
        LatLon b = gc_destination(&from, gc_initial_course(&from, &to), gc_distance_nm(&from, &to) * 2 / 3);
        lay_segments(leg, {from, a, b, to});
    }
    // Runs once every leg has its segments, since the lengths belong to the laid path.
    from_leg_path_lengths();
    for (int r = 0; r < kFixInfoRecords; ++r) {
        FixInfoRecord& rec = g_fix_info[r];
        fix_info_record_reset(&rec);
        std::snprintf(rec.ident, sizeof rec.ident, "FX%d", r);
        // The fixes step south by half a degree from 46.0, which keeps them beside the route's
        // span of latitudes.
        rec.position = {46.0 - r * 0.5, -121.5};
        for (int e = 0; e < kFixInfoEntries; ++e) {
            // Entries 0 and 1 are radials 90 and 180, and entry 2 is a distance of 20 + r, so each
            // record exercises both kinds of crossing.
            if (e == 2) rec.entries[e].distance = 20.0 + r, rec.entries[e].distance_entered = 1;
            else rec.entries[e].radial = 90.0 + e * 90.0, rec.entries[e].radial_entered = 1;
        }
    }
    for (auto _ : state) fix_info_update();
    free_all();
    g_active_route = 0;
}
BENCHMARK(BM_FixInfoUpdate);

void BM_TurnRadius(benchmark::State& state) {
    double change = 0.0;
    for (auto _ : state) {
        // Varies the turn so that the call does not repeat one input: 7, 14 and so on up to 175,
        // then from 5 in steps of 7 up to 173, over and over.
        change = change > 170.0 ? 5.0 : change + 7.0;
        benchmark::DoNotOptimize(turn_radius(0, change, 18000.0, 320.0));
    }
}
BENCHMARK(BM_TurnRadius);

void BM_PredictionsRun(benchmark::State& state) {
    // After SkipWithError the timed loop makes no iterations, so control passes straight to the
    // clean-up.
    if (!demo_route_build()) state.SkipWithError("no demo data");
    for (auto _ : state) {
        // Raised before each call so that every iteration starts a cycle afresh.
        g_pred_rebuild = 1;
        benchmark::DoNotOptimize(predictions_run());
    }
    demo_route_clear();
}
BENCHMARK(BM_PredictionsRun)->Unit(benchmark::kMicrosecond);

void BM_PredictionsMarkersCall(benchmark::State& state) {
    if (!demo_route_build()) state.SkipWithError("no demo data");
    for (auto _ : state) {
        // When a cycle has ended, the next is started with the clock stopped, so only
        // predictions_markers is timed. If predictions_run returns false the flag stays 0, and the
        // next iteration tries again.
        if (!g_pred_in_progress) {
            state.PauseTiming();
            g_pred_rebuild = 1;
            g_pred_in_progress = predictions_run() ? 1 : 0;
            state.ResumeTiming();
        }
        predictions_markers();
    }
    demo_route_clear();
}
BENCHMARK(BM_PredictionsMarkersCall)->Unit(benchmark::kMicrosecond);

void BM_UpdateFmcDuringACycle(benchmark::State& state) {
    if (!demo_route_build()) state.SkipWithError("no demo data");
    electrical_power_defaults();
    g_frame_count = 100;
    for (auto _ : state) {
        // Here the new cycle is started through a request and a whole untimed update_fmc, so the
        // timed call below meets a cycle already under way.
        if (!g_pred_in_progress) {
            state.PauseTiming();
            g_pred_request = 1;   // the step that starts the cycle is predictions_run's
            g_path_rebuild.store(0);
            update_fmc();
            state.ResumeTiming();
        }
        // Cleared again because the untimed step may have raised it, and a path rebuild would add
        // to the measured time.
        g_path_rebuild.store(0);
        update_fmc();
    }
    demo_route_clear();
}
BENCHMARK(BM_UpdateFmcDuringACycle)->Unit(benchmark::kMicrosecond);

// A route held at 5,000 ft for 1,500 NM by an at-or-below constraint near the aircraft: the run ends at the cap.
void BM_DescentPath2000Steps(benchmark::State& state) {
    g_position = {47.0, -122.0};
    g_cruise_alt = 35000;
    g_zfw = 50000.0;
    std::snprintf(g_dest_idents[0], sizeof g_dest_idents[0], "KDST");
    FlightPlanLeg* last = nullptr;
    // Distances from the start, laid due south at one minute of latitude per NM: 1500 NM puts the
    // last leg at 22.0 degrees north.
    for (double nm : {5.0, 1450.0, 1500.0}) {
        char name[8];
        std::snprintf(name, sizeof name, "P%d", static_cast<int>(nm));
        FlightPlanLeg* leg = route_leg_new(name, 47.0 - nm / 60.0, -122.0, LegType::kFix);
        leg->waypoint_type = WaypointType::kStar;
        leg->prev = last;
        if (last) last->next = leg;
        else g_route_heads[0] = leg;
        last = leg;
    }
    g_route_heads[0]->alt_kind = AltitudeConstraint::kAtOrBelow;
    g_route_heads[0]->alt1 = 5000;
    last->type = LegType::kRunway;
    last->map = 1;
    // The path has to be laid before its lengths are taken, and both must be done before the
    // integration uses the legs.
    lay_straight_path(0);
    from_leg_path_lengths();
    int32_t points = 0;
    for (auto _ : state) {
        g_pred_rebuild = 1;
        double result = 0.0;
        benchmark::DoNotOptimize(trajectory_integrate(0, g_route_heads[0], 60000.0, 35000.0, 35000.0, 3, &result));
        points = g_trajectory_count;
    }
    // The points bound the steps, so there is one step fewer: 2,001 points make 2,000 steps.
    state.counters["steps"] = points - 1;
    // Total steps over elapsed time, inverted, give seconds per step: 10 runs of 2,000 steps in 25
    // ms come to 1.25 us each.
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * (points - 1),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The route, position, weights and counts are globals shared with the other benchmarks in this
    // process, so they are put back to their unset values.
    free_all();
    g_position = kUnsetPosition;
    g_cruise_alt = 0;
    g_zfw = -1.0;
    g_dest_idents[0][0] = 0;
    g_pred_rebuild = 0;
    g_trajectory_count = g_vertical_path_count = 0;
}
BENCHMARK(BM_DescentPath2000Steps)->Unit(benchmark::kMillisecond);

}  // namespace
