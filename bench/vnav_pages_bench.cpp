// Cost of one frame of the CLB, CRZ and DES pages on CDU 1 over a 100-leg active route with predictions:
// CLB and DES walk the whole route to its one constraint (target under 20 us), CRZ works out the step-climb
// saving with the engine and drag models at two altitudes (target under 40 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench_route.h"
#include "autoflight/autoflight.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/irs_model.h"

namespace {

// RTE 1, active: 100 legs of the phase, 6 NM apart northwards, predicted, the last one constrained and a runway.
void hundred_legs(LegPhase phase) {
    leg_list_free(kRte1);
    FlightPlanLeg* last = nullptr;
    for (int32_t i = 0; i < 100; ++i) {
        FlightPlanLeg* leg = bench_append_leg(kRte1, last, i, 40.0 + 0.1 * i, -122.0);
        std::strcpy(leg->route_name, "DIRECT");
        leg->type = i == 99 ? LegType::kRunway : LegType::kFix;
        leg->flt_phase = phase;
        leg->pred_alt = 10000 + 100 * i;
        leg->pred_time = 60 * i;
    }
    last->prev->alt_kind = AltitudeConstraint::kAtOrBelow;
    last->prev->alt1 = 11000;
    g_active_route = 1;
    g_position = {39.9, -122.0};
}

void performance_data() {
    g_gross_weight = g_gross_weight_kg = 65000.0;
    g_cost_index = 30;
    g_fuel_reserves = 2000.0;
    g_cruise_alt = g_cruise_alt_mod = 35000;
    g_transition_altitude = g_transition_level = 18000;
    g_clb_speed_mode[0] = g_crz_speed_mode[0] = g_des_speed_mode[0] = SpeedMode::Econ;
    g_econ_speed[0] = g_econ_speed_ref[0] = 280.0;
    g_econ_climb[0] = g_econ_cruise[0] = g_econ_descent[0] = 0.78;
    g_fmc_speed_reason = 1;
    g_fmc_target_speed = 280.0;
    token_record(kTokAltitude)->value.n = 20000.0;
}

void compose(int32_t subpage) {
    g_cdu_page_group[0] = kCduGroupVnav;
    g_cdu_subpage[0][kCduGroupVnav] = subpage;
    cdu_compose_screen(nullptr, 0);
}

}  // namespace

static void BM_VnavClb(benchmark::State& state) {
    hundred_legs(LegPhase::kClimb);
    performance_data();
    g_flight_phase = FlightPhase::Climb;
    for (auto _ : state) {
        compose(0);
        benchmark::DoNotOptimize(g_cdu_text[0][4][0]);
    }
    leg_list_free(kRte1);
}
BENCHMARK(BM_VnavClb);

static void BM_VnavCrz(benchmark::State& state) {
    hundred_legs(LegPhase::kCruise);
    performance_data();
    g_flight_phase = FlightPhase::Cruise;
    route_markers_clear();
    g_step_altitude[0] = 39000;
    g_td_marker.distance_from_aircraft = 400.0;
    g_td_marker.position = {45.0, -122.0};
    g_td_marker.time = 3000;
    g_dest_marker.distance_from_aircraft = 600.0;
    g_dest_marker.position = {50.0, -122.0};
    g_dest_marker.fuel = 5000.0;
    g_step_climb_markers[0].distance_from_aircraft = 200.0;
    g_step_climb_markers[0].time = 1500;
    compose(1);
    if (!std::strchr(g_cdu_text[0][8], '%')) state.SkipWithError("the step-climb saving is not shown");
    for (auto _ : state) {
        compose(1);
        benchmark::DoNotOptimize(g_cdu_text[0][8][0]);
    }
    route_markers_clear();
    g_step_altitude[0] = -1000;
    leg_list_free(kRte1);
}
BENCHMARK(BM_VnavCrz);

static void BM_VnavDes(benchmark::State& state) {
    hundred_legs(LegPhase::kDescent);
    performance_data();
    g_flight_phase = FlightPhase::Descent;
    g_fmc_speed_reason = 57;
    for (auto _ : state) {
        compose(4);
        benchmark::DoNotOptimize(g_cdu_text[0][8][0]);
    }
    leg_list_free(kRte1);
}
BENCHMARK(BM_VnavDes);
