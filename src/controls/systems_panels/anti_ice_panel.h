// Anti-ice and rain controls: window heat with its spring-loaded TEST switch, probe heat, wing and engine
// anti-ice, TAT TEST, the panel's press-to-test lights and the wipers.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/panel_steps.h"

void ctl_window_heat_toggle(uint8_t play, int32_t window);
void ctl_window_heat_test_dec(uint8_t play);
void ctl_window_heat_test_inc(uint8_t play);
void ctl_window_heat_test_set(uint8_t play, int32_t value);
void ctl_probe_heat_1_toggle(uint8_t play);
void ctl_probe_heat_2_toggle(uint8_t play);
void ctl_wing_anti_ice_toggle(uint8_t play);
void ctl_eng_1_anti_ice_toggle(uint8_t play);
void ctl_eng_2_anti_ice_toggle(uint8_t play);
void ctl_eng_anti_ice_set(uint8_t play, int32_t engine, int32_t value);
void ctl_tat_test_press(uint8_t play, int32_t value);
void ctl_anti_ice_light_press(uint8_t play, int32_t light, int32_t value);
void ctl_wiper_l_dec(uint8_t play);
void ctl_wiper_l_inc(uint8_t play);
void ctl_wiper_r_dec(uint8_t play);
void ctl_wiper_r_inc(uint8_t play);
void ctl_wiper_set(uint8_t play, int32_t side, int32_t value);
// A loaded state: the switches stand where it says, the valves where the switches put them (no travel), and a
// wiper at position 1 starts with a sweep.
void ctl_wing_anti_ice_restore(uint8_t on);
void ctl_eng_anti_ice_restore(int32_t engine, uint8_t on);
void ctl_wiper_restore(int32_t side, uint8_t position);

