// The EFB screen's draw of GROUND SUPPORT sub-page 1 at 447 x 591: three chock items and five Connect/Disconnect
// pairs, all offered (a mapped block, ground service possible, the aircraft standing), each item making its own
// tools (aim 2 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "efb_bench_screen.h"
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
    EfbBenchScreen s;
    s.u.ground_sub_page = 1;
    s.fill_manager_copy(0);
    s.draw_page(state, kGroundSupport, 100, 160);
    state.SetLabel("aim 2 ms");
    g_manager_view = nullptr;
}
BENCHMARK(BM_EfbDrawGroundSupport)->Unit(benchmark::kMicrosecond);

}  // namespace
