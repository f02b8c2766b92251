// Ice and rain protection: the cowl and wing anti-ice valves, the takeoff interlock, window and probe heat
// and the panel's lights. Engine 0 is engine 1; wing 0 the left wing.
#pragma once
#include <cstdint>

extern int32_t g_eng_anti_ice_valve_pos[2];   // 0 closed .. 100 open
extern int32_t g_wing_ai_valve_pos[2];
extern uint8_t g_eng_anti_ice_open[2];        // valve at 90 or more
extern uint8_t g_wing_anti_ice_on;            // either wing valve at 90 or more
extern uint8_t g_wing_ai_takeoff_latch;       // takeoff thrust set on the ground with the switch on
extern uint8_t g_wing_ai_interlock[2];
extern uint8_t g_window_heat_power[2];        // left and right power groups
extern uint8_t g_window_heating[4];
extern uint8_t g_probe_unheated[8];           // 0..3 switch 1's side (0 the captain's pitot), 4..7 switch 2's
// The captain's and the first officer's pitot probes blocked (their covers fitted): each side's air data holds
// the airspeed it had, moved only by the altitude change.
extern uint8_t g_pitot_blocked[2];
extern int32_t g_cowl_valve_timer[2], g_cowl_ai_timer[2], g_wing_valve_timer[2];

// Lights: 0 dark, 1 dim, 2 bright.
extern uint8_t g_cowl_valve_light[2], g_cowl_disagree_light[2], g_wing_valve_light[2];
extern uint8_t g_window_on_light[4], g_window_ovht_light[4], g_probe_light[8];
// The amber lights' conditions with their power, without the lights test: the faults the alerts follow. The
// valve and window ON lights show positions and heating, no fault.
extern uint8_t g_cond_cowl_disagree[2], g_cond_window_ovht[4], g_cond_probe[8];
