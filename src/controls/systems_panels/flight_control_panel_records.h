// The flight control panel: the guarded FLT CONTROL, SPOILER, ALTERNATE FLAPS master, STAB TRIM and
// ELEVATOR JAM LANDING ASSIST switches, the ALTERNATE FLAPS position switch, the YAW DAMPER, the panel's
// press-to-test lights and the LE DEVICES TEST button.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "controls/guarded_switch.h"

extern uint8_t Flight_Control_A_Switch_Status,
    Flight_Control_B_Switch_Status;                               // 0 guard closed, 1 STBY RUD, 2 OFF, 3 ON
extern uint8_t Spoiler_A_Switch_Status, Spoiler_B_Switch_Status;  // 1 OFF, 2 ON
extern uint8_t Altn_Flap_Master_Switch_Status;                    // 1 OFF, 2 ARM
extern uint8_t Stab_Trim_Primary_Switch_Status, Stab_Trim_Backup_Switch_Status;  // 1 NORMAL, 2 CUTOUT
extern uint8_t Stabilizer_Trim_Override_Switch_Status;                           // 1 override, 2 normal
extern uint8_t Elevator_Jam_Landing_Assist_Switch_Status;                        // 1 normal, 2 engaged
extern uint8_t Yaw_Damper_Switch_Status;

// FLT CONTROL A, B, SPOILER A, B, ALTERNATE FLAPS master, STAB TRIM PRI, B/U, override, ELEVATOR JAM.
constexpr int kFltGuardCount = 9;
extern GuardedSwitch g_flt_guards[kFltGuardCount];

extern uint8_t g_altn_flap_switch;  // 0 UP, 1 OFF, 2 DOWN (sprung to OFF)
extern int32_t g_altn_flap_return_timer;
extern uint8_t g_yaw_damper_play;
extern uint8_t g_le_devices_test;
extern SpringReturn g_le_devices_test_release;

// Lights 0..10: YAW DAMPER .. FEEL DIFF PRESS (812..822); 11..13 the speed brake lights (840..842); 14
// ASSIST ON (845).
constexpr int kFltLightCount = 15;
constexpr int kFirstSpeedbrakeLight = 11;   // ARMED, DO NOT ARM, SPEEDBRAKES EXTENDED
extern PushButton g_flt_lights[kFltLightCount];
