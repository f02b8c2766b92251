// Lights and signs: the lights test switch, the door lock selector, exterior lights, dome light, the guarded
// emergency exit lights switch, passenger signs with the cabin chime, panel lighting knobs, the guarded
// passenger oxygen and ELT switches, this panel's press-to-test lights and call buttons, and the crew items
// that only the virtual cockpit, the exterior model or the multicrew message reach.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t Lights_Test_Status;  // 0 TEST, 1 bright, 2 dim
extern uint8_t Door_Lock_Selector_Status;
extern uint8_t Landing_Light_1_Switch_Status, Landing_Light_2_Switch_Status;  // 0 OFF, 2 ON (1 middle)
extern uint8_t Runway_Turnoff_Light_1_Switch_Status, Runway_Turnoff_Light_2_Switch_Status;
extern uint8_t Taxi_Light_Switch_Status, Logo_Light_Switch_Status, Anti_Collision_Light_Switch_Status;
extern uint8_t Wing_Light_Switch_Status, Wheel_Well_Light_Switch_Status;
extern uint8_t Position_Light_Switch_Status;                          // 1 OFF
extern uint8_t Dome_Light_Switch_Status;                              // 1 OFF
extern uint8_t Emergency_Light_Switch_Status;                         // 0 guard closed, else the position
extern uint8_t No_Smoking_Switch_Status, Fasten_Belts_Switch_Status;  // 0 OFF, 1 AUTO, 2 ON
extern uint8_t CAPT_Main_Panel_Light_Switch_Status, FO_Main_Panel_Light_Switch_Status;
extern uint8_t CB_Light_Control_Status, OVHT_Panel_Light_Control_Status;
extern uint8_t Aft_Electronics_Flood_Light_Switch_Status, Aft_Electronics_Panel_Light_Switch_Status;
extern uint8_t Oxygen_Switch_Status;  // 0 guard closed, 1 guard open at NORMAL, 2 ON
extern uint8_t ELT_Switch_Status;
extern int32_t g_map_light[2];    // CAPT_ and FO_Map_Light_Switch_Status, 0..20
extern int32_t g_chart_light[2];  // CAPT_ and FO_Chart_Light_Switch_Status
extern uint8_t Compass_Light_Switch_Status;   // 0 half, 1 OFF, 2 full
extern uint8_t CAPT_Map_Light_PushPull_Switch_Status, FO_Map_Light_PushPull_Switch_Status;   // 1 light on
extern uint8_t CAPT_Chart_Light_PushPull_Switch_Status, FO_Chart_Light_PushPull_Switch_Status;

extern int32_t g_emergency_light_position;  // 1 OFF, 2 ARMED, 3 ON
extern SpringReturn g_emergency_light_guard;
extern SpringReturn g_oxygen_guard;
extern SpringReturn g_elt_guard;

extern PushButton g_lock_fail_light, g_auto_unlk_light, g_not_armed_light, g_pass_oxy_light, g_elt_light;
constexpr int kDoorLightCount = 14;  // FWD ENTRY .. AIRSTAIR
extern PushButton g_door_lights[kDoorLightCount];

extern PushButton g_attend_call, g_grd_call, g_ext_pilot_call;

extern uint8_t g_ext_nose_gear_light;
extern double g_crew_checklist_pos[2];  // 0..25
extern int32_t g_sun_visor[4];          // 0 stowed, 100 deployed

struct CrewMaskStation {
    uint8_t test_pressed;
    PushButton test;
    uint8_t normal_100;
    uint8_t emergency_pressed;
    PushButton emergency;
    uint8_t emergency_selector;
};
extern CrewMaskStation g_crew_masks[4];
