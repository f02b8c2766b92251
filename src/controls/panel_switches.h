// Control state variables that the frame's start-up staging sets, named after their save keys.
#pragma once
#include <cstdint>

extern uint8_t Transponder_Mode_Switch_Status;
extern uint8_t Parking_Brake_Lever_Status;
extern uint8_t IRS_Switch_Status;     // IRS transfer switch: 0 BOTH ON L, 1 NORMAL, 2 BOTH ON R
extern uint8_t Stabilizer_Trim_Override_Switch_Status;   // 2 override
