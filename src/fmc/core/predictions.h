// The forward prediction: a cycle started by predictions_run flies the active route in fast time over many
// updates, writing each leg's predicted speed, altitude, time and fuel and placing the route markers
// (fmc/core/route_markers.h). Main thread only; the markers are written while the simulator's call holds
// g_state_mutex, so a reader on another thread takes the lock or works from a copy.
#pragma once
#include <cstdint>

struct PredictionContext;

// The cycle in progress started after a route modification was executed: its leg predictions replace the
// earlier ones instead of being smoothed toward them. g_pred_route_seen is the execution count it started at.
extern uint8_t g_pred_cycle_fresh;
extern uint32_t g_pred_route_seen;

// Top of climb, top of descent, the destination runway, the marker lists and the approach reference.
void prediction_markers_reset();
// The step points, level-offs and speed changes after a new cruise altitude or step size.
void step_markers_clear();
// Every marker's valid flag cleared.
void route_markers_invalidate();

// What the units above the FMC ask of the next update: a prediction run; with the rebuild, the descent path
// built anew before it; or a run that drops a rebuild asked before.
void predictions_request();
void predictions_request_rebuild();
void predictions_request_without_rebuild();

// A new cycle from the aircraft's present state: the descent path and the phase the prediction starts in.
// False (nothing started) without performance data, position or an active route with legs.
bool predictions_run();
// The next step's length (s): 1 near the cruise altitude, 2 near the top of descent, a leg or the start, 30
// level at the cruise altitude, else 5.
int32_t prediction_step_seconds(const PredictionContext& state);
// Up to 50 prediction steps of the cycle in progress; ends the cycle at the route's end.
void predictions_markers();
// The altitude the state heads for (ft), with its source in the state's target_source.
double prediction_target_altitude(int32_t route, PredictionContext* state);
// Phase changes and the top-of-climb, top-of-descent and level-off markers; may end the call's steps
// (*steps_left 0).
void prediction_phase_markers(PredictionContext* state, const PredictionContext* previous, int32_t* steps_left);
// The predictions of the leg just reached, and a step-climb marker at a step altitude.
void prediction_leg_passage(PredictionContext* state, const PredictionContext* previous);
// The speed-change markers of the published descent path.
void trajectory_speed_markers(int32_t route);
