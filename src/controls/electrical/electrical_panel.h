// Electrical panel control states. Saved ones carry their save keys; the breaker states are shared with the
// electrical step, which opens and closes them too.
#pragma once
#include <cstdint>

extern uint8_t GCB1_Close, GCB2_Close;        // generator breakers, 1 closed
extern uint8_t APB_Close;                     // APU generator breaker
extern uint8_t BTB1_Close, BTB2_Close;        // bus tie breakers
extern uint8_t EPC_Close;                     // external power contactor
extern uint8_t Battery_Switch_Status;         // as shown: 0 guard closed, 1 OFF, 2 ON
extern uint8_t Bus_Transfer_Switches_Status;  // 0 guard closed, else the lever 1 OFF, 2 AUTO
extern uint8_t STANDBY_POWER_Switch_Status;   // 0 guard closed, else the lever 1 BAT, 2 OFF, 3 AUTO
extern uint8_t CAB_UTIL_Switch_Status;
extern uint8_t IFE_PASS_SEAT_Switch_Status;
extern uint8_t DC_Meters_Selector_Status;     // 0..7, 7 test
extern uint8_t AC_Meters_Selector_Status;     // 0..6, 6 test
constexpr int kDcMetersTest = 7;
constexpr int kAcMetersTest = 6;
extern uint8_t Ignition_Select_Switch_Status;
extern uint8_t Ground_Service_Switch_Status;  // 0 off, 1 on

// Sprung three-position switches: 0 OFF side, 1 centre, 2 ON side; each with its spring timer (-1 idle) and
// the click flag of its last action.
extern uint8_t g_gen_switch[2];
extern int32_t g_gen_switch_timer[2];
extern uint8_t g_gen_switch_click[2];
extern uint8_t g_apu_gen_switch[2];
extern int32_t g_apu_gen_switch_timer[2];
extern uint8_t g_apu_gen_switch_click[2];
extern uint8_t g_grd_power_switch;
extern int32_t g_grd_power_timer;
extern uint8_t g_grd_power_click;

// Guarded levers with their guard timers and cover-sound flags.
extern uint8_t g_battery_switch;              // 1 OFF, 2 ON
extern int32_t g_battery_guard_timer;
extern uint8_t g_battery_guard_click;
extern uint8_t g_bus_transfer_switch;         // 1 OFF, 2 AUTO
extern int32_t g_bus_transfer_guard_timer;
extern uint8_t g_bus_transfer_guard_click;
extern uint8_t g_standby_power_switch;        // 1 BAT, 2 OFF, 3 AUTO
extern int32_t g_standby_guard_timer;
extern uint8_t g_standby_guard_click;

// Generator drive disconnect: 0 guard closed, 1 guard open, 2 held at DISCONNECT.
extern uint8_t g_drive_disc_guard[2];
extern int32_t g_drive_disc_timer[2];
extern uint8_t g_drive_disc_click[2];


extern uint8_t g_elec_maint_button;           // 1 pressed in
extern int32_t g_elec_maint_timer;
extern uint8_t g_elec_maint_click;

// Press-to-test timers of the fourteen panel lights (-1 idle), and their click flags in panel order:
// GRD POWER AVAILABLE, DRIVE 1, 2, STANDBY PWR OFF, GEN OFF BUS 1, 2, TRANSFER BUS OFF 1, 2, SOURCE OFF 1, 2,
// APU GEN OFF BUS, BAT DISCHARGE, TR UNIT, ELEC.
extern int32_t g_press_grd_power_avail;
extern int32_t g_press_drive[2];
extern int32_t g_press_stby_pwr_off;
extern int32_t g_press_gen_off_bus[2];
extern int32_t g_press_transfer_bus_off[2];
extern int32_t g_press_source_off[2];
extern int32_t g_press_apu_gen_off_bus;
extern int32_t g_press_bat_discharge;
extern int32_t g_press_tr_unit;
extern int32_t g_press_elec;
constexpr int kElecLightCount = 14;
extern uint8_t g_elec_light_click[kElecLightCount];
