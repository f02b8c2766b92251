// The EFB screen's draw of PANEL STYLE's GENERAL sub-page 1 at 447 x 591 (seven option items and four sliders,
// each widget making its own tools), and of a failure category's fifteen entries (target 2 ms each).
#include <benchmark/benchmark.h>

#include <cstring>

#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

void draw_page(benchmark::State& state, int32_t page) {
    EfbUnit& u = g_efb_units[0];
    u.screen_width = 447;
    u.screen_height = 591;
    u.brightness = 1.0;
    efb_unit_set_colours(&u);
    u.page_id = page;
    u.options_sub_page = 1;
    u.failure_category = 6;
    u.pointer_x = 100;
    u.pointer_y = 120;
    std::memset(u.manager_copy, 1, sizeof u.manager_copy);
    u.manager_copy_ptr = u.manager_copy;
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(447, 591);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    for (auto _ : state) efb_draw_screen(g, 0);
    benchmark::DoNotOptimize(u.hot_button);
    plat::gfx::graphics_delete(g);
    plat::gfx::delete_dc(dc);
}

void BM_EfbDrawGeneralOptions(benchmark::State& state) { draw_page(state, 28); }
BENCHMARK(BM_EfbDrawGeneralOptions)->Unit(benchmark::kMicrosecond);

void BM_EfbDrawFailureCategory(benchmark::State& state) { draw_page(state, 24); }
BENCHMARK(BM_EfbDrawFailureCategory)->Unit(benchmark::kMicrosecond);

}  // namespace
