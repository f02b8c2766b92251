// The display units' costs: the colour-keyed layer copy of a whole 700 x 525 frame (against a copy tested
// pixel by pixel, as it was written before), and one map projection (target under 0.5 us); then the render
// thread's frame of one unit, the per-update housekeeping and the hand-over.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "controls/mcp/efis_panel.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_housekeeping.h"
#include "displays/map_geometry.h"
#include "frame/graphics_state.h"
#include "gauges/du_surfaces.h"
#include "gauges/panel_gauges.h"
#include "platform/gauge.h"
#include "platform/gfx.h"
#include "systems/irs_model.h"

namespace {

using namespace plat::gfx;

constexpr int32_t kW = 700, kH = 525;
constexpr uint32_t kKey = 0x000000;

// A layer picture: the key colour with a band of terrain colour every few rows.
Dc make_layer() {
    Dc layer = create_surface_dc(kW, kH);
    fill_rect(layer, 0, 0, kW, kH, 0xFF000000);
    for (int32_t y = 0; y < kH; y += 4) fill_rect(layer, 0, y, kW, 2, 0xFF00FF00);
    return layer;
}

// The copy as it was before: bounds tested for every pixel.
void pixel_loop_blt(Dc destination, Dc source) {
    int32_t ds = 0, ss = 0;
    uint32_t* d = dc_pixels(destination, &ds);
    const uint32_t* s = dc_pixels(source, &ss);
    int32_t sw = dc_width(source), sh = dc_height(source);
    for (int32_t row = 0; row < kH; ++row) {
        if (row >= sh) continue;
        for (int32_t col = 0; col < kW; ++col) {
            if (col >= sw) continue;
            uint32_t px = s[static_cast<size_t>(row) * (ss / 4) + col];
            if ((px & 0xFFFFFFu) == kKey) continue;
            d[static_cast<size_t>(row) * (ds / 4) + col] = px;
        }
    }
}

}  // namespace

static void BM_TransparentBltFrame(benchmark::State& state) {
    Dc layer = make_layer();
    Dc frame = create_surface_dc(kW, kH);
    for (auto _ : state) {
        transparent_blt(frame, 0, 0, kW, kH, layer, 0, 0, kKey);
        benchmark::DoNotOptimize(dc_pixel(frame, 1, 1));
    }
    delete_dc(layer);
    delete_dc(frame);
}
BENCHMARK(BM_TransparentBltFrame)->Unit(benchmark::kMillisecond);

static void BM_TransparentBltFramePixelLoop(benchmark::State& state) {
    Dc layer = make_layer();
    Dc frame = create_surface_dc(kW, kH);
    for (auto _ : state) {
        pixel_loop_blt(frame, layer);
        benchmark::DoNotOptimize(dc_pixel(frame, 1, 1));
    }
    delete_dc(layer);
    delete_dc(frame);
}
BENCHMARK(BM_TransparentBltFramePixelLoop)->Unit(benchmark::kMillisecond);

static void BM_NdProjectPosition(benchmark::State& state) {
    g_position = LatLon{47.45, -122.30};
    g_nd_mode[0] = 2;
    EFIS_1_ND_Range = 4;
    LatLon point{47.55, -122.20};
    for (auto _ : state) {
        MapPoint p = nd_project_position(0, 0, 0, 5, point);
        benchmark::DoNotOptimize(p);
        point.lon += 1e-9;
    }
}
BENCHMARK(BM_NdProjectPosition);

// ---- The render thread's frame of one unit, the per-update housekeeping and the hand-over ----------------
// Targets: a unit with empty halves at 700 x 525 under 0.1 ms; 7 sweep updates plus the surface pass under
// 5 us; a hand-over (two whole-frame copies) under 0.15 ms.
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
