// Hydraulics, gear and brakes: the four hydraulic pump switches and their lights, the gear lever with its
// LOCK OVERRIDE button, the guarded nose wheel steering switch, the parking brake, the tiller, the autobrake
// selector, the gear and brake lights, the parking brake light test, the gear warning cutout and the manual
// gear extension.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t ELEC_1_HYD_Switch_Status, ELEC_2_HYD_Switch_Status;
extern uint8_t ENG_1_HYD_Switch_Status, ENG_2_HYD_Switch_Status;
extern uint8_t g_gear_lock_override_pressed;
extern SpringReturn g_gear_lock_override_release;  // 18
extern uint8_t Nose_Wheel_Steering_Switch_Status;  // 0 guard closed, 1 ALT, 2 NORM
extern GuardedSwitch g_nose_steering;              // the lever under the guard
extern uint8_t g_parking_brake_play;
extern int32_t g_parking_brake_light_test_timer;
extern uint8_t g_autobrake_selector;  // 0 RTO, 1 OFF, 2..5 1, 2, 3, MAX
extern uint8_t g_gear_warning_cutout_pressed;
extern SpringReturn g_gear_warning_cutout_release;
extern uint8_t g_manual_gear_door;               // 0 closed, 1 open
extern uint8_t g_manual_gear_handle_request[3];  // nose, left, right

// ENG 1, ENG 2 LOW PRESSURE, ELEC 1, ELEC 2 LOW PRESSURE, ELEC 1, ELEC 2 OVERHEAT.
extern PushButton g_hyd_lights[6];
// NOSE red, NOSE green, LEFT red, LEFT green, RIGHT red, RIGHT green, SYS2 LEFT, SYS2 NOSE, SYS2 RIGHT,
// AUTO BRAKE DISARM, ANTISKID INOP, BRAKE TEMP, TIRE PRESSURE.
constexpr int kGearLightCount = 13;
extern PushButton g_gear_lights[kGearLightCount];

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

// The owning steps' counts of this panel's timers.
void hydraulics_panel_timers_step();     // the six hydraulic lights
void gear_panel_timers_step();           // LOCK OVERRIDE, nose steering guard, gear lights
void autobrake_panel_timers_step();      // AUTO BRAKE DISARM and ANTISKID INOP lights
void parking_brake_panel_timers_step();  // the set window and the light test
void gear_warning_cutout_timer_step();   // the alerts step's count of the cutout button
