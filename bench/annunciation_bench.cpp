// Cost of what the crew sees and hears of the autoflight in one update: the alert annunciators, both sides'
// flight director checks, the switch lights and bars, the approach status, the disconnect warning, the
// altitude alert and the cruise automation, in a stable cruise with CMD A in LNAV and VNAV. Target: under
// 10 us.
#include <benchmark/benchmark.h>

#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "autoflight/autoflight_step.h"
#include "autoflight/guidance_steps.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "support/fake_sim.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/irs_model.h"

static void BM_AnnunciationCruise(benchmark::State& state) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    g_on_ground[0] = g_on_ground[1] = 0;
    g_frame_count = 1000;
    for (int s = 0; s < 2; ++s) {
        g_irs_state[s] = IrsState::kNavigating;
        g_irs_nav[s] = 1;
        g_adiru[s].air_data_valid = 1;
        g_adr_airspeed_valid[s] = g_adr_altitude_valid[s] = 1;
        g_fd_switch[s] = 1;
        g_fcc_available[s] = 1;
        g_indicated_altitude[s].value = 35000;
    }
    g_mcp_powered = 1;
    g_ap_cmd_a = 1;
    g_ap_channel = kFccMasterA;
    g_afds_pitch_mode = PitchMode::kVnav;
    g_afds_roll_mode = kRollLnav;
    g_at_mode = AtMode::kVnav;
    g_at_armed = 1;
    g_flight_phase = FlightPhase::Cruise;
    g_cruise_alt = g_mcp_altitude = 35000;
    g_xtk_error = 0;
    g_options.IntelligentCruiseAccelMode = 1;
    g_options.IntelligentCruiseAccelRate = 4;
    g_options.AutoFuelBalance = 1;
    FlightPlanLeg legs[2]{};
    legs[0].lat = 48;
    legs[1].lat = 49;
    legs[0].lon = legs[1].lon = -122;
    legs[0].next = &legs[1];
    g_active_route = 1;
    g_route_heads[0] = &legs[0];
    g_position = {47, -122};
    token_record(kTokAirspeed)->value.n = 280;
    g_mcp_speed = 280;
    for (auto _ : state) {
        update_alert_annunciators();
        for (int s = 0; s < 2; ++s) {
            g_fd_roll_reason[s] = fd_roll_check(s);
            g_fd_pitch_reason[s] = fd_pitch_check(s);
        }
        cruise_automation_update();
        mcp_switch_lights();
        fd_bar_smoothing();
        approach_monitoring();
        ap_disconnect_warning();
        autoland_availability();
        altitude_alert_update();
        glide_slope_selection_check();
        sim.key_events.clear();
    }
    g_route_heads[0] = nullptr;
    g_active_route = 0;
}
BENCHMARK(BM_AnnunciationCruise);
