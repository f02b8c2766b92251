// The head-up guidance computer's steps in their chain order (together at most 15 us) on an AIII approach at
// 45 ft: both IRSs navigating, the HGS powered with AIII in use, both receivers on the localizer, a route with its
// destination runway ahead, and the standby instrument operating in flight, re-initialising, with a button held.
#include <benchmark/benchmark.h>

#include "controls/electrical/electrical_panel.h"
#include "controls/standby_commands.h"
#include "fmc/route/route_list.h"
#include "hud/hgs.h"
#include "hud/hgs_data.h"
#include "hud/isfd_state.h"
#include "sim/sim_mirror.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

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

void aiii_approach() {
    g_circuit_breakers[572] = 1;
    g_bus_powered[kBusDc1Section722] = 1;
    for (int s = 0; s < 2; ++s) {
        g_irs_state[s] = IrsState::kNavigating;
        g_irs_nav[s] = 1;
        g_irs_power[s] = 3;
        g_adr_altitude_valid[s] = 1;
        g_side_instrument_ok[s] = 1;
        g_adiru[s].ias = 140;
        g_adiru[s].vertical_speed = -700;
        g_adiru[s].bank = 0.5;
        g_radio_altimeter_valid[s] = 1;
        g_radio_altitude[s] = 45;
        g_on_ground[s] = 0;
        g_vor_status[s] = 3;
    }
    g_irs_vs_valid[0] = 1;
    g_irs_heading = 160;
    g_irs_track = 161;
    g_position = LatLon{47.47, -122.308};
    g_active_route = 1;
    RouteRunwayData& dest = g_dest_runway_data[0];
    dest.runway.threshold = LatLon{47.4638, -122.308};
    dest.runway.heading = 180;
    dest.runway.length_ft = 11900;
    dest.runway.elevation_ft = 432;
    g_hgs_selected_mode = HgsMode::kAiii;
    hgs_reset_for_startup();
    g_hgs.radio_alt_ft = 45;
    g_hgs.guidance_pitch = -1.0f;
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

void BM_HgsComputeData(benchmark::State& state) {
    aiii_approach();
    for (auto _ : state) {
        hgs_compute_data();
        benchmark::DoNotOptimize(g_hgs.guidance_pitch);
    }
}
BENCHMARK(BM_HgsComputeData);

void BM_HgsStepsOnAiiiApproach(benchmark::State& state) {
    on_approach();
    aiii_approach();
    for (auto _ : state) {
        if (g_isfd.state != kIsfdReinit) isfd_att_rst_press(0, 0);
        isfd_update();
        hgs_compute_data();
        hgs_mode_select();
        hgs_flags_update();
        benchmark::DoNotOptimize(g_hgs.guidance_pitch);
        benchmark::DoNotOptimize(g_isfd.state);
    }
}
BENCHMARK(BM_HgsStepsOnAiiiApproach);

}  // namespace
