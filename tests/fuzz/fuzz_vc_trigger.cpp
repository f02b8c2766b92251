// The 3-D cockpit's and the exterior model's trigger variables as the models might leave them: a series of
// (panel byte, value as eight bytes, pass byte) triples, each value written into that panel's trigger before one
// call of the VC step (or, with the pass byte's bit 2, into the exterior's trigger before one call of the exterior
// step and the ground vehicles; bit 4 sets the parking brake first; with bit 8 the value goes instead into the
// simulator value the panel byte picks among those the system panels' needles, pedals, yokes and levers read;
// with bit 16, two more doubles follow and the three go as longitude, latitude and zone into the sun's position).
// After each call every trigger holds 0 or a value strictly between -1 and 1, the panels' and the exterior's
// items, switches, knobs and selections stay within their positions, and every variable written is finite; the
// EFBs' keys stay within their travel and states, their brightness within 0..1 and their page among the pages.
#include <cmath>
#include <iterator>

#include "animation/animation.h"
#include "animation/animation_step.h"
#include "animation/exterior/exterior_records.h"
#include "animation/sun_position.h"
#include "animation/vc/vc_misc_state.h"
#include "animation/vc/vc_panels.h"
#include "autoflight/mcp_records.h"
#include "controls/ground_items_records.h"
#include "controls/mcp/mcp_engage_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/rtp_panel_records.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/systems_panels/levers.h"
#include "fuzz_support.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "support/fake_sim.h"
#include "systems/brakes.h"
#include "systems/engines.h"
#include "systems/flight_controls.h"
#include "systems/fuel.h"
#include "systems/gear.h"
#include "systems/speedbrake.h"
#include "cdu/keys/cdu_key_queue.h"
#include "controls/display_controls_records.h"
#include "controls/radios/wxr_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "hud/hgs_flags.h"
#include "hud/hud_state.h"
#include "hud/isfd_state.h"
#include "systems/panel_lighting.h"
#include "efb/efb_units.h"

namespace {

// The simulator's values and the systems' values made from them that the panels' outputs are worked out from.
double* sim_value(uint8_t pick) {
    double* const values[] = {
        &token_record(kTokBrakeLeft)->value.n, &token_record(kTokBrakeRight)->value.n,
        &token_record(kTokRudder)->value.n,    &g_tok_cas.value.n,
        &g_tiller_angle,                       &g_fuel_temp_display,
        &g_aileron_pos_l,                      &g_elevator_pos,
        &g_trim_wheel_angle,                   &g_trim_units,
        &g_rudder_trim_needle,                 &g_brake_pressure_gauge,
        &g_manual_gear_door_pos,               &g_manual_gear_handle_pos[0],
        &g_thrust_lever_fwd[0],                &g_reverse_lever[1],
        &g_hud_brightness,                     &g_capt_panel_light,
        &g_background_light,                   &g_afds_flood_light,
        &token_record(kTokPlaneHeading)->value.n,
    };
    return values[pick % std::size(values)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    fake::Sim* sim = fuzz::fake_sim();
    constexpr const char* kExteriorTrigger = "Animation_trigger_VAL";
    // The models declare every name, so that each output's write is seen.
    sim->api.check_named_variable = sim->api.register_named_variable;
    for (const VcPanel& p : kVcPanels) sim->api.register_named_variable(p.trigger_name);
    sim->api.register_named_variable(kExteriorTrigger);
    // The EFBs may be switched on, so that their key actions run.
    g_efb_aircraft.power[0] = g_efb_aircraft.power[1] = 1;
    fuzz::Reader in{data, size};
    uint8_t panel = 0, pass = 0;
    double value = 0.0;
    int calls = 0;
    while (calls++ < 400 && in.take(&panel, 1) && in.take(&value, 8) && in.take(&pass, 1)) {
        const AnimationPass kind = pass & 1 ? AnimationPass::kRefresh : AnimationPass::kStep;
        sim->named_writes.clear();
        if (pass & 16) {
            double lat = 0.0, zone = 0.0;
            if (!in.take(&lat, 8) || !in.take(&zone, 8)) break;
            const SunPosition sun = sun_position(2000 + panel, 1 + panel % 12, 1 + panel % 31, panel % 24, panel % 60,
                                                 panel % 60, value, lat, zone);
            if (std::isfinite(value) && std::isfinite(lat) && std::isfinite(zone))
                FUZZ_CHECK(std::isfinite(sun.elevation) && std::isfinite(sun.azimuth));
            continue;
        }
        if (pass & 8) {
            *sim_value(panel) = value;
            vc_update(kind);
        } else if (pass & 2) {
            if (pass & 4) Parking_Brake_Lever_Status = 1;
            sim->named_vars[kExteriorTrigger] = value;
            ground_vehicles_update();
            exterior_animation_update(kind);
            const double left = sim->named_vars[kExteriorTrigger];
            FUZZ_CHECK(left == 0.0 || (left > -1.0 && left < 1.0));
        } else {
            sim->named_vars[kVcPanels[panel % kVcPanelCount].trigger_name] = value;
            vc_update(kind);
        }
        for (const auto& [name, written] : sim->named_writes) {
            FUZZ_CHECK(std::isfinite(written));
            if (name.rfind("VC_EFB_", 0) == 0) FUZZ_CHECK(written >= 0.0 && written <= 20.0);
        }
        for (const EfbUnit& u : g_efb_units) {
            FUZZ_CHECK(u.brightness >= 0.0 && u.brightness <= 1.0);
            FUZZ_CHECK(u.page_id >= 0 && u.page_id <= kEfbPageLast);
            for (int k = 0; k < kEfbKeyCount; ++k) FUZZ_CHECK(u.key_pressed[k] <= (k == kEfbKeyBrt ? 2 : 1));
        }
        for (const VcPanel& p : kVcPanels) {
            const double left = sim->named_vars[p.trigger_name];
            FUZZ_CHECK(left == 0.0 || (left > -1.0 && left < 1.0));
        }
        FUZZ_CHECK(g_towing_lever_pos >= 0.0 && g_towing_lever_pos <= 50.0);
        FUZZ_CHECK(g_tow_pin >= 0.0 && g_tow_pin <= 50.0);
        for (double strap : g_door_straps) FUZZ_CHECK(strap == 0.0 || strap == 10.0);
        for (uint8_t table : g_seat_tables) FUZZ_CHECK(table <= 1);
        for (uint8_t table : g_first_class_tables) FUZZ_CHECK(table <= 1);
        for (const GearPin& pin : g_gear_pins) FUZZ_CHECK(pin.timer >= 0.0 && pin.timer <= 50.0);
        for (int s = 0; s < 2; ++s) {
            FUZZ_CHECK(g_vc_window_pos[s] >= 0.0 && g_vc_window_pos[s] <= 50.0);
            FUZZ_CHECK(g_vc_window_pin[s] >= 0.0 && g_vc_window_pin[s] <= 10.0);
            FUZZ_CHECK(g_vc_seat_pos[s] >= 0.0 && g_vc_seat_pos[s] <= 100.0);
            FUZZ_CHECK(g_vc_seat_lever[s] >= 0.0 && g_vc_seat_lever[s] <= 100.0);
        }
        for (int i = 0; i < 4; ++i) FUZZ_CHECK(g_reading_light_switch[i] >= 0 && g_reading_light_switch[i] <= 4);
        FUZZ_CHECK(Air_Temperature_Source_Selector_Status <= 6 && Pressurization_Mode_Selector_Status <= 2);
        FUZZ_CHECK(Pack_Switch_1_Status <= 2 && Pack_Switch_2_Status <= 2 && Isolation_Valve_Switch_Status <= 2);
        for (uint8_t t : Temperature_Selector_Status) FUZZ_CHECK(t <= 7);
        FUZZ_CHECK(g_outflow_valve_switch <= 2 && g_window_heat_test <= 2);
        FUZZ_CHECK(Wiper_L_Switch_Status <= 3 && Wiper_R_Switch_Status <= 3);
        FUZZ_CHECK(Bank_Limit_Selector_Status <= 4 && g_at_arm_switch <= 1);
        FUZZ_CHECK(g_afs_test_switch[0] <= 2 && g_afs_test_switch[1] <= 2);
        FUZZ_CHECK(g_mcp_anim.course12[0] < 12 && g_mcp_anim.speed36 < 36 && g_mcp_anim.vs12 < 12);
        for (int n = 0; n < kAcpCount; ++n) {
            FUZZ_CHECK(g_acp_mic_select[n] >= 0 && g_acp_mic_select[n] < kTransmitterCount);
            FUZZ_CHECK(g_acp_ptt[n] <= 2 && ACP_Filter_Switch_Status[n] <= 2 && ACP_AltNorm_Switch_Status[n] <= 1);
            for (int r = 0; r < kReceiverCount; ++r) FUZZ_CHECK(g_acp_receiver_volume[r][n] <= 6);
        }
        for (int n = 0; n < kRtpCount; ++n) FUZZ_CHECK(RTP_RadioSelect[n] >= 0 && RTP_RadioSelect[n] <= 4);
        for (int c = 0; c < 2; ++c) FUZZ_CHECK(g_cdu_key_count[c] >= 0 && g_cdu_key_count[c] <= kCduKeyQueueSize);
        FUZZ_CHECK(IRS_Mode_Switch_Status[0] <= 3 && IRS_Mode_Switch_Status[1] <= 3 && g_irs_dspl_brightness <= 20);
        FUZZ_CHECK(g_wxr_gain[0] <= 6 && g_wxr_gain[1] <= 6 && g_wxr_alt_anim[0] < 36 && g_wxr_alt_anim[1] < 36);
        FUZZ_CHECK(CAPT_Main_Panel_Light_Switch_Status <= 20 && FO_Main_Panel_Light_Switch_Status <= 20);
        FUZZ_CHECK(Main_Background_Panel_Light_Switch_Status <= 20 && AFDS_Flood_Panel_Light_Switch_Status <= 20);
        FUZZ_CHECK(CAPT_Display_Selector_Switch_Status <= 2 && FO_Display_Selector_Switch_Status <= 2);
        FUZZ_CHECK(g_hud_brt_knob <= 20 && g_isfd.app_mode >= 0 && g_isfd.app_mode <= 2);
    }
    fuzz::end_module_input();
    return 0;
}
