#include "fmc/core/prediction_wind.h"

double prediction_wind_at_leg(const FlightPlanLeg*, double, double, double, int32_t) { return 0.0; }
