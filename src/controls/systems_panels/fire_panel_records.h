// Fire protection: overheat detector and cargo detector selectors, the extinguisher and fire test switches,
// the APU and engine fire handles with their discharges, the bell cut-out, bottle recharges, the panel's
// press-to-test lights and the cargo fire controls. Handle states are 3 x position + light sub-state:
// positions 0 stowed, 1 pulled, 2 rotated left, 3 rotated right.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t OVHT_DET_1_Switch_Status, OVHT_DET_2_Switch_Status;  // 0..2, 1 normal
extern uint8_t APU_Fire_Switch_Status;
extern uint8_t Engine_1_Fire_Switch_Status, Engine_2_Fire_Switch_Status;
extern uint8_t DET_Select_1_Switch_Status, DET_Select_2_Switch_Status;
extern uint8_t FWD_Cargo_FIRE_Switch_Status, AFT_Cargo_FIRE_Switch_Status;  // 0..2 disarmed, 3..5 armed
extern uint8_t CARGO_FIRE_Discharge_Switch_Status;                          // bit 0 guard open, +6 pushed in

extern uint8_t g_ext_test_switch;  // 0 test 1, 1 centre, 2 test 2
extern SpringReturn g_ext_test_return;
extern uint8_t g_fire_test_switch;
extern SpringReturn g_fire_test_return;
extern uint8_t g_bell_cutout_pressed;
extern SpringReturn g_bell_cutout_release;
extern uint8_t g_engine_fire_override[2];
extern SpringReturn g_engine_fire_override_release[2];  // 36
extern uint8_t g_cargo_fire_test_pressed;
extern SpringReturn g_cargo_fire_test_release;
extern SpringReturn g_cargo_discharge_guard;

// WHEEL WELL .. LAVATORY SMOKE (763..774), then CARGO EXT FWD, CARGO EXT AFT, DETECTOR FAULT (789..791).
constexpr int kFireLightCount = 15;
extern PushButton g_fire_lights[kFireLightCount];
