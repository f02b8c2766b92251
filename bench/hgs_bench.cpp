// The head-up guidance computer's steps in their chain order (together at most 15 us) on an approach: the
// standby instrument operating in flight, re-initialising, with a button held.
#include <benchmark/benchmark.h>

#include "controls/electrical/electrical_panel.h"
#include "controls/standby_commands.h"
#include "hud/hgs.h"
#include "hud/isfd_state.h"
#include "sim/sim_mirror.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"

namespace {

void on_approach() {
    g_circuit_breakers[kBrkIsfd] = 1;
    g_bus_powered[kBusBatterySection884] = 1;
    g_battery_switch = 2;
    g_tok_on_ground.value.n = 1.0;
    for (int i = 0; i < kIsfdTestUpdates + kIsfdAlignUpdates + 1; ++i) isfd_update();
    g_tok_on_ground.value.n = 0.0;
    g_tok_ground_speed.value.n = 140.0;
    token_record(kTokBank)->value.n = 2.0;
    g_total_vertical_speed = -700.0;
}

void BM_IsfdUpdate(benchmark::State& state) {
    on_approach();
    for (auto _ : state) {
        if (g_isfd.state != kIsfdReinit) isfd_att_rst_press(0, 0);   // INIT again, the button held
        isfd_update();
        benchmark::DoNotOptimize(g_isfd.state);
    }
}
BENCHMARK(BM_IsfdUpdate);

}  // namespace
