#include "controls/panel_switches.h"

uint8_t Transponder_Mode_Switch_Status = 0;
uint8_t Parking_Brake_Lever_Status = 0;
uint8_t IRS_Switch_Status = 1;
uint8_t Stabilizer_Trim_Override_Switch_Status;
