// Cost of a CRZ Mach entry on the VNAV keys, its thrust check through the airspeed, drag and engine models
// included (target under 20 us an entry).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/vnav_actions.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "sim/sim_mirror.h"

namespace {

void cruise_data() {
    g_flight_phase = FlightPhase::Cruise;
    g_gross_weight = g_gross_weight_kg = 65000.0;
    g_fuel_reserves = 2000.0;
    g_cost_index = 40;
    g_cruise_alt = 35000;
    g_isa_dev = 5.0;
    g_n1_limit[0] = 95.0;
    g_crz_step_state[0] = CruiseStep::Level;
    g_crz_speed_mode[0] = SpeedMode::Econ;
    g_cdu_page_group[0] = kCduGroupVnav;
    g_cdu_subpage[0][kCduGroupVnav] = kVnavCrz;
}

void BM_CruiseMachEntry(benchmark::State& state) {
    cruise_data();
    for (auto _ : state) {
        std::snprintf(g_scratchpad[0], kScratchpadSize, ".78");
        vnav_line_select(0, kLsk2L);
        benchmark::DoNotOptimize(g_crz_sel_mach[1]);
    }
    if (g_scratchpad[0][0] != '\0') state.SkipWithError("the entry was refused");
    mod_end_group3(0);
}
BENCHMARK(BM_CruiseMachEntry);

}  // namespace
