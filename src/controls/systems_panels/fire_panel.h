// Fire protection: overheat detector and cargo detector selectors, the extinguisher and fire test switches,
// the APU and engine fire handles with their discharges, the bell cut-out, bottle recharges, the panel's
// press-to-test lights and the cargo fire controls. Handle states are 3 x position + light sub-state:
// positions 0 stowed, 1 pulled, 2 rotated left, 3 rotated right.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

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

void ctl_ovht_det_1_dec(uint8_t play);
void ctl_ovht_det_1_inc(uint8_t play);
void ctl_ovht_det_2_dec(uint8_t play);
void ctl_ovht_det_2_inc(uint8_t play);
void ctl_ovht_det_set(uint8_t play, int32_t selector, int32_t value);
void ctl_ext_test_dec(uint8_t play);
void ctl_ext_test_inc(uint8_t play);
void ctl_ext_test_set(uint8_t play, int32_t value);
void ctl_fire_test_dec(uint8_t play);
void ctl_fire_test_inc(uint8_t play);
void ctl_fire_test_set(uint8_t play, int32_t value);
void ctl_apu_fire_pull(uint8_t play, int32_t unlock);
void ctl_apu_fire_rotate_l(uint8_t play);
void ctl_apu_fire_rotate_r(uint8_t play);
void ctl_apu_fire_set(uint8_t play, int32_t position, int32_t unlock);
void ctl_engine_fire_pull(uint8_t play, int32_t engine, int32_t unlock);
void ctl_engine_fire_rotate_l(uint8_t play, int32_t engine);
void ctl_engine_fire_rotate_r(uint8_t play, int32_t engine);
void ctl_engine_fire_set(uint8_t play, int32_t engine, int32_t position, int32_t unlock);
void ctl_engine_fire_unlock(int32_t engine);
void ctl_bell_cutout_press(uint8_t play, int32_t release);
// Bottle recharges: engine bottle 0 left, 1 right.
void ctl_engine_bottle_recharge(int32_t bottle);
void ctl_apu_bottle_recharge();
void ctl_cargo_bottles_recharge();
void ctl_fire_light_press(uint8_t play, int32_t light, int32_t release);
void ctl_cargo_det_1_dec(uint8_t play);
void ctl_cargo_det_1_inc(uint8_t play);
void ctl_cargo_det_2_dec(uint8_t play);
void ctl_cargo_det_2_inc(uint8_t play);
void ctl_cargo_det_set(uint8_t play, int32_t selector, int32_t value);
void ctl_cargo_fire_test_press(uint8_t play, int32_t release);
void ctl_fwd_cargo_fire_arm_toggle(uint8_t play);
void ctl_aft_cargo_fire_arm_toggle(uint8_t play);
// compartment 0 forward, 1 aft; value 1 armed, 0 disarmed.
void ctl_cargo_fire_arm_set(uint8_t play, int32_t compartment, int32_t value);
void ctl_cargo_fire_discharge_press(uint8_t play, int32_t skip_guard);
void ctl_cargo_fire_discharge_set(uint8_t play, int32_t value, int32_t skip_guard);

void fire_panel_timers_step();       // test switch returns, bell cut-out, handle overrides, panel lights
void fire_protection_timers_step();  // cargo test, cargo discharge guard, cargo lights
