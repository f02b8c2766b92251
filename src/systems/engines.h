// The engine models' records: start, thrust levers and engine state, per engine.
#pragma once
#include <cstdint>

extern int32_t g_engine_start_sequence[2];      // 0..121, 121 started
extern int32_t g_engine_start_indication[2][3];

// The records that the engine controls load.
extern uint8_t g_engine_start_switch_copy[2];   // the engine start step's working copy of each start switch
extern int32_t g_engine_grd_hold_timer[2];      // 18 on entering GRD
extern uint8_t g_engine_start_flag[2];
extern int32_t g_engine_start_timer[2];         // 180 from the start lever while the start flag is set
extern int32_t g_engine_fuel_on_timer[2];       // 90 from the start lever on the ground
extern uint8_t g_engine_fuel_valve_closed[2];
extern int32_t g_engine_fuel_valve_timer[2];
extern uint8_t g_spar_valve_closed[2];
extern int32_t g_spar_valve_timer[2];
extern uint8_t g_eng_secondary_shown;           // the engine display shows the secondary indications
extern double g_engine_full_forward_lever[2];   // lever fractions kept by the thrust lever step
extern double g_engine_idle_lever[2];
extern double g_thrust_lever_position[2];       // -1..1, the lever as the engine and autothrottle read it
extern int32_t g_thrust_lever_manual_hold[2];   // updates the autothrottle leaves the lever alone
extern uint8_t g_engine_lever_at_idle[2];       // the thrust lever angle is below 44

// Thrust lever and engine state steps.
extern double g_lever_min_fraction[2];
extern double g_lever_max_fraction[2];    // 0 or less: none
extern double g_rated_n1_limit[2];        // 0 or less: none
extern uint8_t g_reverse_enabled[2];
extern uint8_t g_lever_recording[2];

// The engine start step allows the generator drive to be disconnected (start state past 2).
extern uint8_t g_gen_drive_disconnect_permit[2];
