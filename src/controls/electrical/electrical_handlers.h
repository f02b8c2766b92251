// The electrical panel's handlers: sprung generator, APU generator and GRD POWER switches with the source
// switching of the six breakers, the guarded battery, bus transfer and standby power switches, the meter
// selectors, the ELEC maintenance button, the panel's press-to-test lights and the ignition select switch.
#pragma once
#include <cstdint>
#include "controls/panel_steps.h"

void ctl_eng_gen_1_dec(uint8_t play);
void ctl_eng_gen_1_set(uint8_t play, int32_t value);
void ctl_eng_gen_2_dec(uint8_t play);
void ctl_eng_gen_2_set(uint8_t play, int32_t value);
void ctl_apu_gen_1_dec(uint8_t play);
void ctl_apu_gen_1_inc(uint8_t play);
void ctl_apu_gen_2_dec(uint8_t play);
void ctl_apu_gen_2_inc(uint8_t play);
void ctl_ground_power_dec(uint8_t play);
void ctl_ground_power_inc(uint8_t play);
void ctl_ground_power_set(uint8_t play, int32_t value);

// Guarded switches: the guard click (play) and the set (play, position = value + 1, second value).
void ctl_battery_guard_click(uint8_t play);
void ctl_battery_set(uint8_t play, int32_t position, int32_t guard_open);
void ctl_bus_transfer_guard_click(uint8_t play);
void ctl_bus_transfer_set(uint8_t play, int32_t position, int32_t guard_open);
void ctl_standby_power_dec(uint8_t play);
void ctl_standby_power_inc(uint8_t play);
void ctl_standby_power_set(uint8_t play, int32_t position, int32_t guard_open);

// A saved state: the guarded switches as shown (0 the cover closed over the guarded position).
void ctl_battery_restore(int32_t shown);
void ctl_bus_transfer_restore(int32_t shown);
void ctl_standby_power_restore(int32_t shown);
// A saved external power contactor, after the other breakers: closed brings the ground power cart in place and
// connected with its service door open; then no tie bus is left fed from two sources.
void ctl_external_power_restore(uint8_t closed);

void ctl_cab_util_toggle(uint8_t play);
void ctl_cab_util_set(uint8_t play, int32_t value);
void ctl_ife_pass_seat_toggle(uint8_t play);
void ctl_ife_pass_seat_set(uint8_t play, int32_t value);
void ctl_dc_meters_dec(uint8_t play);
void ctl_dc_meters_inc(uint8_t play);
void ctl_dc_meters_set(uint8_t play, int32_t value);
void ctl_ac_meters_dec(uint8_t play);
void ctl_ac_meters_inc(uint8_t play);
void ctl_ac_meters_set(uint8_t play, int32_t value);
void ctl_elec_maint_press(uint8_t play, int32_t value);
// One press of the maintenance button (on the press edge).
void elec_maint_button_step();
// Lights 0..13 in command order (GRD POWER AVAILABLE .. ELEC); value 0 press, else release.
void ctl_elec_light_press(uint8_t play, int32_t light, int32_t value);
void ctl_ignition_select_dec(uint8_t play);
void ctl_ignition_select_inc(uint8_t play);
void ctl_ignition_select_set(uint8_t play, int32_t value);
