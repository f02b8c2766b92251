// Cost of one lateral path rebuild after an FMC step: the nominal and offset sets of RTE 1 (40 legs: SID,
// airways, STAR and approach), its MOD copy and a 20-leg RTE 2; the same with every kind of leg in RTE 1
// (direct, course, DME arc, radius-to-fix and manual legs and two holds); and the cost per leg of each kind.
// The target is under 1 ms for the rebuild; the route runway lookup, once per update, under 5 us.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fmc/core/fmc_values.h"
#include "fmc/core/path_work.h"
#include "fmc/path/lateral_path.h"
#include "fmc/path/runway_lookup.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace {

FlightPlanLeg* append(int32_t list, int i, double lat, double lon, LegClass kind) {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(leg, true);
    std::snprintf(leg->name, sizeof leg->name, "W%03d", i);
    std::snprintf(leg->name1, sizeof leg->name1, "W%03d", i);
    leg->type = LegType::kFix;
    leg->lat = lat;
    leg->lon = lon;
    leg->leg_type = kind;
    leg->heading = kind == LegClass::kCourseToFix ? 180 : -1;
    leg->pred_alt = 3000 + i * 500;
    leg->pred_speed = 250;
    leg->pred_fuel = 5000;
    FlightPlanLeg* last = g_route_heads[list];
    while (last && last->next) last = last->next;
    if (last) last->next = leg, leg->prev = last;
    else g_route_heads[list] = leg;
    return leg;
}

// A zig-zag southward: turns of both ways at every fix, a few course-to-fix legs as procedures have.
void make_route(int32_t list, int legs) {
    for (int i = 0; i < legs; ++i) {
        double lat = 47.4 - i * 0.12, lon = -122.3 + ((i % 3) - 1) * 0.15;
        append(list, i, lat, lon, i % 10 == 7 ? LegClass::kCourseToFix : LegClass::kFix);
    }
}

FlightPlanLeg* hold_at(int32_t list, const FlightPlanLeg* fix, double inbound) {
    FlightPlanLeg* h = append(list, 900, fix->lat, fix->lon, LegClass::kHold);
    h->type = LegType::kHold;
    h->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    h->hold->inbound_crs = inbound;
    h->hold->leg_time = 1.0;
    h->hold->leg_dist = -1.0;
    h->hold->hold_speed_dist = 4.0;
    std::snprintf(h->hold->dir, sizeof h->hold->dir, "R");
    return h;
}

// A DME arc of 8 NM about a point east of the previous fix, from its 270 radial to its 180 radial (left); a
// radius-to-fix leg of 4 NM the same way.
FlightPlanLeg* arc_after(int32_t list, int i, const FlightPlanLeg* from, LegClass kind = LegClass::kDmeArc) {
    double radius = kind == LegClass::kRadiusToFix ? 4.0 : 8.0;
    LatLon start{from->lat, from->lon};
    LatLon centre = gc_destination(&start, 90.0, radius);
    LatLon end = gc_destination(&centre, 180.0, radius);
    FlightPlanLeg* a = append(list, i, end.lat, end.lon, kind);
    a->center_lat = centre.lat;
    a->center_lon = centre.lon;
    a->dist = radius;
    a->turn_dir = 1;
    return a;
}

// A heading flown until the pilot ends it, into a course to the fix after it.
void manual_then_course(int32_t list, int i, double lat, double lon) {
    FlightPlanLeg* m = append(list, i, -200, -200, LegClass::kCourse);
    m->condition_point = 1;
    m->condition = LabelKind::kVector;
    m->heading = 200;
    m->radial4 = 170;
    append(list, i + 1, lat, lon, LegClass::kCourseToFix)->heading = 170;
}

// Southward, as make_route, with one of every kind every ten legs and a hold at legs 12 and 32.
void make_every_kind_route(int32_t list, int legs) {
    for (int i = 0; i < legs; ++i) {
        double lat = 47.4 - i * 0.12, lon = -122.3 + ((i % 3) - 1) * 0.15;
        switch (i % 10) {
        case 0: arc_after(list, i, append(list, i, lat, lon, LegClass::kFix), LegClass::kRadiusToFix); ++i; break;
        case 2: hold_at(list, append(list, i, lat, lon, LegClass::kFix), 180.0); break;
        case 4: append(list, i, lat, lon, LegClass::kCourse); break;
        case 6: arc_after(list, i, append(list, i, lat, lon, LegClass::kFix)); ++i; break;
        case 8: manual_then_course(list, i, lat, lon); ++i; break;
        default: append(list, i, lat, lon, i % 10 == 7 ? LegClass::kCourseToFix : LegClass::kFix); break;
        }
    }
}

// Twenty legs of one kind (arcs and manual legs each with the fix or course leg they need before or after;
// holds each after a fix leg).
void make_kind_route(int32_t list, int kind) {
    for (int i = 0; i < 20; ++i) {
        double lat = 47.4 - i * 0.12, lon = -122.3 + ((i % 3) - 1) * 0.15;
        switch (kind) {
        case 3:
        case 4:
            arc_after(list, i, append(list, i, lat, lon, LegClass::kFix), static_cast<LegClass>(kind));
            break;
        case 5: manual_then_course(list, i, lat, lon); break;
        case 6: hold_at(list, append(list, i, lat, lon, LegClass::kFix), 180.0); break;
        default:   // the straight kinds by their codes
            append(list, i, lat, lon, static_cast<LegClass>(kind))->heading = kind == 2 ? 190 + (i % 3) * 10 : -1;
            break;
        }
    }
}

struct Routes {
    explicit Routes(bool every_kind = false) {
        g_zfw = 60000;
        g_gross_weight_kg = 65000;
        g_tok_on_ground.value.n = 0;
        if (every_kind) make_every_kind_route(kRte1, 40);
        else make_route(kRte1, 40);
        make_route(kRte1Mod, 40);
        make_route(kRte2, 20);
        g_rte1_mod_pending = 1;
        g_route_offset[0] = g_route_offset[1] = 2.0;
        for (int32_t list = 0; list < kRouteLists; ++list) offset_waypoints_build(list);
    }
    ~Routes() {
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        g_route_offset[0] = g_route_offset[1] = 0;
        g_rte1_mod_pending = 0;
    }
};

}  // namespace

static void BM_LateralPathRebuild(benchmark::State& state) {
    Routes routes(state.range(0) != 0);
    for (auto _ : state) {
        build_lateral_path(PathSet::kNominal);
        build_lateral_path(PathSet::kOffset);
    }
    int legs = 0, elements = 0;
    for (int32_t list = 0; list < kRouteLists; ++list)
        for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) ++legs, elements += l->segment_count[0];
    state.counters["legs"] = legs;
    state.counters["elements"] = elements;
    state.counters["s_per_leg"] =
        benchmark::Counter(legs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LateralPathRebuild)->Unit(benchmark::kMicrosecond)->ArgName("every_kind")->Arg(0)->Arg(1);

// The same rebuild as in flight, the gross weight burning off between steps: no turn radius kept from the
// build before serves the next.
static void BM_LateralPathRebuildWeightVaries(benchmark::State& state) {
    Routes routes(state.range(0) != 0);
    for (auto _ : state) {
        g_gross_weight_kg -= 0.5;
        build_lateral_path(PathSet::kNominal);
        build_lateral_path(PathSet::kOffset);
    }
    g_gross_weight_kg = 65000;
}
BENCHMARK(BM_LateralPathRebuildWeightVaries)->Unit(benchmark::kMicrosecond)->ArgName("every_kind")->Arg(0)->Arg(1);

// The nominal build of one list of twenty legs of a kind: 0 fix, 1 direct, 2 course (10 to 30 degrees off the
// line from the fix before), 3 fix leg + DME arc, 4 fix leg + radius to fix, 5 manual + course, 6 fix leg +
// hold; per leg of the list.
static void BM_LateralPathPerLegByKind(benchmark::State& state) {
    g_zfw = 60000;
    g_gross_weight_kg = 65000;
    g_tok_on_ground.value.n = 0;
    make_kind_route(kRte1, static_cast<int>(state.range(0)));
    int legs = 0;
    for (FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next) ++legs;
    for (auto _ : state) build_lateral_path(PathSet::kNominal);
    state.counters["legs"] = legs;
    state.counters["s_per_leg"] =
        benchmark::Counter(legs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
}
BENCHMARK(BM_LateralPathPerLegByKind)->Unit(benchmark::kMicrosecond)->ArgName("kind")->DenseRange(0, 6);

static void BM_RouteRunwayLookup(benchmark::State& state) {
    g_options.WithIAN = 1;
    g_active_route = 1;
    std::snprintf(g_dest_idents[0], sizeof g_dest_idents[0], "KSEA");
    RunwayRecord& a = g_dest_runways[0][0];
    RunwayRecord& b = g_dest_runways[0][1];
    std::snprintf(a.designator, sizeof a.designator, "16L");
    a.threshold = {47.463799, -122.307999};
    a.elevation_ft = 432;
    std::snprintf(b.designator, sizeof b.designator, "34R");
    b.threshold = {47.431198, -122.307999};
    static ProcedureLeg approach{};
    std::snprintf(approach.name, sizeof approach.name, "R16L");
    std::snprintf(approach.transition, sizeof approach.transition, "16L");
    g_selected_procedures[8][0] = &approach;
    g_position = {47.51, -122.308};
    g_tok_altitude.value.n = 1430;
    g_tok_radio_altitude.value.n = 1000;
    bool available = false;
    for (auto _ : state) benchmark::DoNotOptimize(available = route_runway_lookup());
    g_selected_procedures[8][0] = nullptr;
    g_options.WithIAN = 0;
    g_active_route = 0;
}
BENCHMARK(BM_RouteRunwayLookup);
