// The engine and APU panel: start switches and start levers, the guarded EEC buttons, the panel's
// press-to-test lights, the APU switch, the FUEL FLOW switch and the thrust levers. Engine 0 is engine 1.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/panel_steps.h"

void ctl_engine_start_dec(uint8_t play, int32_t engine);
void ctl_engine_start_inc(uint8_t play, int32_t engine);
void ctl_engine_start_set(uint8_t play, int32_t engine, int32_t position);
void ctl_start_lever_toggle(uint8_t play, int32_t engine);
// The set ids: non-zero wants IDLE, 0 CUTOFF; runs the toggle when the lever is elsewhere.
void ctl_start_lever_set(uint8_t play, int32_t engine, int32_t value);
void ctl_eec_press(uint8_t play, int32_t engine);
void ctl_eec_set(uint8_t play, int32_t engine, int32_t button, int32_t guard_flag);
void ctl_engine_control_light_press(uint8_t play, int32_t engine, int32_t release);
void ctl_reverser_limited_light_press(uint8_t play, int32_t engine, int32_t release);
void ctl_reverser_command_light_press(uint8_t play, int32_t release);
void ctl_reverser_airgnd_light_press(uint8_t play, int32_t release);
void ctl_apu_door_light_press(uint8_t play, int32_t release);
void ctl_apu_low_oil_light_press(uint8_t play, int32_t release);
void ctl_apu_fault_light_press(uint8_t play, int32_t release);
void ctl_apu_overspeed_light_press(uint8_t play, int32_t release);
void ctl_apu_switch_dec(uint8_t play);
void ctl_apu_switch_inc(uint8_t play);
void ctl_apu_switch_set(uint8_t play, int32_t position);
void ctl_fuel_flow_dec(uint8_t play);
void ctl_fuel_flow_inc(uint8_t play);
void ctl_fuel_flow_set(uint8_t play, int32_t position);
// A saved state: the start lever at IDLE (non-zero) or CUTOFF with its fuel valves; an EEC button state 0..11
// whose open guard falls after the guard's time; the APU switch with the APU's matching condition.
void ctl_start_lever_restore(int32_t engine, int32_t idle);
void ctl_eec_restore(int32_t engine, int32_t state);
void ctl_apu_switch_restore(int32_t position);
// Lever axis -16383..16383; a hold of 1 or more keeps the autothrottle off the lever for that many updates.
void ctl_thrust_lever_1_set(int32_t lever, int32_t hold);
void ctl_thrust_lever_2_set(int32_t lever, int32_t hold);

