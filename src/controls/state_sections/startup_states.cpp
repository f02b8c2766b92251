// The cold-and-dark and engines-running cockpits of StartupState 1 and 2: fixed switch positions set without
// clicks at the first update, the IRS selectors stepped through their own commands, the chocks and cones placed
// on a stopped aircraft, and the engines started in the simulator. The systems take over at the next update.
#include "controls/state_sections/state_sections.h"

#include <cmath>

#include "controls/electrical/electrical_handlers.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/ground_item_entries.h"
#include "controls/ground_items_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "sim/token_ids.h"
#include "state/state_files.h"

namespace {

// What the two cockpits set alike or each its own way: [0] cold and dark, [1] engines running.
struct Setting {
    uint8_t* record;
    uint8_t value[2];
};
const Setting kSettings[] = {
    {&Lights_Test_Status, {1, 1}}, {&Landing_Light_1_Switch_Status, {0, 0}}, {&Landing_Light_2_Switch_Status, {0, 0}},
    {&Runway_Turnoff_Light_1_Switch_Status, {0, 0}}, {&Runway_Turnoff_Light_2_Switch_Status, {0, 0}},
    {&Taxi_Light_Switch_Status, {0, 0}}, {&Logo_Light_Switch_Status, {0, 0}}, {&Position_Light_Switch_Status, {1, 1}},
    {&Anti_Collision_Light_Switch_Status, {0, 0}}, {&Wing_Light_Switch_Status, {0, 0}},
    {&Wheel_Well_Light_Switch_Status, {0, 0}}, {&Dome_Light_Switch_Status, {1, 1}},
    {&No_Smoking_Switch_Status, {2, 1}}, {&Fasten_Belts_Switch_Status, {0, 1}}, {&Oxygen_Switch_Status, {0, 0}},
    {&ELT_Switch_Status, {0, 0}},
    {&Pack_Switch_1_Status, {0, 1}}, {&Pack_Switch_2_Status, {0, 1}},
    {&Window_Heat_Switch_Status[0], {0, 1}}, {&Window_Heat_Switch_Status[1], {0, 1}},
    {&Window_Heat_Switch_Status[2], {0, 1}}, {&Window_Heat_Switch_Status[3], {0, 1}},
    {&Probe_Heat_Switch_1_Status, {0, 1}}, {&Probe_Heat_Switch_2_Status, {0, 1}},
    {&CAB_UTIL_Switch_Status, {0, 1}}, {&IFE_PASS_SEAT_Switch_Status, {0, 1}},
    {&GCB1_Close, {0, 1}}, {&GCB2_Close, {0, 1}}, {&APB_Close, {0, 1}}, {&EPC_Close, {0, 0}},
    {&Ignition_Select_Switch_Status, {1, 1}}, {&Engine_1_Start_Switch_Status, {1, 1}},
    {&Engine_2_Start_Switch_Status, {1, 1}}, {&EEC_1_Switch_Status, {6, 6}}, {&EEC_2_Switch_Status, {6, 6}},
    {&Yaw_Damper_Switch_Status, {0, 1}}, {&Door_Lock_Selector_Status, {1, 1}},
    {&Transponder_Mode_Switch_Status, {0, 3}},
    {&Fuel_Crossfeed_Selector_Status, {0, 0}},
    {&Fuel_CENTER_L_Switch_Status, {0, 1}}, {&Fuel_CENTER_R_Switch_Status, {0, 1}},
    {&Fuel_L_AFT_Switch_Status, {0, 1}}, {&Fuel_L_FWD_Switch_Status, {0, 1}},
    {&Fuel_R_FWD_Switch_Status, {0, 1}}, {&Fuel_R_AFT_Switch_Status, {0, 1}},
    {&ENG_1_HYD_Switch_Status, {1, 1}}, {&ENG_2_HYD_Switch_Status, {1, 1}},
    {&ELEC_1_HYD_Switch_Status, {0, 1}}, {&ELEC_2_HYD_Switch_Status, {0, 1}},
};

void set_switches(int state) {
    for (const Setting& s : kSettings) *s.record = s.value[state];
    // Emergency lights OFF with the guard open, or ARMED under the closed guard; the battery alike.
    ctl_emergency_light_restore(state == 0 ? 1 : 0);
    ctl_battery_restore(state == 0 ? 1 : 0);
    for (int e = 0; e < 2; ++e) ctl_start_lever_restore(e, state);
    ctl_apu_switch_restore(state);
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
    for (int e = 0; e < 2; ++e)
        if (tok(kRunningToken[e]) == 0.0) simconnect_set_data(static_cast<uint32_t>(kDefEngineCombustion1 + e), 1.0);
    step_irs_to(2);
    // The lever follows the simulator's brake as the mirror last read it; nothing is sent.
    ctl_parking_brake_restore(-1);
}

}  // namespace

void startup_states_startup() { startup_states_install(cold_dark_state, engines_running_state); }
