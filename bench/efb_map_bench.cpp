// The airport moving map: the demo's KSEA map loaded on its loader thread (target 20 ms), one projection
// (target 0.3 us), and KSEA drawn at 1 NM on a 447 x 591 surface (target 3 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "efb_bench_screen.h"
#include "base/geodesy.h"
#include "base/state_lock.h"
#include "efb/apps/map/efb_map.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"
#include "sim/module_context.h"

namespace {

// The path is joined by literal concatenation, so JEXA_SOURCE_DIR has to be defined as a quoted
// string.
constexpr const char* kDemoData = JEXA_SOURCE_DIR "/data/Documents/Prepar3D v5 Add-ons/JexaData";
const LatLon kGate{47.4436, -122.3016};

// Turns the threaded load into a blocking one: it starts the loader for unit 0, then joins it, so
// the map data can be read as soon as this returns.
void load_ksea() {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);   // as the simulator's thread holds it
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", kDemoData);
    const double at[2] = {kGate.lat, kGate.lon};
    efb_start_airport_map_load(0, "KSEA", "SEATTLE-TACOMA INTL", at);
    efb_map_threads_join();
}

void BM_EfbMapLoadKsea(benchmark::State& state) {
    // The time covers the lock, the thread's start and the join as well as the reading of the map.
    for (auto _ : state) {
        load_ksea();
        benchmark::DoNotOptimize(g_efb_units[0].map_data.runways);
    }
    // A load that found nothing would finish quickly and look like a good result, so zero runways
    // turns the run into an error.
    if (g_efb_units[0].map_data.runways == 0) state.SkipWithError("the demo's KSEA map was not read");
}
BENCHMARK(BM_EfbMapLoadKsea)->Unit(benchmark::kMillisecond);

void BM_EfbMapProject(benchmark::State& state) {
    // A point 0.7 NM from the gate on course 33, inside the 1.0 range passed below. It is computed
    // once, outside the timing.
    const LatLon point = gc_destination(&kGate, 33.0, 0.7);
    EfbPoint out{};
    for (auto _ : state) {
        efb_map_project(&out, &kGate, 1.0, 1, &point);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_EfbMapProject);

void BM_EfbMapDrawKsea(benchmark::State& state) {
    load_ksea();
    EfbBenchScreen s({.brightness = EfbBenchScreen::kOwnBrightness});
    EfbUnit& u = s.u;
    u.map_centre = kGate;
    u.map_range = 1.0;
    u.map_north_up = 1;
    u.map_rings_shown = 1;
    // The aircraft stands at the map's centre, so its position falls within the drawn area.
    g_efb_aircraft.position = kGate;
    for (auto _ : state) {
        // Each frame starts from opaque black instead of the previous drawing. The clear is part
        // of the measured time.
        plat::gfx::graphics_clear(s.g, 0xff000000u);
        efb_draw_airport_map(s.g, 0);
    }
}
BENCHMARK(BM_EfbMapDrawKsea)->Unit(benchmark::kMillisecond);

}  // namespace
