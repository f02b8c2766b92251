// The GPWS step in flight on a sustained sink-rate alert with every mode evaluated, the aurals' play positions
// looked up and the bank angle near its limit (without the terrain and obstacle grids; target 0.2 ms); and the
// read of a large airport's map file, 5,000 sections (target 100 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/airport_map.h"
#include "surveillance/gpws_records.h"
#include "surveillance/surveillance.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

void BM_GpwsUpdateInFlight(benchmark::State& state) {
    g_circuit_breakers[527] = 1;
    g_bus_powered[0] = 1;
    g_radio_altimeter_valid[0] = g_radio_altimeter_valid[1] = 1;
    g_radio_altitude[0] = g_radio_altitude_prev[0] = 200.0;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_nav[0] = 1;
    g_fcc_available[0] = 1;
    g_adiru[0].air_data_valid = g_adiru[0].ias_valid = 1;
    g_adiru[0].vertical_speed = -1600.0;
    g_adiru[0].ias = 170.0;
    g_on_ground[0] = 0;
    g_air_frames[0] = 5000;
    g_gear_pos_nose = 100.0;
    g_te_flap_left = 40.0;
    g_flap_electronics_powered = 1;
    g_options.GPWS_Sensitivity = 140;
    g_gpws_startup_delay = 0;
    int i = 0;
    for (auto _ : state) {
        g_adiru[0].bank = (i++ % 2) ? 34.0 : 36.0;
        gpws_update();
        benchmark::DoNotOptimize(g_gpws_alert_code);
    }
}
BENCHMARK(BM_GpwsUpdateInFlight);

// An airport section and 4,999 taxiway points, under a data root of its own.
void BM_AirportMapRead5000Sections(benchmark::State& state) {
    char tmpl[] = "/tmp/jexa_map_bench_XXXXXX";
    const std::filesystem::path root = mkdtemp(tmpl);
    std::filesystem::create_directories(root / "navdata/MAP");
    {
        std::ofstream out(root / "navdata/MAP/BIG.map", std::ios::binary);
        out << "[Airport]\r\nPosition=47.0,-122.0\r\nPoints=4999\r\n";
        for (int i = 0; i < 4999; ++i)
            out << "\r\n[Point." << i << "]\r\nHoldShort=" << (i % 2) << "\r\nPosition=47." << i << ",-122.0\r\n";
    }
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    AirportMap map;
    for (auto _ : state) {
        if (!airport_map_read("BIG", &map)) state.SkipWithError("the map was not read");
        benchmark::DoNotOptimize(map.points);
    }
    airport_map_free(&map);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AirportMapRead5000Sections)->Unit(benchmark::kMillisecond);

}  // namespace
