// Cost of one simulator update through the System gauge: the scheduler, the mirror and the whole chain.
#include <benchmark/benchmark.h>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"

static void BM_SystemPreUpdate(benchmark::State& state) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    plat::GaugeHeader system = *Linkage.gauges[0];
    system.parameters = "NORMAL_8";
    system.gauge_callback(&system, plat::kServicePreUpdate, 0);
    for (auto _ : state) {
        sim.tick();
        system.gauge_callback(&system, plat::kServicePreUpdate, 0);
    }
    module_deinit();
}
BENCHMARK(BM_SystemPreUpdate);
