// Hydraulics, gear and brakes: the four hydraulic pump switches and their lights, the gear lever with its
// LOCK OVERRIDE button, the guarded nose wheel steering switch, the parking brake, the tiller, the autobrake
// selector, the gear and brake lights, the parking brake light test, the gear warning cutout and the manual
// gear extension.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "controls/guarded_switch.h"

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

// ENG 1, ENG 2 LOW PRESSURE, ELEC 1, ELEC 2 LOW PRESSURE, ELEC 1, ELEC 2 OVERHEAT.
extern PushButton g_hyd_lights[6];
// NOSE red, NOSE green, LEFT red, LEFT green, RIGHT red, RIGHT green, SYS2 LEFT, SYS2 NOSE, SYS2 RIGHT,
// AUTO BRAKE DISARM, ANTISKID INOP, BRAKE TEMP, TIRE PRESSURE.
constexpr int kGearLightCount = 13;
extern PushButton g_gear_lights[kGearLightCount];
