// The cold-and-dark and engines-running cockpits of StartupState 1 and 2: fixed switch positions set without
// clicks at the first update, guarded switches, anti-ice valves, the APU and the start levers through their
// owners' restores, the cold cockpit's panel lights dark and displays bright, the IRS selectors stepped through
// their own commands, the chocks and cones placed on a stopped aircraft, and the engines started in the simulator.
// The systems take over at the next update.
#include "controls/state_sections/state_sections.h"

#include <cmath>

#include "cdu/keys/cdu_key_queue.h"
#include "controls/display_controls_records.h"
#include "controls/electrical/electrical_handlers.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/ground_item_entries.h"
#include "controls/ground_items_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "hud/isfd_entries.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "state/state_files.h"
#include "systems/engine_control.h"

namespace {

// What the two cockpits set alike or each its own way: [0] cold and dark, [1] engines running.
struct Setting {
    uint8_t* record;
    uint8_t value[2];
};
constexpr uint8_t kUntouched = 0xFF;   // the engines-running cockpit leaves the panel lights as they are
constexpr uint8_t kKnobTop = 20;
const Setting kSettings[] = {
    // Lights, signs and the panel lighting.
    {&Lights_Test_Status, {1, 1}}, {&Landing_Light_1_Switch_Status, {0, 0}}, {&Landing_Light_2_Switch_Status, {0, 0}},
    {&Runway_Turnoff_Light_1_Switch_Status, {0, 0}}, {&Runway_Turnoff_Light_2_Switch_Status, {0, 0}},
    {&Taxi_Light_Switch_Status, {0, 0}}, {&Logo_Light_Switch_Status, {0, 0}}, {&Position_Light_Switch_Status, {1, 1}},
    {&Anti_Collision_Light_Switch_Status, {0, 0}}, {&Wing_Light_Switch_Status, {0, 0}},
    {&Wheel_Well_Light_Switch_Status, {0, 0}}, {&Dome_Light_Switch_Status, {1, 1}},
    {&No_Smoking_Switch_Status, {2, 1}}, {&Fasten_Belts_Switch_Status, {0, 1}}, {&Oxygen_Switch_Status, {0, 0}},
    {&ELT_Switch_Status, {0, 0}},
    {&CB_Light_Control_Status, {0, kUntouched}}, {&OVHT_Panel_Light_Control_Status, {0, kUntouched}},
    {&Aft_Electronics_Flood_Light_Switch_Status, {0, kUntouched}},
    {&Aft_Electronics_Panel_Light_Switch_Status, {0, kUntouched}},
    {&CAPT_Main_Panel_Light_Switch_Status, {0, kUntouched}}, {&FO_Main_Panel_Light_Switch_Status, {0, kUntouched}},
    {&Main_Background_Panel_Light_Switch_Status, {0, kUntouched}},
    {&AFDS_Flood_Panel_Light_Switch_Status, {0, kUntouched}},
    {&CAPT_Map_Light_PushPull_Switch_Status, {0, kUntouched}}, {&FO_Map_Light_PushPull_Switch_Status, {0, kUntouched}},
    {&CAPT_Chart_Light_PushPull_Switch_Status, {0, kUntouched}},
    {&FO_Chart_Light_PushPull_Switch_Status, {0, kUntouched}},
    {&CAPT_OUTBD_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    {&CAPT_OUTBD_RADAR_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    {&CAPT_INBD_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    {&CAPT_INBD_RADAR_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    {&FO_OUTBD_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    {&FO_OUTBD_RADAR_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    {&FO_INBD_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    {&FO_INBD_RADAR_Brightness_Switch_Status, {kKnobTop, kUntouched}},
    // Air systems and ice protection.
    {&Air_Temperature_Source_Selector_Status, {0, 0}}, {&Trim_Air_Switch_Status, {1, 1}},
    {&Temperature_Selector_Status[0], {4, 4}}, {&Temperature_Selector_Status[1], {4, 4}},
    {&Temperature_Selector_Status[2], {4, 4}}, {&RecircFan_Switch_1_Status, {1, 1}},
    {&RecircFan_Switch_2_Status, {1, 1}}, {&Pack_Switch_1_Status, {0, 1}}, {&Pack_Switch_2_Status, {0, 1}},
    {&Engine_Bleed_Air_Switch_1_Status, {1, 1}}, {&Engine_Bleed_Air_Switch_2_Status, {1, 1}},
    {&APU_Bleed_Air_Switch_Status, {0, 0}}, {&Isolation_Valve_Switch_Status, {2, 1}},
    {&Pressurization_Mode_Selector_Status, {0, 0}}, {&Equipment_COOLING_SUPPLY_Switch_Status, {0, 0}},
    {&Equipment_COOLING_EXHAUST_Switch_Status, {0, 0}}, {&High_Altitude_Landing_Switch_Status, {0, 0}},
    {&Window_Heat_Switch_Status[0], {0, 1}}, {&Window_Heat_Switch_Status[1], {0, 1}},
    {&Window_Heat_Switch_Status[2], {0, 1}}, {&Window_Heat_Switch_Status[3], {0, 1}},
    {&Probe_Heat_Switch_1_Status, {0, 1}}, {&Probe_Heat_Switch_2_Status, {0, 1}},
    // Audio control panels.
    {&ACP_Filter_Switch_Status[0], {1, 1}}, {&ACP_Filter_Switch_Status[1], {1, 1}},
    {&ACP_Filter_Switch_Status[2], {1, 1}}, {&ACP_AltNorm_Switch_Status[0], {1, 1}},
    {&ACP_AltNorm_Switch_Status[1], {1, 1}}, {&ACP_AltNorm_Switch_Status[2], {1, 1}},
    // Electrical: the sprung generator and ground power switches at their centre, the drive disconnects under
    // their closed guards.
    {&AC_Meters_Selector_Status, {0, 0}}, {&DC_Meters_Selector_Status, {0, 0}},
    {&CAB_UTIL_Switch_Status, {0, 1}}, {&IFE_PASS_SEAT_Switch_Status, {0, 1}},
    {&g_drive_disc_guard[0], {0, 0}}, {&g_drive_disc_guard[1], {0, 0}}, {&g_grd_power_switch, {1, 1}},
    {&g_gen_switch[0], {1, 1}}, {&g_gen_switch[1], {1, 1}}, {&g_apu_gen_switch[0], {1, 1}},
    {&g_apu_gen_switch[1], {1, 1}}, {&g_elec_maint_button, {0, 0}}, {&Ground_Service_Switch_Status, {0, 0}},
    {&GCB1_Close, {0, 1}}, {&GCB2_Close, {0, 1}}, {&APB_Close, {0, 1}}, {&EPC_Close, {0, 0}},
    // Engines, fire protection and flight controls.
    {&Ignition_Select_Switch_Status, {1, 1}}, {&Engine_1_Start_Switch_Status, {1, 1}},
    {&Engine_2_Start_Switch_Status, {1, 1}}, {&EEC_1_Switch_Status, {6, 6}}, {&EEC_2_Switch_Status, {6, 6}},
    {&g_fuel_flow_switch, {1, 1}},
    {&APU_Fire_Switch_Status, {0, 0}}, {&Engine_1_Fire_Switch_Status, {0, 0}}, {&Engine_2_Fire_Switch_Status, {0, 0}},
    {&OVHT_DET_1_Switch_Status, {1, 1}}, {&OVHT_DET_2_Switch_Status, {1, 1}},
    {&FWD_Cargo_FIRE_Switch_Status, {0, 0}}, {&AFT_Cargo_FIRE_Switch_Status, {0, 0}},
    {&CARGO_FIRE_Discharge_Switch_Status, {0, 0}}, {&DET_Select_1_Switch_Status, {1, 1}},
    {&DET_Select_2_Switch_Status, {1, 1}},
    {&Yaw_Damper_Switch_Status, {0, 1}}, {&Door_Lock_Selector_Status, {1, 1}},
    // Transponder, fuel and hydraulics.
    {&Transponder_Mode_Switch_Status, {0, 3}},
    {&Fuel_Crossfeed_Selector_Status, {0, 0}},
    {&Fuel_CENTER_L_Switch_Status, {0, 1}}, {&Fuel_CENTER_R_Switch_Status, {0, 1}},
    {&Fuel_L_AFT_Switch_Status, {0, 1}}, {&Fuel_L_FWD_Switch_Status, {0, 1}},
    {&Fuel_R_FWD_Switch_Status, {0, 1}}, {&Fuel_R_AFT_Switch_Status, {0, 1}},
    {&ENG_1_HYD_Switch_Status, {1, 1}}, {&ENG_2_HYD_Switch_Status, {1, 1}},
    {&ELEC_1_HYD_Switch_Status, {0, 1}}, {&ELEC_2_HYD_Switch_Status, {0, 1}},
};

// The receivers each cockpit turns off: cold and dark each panel's own VHF (VHF1 on ACP 1 ...), the engines
// running every one.
void receivers_off(int state) {
    for (int r = 0; r < kReceiverCount; ++r)
        for (int acp = 0; acp < kAcpCount; ++acp)
            if (state == 1 || r == acp) ACP_RVC_Switch_Status[r][acp] = 0;
}

void set_switches(int state) {
    for (const Setting& s : kSettings)
        if (s.value[state] != kUntouched) *s.record = s.value[state];
    if (state == 0) {
        for (int32_t side = 0; side < 2; ++side) g_map_light[side] = g_chart_light[side] = 0;
        isfd_brightness_set(kKnobTop);
        for (int32_t cdu = 0; cdu < 2; ++cdu) cdu_brightness_restore(cdu, kKnobTop);
        display_brightness_from_knobs();
    }
    // Emergency lights OFF with the guard open, or ARMED under the closed guard; the battery alike. The other
    // guarded switches close their guards over their levers' guarded positions.
    ctl_emergency_light_restore(state == 0 ? 1 : 0);
    ctl_wing_anti_ice_restore(0);
    for (int32_t e = 0; e < 2; ++e) ctl_eng_anti_ice_restore(e, 0);
    for (int32_t side = 0; side < 2; ++side) ctl_wiper_restore(side, 0);
    receivers_off(state);
    ctl_battery_restore(state == 0 ? 1 : 0);
    ctl_standby_power_restore(0);
    ctl_bus_transfer_restore(0);
    for (int e = 0; e < 2; ++e) ctl_start_lever_restore(e, state);
}

// The APU and the flight controls' guards come after the engines, as the engines-running cockpit orders them.
void apu_and_flight_controls(int state) {
    ctl_apu_switch_restore(state);
    for (int32_t g = 0; g < kFltGuardCount; ++g) ctl_flt_guard_restore(g, 0);
}

// Each selector through its own one-step command, at most the three steps that cross it: a step the IRS logic
// refused would otherwise be tried for ever.
void step_irs_to(int32_t position) {
    for (int irs = 0; irs < 2; ++irs)
        for (int steps = 0; steps < 3 && IRS_Mode_Switch_Status[irs] != position; ++steps) {
            if (IRS_Mode_Switch_Status[irs] > position)
                ctl_irs_mode_dec(0, irs);
            else
                ctl_irs_mode_inc(0, irs);
        }
}

void cold_dark_state() {
    set_switches(0);
    apu_and_flight_controls(0);
    step_irs_to(0);
    // A speed the simulator gives as not a number is no standstill.
    const double knots = tok(kTokGroundSpeed);
    if (tok(kTokOnGround) == 0.0 || !(knots < 0.1)) return;
    for (int32_t chock = 0; chock < kChockCount; ++chock) ground_cover_set(chock, 1, 0);
    for (uint8_t& cone : g_safety_cones) cone = 1;
}

constexpr int32_t kRunningToken[2] = {kTokEngine1Running, kTokEngine2Running};

void engines_running_state() {
    set_switches(1);
    // At IDLE a stopped engine is lit with its indications up; a burning one is left alone.
    for (int e = 0; e < 2; ++e)
        if (tok(kRunningToken[e]) == 0.0) engine_combustion_restore(e, 1);
    apu_and_flight_controls(1);
    step_irs_to(2);
    // The lever follows the simulator's brake as the mirror last read it; nothing is sent.
    ctl_parking_brake_restore(-1);
}

}  // namespace

void startup_states_startup() { startup_states_install(cold_dark_state, engines_running_state); }
