// The PERFORMANCE application's takeoff CALC on the simulator's thread (at most 0.5 ms), with the
// assumed-temperature search bisecting on a runway that cannot take the maximum assumed temperature.
#include <benchmark/benchmark.h>

#include "efb/efb_perf.h"
#include "efb/efb_units.h"
#include "support/efb_takeoff.h"

namespace {

void BM_TakeoffCalcWithTheAssumedTemperatureSearch(benchmark::State& state) {
    EfbUnit& u = g_efb_units[0];
    efb_ready_takeoff(u, 78000, 2600.0);
    u.takeoff.assumed_temp = -100;
    for (auto _ : state) {
        u.message_id = 0;
        efb_perf_action(&u, 150);
        benchmark::DoNotOptimize(u.takeoff_calc.n1);
    }
}
BENCHMARK(BM_TakeoffCalcWithTheAssumedTemperatureSearch);

}  // namespace
