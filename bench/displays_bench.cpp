// The display units' costs: the colour-keyed layer copy of a whole 700 x 525 frame (against a copy tested
// pixel by pixel, as it was written before), and one map projection (target under 0.5 us).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "controls/mcp/efis_panel.h"
#include "displays/map_geometry.h"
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
    g_efis_nd_mode[0] = 2;
    EFIS_1_ND_Range = 4;
    LatLon point{47.55, -122.20};
    for (auto _ : state) {
        MapPoint p = nd_project_position(0, 0, 0, 5, point);
        benchmark::DoNotOptimize(p);
        point.lon += 1e-9;
    }
}
BENCHMARK(BM_NdProjectPosition);
