// The along-track wind the predictions add to the true airspeed.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// kt, tailwind positive; source 3 the descent forecasts, else the leg's cruise wind. The predictions plan in
// still air: 0.
double prediction_wind_at_leg(const FlightPlanLeg* leg, double distance_nm, double altitude_ft,
                              double reference_altitude_ft, int32_t source);
