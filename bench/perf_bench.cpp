// Cost of the thrust limits and takeoff numbers (targets: n1_limit_select 5 us for takeoff, climb, G/A and CON,
// 30 us for cruise and for the bump; takeoff_speeds, takeoff_stab_trim and vref_lookup 1 us;
// efb_takeoff_field_length 10 us; fmc_speed_schedule 5 us live and 15 us in predictions; econ_speed_mach and
// buffet_speed_high 1 us; efb_landing_distance 1 us).
#include <benchmark/benchmark.h>

#include "fmc/core/fmc_perf_values.h"
#include "base/units.h"
#include "fmc/core/fmc_speed_schedule.h"
#include "fmc/core/fmc_values.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/econ_speeds.h"
#include "perf/efb_landing.h"
#include "perf/efb_limits.h"
#include "perf/n1_limit_select.h"
#include "perf/n1_limits.h"
#include "perf/stall_buffet.h"
#include "perf/takeoff_speeds.h"
#include "perf/takeoff_trim.h"
#include "perf/vref.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"

namespace {

// In pounds; setup stores the same weight in kilograms, 150,000 lb being about 68,039 kg, so the
// global and the argument passed to the N1 selection agree.
constexpr double kWeightLb = 150000.0;
double p16(double h) { return isa_pressure_hpa(h) * 16.0; }

// Puts the globals into a known state before the timed loop. They outlive a benchmark, so a case
// that relies on them has to set them again, whatever order or filter the run uses. The default
// radio altitude of 5000 lies above the 1500 put in THR_REDUCTION; the takeoff cases pass 0
// instead.
void setup(int32_t selection, int32_t to_select = 0, double radio = 5000) {
    g_variant = 1;
    g_engine_rating = 1;
    g_n1_limit_sel = selection;
    g_to_n1_select = to_select;
    // Far below every outside temperature used here, the coldest being -54.
    g_assumed_temp = -100.0;
    THR_REDUCTION = 1500;
    g_options.AutoThrustReduction = 1;
    g_tok_radio_altitude.value.n = radio;
    g_gross_weight_kg = kWeightLb * kKgPerPound;
    g_cruise_alt = 35000;
    g_crz_speed_mode[0] = SpeedMode::Econ;
    g_econ_cruise[0] = 0.78;
}

// Times one fixed set of inputs. The pressure is derived from alt, so the two cannot disagree, and
// DoNotOptimize keeps the unused result from being dropped.
void run_select(benchmark::State& state, double alt, double cas, double oat, int32_t phase) {
    for (auto _ : state)
        benchmark::DoNotOptimize(n1_limit_select(0, phase, 0, alt, cas, oat, p16(alt), 0, kWeightLb));
}

void BM_N1SelectTakeoff(benchmark::State& state) {
    setup(3, 0, 0);
    run_select(state, 433, 80, 15, 1);
}
BENCHMARK(BM_N1SelectTakeoff);

void BM_N1SelectBump(benchmark::State& state) {
    // Differs from the plain takeoff case only in the second argument, g_to_n1_select, so the gap
    // between the two timings is the cost of the bump.
    setup(3, 3, 0);
    run_select(state, 433, 80, 15, 1);
}
BENCHMARK(BM_N1SelectBump);

void BM_N1SelectClimb(benchmark::State& state) {
    // The same selection as for takeoff; the climb case differs in radio altitude, altitude, speed
    // and temperature.
    setup(3);
    run_select(state, 12000, 280, -9, 1);
}
BENCHMARK(BM_N1SelectClimb);

void BM_N1SelectGoAround(benchmark::State& state) {
    setup(1);
    run_select(state, 2000, 150, 11, 3);
}
BENCHMARK(BM_N1SelectGoAround);

void BM_N1SelectContinuous(benchmark::State& state) {
    setup(2);
    run_select(state, 24500, 260, -30, 2);
}
BENCHMARK(BM_N1SelectContinuous);

void BM_N1SelectCruise(benchmark::State& state) {
    setup(4);
    run_select(state, 35000, 260, -54, 2);
}
BENCHMARK(BM_N1SelectCruise);

void BM_Drag(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(perf_table_weight_speed_alt(23500, 275, kWeightLb, 0, 3000));
}
BENCHMARK(BM_Drag);

void BM_TakeoffSpeeds(benchmark::State& state) {
    setup(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(takeoff_speeds(0, 68000, 5, 433, 15, 0.5, 8, 0, 40, 10, 3, nullptr, nullptr));
}
BENCHMARK(BM_TakeoffSpeeds);

void BM_TakeoffStabTrim(benchmark::State& state) {
    setup(3);
    for (auto _ : state) benchmark::DoNotOptimize(takeoff_stab_trim(68000, 25, 1, 5, nullptr, nullptr));
}
BENCHMARK(BM_TakeoffStabTrim);

void BM_VrefLookup(benchmark::State& state) {
    setup(3);
    for (auto _ : state) benchmark::DoNotOptimize(vref_lookup(62000, 30, 433));
}
BENCHMARK(BM_VrefLookup);

void BM_EfbFieldLength(benchmark::State& state) {
    setup(3);
    for (auto _ : state) benchmark::DoNotOptimize(efb_takeoff_field_length(68000, 433, 15, 0, 1, 40, 1, 0));
}
BENCHMARK(BM_EfbFieldLength);

void BM_SpeedScheduleLive(benchmark::State& state) {
    g_variant = 1;
    int32_t reason = 0;
    double alt = 20000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fmc_speed_schedule(0, nullptr, 65000, 2, 35000, alt, alt, -20, p16(20000), 1, 0, 0, 0, &reason));
        // Consecutive calls never see the same altitude, so a result kept for the last inputs
        // cannot stand in for the work. The pressure stays that of 20,000 ft.
        alt = alt == 20000 ? 20100 : 20000;
    }
}
BENCHMARK(BM_SpeedScheduleLive);

// Predictions compute ECON, MAX RATE and LRC afresh: the ECON climb, MAX RATE climb and LRC cruise in turn.
void BM_SpeedSchedulePrediction(benchmark::State& state) {
    g_variant = 1;
    g_cost_index = 50;
    int32_t reason = 0;
    int i = 0;
    for (auto _ : state) {
        // Calls 0, 1 and 2 take ECON climb, MAX RATE climb and LRC cruise, then it starts over;
        // the reported time is the mean of the three. Only k = 2 passes phase 3.
        const int k = i++ % 3;
        g_clb_speed_mode[0] = k == 1 ? SpeedMode::ClimbMaxRate : SpeedMode::None;
        g_crz_speed_mode[0] = k == 2 ? SpeedMode::CruiseLrc : SpeedMode::None;
        const int32_t phase = k == 2 ? 3 : 2;
        benchmark::DoNotOptimize(
            fmc_speed_schedule(0, nullptr, 65000, phase, 35000, 30000, 30000, -40, p16(30000), 1, 20, 2, 0, &reason));
    }
    // The modes are globals, so they are cleared for whatever runs next.
    g_clb_speed_mode[0] = g_crz_speed_mode[0] = SpeedMode::None;
}
BENCHMARK(BM_SpeedSchedulePrediction);

void BM_EconSpeedMach(benchmark::State& state) {
    double alt = 31000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(econ_speed_mach(80, 65000, alt, 2));
        // The two altitudes lie either side of the standard tropopause at about 36,089 ft, and the
        // time is their mean.
        alt = alt == 31000 ? 36500 : 31000;
    }
}
BENCHMARK(BM_EconSpeedMach);

void BM_BuffetSpeedHigh(benchmark::State& state) {
    g_variant = 1;
    g_gross_weight_kg = 65000;
    double g = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(buffet_speed_high(35000, 20, g));
        // Switching between 1.0 and 1.4 changes the arguments on every call while altitude and
        // weight stay put.
        g = g == 1.0 ? 1.4 : 1.0;
    }
}
BENCHMARK(BM_BuffetSpeedHigh);

void BM_EfbLandingDistance(benchmark::State& state) {
    g_variant = 1;
    double w = 62;
    for (auto _ : state) {
        benchmark::DoNotOptimize(efb_landing_distance(1, 3, 30, 2, w, 25, 5000, -5, 150, 2, 6.5));
        // Alternates 62 and 68, both exact in a double, so the equality test is reliable.
        w = w == 62 ? 68 : 62;
    }
}
BENCHMARK(BM_EfbLandingDistance);

}  // namespace
