// The point-mass steps of the predictions: engine thrust for the state, then the vertical speed, acceleration,
// new altitude and speed, fuel flow and weight over dt seconds. The trajectory members run time backward (the
// descent path is built from its end), the prediction members forward. A null record or previous record does
// nothing. Units as in fmc/core/trajectory.h.
#pragma once
#include <cstdint>

struct TrajectoryPoint;
struct PredictionContext;

void trajectory_thrust_step(TrajectoryPoint* point, const TrajectoryPoint* previous, int32_t dt);
// end_altitude: the route end's elevation, below which + 2,000 ft no descent is slower than 800 ft/min.
void trajectory_step_back(double end_altitude, TrajectoryPoint* point, const TrajectoryPoint* previous, int32_t dt);
void prediction_thrust_step(PredictionContext* state, const PredictionContext* previous, int32_t dt);
void prediction_step(double reference_altitude, PredictionContext* state, const PredictionContext* previous,
                     int32_t dt);
// A negative vertical speed reduced by the altitude: x 0.90 up to 10,000 ft, 0.88 at 18,000, 0.83 from 30,000.
double descent_rate_factor(double altitude_ft, double vertical_speed_fpm);
