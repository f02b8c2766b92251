// The electrical panel's state variables, named after their save keys, with the panel's unsaved positions,
// spring and guard timers and light timers.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t GCB1_Close, GCB2_Close, APB_Close, BTB1_Close, BTB2_Close, EPC_Close;
extern uint8_t Battery_Switch_Status;         // 0 guard closed, 1 OFF, 2 ON
extern uint8_t Bus_Transfer_Switches_Status;  // 0 guard closed, else the lever 1..2
extern uint8_t STANDBY_POWER_Switch_Status;   // 0 guard closed, else the lever 1..3
extern uint8_t CAB_UTIL_Switch_Status;
extern uint8_t IFE_PASS_SEAT_Switch_Status;
extern uint8_t DC_Meters_Selector_Status;      // 0..7
extern uint8_t AC_Meters_Selector_Status;      // 0..6
extern uint8_t Ignition_Select_Switch_Status;  // 0..2

// Sprung switches: 0 the OFF side, 1 centre, 2 the ON side.
extern uint8_t g_eng_gen_switch[2];
extern uint8_t g_apu_gen_switch[2];
extern uint8_t g_grd_power_switch;
extern SpringReturn g_eng_gen_spring[2];
extern SpringReturn g_apu_gen_spring[2];
extern SpringReturn g_grd_power_spring;

// Guarded switches: the lever under the cover and the cover's timer.
extern GuardedSwitch g_battery_guard;        // lever 1 OFF, 2 ON
extern GuardedSwitch g_bus_transfer_guard;   // lever 1..2
extern GuardedSwitch g_standby_power_guard;  // lever 1..3

extern uint8_t g_apu_gen_selected[2];  // per side, 1 after the APU generator switch went to ON
extern uint8_t g_elec_maint_pressed;
extern SpringReturn g_elec_maint_release;

constexpr int kElecLightCount = 14;
extern MomentaryButton g_elec_lights[kElecLightCount];
