// The 3-D cockpit's step through a gauge API that hashes names, as the simulator's does: at rest with the five
// panels that animate (target 25 us, no write but the two random values), with one lever moving, and a forced
// pass (target 0.3 ms). The system panels (electrical, engine and APU, fire, flight control, fuel, hydraulics,
// gear and warning) alone: at rest (target 5 us, no write), with the gear lever moving (6 us) and forced (40
// us, about 150 writes). The exterior step parked at the gate (target 30 us), forced (1 ms) and in flight (60
// us), and the ground vehicles (2 us). The writes per update are reported as the counter "writes".
// The Instruments and Navigation panels together: at rest (target 8 us, only the head-up brightness written)
// and forced (80 us, about 330 writes); the whole step at rest with them (15 us); the sun's position (1 us).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/animation_step.h"
#include "animation/sun_position.h"
#include "animation/vc/vc_panels.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "frame/gauge_table.h"
#include "hashed_gauge.h"
#include "platform/gauge.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "systems/electrical.h"
#include "systems/exterior_items.h"
#include "systems/flight_controls.h"
#include "systems/lever_records.h"

namespace {

plat::GaugeApi g_api = hashed_gauge_api();

// Every channel at its target.
void settle() {
    ImportTable.entries[0].table = &g_api;
    for (int i = 0; i < 100; ++i) vc_update(AnimationPass::kStep);
}

void BM_VcUpdateAtRest(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) vc_update(AnimationPass::kStep);
    report_writes(state, before);
}
BENCHMARK(BM_VcUpdateAtRest)->Unit(benchmark::kMicrosecond);

// The circuit-breaker light control swung between its ends: its lever is always on its way.
void BM_VcUpdateOneLeverMoving(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 40 == 0) CB_Light_Control_Status = CB_Light_Control_Status == 0 ? 20 : 0;
        vc_update(AnimationPass::kStep);
    }
    report_writes(state, before);
}
BENCHMARK(BM_VcUpdateOneLeverMoving)->Unit(benchmark::kMicrosecond);

void BM_VcUpdateForced(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) vc_update(AnimationPass::kRefresh);
    report_writes(state, before);
}
BENCHMARK(BM_VcUpdateForced)->Unit(benchmark::kMicrosecond);

void system_panels(AnimationPass pass) {
    vc_panel_elec_update(pass);
    vc_panel_eng_apu_update(pass);
    vc_panel_fire_update(pass);
    vc_panel_fltctl_update(pass);
    vc_panel_fuel_update(pass);
    vc_panel_hyd_update(pass);
    vc_panel_gear_update(pass);
    vc_panel_warn_update(pass);
}

void BM_SystemPanelsAtRest(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) system_panels(AnimationPass::kStep);
    report_writes(state, before);
}
BENCHMARK(BM_SystemPanelsAtRest)->Unit(benchmark::kMicrosecond);

// The gear lever thrown up and down: its 23-update travel is always under way.
void BM_SystemPanelsGearLeverMoving(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 30 == 0) g_gear_lever ^= 1;
        system_panels(AnimationPass::kStep);
    }
    report_writes(state, before);
}
BENCHMARK(BM_SystemPanelsGearLeverMoving)->Unit(benchmark::kMicrosecond);

void BM_SystemPanelsForced(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) system_panels(AnimationPass::kRefresh);
    report_writes(state, before);
}
BENCHMARK(BM_SystemPanelsForced)->Unit(benchmark::kMicrosecond);

// Parked at the gate with the brake set and the simulator settled, ground power and the tug standing.
void park() {
    ImportTable.entries[0].table = &g_api;
    g_tok_on_ground.value.n = 1.0;
    g_tok_ground_speed.value.n = 0.0;
    Parking_Brake_Lever_Status = 1;
    g_frame_count = 100;
    g_exterior_items[0].state = 2;
    g_exterior_items[6].state = 2;
    for (int i = 0; i < 100; ++i) {
        ground_vehicles_update();
        exterior_animation_update(AnimationPass::kStep);
    }
}

void BM_ExteriorParked(benchmark::State& state) {
    park();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) exterior_animation_update(AnimationPass::kStep);
    report_writes(state, before);
}
BENCHMARK(BM_ExteriorParked)->Unit(benchmark::kMicrosecond);

void BM_ExteriorForced(benchmark::State& state) {
    park();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) exterior_animation_update(AnimationPass::kRefresh);
    report_writes(state, before);
}
BENCHMARK(BM_ExteriorForced)->Unit(benchmark::kMicrosecond);

void BM_GroundVehicles(benchmark::State& state) {
    park();
    for (auto _ : state) ground_vehicles_update();
}
BENCHMARK(BM_GroundVehicles)->Unit(benchmark::kMicrosecond);

// The exterior in flight (target 60 us): the yoke swinging the spoilers and ailerons, the speed brake in and
// out, the wipers sweeping and the wings flexing in turbulence.
void BM_ExteriorInFlightSurfacesMoving(benchmark::State& state) {
    settle();
    g_tok_on_ground.value.n = 0.0;
    g_tok_cas.value.n = 250.0;
    g_spoiler_sys_a_ok = g_spoiler_sys_b_ok = 1;
    Wiper_L_Switch_Status = Wiper_R_Switch_Status = 2;
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
    const int64_t before = g_gauge.writes;
    int n = 0;
    for (auto _ : state) {
        const double phase = (n++ % 200) / 200.0 * 6.283185307179586;
        token_record(kTokAileron)->previous.n = token_record(kTokAileron)->value.n;
        token_record(kTokAileron)->value.n = 12.0 * std::sin(phase);
        token_record(kTokLoadFactor)->value.n = 1.0 + 0.08 * std::sin(7 * phase);
        g_speedbrake_lever = n % 400 < 200 ? 149 : 0;
        exterior_animation_update(AnimationPass::kStep);
    }
    report_writes(state, before);
}
BENCHMARK(BM_ExteriorInFlightSurfacesMoving)->Unit(benchmark::kMicrosecond);

void instr_nav_panels(AnimationPass pass) {
    vc_panel_instr_update(pass);
    vc_panel_nav_update(pass);
}

void BM_InstrNavPanelsAtRest(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) instr_nav_panels(AnimationPass::kStep);
    report_writes(state, before);
}
BENCHMARK(BM_InstrNavPanelsAtRest)->Unit(benchmark::kMicrosecond);

void BM_InstrNavPanelsForced(benchmark::State& state) {
    settle();
    const int64_t before = g_gauge.writes;
    for (auto _ : state) instr_nav_panels(AnimationPass::kRefresh);
    report_writes(state, before);
}
BENCHMARK(BM_InstrNavPanelsForced)->Unit(benchmark::kMicrosecond);

// A day's run of minutes at a mid-latitude, the position and zone changing with it.
void BM_SunPosition(benchmark::State& state) {
    int n = 0;
    double sum = 0.0;
    for (auto _ : state) {
        const int minute = n++ % 1440;
        const SunPosition s = sun_position(2024, 6, 21, minute / 60, minute % 60, 0, -122.31 + minute * 1e-4, 47.45, -7.0);
        sum += s.elevation;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SunPosition)->Unit(benchmark::kNanosecond);

}  // namespace
