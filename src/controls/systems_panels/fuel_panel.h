// The fuel panel: CROSSFEED selector, the six pump switches, the panel's press-to-test lights, and the
// exterior fueling panel's refuel valve switches, test switch and valve position lights.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t Fuel_Crossfeed_Selector_Status;  // 0 closed, 1 open
extern uint8_t Fuel_CENTER_L_Switch_Status, Fuel_CENTER_R_Switch_Status;
extern uint8_t Fuel_L_AFT_Switch_Status, Fuel_L_FWD_Switch_Status;
extern uint8_t Fuel_R_AFT_Switch_Status, Fuel_R_FWD_Switch_Status;

constexpr int kRefuelTankCount = 3;                      // 0 tank 1, 1 tank 2, 2 centre
extern uint8_t g_refuel_valve_switch[kRefuelTankCount];  // 0 closed, 1 open
extern int32_t g_refuel_switch_timer[kRefuelTankCount];
extern uint8_t g_refuel_mode_switch;  // 0, 1 rest, 2
extern int32_t g_refuel_mode_timer;
extern PushButton g_refuel_valve_lights[kRefuelTankCount];

// CTR L, CTR R, AFT 1, FWD 1, AFT 2, FWD 2 LOW PRESSURE, VALVE OPEN, FILTER BYPASS 1, 2, ENG VALVE CLOSED 1,
// 2, SPAR VALVE CLOSED 1, 2.
constexpr int kFuelLightCount = 13;
extern PushButton g_fuel_lights[kFuelLightCount];

void ctl_fuel_crossfeed_toggle(uint8_t play);
// Pump switches 0..5 in command order (CTR L, CTR R, L AFT, L FWD, R AFT, R FWD).
void ctl_fuel_pump_toggle(uint8_t play, int32_t pump);
void ctl_fuel_pump_ctr_l_set(uint8_t play, int32_t value);
void ctl_fuel_pump_ctr_r_set(uint8_t play, int32_t value);
void ctl_fuel_pump_l_aft_set(uint8_t play, int32_t value);
void ctl_fuel_pump_l_fwd_set(uint8_t play, int32_t value);
void ctl_fuel_pump_r_aft_set(uint8_t play, int32_t value);
void ctl_fuel_pump_r_fwd_set(uint8_t play, int32_t value);
// Lights 0..6 of the panel (CTR L LOW PRESSURE .. VALVE OPEN); value 0 press, else release.
void ctl_fuel_light_press(uint8_t play, int32_t light, int32_t value);
void ctl_fuel_filter_bypass_light_press(uint8_t play, int32_t engine, int32_t value);
void ctl_fuel_eng_valve_light_press(uint8_t play, int32_t engine, int32_t value);
void ctl_fuel_spar_valve_light_press(uint8_t play, int32_t engine, int32_t value);
void ctl_refuel_valve_switch_set(uint8_t play, int32_t tank, int32_t value);
void ctl_refuel_valve_switch_toggle(uint8_t play, int32_t tank);
void ctl_fuel_service_switch_set(uint8_t play, int32_t position);
void ctl_fuel_service_switch_dec(uint8_t play);
void ctl_fuel_service_switch_inc(uint8_t play);
void ctl_refuel_valve_light_press(uint8_t play, int32_t tank);

void fuel_system_panel_timers_step();  // crossfeed transit, the thirteen lights
void fuel_tanks_panel_timers_step();   // refuel valve switches, test switch return, valve position lights
