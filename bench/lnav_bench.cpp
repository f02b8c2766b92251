// Cost of an update's guidance on a 40-leg active route: the LNAV bank limit, the lateral mode logic flying
// LNAV along the first leg's path (or round a hold at its fix), the leg tracking and VNAV's target walk and
// guidance in the climb. The target is under 30 us.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/vnav.h"
#include "base/geodesy.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "sim/gauge_api.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

// Builds a zeroed leg whose nominal path is one straight great-circle line from `before` to `at`.
// The offset position equals the fix, so the leg has no lateral offset. The record comes from
// calloc and passes to the list it is linked into.
FlightPlanLeg* fix_leg(LatLon at, LatLon before, int index) {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(leg, true);
    std::snprintf(leg->name, sizeof leg->name, "WPT%02d", index);
    std::snprintf(leg->name1, sizeof leg->name1, "WPT%02d", index);
    leg->type = LegType::kFix;
    leg->lat = leg->offset_lat = at.lat;
    leg->lon = leg->offset_lon = at.lon;
    leg->course = gc_initial_course(&before, &at);
    leg->segment_count[0] = 2;
    // Two entries make the one line: entry 0 carries just the start point, entry 1 the end point
    // with the course and length flown to reach it.
    leg->segments[0][0] = kClearedSegment;
    leg->segments[0][0].lat = before.lat;
    leg->segments[0][0].lon = before.lon;
    leg->segments[0][1] = kClearedSegment;
    leg->segments[0][1].lat = at.lat;
    leg->segments[0][1].lon = at.lon;
    leg->segments[0][1].state = 4;
    leg->segments[0][1].course = leg->course;
    leg->segments[0][1].length = gc_distance_nm(&before, &at);
    return leg;
}

// RTE 1 active: a FROM leg and 40 legs 20 NM apart, zig-zagging east.
void route_of_40_legs() {
    LatLon p{47.0, -122.0};
    // The FROM leg is held apart from the route list. With the same point given twice, its path
    // has no length.
    g_from_legs[0] = fix_leg(p, p, 0);
    FlightPlanLeg* prev = nullptr;
    for (int i = 1; i <= 40; ++i) {
        // Odd legs run 080 and even legs 100, so the course changes by about 20 degrees at each
        // fix while the route keeps heading east.
        LatLon next = gc_destination(&p, i % 2 ? 80 : 100, 20);
        FlightPlanLeg* leg = fix_leg(next, p, i);
        leg->prev = prev;
        if (prev) prev->next = leg;
        else g_route_heads[0] = leg;
        prev = leg;
        p = next;
    }
    g_active_route = 1;
}

// The aircraft 6 NM along the first leg in the climb, LNAV engaged: the first leg a fix, or a hold at it.
void guidance_setup(fake::Sim& sim, bool hold_first) {
    // The table keeps a pointer into `sim`, which the caller owns and must keep alive until the
    // updates are done.
    ImportTable.entries[0].table = &sim.api;
    g_on_ground[0] = g_on_ground[1] = 0;
    g_ap_cmd_a = 1;
    g_afds_roll_mode = kRollLnav;
    g_flight_phase = FlightPhase::Cruise;
    for (double& r : g_radio_altitude) r = 9000;
    route_of_40_legs();
    // This start and the 080 bearing repeat the first leg of route_of_40_legs and must change with
    // it. The position then lies on the 20 NM leg with 14 NM to go.
    LatLon start{47.0, -122.0};
    g_position = gc_destination(&start, 80, 6);
    g_irs_heading = g_irs_track = 82;
    g_active_leg = g_route_heads[0];
    g_active_segment = 0;
    g_xtk_error = 0.2;
    TokenVar* gs = token_record(kTokGroundSpeed);
    // Value and previous are set alike, so the first update sees no change in speed, nor in
    // altitude below.
    gs->value.n = gs->previous.n = 300;
    TokenVar* alt = token_record(kTokAltitude);
    alt->value.n = alt->previous.n = 20000;
    g_cost_index = 50;
    g_cruise_alt = 35000;
    g_gross_weight = 65000;
    g_phase_speed_lower = 200;
    g_phase_speed_upper = 320;
    g_target_altitude = 35000;
    g_mcp_alt_knob_timer = -1;
    for (AdiruAirData& a : g_adiru) a.ias = 250, a.altitude = 20000, a.vertical_speed = 1500;
    g_radio_altimeter_valid[0] = g_radio_altimeter_valid[1] = 1;
    for (FlightPlanLeg* l = g_route_heads[0]; l; l = l->next) l->flt_phase = LegPhase::kClimb;
    // The third leg's 24000 lies between the aircraft at 20000 and the 35000 target, so the climb
    // has a limit ahead of it.
    g_route_heads[0]->next->next->alt_kind = AltitudeConstraint::kAtOrBelow;   // an at-or-below ahead
    g_route_heads[0]->next->next->alt1 = 24000;
    g_flight_phase = FlightPhase::Climb;
    if (hold_first) {
        // The first leg becomes a hold in place: it keeps its name, position and path, and the
        // inbound course matches the 080 leg.
        FlightPlanLeg* hold = g_route_heads[0];
        hold->type = LegType::kHold;
        hold->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
        hold->hold->inbound_crs = 80;
        hold->hold->dir[0] = 'R';
        hold->hold->leg_time = 1;
        hold->hold->leg_dist = 4;
    }
}

// Runs the four guidance steps in a fixed order per iteration. Nothing in the loop itself moves
// the aircraft, though filtered values carry over from one iteration to the next.
void guidance_updates(benchmark::State& state, fake::Sim& sim) {
    for (auto _ : state) {
        vnav_engage_and_targets();
        // A slow filter taking 1% of the new command: from 0 with a steady 25, it gives 0.25, then
        // 0.4975.
        g_lnav_bank_filtered = 0.01 * lnav_bank_command() + 0.99 * g_lnav_bank_filtered;
        afds_lateral_modes();
        lnav_track_leg();
        // Emptied each time so that recorded events cannot pile up with the iteration count.
        sim.key_events.clear();
        benchmark::DoNotOptimize(g_fd_roll_command);
    }
    // fix_leg names index 1 WPT01 and a hold keeps that name, so one test serves both setups. The
    // null test must come first, as an empty list has no name to compare.
    if (g_route_heads[0] == nullptr || std::strcmp(g_route_heads[0]->name, "WPT01") != 0)
        state.SkipWithError("the first leg was sequenced: the benchmark no longer measures the same work");
    // route_of_40_legs overwrites the list head without freeing it, so the list has to be emptied
    // before the next setup.
    leg_list_free(0);
    g_active_route = 0;
}

void BM_LateralGuidance40Legs(benchmark::State& state) {
    fake::Sim sim;
    guidance_setup(sim, false);
    guidance_updates(state, sim);
}
BENCHMARK(BM_LateralGuidance40Legs);

// The route and updates are those of BM_LateralGuidance40Legs, so the difference between the two
// times is the effect of the hold.
void BM_HoldGuidance40Legs(benchmark::State& state) {
    fake::Sim sim;
    guidance_setup(sim, true);
    guidance_updates(state, sim);
}
BENCHMARK(BM_HoldGuidance40Legs);

}  // namespace
