// The EFB's frame update for both units at rest, connected to no chart service (target 20 us), and one unit's
// frame on the render thread, the background alone at 447 x 591 (target 0.3 ms).
#include <benchmark/benchmark.h>

#include "efb_bench_screen.h"
#include "efb/efb_frame.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "frame/graphics_state.h"
#include "platform/gfx.h"

namespace {

void BM_EfbFrameUpdate(benchmark::State& state) {
    g_efb_aircraft.variant = 7;   // no aircraft.cfg to read: the frame's own work alone
    for (EfbUnit& u : g_efb_units) u.power_on = 1;
    for (auto _ : state) efb_frame_update();
}
BENCHMARK(BM_EfbFrameUpdate);

void BM_EfbRenderBackground(benchmark::State& state) {
    g_graphics_started = 1;
    EfbBenchScreen s({.palette = false, .unit_surfaces = true});
    EfbUnit& u = s.u;
    u.power_on = 0;
    int64_t drawn = 0;
    for (auto _ : state) drawn += efb_render_unit(0);
    state.counters["drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
    g_graphics_started = 0;
}
BENCHMARK(BM_EfbRenderBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
