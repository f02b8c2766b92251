// TERMINAL CHARTS: the announcement of KSEA's chart list on the simulator's thread (target 10 ms), the chart
// view with a clean layer (target 0.5 ms), the nearest airports over the world runway table (target 3 ms, in a
// click), and the chart layer's picture at 447 x 591 turned a quarter (target 3 ms, on the render thread).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "efb_bench_screen.h"
#include "efb/apps/charts/chart_index.h"
#include "efb/apps/charts/chart_tools.h"
#include "efb/apps/charts/nearest_airports.h"
#include "efb/efb.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "world_navdata.h"

namespace {

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

struct Payload {
    uint32_t mode;
    char16_t icao[8];
    int32_t index;
};

// The sample KSEA cache under a temporary add-on folder, asked for by one slot of each unit.
std::string place_ksea() {
    const fs::path dir = fs::temp_directory_path() / "jexa_charts_bench";
    fs::create_directories(dir / "EFB/Airport");
    fs::copy(fs::path(JEXA_SOURCE_DIR) / "data/Charts/KSEA", dir / "EFB/Airport/KSEA",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", dir.c_str());
    for (EfbUnit& u : g_efb_units) std::snprintf(u.chart_slot_requests[0].icao, 8, "KSEA");
    return dir.string();
}

void BM_ChartAnnouncementKsea(benchmark::State& state) {
    const std::string dir = place_ksea();
    const Payload p{kAnnounceAll, {u'K', u'S', u'E', u'A'}, -1};
    for (auto _ : state) {
        state.PauseTiming();
        for (EfbUnit& u : g_efb_units) chart_list_free(u, 0);
        state.ResumeTiming();
        chart_announcement(&p, sizeof p);
    }
    for (EfbUnit& u : g_efb_units) chart_list_free(u, 0);
    fs::remove_all(dir);
}
BENCHMARK(BM_ChartAnnouncementKsea)->Unit(benchmark::kMillisecond);

void BM_ChartViewCleanLayer(benchmark::State& state) {
    const std::string dir = place_ksea();
    const Payload p{kAnnounceAll, {u'K', u'S', u'E', u'A'}, -1};
    chart_announcement(&p, sizeof p);
    EfbBenchScreen s({.unit_surfaces = true});   // the chart layer is the unit's
    s.u.page_id = kEfbPageChartView;
    s.u.chart_view_slot = 0;
    s.u.chart_view_number = 0;   // the 1700 x 2200 diagram
    s.u.chart_menu_shown = 1;
    gfx::Graphics g = gfx::graphics_from_dc(s.u.back_surface.dc);
    efb_draw_screen(g, 0);       // fits and draws the layer once
    for (auto _ : state) efb_draw_screen(g, 0);
    state.counters["layer_clean"] = s.u.chart_redraw == 0;
    gfx::graphics_delete(g);
    chart_list_free(s.u, 0);
    chart_list_free(g_efb_units[1], 0);
    fs::remove_all(dir);
}
BENCHMARK(BM_ChartViewCleanLayer)->Unit(benchmark::kMicrosecond);

void BM_NearestAirportsWorld(benchmark::State& state) {
    if (!load_world_navdata("jexa_charts_bench_world")) {
        state.SkipWithError("no world navigation data on this machine");
        return;
    }
    EfbUnit& u = g_efb_units[0];
    g_efb_aircraft.position = LatLon{47.449, -122.309};
    u.nearest_filter = 0;   // every runway end a candidate: the longest pass
    for (auto _ : state) find_nearest_airports(&u);
    state.counters["runway_ends"] = g_runway_count;
    state.counters["results"] = u.nearest_count;
}
BENCHMARK(BM_NearestAirportsWorld)->Unit(benchmark::kMillisecond);

void BM_ChartImageRotated(benchmark::State& state) {
    EfbBenchScreen s({.unit_surfaces = true});   // the chart layer is the unit's
    gfx::Dc sheet = gfx::create_surface_dc(1700, 2200);
    gfx::fill_rect(sheet, 0, 0, 1700, 2200, 0xFFFFFFFF);
    gfx::fill_rect(sheet, 300, 400, 60, 1400, 0xFF606060);
    const std::string png = (fs::temp_directory_path() / "jexa_charts_bench_sheet.png").string();
    gfx::write_png(sheet, png.c_str());
    gfx::delete_dc(sheet);
    gfx::Image image = gfx::image_from_file(png.c_str());
    ChartRecord r{};
    const int32_t rotation = int32_t(state.range(0));
    r.zoom = r.fit_zoom = chart_fit_zoom(1700, 2200, rotation);
    s.u.chart_rotation = rotation;
    for (auto _ : state) {
        s.u.chart_redraw = 1;
        efb_draw_chart_image(&s.u, &r, image);
    }
    gfx::image_delete(image);
    fs::remove(png);
}
BENCHMARK(BM_ChartImageRotated)->Arg(90)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
