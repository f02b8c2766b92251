// The EFB screen's draw of PANEL STYLE's GENERAL sub-page 1 at 447 x 591 (seven option items and four sliders,
// each widget making its own tools), and of a failure category's fifteen entries (target 2 ms each).
#include <benchmark/benchmark.h>

#include "efb_bench_screen.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

void draw_page(benchmark::State& state, int32_t page) {
    EfbBenchScreen s;
    s.u.options_sub_page = 1;
    s.u.failure_category = 6;
    s.fill_manager_copy(1);
    s.draw_page(state, page, 100, 120);
}

void BM_EfbDrawGeneralOptions(benchmark::State& state) { draw_page(state, 28); }
BENCHMARK(BM_EfbDrawGeneralOptions)->Unit(benchmark::kMicrosecond);

void BM_EfbDrawFailureCategory(benchmark::State& state) { draw_page(state, 24); }
BENCHMARK(BM_EfbDrawFailureCategory)->Unit(benchmark::kMicrosecond);

}  // namespace
