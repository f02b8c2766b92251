/*
 * Holds the electrical panel's shared state and its start values, with the guards closed and the
 * sprung switches centred at 1.
 */
#include "controls/electrical_panel_state_pending.h"

uint8_t GCB1_Close = 1, GCB2_Close = 1, APB_Close = 0, BTB1_Close = 0, BTB2_Close = 0, EPC_Close = 0;
uint8_t Battery_Switch_Status = 0;
uint8_t Bus_Transfer_Switches_Status = 0;
uint8_t STANDBY_POWER_Switch_Status = 0;
uint8_t CAB_UTIL_Switch_Status = 1;
uint8_t IFE_PASS_SEAT_Switch_Status = 1;
uint8_t DC_Meters_Selector_Status = 0;
uint8_t AC_Meters_Selector_Status = 0;
uint8_t Ignition_Select_Switch_Status = 1;

uint8_t g_eng_gen_switch[2] = {1, 1};
uint8_t g_apu_gen_switch[2] = {1, 1};
uint8_t g_grd_power_switch = 1;
SpringReturn g_eng_gen_spring[2];
SpringReturn g_apu_gen_spring[2];
SpringReturn g_grd_power_spring;

// The levers start at 2, 2 and 3 while the matching status variables are 0, so each cover is
// closed over its highest position.
GuardedSwitch g_battery_guard{2, {}};
GuardedSwitch g_bus_transfer_guard{2, {}};
GuardedSwitch g_standby_power_guard{3, {}};

uint8_t g_apu_gen_selected[2];
uint8_t g_elec_maint_pressed;
SpringReturn g_elec_maint_release;

MomentaryButton g_elec_lights[kElecLightCount];
