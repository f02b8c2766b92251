// Cost of the thrust limits and takeoff numbers (targets: n1_limit_select 5 us for takeoff, climb, G/A and CON,
// 30 us for cruise and for the bump; takeoff_speeds, takeoff_stab_trim and vref_lookup 1 us;
// efb_takeoff_field_length 10 us).
#include <benchmark/benchmark.h>

#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/efb_limits.h"
#include "perf/n1_limit_select.h"
#include "perf/n1_limits.h"
#include "perf/takeoff_speeds.h"
#include "perf/takeoff_trim.h"
#include "perf/vref.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"

namespace {

constexpr double kWeightLb = 150000.0;
double p16(double h) { return isa_pressure_hpa(h) * 16.0; }

void setup(int32_t selection, int32_t to_select = 0, double radio = 5000) {
    g_variant = 1;
    g_engine_rating = 1;
    g_n1_limit_sel = selection;
    g_to_n1_select = to_select;
    g_assumed_temp = -100.0;
    THR_REDUCTION = 1500;
    g_options.AutoThrustReduction = 1;
    g_tok_radio_altitude.value.n = radio;
    g_gross_weight_kg = kWeightLb * 0.45359237;
    g_cruise_alt = 35000;
    g_crz_speed_mode[0] = 1;
    g_econ_cruise[0] = 0.78;
}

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
    setup(3, 3, 0);
    run_select(state, 433, 80, 15, 1);
}
BENCHMARK(BM_N1SelectBump);

void BM_N1SelectClimb(benchmark::State& state) {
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

}  // namespace
