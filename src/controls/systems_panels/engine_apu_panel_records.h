// The engine and APU panel: start switches and start levers, the guarded EEC buttons, the panel's
// press-to-test lights, the APU switch, the FUEL FLOW switch and the thrust levers. Engine 0 is engine 1.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t Engine_1_Start_Switch_Status, Engine_2_Start_Switch_Status;  // 0 GRD, 1 OFF, 2 CONT, 3 FLT
extern uint8_t Engine_1_Start_Lever_Status, Engine_2_Start_Lever_Status;    // 0..2 CUTOFF, 3..5 IDLE
extern uint8_t EEC_1_Switch_Status, EEC_2_Switch_Status;                    // 0..11: guard, button, light
extern uint8_t APU_Switch_Status;                                           // 0 OFF, 1 ON, 2 START
extern uint8_t g_fuel_flow_switch;                                          // 0 RESET, 1 RATE, 2 USED

extern uint8_t g_start_switch_play[2];  // the play flag of the move, for the starter cut-out click
extern SpringReturn g_eec_guard[2];
extern SpringReturn g_apu_start_spring;
extern SpringReturn g_fuel_flow_spring;
extern int32_t g_fuel_flow_reset_timer;
extern int32_t g_fuel_flow_used_timer;

// Lights in command order: ENGINE CONTROL 1, 2, REVERSER LIMITED 1, 2, REVERSER COMMAND, REVERSER AIR/GND.
extern PushButton g_engine_lights[6];
// APU DOOR, LOW OIL PRESSURE, FAULT, OVER SPEED.
extern PushButton g_apu_lights[4];
