// Anti-ice and rain controls: window heat with its spring-loaded TEST switch, probe heat, wing and engine
// anti-ice, TAT TEST, the panel's press-to-test lights and the wipers.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t Window_Heat_Switch_Status[4];   // "Window_Heat_Switch_n_Status"
extern uint8_t Probe_Heat_Switch_1_Status, Probe_Heat_Switch_2_Status;
extern uint8_t Wing_AntiIce_Switch_Status;
extern uint8_t Eng_1_AntiIce_Switch_Status, Eng_2_AntiIce_Switch_Status;
extern uint8_t Wiper_L_Switch_Status, Wiper_R_Switch_Status;   // 0..3
extern int32_t g_wiper_cycles[2];                              // left, right
extern uint8_t g_window_heat_test;                             // 0..2, sprung to 1
extern SpringReturn g_window_heat_test_spring;
extern PushButton g_tat_test;
constexpr int kAntiIceLightCount = 25;   // ids 176..200; the last is ICE DETECTOR
extern PushButton g_anti_ice_lights[kAntiIceLightCount];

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

// The ice-and-rain step's share: the TEST spring, TAT TEST and the light timers.
void ice_rain_panel_step();
