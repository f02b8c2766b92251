// Hydraulics, gear and brakes: the four hydraulic pump switches and their lights, the gear lever with its
// LOCK OVERRIDE button, the guarded nose wheel steering switch, the parking brake, the tiller, the autobrake
// selector, the gear and brake lights, the parking brake light test, the gear warning cutout and the manual
// gear extension.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "controls/panel_steps.h"

void ctl_hyd_elec_pump_toggle(uint8_t play, int32_t pump);
void ctl_hyd_eng_pump_toggle(uint8_t play, int32_t pump);
void ctl_hyd_eng_low_pressure_light_press(uint8_t play, int32_t pump, int32_t value);
void ctl_hyd_elec_low_pressure_light_press(uint8_t play, int32_t pump, int32_t value);
void ctl_hyd_elec_overheat_light_press(uint8_t play, int32_t pump, int32_t value);
void ctl_gear_lever_toggle(uint8_t play);
// 0 UP, 1 DN; runs the toggle when the lever stands elsewhere, anything else does nothing.
void ctl_gear_lever_set(uint8_t play, int32_t value);
void ctl_nose_steering_toggle(uint8_t play);
void ctl_nose_steering_set(uint8_t play, int32_t position, int32_t override_guard);
void ctl_gear_lock_override_press(uint8_t play, int32_t value);
void ctl_parking_brake_set(uint8_t play, int32_t mode);
// A saved switch: 0 guard closed at NORM, else the lever (1 ALT, 2 NORM) with the guard open.
void ctl_nose_steering_restore(int32_t shown);
// A saved lever: 0 or 1 is taken and the simulator's brake toggled once where it disagrees; any other value
// takes the simulator's brake as it stands. The brake valve follows the lever.
void ctl_parking_brake_restore(int32_t set);
void ctl_nose_wheel_tiller_set(double angle);
void ctl_autobrake_dec(uint8_t play);
void ctl_autobrake_inc(uint8_t play);
void ctl_autobrake_set(uint8_t play, int32_t value);
void autobrake_selector_update();
// Lights 0..12 in command order; value 0 press, else release.
void ctl_gear_light_press(uint8_t play, int32_t light, int32_t value);
void ctl_parking_brake_light_test(uint8_t play);
void ctl_gear_warning_cutout_press(uint8_t play, int32_t value);
void ctl_manual_gear_door_toggle();
void ctl_manual_gear_nose_pull();
void ctl_manual_gear_left_pull();
void ctl_manual_gear_right_pull();

