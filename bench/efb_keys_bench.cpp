// The 3-D cockpit's EFB keys through a gauge API that hashes names, as the simulator's does: the step with no
// key moving (target 10 us: only the two brightness variables written) and the forced pass (target 60 us: the
// 60 key variables and the two brightnesses). The writes per call are reported as the counter "writes".
#include <benchmark/benchmark.h>

#include "animation/animation_step.h"
#include "animation/vc/vc_panels.h"
#include "frame/gauge_table.h"
#include "hashed_gauge.h"
#include "platform/gauge.h"

namespace {

plat::GaugeApi g_efb_api = hashed_gauge_api();

// Every key at rest and its travel sent.
void settle() {
    ImportTable.entries[0].table = &g_efb_api;
    for (int i = 0; i < 10; ++i) efb_vc_switches(AnimationPass::kStep);
}

void run(benchmark::State& state, AnimationPass pass) {
    settle();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) efb_vc_switches(pass);
    report_writes(state, before);
}

void BM_EfbVcSwitchesAtRest(benchmark::State& state) { run(state, AnimationPass::kStep); }
BENCHMARK(BM_EfbVcSwitchesAtRest)->Unit(benchmark::kMicrosecond);

void BM_EfbVcSwitchesForced(benchmark::State& state) { run(state, AnimationPass::kRefresh); }
BENCHMARK(BM_EfbVcSwitchesForced)->Unit(benchmark::kMicrosecond);

}  // namespace
