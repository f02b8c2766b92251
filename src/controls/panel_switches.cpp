/*
 * Gives the shared switch states their storage and start values, both wheel trim switches at
 * centre, and lists them in LOAD_VALUES.
 */
#include "controls/panel_switches.h"
#include "base/load_values.h"

uint8_t Transponder_Mode_Switch_Status = 0;
uint8_t Parking_Brake_Lever_Status = 0;
uint8_t ADF_1_Mode_Switch_Status = 0;
uint8_t ADF_2_Mode_Switch_Status = 0;
uint8_t g_wheel_trim_switch[2] = {1, 1};

LOAD_VALUES(ADF_1_Mode_Switch_Status, ADF_2_Mode_Switch_Status, Parking_Brake_Lever_Status,
            Transponder_Mode_Switch_Status, g_wheel_trim_switch)
