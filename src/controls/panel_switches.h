// Control state variables that units other than their panel's read, named after their save keys.
#pragma once
#include <cstdint>

extern uint8_t Transponder_Mode_Switch_Status;
extern uint8_t Parking_Brake_Lever_Status;
extern uint8_t ADF_1_Mode_Switch_Status;   // 1 and 2 take the ADF's bearing away, 2 is OFF
extern uint8_t ADF_2_Mode_Switch_Status;
extern uint8_t g_wheel_trim_switch[2];  // per side: 0 nose down, 1 centre, 2 nose up
