// Air conditioning, bleed air, pressurisation and equipment cooling controls.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"
#include "systems/air_conditioning.h"
#include "systems/pressurisation.h"

extern uint8_t Engine_Bleed_Air_Switch_1_Status, Engine_Bleed_Air_Switch_2_Status;
extern uint8_t APU_Bleed_Air_Switch_Status;
extern uint8_t Pack_Switch_1_Status, Pack_Switch_2_Status;          // 0..2
extern uint8_t RecircFan_Switch_1_Status, RecircFan_Switch_2_Status;
extern uint8_t Temperature_Selector_Status[3];                      // "Temperature_Selector_n_Status", 0..7
extern uint8_t Isolation_Valve_Switch_Status;                       // 0..2
extern uint8_t Air_Temperature_Source_Selector_Status;              // 0..6
extern uint8_t Trim_Air_Switch_Status;
extern uint8_t Pressurization_Mode_Selector_Status;                 // 0..2, 2 MAN
extern uint8_t Equipment_COOLING_SUPPLY_Switch_Status, Equipment_COOLING_EXHAUST_Switch_Status;
extern uint8_t High_Altitude_Landing_Switch_Status;                 // 0, or 3 pushed in

// The pressurisation step's records that the knobs change.
extern int32_t g_flt_alt;      // feet, -1000..42000
extern int32_t g_land_alt;     // feet, -1000..14000
extern int32_t g_flt_alt_accel, g_land_alt_accel;   // 1 at rest
extern uint8_t g_flt_alt_detent, g_land_alt_detent;
extern uint8_t g_flt_alt_anim, g_land_alt_anim;

extern uint8_t g_outflow_valve_switch;   // 0 CLOSE, 1 centre, 2 OPEN
extern SpringReturn g_outflow_valve_spring;
extern PushButton g_air_test_button, g_trip_reset_button, g_alt_horn_cutout;
constexpr int kAirLightCount = 17;   // ZONE TEMP 1..3, DUAL BLEED, PACK 1/2, WING-BODY OVHT 1/2, BLEED 1/2, AUTO
                                     // FAIL, OFF SCHED DESCENT, ALTN, MANUAL, SUPPLY OFF, EXHAUST OFF, EQUIP SMOKE
extern PushButton g_air_lights[kAirLightCount];

// The air-conditioning step's latches that TRIP RESET clears (index 0 side or pack 1).
extern uint8_t g_bleed_light_latch[2];
extern uint8_t g_bleed_trip_conditions[2][2];
extern uint8_t g_pack_light_latch[2];
