// Cost of the engine model's calls and of the thrust step (targets: lever to N1 0.5 us, the two inversions
// 6 us, the thrust step for both engines 15 us, one engine's indication shaping 3 us).
#include <benchmark/benchmark.h>

#include "frame/gauge_table.h"
#include "perf/atmosphere.h"
#include "perf/engine_model.h"
#include "sim/gauge_api.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "systems/engine_indications.h"
#include "systems/nav_radios.h"
#include "systems/system_steps.h"

namespace {

constexpr double kAlt = 12000.0, kCas = 280.0, kOat = -9.0, kWeightLb = 150000.0;
double p16() { return isa_pressure_hpa(kAlt) * 16.0; }

void BM_N1FromLever(benchmark::State& state) {
    double lever = 0.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine_n1_from_lever(lever, kAlt, kCas, p16(), 1, kOat, 1, kWeightLb));
        lever = lever > 0.9 ? 0.1 : lever + 0.01;
    }
}
BENCHMARK(BM_N1FromLever);

void BM_LeverForTargetN1(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lever_for_target_n1(88.0, kAlt, kCas, p16(), kOat, kWeightLb));
}
BENCHMARK(BM_LeverForTargetN1);

void BM_LeverForThrust(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(lever_for_thrust(9000.0, kAlt, kCas, p16(), 1, kOat, 1, kWeightLb));
}
BENCHMARK(BM_LeverForThrust);

void BM_EngineThrustStep(benchmark::State& state) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    // Both EECs powered and normal: each engine's limit is a bisection of the model.
    token_record(kTokEngine1N2)->value.n = token_record(kTokEngine2N2)->value.n = 60.0;
    token_record(kTokStaticPressure)->value.n = p16();
    g_deu_ready[0] = g_deu_ready[1] = 1;
    for (auto _ : state) update_engine_thrust();
}
BENCHMARK(BM_EngineThrustStep);

void BM_OneEngineShaping(benchmark::State& state) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    token_record(kTokOnGround)->value.n = 1.0;
    token_record(kTokEngine1Starter)->value.n = 1.0;
    token_record(kTokStaticPressure)->value.n = p16();
    for (auto _ : state) {
        engine_start_indication(0);
        engine_n2_indication(0);
        engine_egt_indication(0);
        engine_fuel_flow_indication(0);
    }
}
BENCHMARK(BM_OneEngineShaping);

}  // namespace
