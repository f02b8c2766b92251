// The EFB screen's draw of PANEL STYLE's GENERAL sub-page 1 at 447 x 591 (seven option items and four sliders,
// each widget making its own tools), and of a failure category's fifteen entries (target 2 ms each).
#include <benchmark/benchmark.h>

#include <cstring>

#include "efb_bench_screen.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

void draw_page(benchmark::State& state, int32_t page) {
    EfbBenchScreen s;
    EfbUnit& u = s.u;
    u.page_id = page;
    u.options_sub_page = 1;
    u.failure_category = 6;
    u.pointer_x = 100;
    u.pointer_y = 120;
    std::memset(u.manager_copy, 1, sizeof u.manager_copy);
    u.manager_copy_ptr = u.manager_copy;
    for (auto _ : state) efb_draw_screen(s.g, 0);
    benchmark::DoNotOptimize(u.hot_button);
}

void BM_EfbDrawGeneralOptions(benchmark::State& state) { draw_page(state, 28); }
BENCHMARK(BM_EfbDrawGeneralOptions)->Unit(benchmark::kMicrosecond);

void BM_EfbDrawFailureCategory(benchmark::State& state) { draw_page(state, 24); }
BENCHMARK(BM_EfbDrawFailureCategory)->Unit(benchmark::kMicrosecond);

}  // namespace
