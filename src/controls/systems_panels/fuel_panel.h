// The fuel panel: CROSSFEED selector, the six pump switches, the panel's press-to-test lights, and the
// exterior fueling panel's refuel valve switches, test switch and valve position lights.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/panel_steps.h"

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

