// Fire protection: overheat detector and cargo detector selectors, the extinguisher and fire test switches,
// the APU and engine fire handles with their discharges, the bell cut-out, bottle recharges, the panel's
// press-to-test lights and the cargo fire controls. Handle states are 3 x position + light sub-state:
// positions 0 stowed, 1 pulled, 2 rotated left, 3 rotated right.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/panel_steps.h"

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
// A saved handle state 0..11: the engine's fuel is sent on while the handle is stowed and off once pulled.
void ctl_engine_fire_restore(int32_t engine, int32_t state);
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

