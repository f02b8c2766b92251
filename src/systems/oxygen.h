// Crew and passenger oxygen: the crew masks' tests and flow with their indicators, the passenger masks and
// the PASS OXY lamp. The stations' press flags are the cockpit controls' (g_crew_masks).
#pragma once
#include <cstdint>

extern uint8_t g_crew_test_prev[4];            // the test press flag of the previous update
extern uint8_t g_crew_test_active[4];
extern int32_t g_crew_test_hold[4];
extern double g_crew_flow_target[4], g_crew_flow_indicator[4];   // 0..1
extern uint8_t g_crew_oxygen_flow;
extern double g_crew_oxygen_flow_level;        // 0..1
extern uint8_t g_oxygen_flow_playing;
extern double g_oxygen_pressure;               // psi, from the companion manager
extern double g_oxygen_pressure_shown;
extern uint8_t g_passenger_oxygen_deployed;
extern uint8_t g_lamp_pass_oxy, g_cond_pass_oxy;
