// Anti-ice and rain controls: window heat with its spring-loaded TEST switch, probe heat, wing and engine
// anti-ice, TAT TEST, the panel's press-to-test lights and the wipers.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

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
