// The PERFORMANCE application's takeoff CALC on the simulator's thread (at most 0.5 ms), with the
// assumed-temperature search bisecting on a runway that cannot take the maximum assumed temperature.
#include <benchmark/benchmark.h>

#include "efb/efb_perf.h"
#include "efb/efb_units.h"

namespace {

void BM_TakeoffCalcWithTheAssumedTemperatureSearch(benchmark::State& state) {
    EfbUnit& u = g_efb_units[0];
    u.perf_side = 0;
    u.takeoff_runway_count = 1;
    u.takeoff_runways[0] = EfbRunwayRow{"16L", 2600.0, 161.0, 432.0};
    EfbTakeoffInputs& t = u.takeoff;
    t.runway = 0;
    t.condition = 1;
    t.wind_dir = -1;
    t.wind_speed = 0;
    t.oat = 15;
    t.qnh = 1013;
    t.qnh_unit = 0;
    t.rating = 1;
    t.flaps = 2;
    t.weight = 78000;
    t.packs = t.anti_ice = 1;
    t.assumed_temp = -100;
    u.takeoff_cg = 20;
    for (auto _ : state) {
        u.message_id = 0;
        efb_perf_action(&u, 150);
        benchmark::DoNotOptimize(u.takeoff_calc.n1);
    }
}
BENCHMARK(BM_TakeoffCalcWithTheAssumedTemperatureSearch);

}  // namespace
