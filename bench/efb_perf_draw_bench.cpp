// The weight-and-balance model's per-frame read of the simulator for both units with 16 stations (32
// calculator calls; target 20 us a frame), and the PERFORMANCE page's WT AND BAL section with its envelope
// drawn at 447 x 591 (target 1.5 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "efb_bench_screen.h"
#include "efb/efb_frame.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"
#include "sim/gauge_api.h"
#include "support/fake_sim.h"

namespace {

void BM_ReadPayloadStationsBothUnits(benchmark::State& state) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    sim.set_aircraft_var("EMPTY WEIGHT", "Pounds", 0, 99360);
    sim.set_aircraft_var("PAYLOAD STATION COUNT", "Number", 0, 16);
    for (int k = 1; k <= 16; ++k) {
        char code[64];
        std::snprintf(code, sizeof code, "(A:PAYLOAD STATION NAME:%d, String)", k);
        sim.calculator_texts[code] = "Station number " + std::to_string(k);
    }
    for (auto _ : state) {
        sim.calculator_calls.clear();
        read_payload_stations();
        benchmark::DoNotOptimize(g_efb_units[1].station_names[15][0]);
    }
    ImportTable.entries[0].table = nullptr;
}
BENCHMARK(BM_ReadPayloadStationsBothUnits)->Unit(benchmark::kMicrosecond);

void BM_DrawWeightAndBalanceWithTheEnvelope(benchmark::State& state) {
    EfbBenchScreen s;
    EfbUnit& u = s.u;
    g_efb_aircraft.variant = 1;
    u.perf_view = 1;
    u.basic_weight = 45000;
    u.station_count = 12;
    for (int k = 0; k < 12; ++k) std::snprintf(u.station_names[k], sizeof u.station_names[k], "ZONE %d", k);
    u.tank_rows[2][kWbWeight] = 6000;
    u.pointer_x = u.pointer_y = -50;
    for (auto _ : state) efb_draw_performance(s.g, 0);
    benchmark::DoNotOptimize(u.button_state[190]);
}
BENCHMARK(BM_DrawWeightAndBalanceWithTheEnvelope)->Unit(benchmark::kMicrosecond);

}  // namespace
