// The cruise conveniences the options switch on: the simulation rate stepped up in a stable cruise and back
// to 1 when the flight stops being stable, automatic pauses before the top of descent and at low fuel, and
// the fuel pump switches kept matched to the tanks that hold fuel.
#pragma once
#include <cstdint>

// A rate change pending; the manager exchange and the state loads raise it too.
extern uint8_t g_sim_rate_request;
extern int16_t g_sim_rate_target;       // 1, 2 or 4
extern int32_t g_sim_rate_step_timer;   // updates to the next step; negative steps at once
// Steps sent while the rate stayed where it was; a request the simulator does not follow is dropped at 10.
extern int32_t g_sim_rate_stalled_steps;
extern uint8_t g_accel_active_2, g_accel_active_4;
extern int32_t g_accel_lockout;         // updates before a new acceleration may start

// The stability conditions, each with its 90-update counter.
enum CruiseCondition { kCondSpeed, kCondLateral, kCondAltitude, kCondVs, kCondBank, kCondTod, kCondTurn, kCondCount };
extern uint8_t g_cruise_stable[kCondCount];
extern int32_t g_cruise_stable_timer[kCondCount];

extern int32_t g_fuel_pump_timer;
extern int32_t g_pause_td_lockout, g_pause_fuel_lockout;

// Asks for a simulation rate; the stepping reaches it one simulator step at a time.
void sim_rate_request(int16_t rate);
