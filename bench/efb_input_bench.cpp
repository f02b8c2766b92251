// The EFB's pointer events on the simulator's thread (at most 2 us each): a left click with its press and the
// entry's commit, a drag panning the airport map, and a wheel step zooming a chart.
#include <benchmark/benchmark.h>

#include "efb/efb_units.h"
#include "platform/gauge.h"

namespace {

EfbUnit& powered_unit(int32_t page) {
    g_efb_aircraft.power[0] = 1;
    EfbUnit& u = g_efb_units[0];
    if (!u.power_on) efb_power_toggle(&u);
    u.page_id = page;
    return u;
}

void BM_ClickOnAButton(benchmark::State& state) {
    EfbUnit& u = powered_unit(5);
    u.hot_button = 83;   // a drop-down's button: every flag of the click frame is touched
    for (auto _ : state) {
        efb_handle_click(0, 0, int32_t(plat::kMouseLeftSingle));
        benchmark::DoNotOptimize(u.dropdown_open[0]);
    }
}
BENCHMARK(BM_ClickOnAButton);

void BM_DragTheMap(benchmark::State& state) {
    EfbUnit& u = powered_unit(kEfbPageMap);
    u.map_north_up = 1;
    u.map_range = 1.0;
    u.map_centre = LatLon{47.0, 8.0};
    for (auto _ : state) {
        u.press_x = 200.0;
        u.press_y = 300.0;
        u.pointer_x = 210.0;
        u.pointer_y = 305.0;
        efb_handle_click(0, 0, int32_t(plat::kMouseLeftDrag));
        benchmark::DoNotOptimize(u.map_centre);
    }
}
BENCHMARK(BM_DragTheMap);

void BM_WheelOnAChart(benchmark::State& state) {
    EfbUnit& u = powered_unit(kEfbPageChartView);
    ChartRecord chart{};
    chart.fit_zoom = 0.2;
    u.chart_view = &chart;
    bool up = true;
    for (auto _ : state) {
        chart.zoom = 0.5;
        efb_handle_click(0, 0, int32_t(up ? plat::kMouseWheelUp : plat::kMouseWheelDown));
        up = !up;
        benchmark::DoNotOptimize(chart.pan_x);
    }
    u.chart_view = nullptr;
}
BENCHMARK(BM_WheelOnAChart);

}  // namespace
