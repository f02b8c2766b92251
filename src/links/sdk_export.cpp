#include "links/sdk_export.h"
#include "base/load_values.h"

#include <cmath>
#include <cstring>

#include "autoflight/alert_annunciators.h"
#include "autoflight/autoflight.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/cdu_key_commands.h"
#include "controls/radios/acp_panel.h"
#include "controls/radios/adf_panel.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/systems_panels/anti_ice_panel.h"
#include "controls/display_controls.h"
#include "controls/mcp/efis_panel.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/fire_panel.h"
#include "systems/air_conditioning.h"
#include "systems/apu.h"
#include "systems/brakes.h"
#include "systems/doors.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/fire_protection.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/fuel_panel.h"
#include "systems/fuel.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/systems_panels/levers.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/radios/nav_panel.h"
#include "systems/comm_radios.h"
#include "systems/panel_lighting.h"
#include "systems/radio_panels.h"
#include "controls/panel_switches.h"
#include "controls/radios/rtp_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/warning_panel.h"
#include "controls/radios/wxr_panel.h"
#include "displays/display_unit.h"
#include "fmc/route/route_records.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "links/shared_blocks.h"
#include "fmc/core/fmc_values.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/oxygen.h"
#include "systems/pressurisation.h"
#include "state/options.h"
#include "sim/module_entry.h"
#include "base/numeric.h"

SdkStateBlock g_sdk_record;
uint8_t g_sdk_p3dv5_local[sizeof(SdkP3dv5Block)];
uint8_t g_sdk_qv_local[sizeof(SdkQvBlock)];
uint8_t g_sdk_multicrew_local[sizeof(SdkMulticrewBlock)];
int32_t g_sdk_panel_lighting;

namespace {

constexpr SdkPadding kStatePadding[] = {{54, 2},  {74, 6},  {98, 6},    {150, 2},   {167, 1},   {769, 3},
                                        {793, 7}, {899, 1}, {3116, 4}, {3180, 4}, {3234, 6}};
constexpr SdkPadding kP3dv5Padding[] = {{4, 4}, {58, 6}, {161, 7}};
constexpr SdkPadding kMulticrewPadding[] = {{27, 1}, {43, 5}};
constexpr int32_t kMinimumsUnset = -9999;

SdkP3dv5Block g_p3dv5_record;
SdkQvBlock g_qv_record;
SdkMulticrewBlock g_multicrew_record;
int32_t g_tick_samples[3];

// Copies the record's bytes that are not padding; the padding keeps what the destination holds.
template <size_t N>
void copy_fields(uint8_t* to, const void* record, size_t size, const SdkPadding (&pads)[N]) {
    const uint8_t* from = static_cast<const uint8_t*>(record);
    size_t at = 0;
    for (const SdkPadding& p : pads) {
        std::memcpy(to + at, from + at, p.offset - at);
        at = size_t{p.offset} + p.size;
    }
    std::memcpy(to + at, from + at, size - at);
}
void copy_fields(uint8_t* to, const void* record, size_t size) { std::memcpy(to, record, size); }

// The block only when its local copy and its view exist; local first, then the view from it.
template <typename... Pads>
void publish(SharedBlockId id, uint8_t* local, const void* record, size_t size, const Pads&... pads) {
    uint8_t* view = g_shared_blocks[id].view;
    if (!local || !view) return;
    copy_fields(local, record, size, pads...);
    copy_fields(view, local, size, pads...);
}

// The tick as a 32-bit counter gives it: past 2^31 (years of ticks) it wraps and goes on moving, so the stall
// test still sees a running simulator.
int32_t tick_now() {
    const double t = g_tok_tick18.value.n;
    if (!std::isfinite(t)) return g_tick_samples[2];
    const double wrapped = std::fmod(std::trunc(t), 4294967296.0);
    return static_cast<int32_t>(static_cast<uint32_t>(wrapped < 0.0 ? wrapped + 4294967296.0 : wrapped));
}

void fill_lights(SdkStateBlock& b) {
    const uint8_t lights[11] = {Lights_Test_Status,
                                Landing_Light_1_Switch_Status,
                                Landing_Light_2_Switch_Status,
                                Runway_Turnoff_Light_1_Switch_Status,
                                Runway_Turnoff_Light_2_Switch_Status,
                                Taxi_Light_Switch_Status,
                                Logo_Light_Switch_Status,
                                Position_Light_Switch_Status,
                                Anti_Collision_Light_Switch_Status,
                                Wing_Light_Switch_Status,
                                Wheel_Well_Light_Switch_Status};
    std::memcpy(b.exterior_lights, lights, sizeof lights);
    b.option_landing_alternate_flash = g_options.LandingLlightAlternateFlash;
    b.dome_light = Dome_Light_Switch_Status;
    b.emergency_light = Emergency_Light_Switch_Status;
    b.no_smoking = No_Smoking_Switch_Status;
    b.fasten_belts = Fasten_Belts_Switch_Status;
    b.panel_lights[0] = CAPT_Main_Panel_Light_Switch_Status;
    b.panel_lights[1] = FO_Main_Panel_Light_Switch_Status;
    b.panel_lights[4] = Aft_Electronics_Flood_Light_Switch_Status;
    b.panel_lights[5] = Aft_Electronics_Panel_Light_Switch_Status;
    b.aural_value = g_oxygen_pressure;
    b.oxygen = Oxygen_Switch_Status;
    b.elt = ELT_Switch_Status;
    b.cb_light = CB_Light_Control_Status;
    b.ovht_panel_light = OVHT_Panel_Light_Control_Status;
    b.door_lock = Door_Lock_Selector_Status;
    std::memcpy(b.door_indications, g_door_lamps, sizeof b.door_indications);
    b.option_auto_off_taxi = g_options.AutoOffTaxiLlight;
}

void fill_electrical_and_engines(SdkStateBlock& b) {
    b.ac_meters = AC_Meters_Selector_Status;
    b.dc_meters = DC_Meters_Selector_Status;
    b.battery = Battery_Switch_Status;
    b.cab_util = CAB_UTIL_Switch_Status;
    b.ife_pass_seat = IFE_PASS_SEAT_Switch_Status;
    b.standby_power = STANDBY_POWER_Switch_Status;
    b.ground_power = g_grd_power_switch;
    b.bus_transfer = Bus_Transfer_Switches_Status;
    b.generator_switches[0] = g_gen_switch[0];
    b.generator_switches[1] = g_gen_switch[1];
    b.generator_switches[2] = g_apu_gen_switch[0];
    b.generator_switches[3] = g_apu_gen_switch[1];
    b.ground_service = Ground_Service_Switch_Status;
    b.ignition_select = Ignition_Select_Switch_Status;
    b.engine_start[0] = Engine_1_Start_Switch_Status;
    b.engine_start[1] = Engine_2_Start_Switch_Status;
    b.start_levers[0] = Engine_1_Start_Lever_Status;
    b.start_levers[1] = Engine_2_Start_Lever_Status;
    b.eec[0] = EEC_1_Switch_Status;
    b.eec[1] = EEC_2_Switch_Status;
    b.fuel_flow_switch = g_fuel_flow_switch;
    b.apu_switch = APU_Switch_Status;
    b.apu_fire = APU_Fire_Switch_Status;
    b.engine_fire[0] = Engine_1_Fire_Switch_Status;
    b.engine_fire[1] = Engine_2_Fire_Switch_Status;
    b.ovht_det[0] = OVHT_DET_1_Switch_Status;
    b.ovht_det[1] = OVHT_DET_2_Switch_Status;
    b.cargo_fire[0] = FWD_Cargo_FIRE_Switch_Status;
    b.cargo_fire[1] = AFT_Cargo_FIRE_Switch_Status;
    b.cargo_fire[2] = CARGO_FIRE_Discharge_Switch_Status;
    b.det_select[0] = DET_Select_1_Switch_Status;
    b.det_select[1] = DET_Select_2_Switch_Status;
    for (int i = 0; i < 4; ++i) b.apu_indications[i] = g_apu_light_level[i];
    for (int i = 0; i < kFireLampCount; ++i) b.fire_indications[i] = g_fire_lamps[i];
}

void fill_flight_controls_fuel_gear(SdkStateBlock& b) {
    const uint8_t pairs[5] = {Flight_Control_A_Switch_Status, Flight_Control_B_Switch_Status,
                              Spoiler_A_Switch_Status, Spoiler_B_Switch_Status, Altn_Flap_Master_Switch_Status};
    for (int i = 0; i < 5; ++i) b.flight_control_pairs[2 * i] = pairs[i];
    b.altn_flap = g_altn_flap_switch;
    b.yaw_damper = Yaw_Damper_Switch_Status;
    b.trim_pairs[0] = Stab_Trim_Primary_Switch_Status;
    b.trim_pairs[2] = Stab_Trim_Backup_Switch_Status;
    b.trim_pairs[4] = Stabilizer_Trim_Override_Switch_Status;
    b.flap_lever = g_flap_lever;
    const uint8_t flap_lamps[5] = {g_le_flaps_left_lamp, g_le_flaps_right_lamp, g_le_slats_left_lamp,
                                   g_le_slats_right_lamp, g_auto_slat_fail_lamp};
    std::memcpy(b.flaps_indications, flap_lamps, sizeof flap_lamps);
    b.stab_trim = g_trim_units;
    b.speedbrake_lever = g_speedbrake_lever;
    b.elevator_jam = Elevator_Jam_Landing_Assist_Switch_Status;
    const uint8_t fuel[7] = {Fuel_Crossfeed_Selector_Status, Fuel_CENTER_L_Switch_Status,
                             Fuel_CENTER_R_Switch_Status,    Fuel_L_AFT_Switch_Status,
                             Fuel_L_FWD_Switch_Status,       Fuel_R_FWD_Switch_Status,
                             Fuel_R_AFT_Switch_Status};
    std::memcpy(b.fuel_switches, fuel, sizeof fuel);
    const uint8_t valve_lamps[7] = {g_lamp_eng_valve_closed[0], g_lamp_eng_valve_closed[1], g_lamp_spar_valve_closed[0],
                                    g_lamp_spar_valve_closed[1], g_lamp_filter_bypass[0],   g_lamp_filter_bypass[1],
                                    g_lamp_xfeed_valve_open};
    std::memcpy(b.fuel_indications_1, valve_lamps, sizeof valve_lamps);
    // The LOW PRESSURE lamps in the order of their switches.
    const uint8_t pressure_lamps[6] = {g_lamp_ctr_l_low_press, g_lamp_ctr_r_low_press, g_lamp_l_aft_low_press,
                                       g_lamp_l_fwd_low_press, g_lamp_r_fwd_low_press, g_lamp_r_aft_low_press};
    std::memcpy(b.fuel_indications_2, pressure_lamps, sizeof pressure_lamps);
    const uint8_t fixed[15] = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(b.fixed_table, fixed, sizeof fixed);
    b.hyd_switches[0] = ENG_1_HYD_Switch_Status;
    b.hyd_switches[1] = ELEC_2_HYD_Switch_Status;
    b.hyd_switches[2] = ELEC_1_HYD_Switch_Status;
    b.hyd_switches[3] = ENG_2_HYD_Switch_Status;
    std::memcpy(b.hyd_indications, g_hyd_lamps, sizeof b.hyd_indications);
    std::memcpy(b.gear_indications_1, g_gear_lamps, sizeof b.gear_indications_1);
    std::memcpy(b.gear_indications_2, g_gear_lamps + sizeof b.gear_indications_1, sizeof b.gear_indications_2);
    b.nose_wheel_steering[0] = Nose_Wheel_Steering_Switch_Status;
    b.nose_wheel_steering[1] = g_nose_steering.lever;
    b.gear_lever = g_gear_lever;
    b.parking_brake = Parking_Brake_Lever_Status;
    b.parking_brake_indication = g_lamp_parking_brake;
    b.brake_accumulator = g_brake_pressure_gauge;
    b.autobrake = g_autobrake_selector;
    b.autobrake_indications[0] = g_lamp_autobrake_disarm;
    b.autobrake_indications[1] = g_lamp_antiskid_inop;
    b.gear_warning_cutout = g_gear_warning_cutout_pressed;
}

void fill_air(SdkStateBlock& b) {
    b.air_temp_source = Air_Temperature_Source_Selector_Status;
    b.trim_air = Trim_Air_Switch_Status;
    std::memcpy(b.temp_selectors, Temperature_Selector_Status, sizeof b.temp_selectors);
    b.recirc_fans[0] = RecircFan_Switch_1_Status;
    b.recirc_fans[1] = RecircFan_Switch_2_Status;
    b.packs[0] = Pack_Switch_1_Status;
    b.packs[1] = Pack_Switch_2_Status;
    b.trip_reset = g_trip_reset_button.pressed;
    b.engine_bleeds[0] = Engine_Bleed_Air_Switch_1_Status;
    b.engine_bleeds[1] = Engine_Bleed_Air_Switch_2_Status;
    b.apu_bleed = APU_Bleed_Air_Switch_Status;
    b.isolation_valve = Isolation_Valve_Switch_Status;
    b.air_cond_value = g_air_temp_indicator;
    std::memcpy(b.zone_values, g_lamp_zone_temp, sizeof b.zone_values);
    b.air_cond_indication = g_lamp_dual_bleed;
    b.air_cond_pair[0] = g_duct_pressure_needle[0];
    b.air_cond_pair[1] = g_duct_pressure_needle[1];
    b.air_cond_indication_2 = g_trim_air_on;
    const uint8_t* const air_pairs[3] = {g_lamp_bleed_trip_off, g_lamp_wing_body_ovht, g_lamp_pack};
    for (int k = 0; k < 3; ++k) std::memcpy(b.air_cond_arrays[k], air_pairs[k], 2);
    b.press_indications[0] = g_lamp_auto_fail;
    b.press_indications[1] = g_lamp_altn;
    b.press_indications[2] = g_lamp_manual;
    b.press_indications[3] = g_lamp_off_sched_descent;
    std::memcpy(b.air_cond_indications_3, g_flt_alt_digit, sizeof b.air_cond_indications_3);
    std::memcpy(b.air_cond_indications_4, g_land_alt_digit, sizeof b.air_cond_indications_4);
    b.flt_alt_counter = g_flt_alt_detent;
    b.land_alt_counter = g_land_alt_detent;
    b.press_value = g_outflow_indicator;
    b.cooling_indications[0] = g_lamp_cooling_off[0];
    b.cooling_indications[1] = g_lamp_cooling_off[1];
    b.cooling_indications[2] = g_lamp_cooling_aux;
    b.press_values[0] = g_cabin_altitude;
    b.press_values[1] = g_cabin_vs;
    b.press_values[2] = g_cabin_diff;
    b.outflow_switch = g_outflow_valve_switch;
    b.press_mode = Pressurization_Mode_Selector_Status;
    b.cooling_supply = Equipment_COOLING_SUPPLY_Switch_Status;
    b.cooling_exhaust = Equipment_COOLING_EXHAUST_Switch_Status;
    b.alt_horn_cutout = g_alt_horn_cutout.pressed;
    b.high_altitude_landing = High_Altitude_Landing_Switch_Status;
    b.option_ice_detector = g_options.IceDetectorSystem;
    b.window_heat_test = g_window_heat_test;
    std::memcpy(b.window_heat, Window_Heat_Switch_Status, sizeof b.window_heat);
    b.probe_heat[0] = Probe_Heat_Switch_1_Status;
    b.probe_heat[1] = Probe_Heat_Switch_2_Status;
    b.wing_anti_ice = Wing_AntiIce_Switch_Status;
    b.engine_anti_ice[0] = Eng_1_AntiIce_Switch_Status;
    b.engine_anti_ice[1] = Eng_2_AntiIce_Switch_Status;
    b.wipers[0] = Wiper_L_Switch_Status;
    b.wipers[1] = Wiper_R_Switch_Status;
}

// The mode select unit's lights per IRS, the GPS, ILS and MMR lights, then the display unit's cells and
// markers: left sign and five digits, right sign and six digits, three left and three right markers.
void fill_irs_indications(uint8_t* out) {
    const uint8_t* pairs[4] = {g_irs_align_light, g_irs_on_dc_light, g_irs_fault_light, g_irs_dc_fail_light};
    for (int p = 0; p < 4; ++p) std::memcpy(out + 2 * p, pairs[p], 2);
    out[8] = g_gps_light;
    out[9] = g_ils_light;
    out[10] = g_mmr_light;
    std::memcpy(out + 11, g_isdu_left_cells, 6);
    std::memcpy(out + 17, g_isdu_right_cells, 7);
    std::memcpy(out + 24, g_isdu_left_markers, 3);
    std::memcpy(out + 27, g_isdu_right_markers, 3);
}

void fill_radios(SdkStateBlock& b) {
    for (int p = 0; p < kRtpCount; ++p) {
        b.rtp[0][p] = g_rtp_buttons[p][kRtpOff].pressed;
        b.rtp[2][p] = g_rtp_buttons[p][kRtpTfr].pressed;
        b.rtp[3][p] = g_rtp_outer_detent[p];
        b.rtp[4][p] = g_rtp_inner_detent[p];
        b.rtp[17][p] = g_rtp_hf_sens[p];
        for (int i = 0; i < 6; ++i) b.rtp[5 + i][p] = g_rtp_lamps[p][i];
        b.rtp[18][p] = g_rtp_lamps[p][6];
        for (int i = 0; i < kRtpDisplaySize; ++i) b.rtp[19 + i][p] = g_rtp_display[p][i];
    }
    b.irs_switch = IRS_Switch_Status;
    b.dspl_sel = DSPL_SEL_Switch_Status;
    b.sys_dspl = SYS_DSPL_Switch_Status;
    b.irs_mode[0] = IRS_Mode_Switch_Status[0];
    b.irs_mode[1] = IRS_Mode_Switch_Status[1];
    b.irs_keys[0] = g_isdu_clr_light;
    b.irs_keys[1] = g_isdu_ent_light;
    for (int k = 0; k < 10; ++k) b.irs_keys[2 + k] = g_irs_digit_keys[k].pressed;
    fill_irs_indications(b.irs_indications);
    b.adf_tone = ADF_Tone_Switch_Status;
    for (int s = 0; s < 2; ++s) {
        b.adf_test[s] = g_adf_test[s].pressed;
        b.adf_mode[s] = ADF_Mode_Switch_Status[s];
        const NavKey buttons[4] = {kNavKeyTfr, kNavKeyTest, kNavKeyModeUp, kNavKeyModeDown};
        for (int i = 0; i < 4; ++i) b.nav_buttons[i][s] = g_nav_keys[s][buttons[i]].pressed;
        for (int k = 0; k <= kNavKeyClr; ++k) b.nav_keys[k][s] = g_nav_keys[s][k].pressed;
        b.wxr_gain[s] = g_wxr_gain[s];
        b.wxr_altitude_counter[s] = g_wxr_alt_detent[s];
        b.wxr_mode[s] = g_wxr_mode[s];
    }
    b.xpdr_mode = Transponder_Mode_Switch_Status;
    b.xpdr_test = g_xpdr_test.pressed;
    b.xpdr_selector = Transponder_Selector_Status;
    b.tcas_airspace = Transponder_TCAS_Airspace_Selector_Status;
    for (int k = 0; k < 8; ++k) b.xpdr_keys[k] = g_xpdr_keys[k].pressed;
    b.xpdr_keys[8] = g_xpdr_clr.pressed;
    b.xpdr_alt_source = Transponder_Alt_Source_Selector_Status;
    b.xpdr_reply = Transponder_Reply_Selector_Status;
    b.xpdr_indications[0] = g_xpdr_fail_lamp;
    b.xpdr_indications[1] = g_xpdr_ident.pressed;
    for (int i = 0; i < 4; ++i) b.xpdr_indications[2 + i] = g_xpdr_display.digits[i];
    b.xpdr_indications[6] = g_xpdr_display.state;
    for (int w = 0; w < 2; ++w) {
        const AdfPanelDisplay& d = g_adf_panel_display[w];
        const uint8_t cells[11] = {d.digits[0], d.digits[1], d.digits[2], d.digits[3], d.digits[4], d.ant, d.adf,
                                   d.test_segments[0], d.test_segments[1], d.test_segments[2], d.shown};
        for (int c = 0; c < 11; ++c) b.adf_cells[c][w] = cells[c];
    }
    for (int side = 0; side < 2; ++side)
        for (int w = 0; w < 2; ++w) {
            const NavPanelDisplay& d = g_nav_panel_display[side][w];
            const uint8_t cells[9] = {d.type,      d.digits[0], d.digits[1], d.digits[2], d.digits[3],
                                      d.digits[4], d.point,     d.test_cell, d.test_flag};
            for (int c = 0; c < 9; ++c) b.nav_freq_types[c][side * 2 + w] = cells[c];
        }
    b.wxr_system = g_wxr_system;
}

void fill_audio(SdkStateBlock& b) {
    std::memcpy(b.acp_alt_norm, ACP_AltNorm_Switch_Status, sizeof b.acp_alt_norm);
    std::memcpy(b.acp_filter, ACP_Filter_Switch_Status, sizeof b.acp_filter);
    std::memcpy(b.acp_arrays[2], g_acp_ptt, sizeof b.acp_arrays[2]);
    std::memcpy(b.acp_receiver_switches, ACP_RVC_Switch_Status, sizeof b.acp_receiver_switches);
    std::memcpy(b.acp_receiver_indications, g_acp_receiver_lamp, sizeof b.acp_receiver_indications);
    std::memcpy(b.acp_transmitters, ACP_Transmitter_Switch_Status, sizeof b.acp_transmitters);
    std::memcpy(b.acp_receiver_knobs, g_acp_receiver_volume, sizeof b.acp_receiver_knobs);
}

void fill_displays_and_warnings(SdkStateBlock& b) {
    // Source, control panel and ISFD brightness (0, 1, 4) belong to the instrument switches.
    b.display_switches[2] = CAPT_Display_Selector_Switch_Status;
    b.display_switches[3] = FO_Display_Selector_Switch_Status;
    const uint8_t knobs[8] = {CAPT_OUTBD_Brightness_Switch_Status, CAPT_OUTBD_RADAR_Brightness_Switch_Status,
                              CAPT_INBD_Brightness_Switch_Status,  CAPT_INBD_RADAR_Brightness_Switch_Status,
                              FO_OUTBD_Brightness_Switch_Status,   FO_OUTBD_RADAR_Brightness_Switch_Status,
                              FO_INBD_Brightness_Switch_Status,    FO_INBD_RADAR_Brightness_Switch_Status};
    std::memcpy(b.display_switches + 5, knobs, sizeof knobs);
    b.panel_lights[2] = Main_Background_Panel_Light_Switch_Status;
    b.panel_lights[3] = AFDS_Flood_Panel_Light_Switch_Status;
    const uint8_t selectors[6] = {CAPT_SELECTOR_Outer_Status, g_selector_inner[0], g_selector_sel[0].pressed,
                                  FO_SELECTOR_Outer_Status,   g_selector_inner[1], g_selector_sel[1].pressed};
    std::memcpy(b.display_selectors, selectors, sizeof selectors);
    b.display_buttons[0] = g_eng_tfr_button.pressed;
    b.display_buttons[1] = g_mfd_eng_button.pressed;
    b.display_buttons[2] = g_mfd_sys_button.pressed;
    b.display_buttons[3] = g_mfd_info_button.pressed;
    b.display_buttons[4] = g_mfd_cr_button.pressed;
    b.flight_recorder = Flight_Recorder_Switch_Status;
    b.chrono_buttons[0] = g_chrono_button[0].pressed;
    b.chrono_buttons[1] = g_chrono_button[1].pressed;
    for (int s = 0; s < 2; ++s) {
        b.master_caution[s] = g_master_caution_light[s].pressed;
        b.annunciator_recall[s] = g_recall_button[s].state;
    }
    for (int i = 0; i < kGpwsInhibitCount; ++i) b.gpws_switches[i] = g_gpws_inhibit[i].state;
    b.gpws_switches[4] = g_gpws_test_button;
}

// The MCP windows' digit cells as the autoflight step left them.
void fill_autoflight(SdkStateBlock& b) {
    static_assert(sizeof b.autoflight_indications == sizeof g_mcp_windows);
    std::memcpy(b.autoflight_indications, &g_mcp_windows, sizeof g_mcp_windows);
    // The alert lights as the crew sees them, then their test switches and press-to-reset buttons.
    for (int s = 0; s < 2; ++s) {
        b.alert_annunciators[0][s] = g_ap_light_out[s];
        b.alert_annunciators[1][s] = g_at_light_out[s];
        b.alert_annunciators[2][s] = g_fmc_light_out[s];
        b.alert_annunciators[3][s] = g_afs_test_switch[s];
        b.alert_annunciators[4][s] = static_cast<uint8_t>((g_ap_reset_light[s].pressed ? 1 : 0) |
                                                          (g_at_reset_light[s].pressed ? 2 : 0) |
                                                          (g_fmc_alert_reset[s].pressed ? 4 : 0));
    }
}

void fill_cdus(SdkStateBlock& b) {
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < kCduRows; ++r) std::memcpy(b.cdu_text[c][r], g_cdu_text[c][r], kCduColumns);
    std::memcpy(b.cdu_size, g_cdu_size, sizeof b.cdu_size);
    std::memcpy(b.cdu_colour, g_cdu_colour, sizeof b.cdu_colour);
    std::memcpy(b.cdu_brightness, g_cdu_brightness, sizeof b.cdu_brightness);
}

void fill_state(SdkStateBlock& b) {
    b.valid = 1;
    b.variant = g_variant;
    b.tick = tick_now();
    b.option_unit = g_options.UNIT;
    fill_lights(b);
    fill_electrical_and_engines(b);
    fill_flight_controls_fuel_gear(b);
    fill_air(b);
    fill_radios(b);
    fill_audio(b);
    fill_autoflight(b);
    fill_displays_and_warnings(b);
    fill_cdus(b);
}

void fill_qv(SdkQvBlock& q) {
    for (int s = 0; s < 2; ++s) {
        int32_t panel = g_display_units[s == 0 ? 1 : 3].panel_side[0];
        if (panel > 1 || panel < 0) panel = s;
        bool radio = g_efis_mins_mode[panel] == 0;
        int32_t value = radio ? g_efis_radio_mins[panel] : g_efis_baro_mins[panel];
        bool set = value != -1000;
        q.minimums_kind[s] = set ? (radio ? 1 : 2) : 0;
        q.minimums_value[s] = set ? value : kMinimumsUnset;
    }
}

void fill_multicrew(SdkMulticrewBlock& m) {
    m.v1 = g_v1;
    m.vr = g_vr;
    m.v2 = g_v2;
    m.takeoff_speed_flags[0] = g_v1_set;
    m.takeoff_speed_flags[1] = g_vr_set;
    m.takeoff_speed_flags[2] = g_v2_set;
    m.takeoff_flaps = TO_FLAP;
    m.transition_altitude = g_transition_altitude;
    m.transition_level = g_transition_level;
    m.efis_baro_std[0] = g_efis_baro_std[0];
    m.efis_baro_std[1] = g_efis_baro_std[1];
}

}  // namespace

void sdk_export_state() {
    fill_state(g_sdk_record);
    std::memcpy(g_sdk_state, &g_sdk_record, sizeof g_sdk_record);
    publish(kBlockSdk, g_sdk_local, g_sdk_state, sizeof g_sdk_record, kStatePadding);

    // The screen frame's bezel follows the state as this block carries it to the simulator's own panel.
    g_p3dv5_record.lighting_state = g_gauge_lighting_mode;
    g_sdk_panel_lighting = g_p3dv5_record.lighting_state;
    g_p3dv5_record.option_air_stair = g_options.AirStair;
    g_p3dv5_record.option_high_altitude_landing = g_options.HighAltitudeLandingSwitch;
    g_p3dv5_record.irs_value = g_isdu_brightness;
    publish(kBlockSdkP3dv5, g_sdk_p3dv5_local, &g_p3dv5_record, sizeof g_p3dv5_record, kP3dv5Padding);

    fill_qv(g_qv_record);
    publish(kBlockSdkQv, g_sdk_qv_local, &g_qv_record, sizeof g_qv_record);

    fill_multicrew(g_multicrew_record);
    publish(kBlockSdkMulticrew, g_sdk_multicrew_local, &g_multicrew_record, sizeof g_multicrew_record,
            kMulticrewPadding);
}

void sdk_timer_tick(plat::Window, uint32_t, uintptr_t, uint32_t) {
    ModuleEntry entry;
    g_tick_samples[0] = g_tick_samples[1];
    g_tick_samples[1] = g_tick_samples[2];
    g_tick_samples[2] = tick_now();
    g_sim_stalled = g_tick_samples[2] == g_tick_samples[0] ? 1 : 0;
    if (g_sim_stalled) sdk_export_state();
}

void sdk_block_attach() {
    shared_block_open(kBlockSdk);
    if (!g_sdk_view) return;
    std::memcpy(g_sdk_local, g_sdk_view, kSdkRecordSize);
    write_i32(g_sdk_state, 1);
    write_i32(g_sdk_local, 1);
    std::memcpy(g_sdk_view, g_sdk_local, kSdkRecordSize);
}

void sdk_blocks_detach() {
    if (g_sdk_view) {
        std::memcpy(g_sdk_local, g_sdk_view, kSdkRecordSize);
        write_i32(g_sdk_state, 0);
        write_i32(g_sdk_local, 0);
        std::memcpy(g_sdk_view, g_sdk_local, kSdkRecordSize);
    }
    for (int id = kBlockSdk; id < kBlockCount; ++id) shared_block_close(static_cast<SharedBlockId>(id));
}

LOAD_VALUES(g_multicrew_record, g_p3dv5_record, g_qv_record, g_sdk_multicrew_local, g_sdk_p3dv5_local,
            g_sdk_panel_lighting, g_sdk_qv_local, g_sdk_record, g_tick_samples)
