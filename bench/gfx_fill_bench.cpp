// A panel gauge whose unit is not shown is painted black every frame: a whole 696 x 521 bitmap filled opaque
// through a fresh drawing object. Painted again over its own black it changes nothing and is left as it is
// (target: under 1 us, against some 35 us for the rows); after anything drew into it, it is filled whole.
// A snapshot of a unit that drew a new frame costs the frame its encoding when written at once; asked for later
// it costs the frame a copy of the pixels (target: under 1 ms, against some 14 ms to encode).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/gfx.h"

namespace {

using namespace plat::gfx;

constexpr int32_t kW = 696, kH = 521;

void paint_black(Dc dc) {
    Graphics g = graphics_from_dc(dc);
    Brush black = brush_solid(0xFF000000u);
    fill_rectangle(g, black, 0, 0, float(kW), float(kH));
    brush_delete(black);
    graphics_delete(g);
}

}  // namespace

static void BM_PaintBlackAgain(benchmark::State& state) {
    Dc dc = create_surface_dc(kW, kH);
    paint_black(dc);
    for (auto _ : state) {
        paint_black(dc);
        benchmark::DoNotOptimize(dc_pixel(dc, kW / 2, kH / 2));
    }
    delete_dc(dc);
}
BENCHMARK(BM_PaintBlackAgain)->Unit(benchmark::kMicrosecond);

// The same after a small block was written into it each time: the whole fill happens.
static void BM_PaintBlackAfterAWrite(benchmark::State& state) {
    Dc dc = create_surface_dc(kW, kH);
    paint_black(dc);
    for (auto _ : state) {
        fill_rect(dc, 10, 10, 4, 4, 0xFFFFFFFFu);
        paint_black(dc);
        benchmark::DoNotOptimize(dc_pixel(dc, 11, 11));
    }
    delete_dc(dc);
}
BENCHMARK(BM_PaintBlackAfterAWrite)->Unit(benchmark::kMicrosecond);

// Several bitmaps in turn, as the panel's units are: their pixels no longer sit in the near caches when the
// fill comes round to them again. Argument: how many.
static void BM_PaintBlackAgainInTurn(benchmark::State& state) {
    const int32_t n = int32_t(state.range(0));
    Dc dcs[8];
    for (int32_t i = 0; i < n; ++i) paint_black(dcs[i] = create_surface_dc(kW, kH));
    for (auto _ : state)
        for (int32_t i = 0; i < n; ++i) {
            paint_black(dcs[i]);
            benchmark::DoNotOptimize(dc_pixel(dcs[i], kW / 2, kH / 2));
        }
    for (int32_t i = 0; i < n; ++i) delete_dc(dcs[i]);
}
BENCHMARK(BM_PaintBlackAgainInTurn)->Arg(6)->Unit(benchmark::kMicrosecond);

// A unit's frame handed to its panel gauge (a one-to-one copy of the whole bitmap): again with neither side
// changed since the last copy it changes nothing and is left out (target: under 1 us); with a new frame it is
// copied whole.
static void BM_HandOverAgain(benchmark::State& state) {
    Dc frame = create_surface_dc(kW, kH), panel = create_surface_dc(kW, kH);
    paint_black(frame);
    for (auto _ : state) {
        stretch_blt(panel, 0, 0, kW, kH, frame, 0, 0, kW, kH);
        benchmark::DoNotOptimize(dc_pixel(panel, kW / 2, kH / 2));
    }
    delete_dc(frame);
    delete_dc(panel);
}
BENCHMARK(BM_HandOverAgain)->Unit(benchmark::kMicrosecond);

static void BM_HandOverNewFrame(benchmark::State& state) {
    Dc frame = create_surface_dc(kW, kH), panel = create_surface_dc(kW, kH);
    paint_black(frame);
    for (auto _ : state) {
        fill_rect(frame, 10, 10, 4, 4, 0xFFFFFFFFu);
        stretch_blt(panel, 0, 0, kW, kH, frame, 0, 0, kW, kH);
        benchmark::DoNotOptimize(dc_pixel(panel, 11, 11));
    }
    delete_dc(frame);
    delete_dc(panel);
}
BENCHMARK(BM_HandOverNewFrame)->Unit(benchmark::kMicrosecond);

// A snapshot of an unchanged unit: its picture file written again (encoded once, then only written; against
// some milliseconds to encode it each time).
static void BM_SnapshotAgain(benchmark::State& state) {
    Dc dc = create_surface_dc(kW, kH);
    paint_black(dc);
    Graphics g = graphics_from_dc(dc);
    Brush white = brush_solid(0xFFFFFFFFu);
    for (int32_t i = 0; i < 40; ++i) fill_rectangle(g, white, float(17 * i % kW), float(13 * i % kH), 9, 5);
    brush_delete(white);
    graphics_delete(g);
    const std::string path = "/tmp/jexa_gfx_fill_bench_" + std::to_string(getpid()) + ".png";
    for (auto _ : state) benchmark::DoNotOptimize(write_png(dc, path.c_str()));
    std::remove(path.c_str());
    delete_dc(dc);
}
BENCHMARK(BM_SnapshotAgain)->Unit(benchmark::kMicrosecond);

namespace {

// A unit that draws a new frame between snapshots: one box moves, so every snapshot is of new pixels.
void snapshot_new_frames(benchmark::State& state, bool later) {
    Dc dc = create_surface_dc(kW, kH);
    paint_black(dc);
    Graphics g = graphics_from_dc(dc);
    Brush white = brush_solid(0xFFFFFFFFu);
    for (int32_t i = 0; i < 40; ++i) fill_rectangle(g, white, float(17 * i % kW), float(13 * i % kH), 9, 5);
    const std::string path = "/tmp/jexa_gfx_fill_bench_new_" + std::to_string(getpid()) + ".png";
    int32_t frame = 0;
    for (auto _ : state) {
        fill_rectangle(g, white, float(frame++ % (kW - 8)), 3, 7, 7);
        benchmark::DoNotOptimize(later ? write_png_later(dc, path.c_str()) : write_png(dc, path.c_str()));
    }
    // The writer's work is no part of any frame: it is waited for after the timed loop.
    finish_png_writes(nullptr);
    std::remove(path.c_str());
    brush_delete(white);
    graphics_delete(g);
    delete_dc(dc);
}

}  // namespace

static void BM_SnapshotNewFrameAtOnce(benchmark::State& state) { snapshot_new_frames(state, false); }
BENCHMARK(BM_SnapshotNewFrameAtOnce)->Unit(benchmark::kMicrosecond);

static void BM_SnapshotNewFrameLater(benchmark::State& state) { snapshot_new_frames(state, true); }
// As many as the writer holds waiting: beyond them a caller waits for the encoding.
BENCHMARK(BM_SnapshotNewFrameLater)->Iterations(16)->Unit(benchmark::kMicrosecond);
