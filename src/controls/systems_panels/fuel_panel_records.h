// The fuel panel: CROSSFEED selector, the six pump switches, the panel's press-to-test lights, and the
// exterior fueling panel's refuel valve switches, test switch and valve position lights.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t Fuel_Crossfeed_Selector_Status;  // 0 closed, 1 open
extern uint8_t Fuel_CENTER_L_Switch_Status, Fuel_CENTER_R_Switch_Status;
extern uint8_t Fuel_L_AFT_Switch_Status, Fuel_L_FWD_Switch_Status;
extern uint8_t Fuel_R_AFT_Switch_Status, Fuel_R_FWD_Switch_Status;

constexpr int kRefuelTankCount = 3;                      // 0 tank 1, 1 tank 2, 2 centre
extern int32_t g_refuel_switch_timer[kRefuelTankCount];
extern uint8_t g_refuel_mode_switch;  // 0, 1 rest, 2
extern int32_t g_refuel_mode_timer;
extern PushButton g_refuel_valve_lights[kRefuelTankCount];

// CTR L, CTR R, AFT 1, FWD 1, AFT 2, FWD 2 LOW PRESSURE, VALVE OPEN, FILTER BYPASS 1, 2, ENG VALVE CLOSED 1,
// 2, SPAR VALVE CLOSED 1, 2.
constexpr int kFuelLightCount = 13;
extern PushButton g_fuel_lights[kFuelLightCount];
