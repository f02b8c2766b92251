// ---- The render thread's frame of one unit, the per-update housekeeping and the hand-over ----------------
// Targets: a unit with empty halves at 700 x 525 under 0.1 ms; 7 sweep updates plus the surface pass under
// 5 us; a hand-over (two whole-frame copies) under 0.15 ms.
#include <benchmark/benchmark.h>

#include "displays/du_frame_renderer.h"
#include "displays/du_housekeeping.h"
#include "frame/graphics_state.h"
#include "gauges/du_surfaces.h"
#include "gauges/panel_gauges.h"
#include "platform/gauge.h"
#include "platform/gfx.h"

namespace {

// Unit 0's element and surfaces at the logical frame's size, graphics started.
struct UnitAt700 {
    plat::gfx::Dc element;
    UnitAt700() {
        g_graphics_started = 1;
        element = plat::gfx::create_surface_dc(700, 525);
        g_du_element_dc[0] = element;
        g_du_width[0] = 700;
        g_du_height[0] = 525;
        du_create_surfaces_pass();
    }
    ~UnitAt700() {
        g_du_gdi_state[0] = 2;
        render_display_unit(0);
        du_release_terrain_layers(0);
        du_release_wxr_layers(0);
        g_du_element_dc[0] = nullptr;
        plat::gfx::delete_dc(element);
        g_graphics_started = 0;
    }
};

void BM_RenderDisplayUnitEmptyHalves(benchmark::State& state) {
    UnitAt700 unit;   // 5 / 6: background, ND first, the refill, the engine display half, the divider
    for (auto _ : state) render_display_unit(0);
}
BENCHMARK(BM_RenderDisplayUnitEmptyHalves)->Unit(benchmark::kMicrosecond);

void BM_SweepUpdatesAndSurfacePass(benchmark::State& state) {
    UnitAt700 unit;
    for (auto _ : state) {
        du_create_surfaces_pass();
        du_pfd_map_mode_update();
        for (DisplayUnit& u : g_display_units) du_sweep_update(&u);
    }
}
BENCHMARK(BM_SweepUpdatesAndSurfacePass);

void BM_HandOver(benchmark::State& state) {
    UnitAt700 unit;
    plat::GaugeElement e{};
    e.dc = unit.element;
    e.width = 700;
    e.height = 525;
    plat::GaugeHeader gauge{};
    for (auto _ : state) {
        g_display_units[0].frame_ready = 1;
        present_unit(&gauge, &e, 0, false);
    }
}
BENCHMARK(BM_HandOver)->Unit(benchmark::kMicrosecond);

}  // namespace
