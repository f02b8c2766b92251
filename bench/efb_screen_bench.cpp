// The EFB screen's draw of the MAIN MENU at 447 x 591, with its fonts and tools made afresh (target 1 ms).
#include <benchmark/benchmark.h>

#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

void BM_EfbDrawMainMenu(benchmark::State& state) {
    EfbUnit& u = g_efb_units[0];
    u.screen_width = 447;
    u.screen_height = 591;
    u.brightness = 1.0;
    efb_unit_set_colours(&u);
    u.page_id = kEfbPageMainMenu;
    u.power_ramp_count = -1;
    u.pointer_x = 50;
    u.pointer_y = 480;
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(447, 591);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    for (auto _ : state) efb_draw_screen(g, 0);
    benchmark::DoNotOptimize(u.hot_button);
    plat::gfx::graphics_delete(g);
    plat::gfx::delete_dc(dc);
}
BENCHMARK(BM_EfbDrawMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
