// The EFB screen's draw of the MAIN MENU at 447 x 591, with its fonts and tools made afresh (target 1 ms).
#include <benchmark/benchmark.h>

#include "efb_bench_screen.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

void BM_EfbDrawMainMenu(benchmark::State& state) {
    EfbBenchScreen s;
    EfbUnit& u = s.u;
    u.page_id = kEfbPageMainMenu;
    u.power_ramp_count = -1;
    u.pointer_x = 50;
    u.pointer_y = 480;
    for (auto _ : state) efb_draw_screen(s.g, 0);
    benchmark::DoNotOptimize(u.hot_button);
}
BENCHMARK(BM_EfbDrawMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
