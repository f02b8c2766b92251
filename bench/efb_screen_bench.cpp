// The EFB screen's draw of the MAIN MENU at 447 x 591, with its fonts and tools made afresh (target 1 ms).
#include <benchmark/benchmark.h>

#include "efb_bench_screen.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

void BM_EfbDrawMainMenu(benchmark::State& state) {
    EfbBenchScreen s;
    s.u.power_ramp_count = -1;
    s.draw_page(state, kEfbPageMainMenu, 50, 480);
}
BENCHMARK(BM_EfbDrawMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
