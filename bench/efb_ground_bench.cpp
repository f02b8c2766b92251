// The EFB screen's draw of GROUND SUPPORT sub-page 1 at 447 x 591: three chock items and five Connect/Disconnect
// pairs, all offered (a mapped block, ground service possible, the aircraft standing), each item making its own
// tools (aim 2 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "links/shared_block_records.h"
#include "platform/gfx.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"

namespace {

void BM_EfbDrawGroundSupport(benchmark::State& state) {
    constexpr int32_t kGroundSupport = 39;
    std::vector<uint8_t> view(kManagerRecordSize + 1, 0);
    g_manager_view = view.data();
    std::memset(g_manager_image, 0, sizeof g_manager_image);
    g_tok_on_ground.value.n = 1;
    g_tok_ground_speed.value.n = 0;
    EfbUnit& u = g_efb_units[0];
    u.screen_width = 447;
    u.screen_height = 591;
    u.brightness = 1.0;
    efb_unit_set_colours(&u);
    u.page_id = kGroundSupport;
    u.ground_sub_page = 1;
    u.pointer_x = 100;
    u.pointer_y = 160;
    std::memset(u.manager_copy, 0, sizeof u.manager_copy);
    u.manager_copy_ptr = u.manager_copy;
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(447, 591);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    for (auto _ : state) efb_draw_screen(g, 0);
    benchmark::DoNotOptimize(u.hot_button);
    state.SetLabel("aim 2 ms");
    plat::gfx::graphics_delete(g);
    plat::gfx::delete_dc(dc);
    g_manager_view = nullptr;
}
BENCHMARK(BM_EfbDrawGroundSupport)->Unit(benchmark::kMicrosecond);

}  // namespace
