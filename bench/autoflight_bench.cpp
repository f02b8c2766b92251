// Cost of the autoflight's per-update steps in cruise with CMD A engaged in HDG SEL: the alert
// annunciators and the autoflight core. The target is under 20 us for both.
#include <benchmark/benchmark.h>
#include "autoflight/mcp_records.h"

#include <cstring>
#include <string>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_step.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/systems_panels/irs_panel.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"

// Powered, in the air, with aligned IRSs and valid air data, so that CMD A may engage.
static void ready_in_the_air(fake::Sim& sim) {
    ImportTable.entries[0].table = &sim.api;
    std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    g_hyd_a_pressurised = g_hyd_b_pressurised = 1;
    g_on_ground[0] = g_on_ground[1] = 0;
    g_frame_count = 1000;
    for (int s = 0; s < 2; ++s) {
        g_irs_state[s] = IrsState::kNavigating;
        g_irs_nav[s] = 1;
        g_irs_power[s] = 3;
        g_adiru[s].air_data_valid = g_adiru[s].altitude_valid = g_adiru[s].ias_valid = g_adiru[s].mach_valid = 1;
        g_adr_airspeed_valid[s] = g_adr_altitude_valid[s] = 1;   // the engage check's air data
    }
}

static void BM_AutoflightCruiseCmdA(benchmark::State& state) {
    fake::Sim sim;
    ready_in_the_air(sim);
    token_record(kTokAltitude)->value.n = 35000;
    token_record(kTokAirspeed)->value.n = 280;
    g_mcp_altitude = 35000;
    autoflight_update();
    if (!g_ap_cmd_a) ctl_mcp_cmd_a_press(0, 0);   // the benchmark runs this set-up more than once
    g_afds_roll_mode = kRollHdgSel;
    for (auto _ : state) {
        update_alert_annunciators();
        autoflight_update();
        sim.key_events.clear();
    }
    if (!g_ap_cmd_a) state.SkipWithError(("CMD A dropped: " + std::to_string(g_ap_disconnect_reason_a)).c_str());
}
BENCHMARK(BM_AutoflightCruiseCmdA);

// The requests, pitch modes, laws and autothrottle of an update in a V/S climb with the A/T in SPEED, CMD A
// engaged: the target is under 25 us.
static void BM_AutoflightVsClimb(benchmark::State& state) {
    fake::Sim sim;
    ready_in_the_air(sim);
    for (int s = 0; s < 2; ++s) {
        g_adiru[s].altitude = 7000;
        g_adiru[s].vertical_speed = 1500;
        g_adiru[s].ias = 250;
        g_adiru[s].mach = 0.42;
    }
    token_record(kTokAltitude)->value.n = 7000;
    token_record(kTokAirspeed)->value.n = 250;
    token_record(kTokMach)->value.n = 0.42;
    token_record(kTokVerticalSpeed)->value.n = 1500;
    token_record(kTokOutsideAirTemp)->value.n = 1;
    token_record(kTokStaticPressure)->value.n = 780 * 16;
    token_record(kTokLoadFactor)->value.n = 1;
    token_record(kTokEngine1Running)->value.n = token_record(kTokEngine2Running)->value.n = 1;
    token_record(kTokEngine1N1)->value.n = token_record(kTokEngine2N1)->value.n = 75;
    token_record(kTokThrottle1)->value.n = token_record(kTokThrottle2)->value.n = 0.25;
    g_mcp_altitude = 10000;
    g_mcp_speed = 250;
    g_mcp_ias_mach = 1;
    g_mcp_vs = 1500;
    g_at_arm_switch = 1;
    autoflight_update();
    if (!g_ap_cmd_a) ctl_mcp_cmd_a_press(0, 0);
    g_afds_roll_mode = kRollHdgSel;
    for (auto _ : state) {
        g_afds_pitch_mode = PitchMode::kVs;
        g_at_mode = AtMode::kSpeed;
        autoflight_update();
        sim.key_events.clear();
    }
    if (!g_ap_cmd_a) state.SkipWithError(("CMD A dropped: " + std::to_string(g_ap_disconnect_reason_a)).c_str());
    if (g_fma_at_mode != FmaAt::kMcpSpd) state.SkipWithError("the A/T is not in MCP SPD");
}
BENCHMARK(BM_AutoflightVsClimb);
