// The wind the predictions add to the true airspeed along a leg: the forecast (the leg's cruise wind, or the
// DES FORECASTS list in descent) blended with the wind sensed now, by the distance ahead of the aircraft.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// kt along the leg's course, tailwind positive; 0 for no leg. distance_nm ahead of the aircraft along the
// predicted path, reference_altitude_ft the elevation where the descent ends (descent only); phase 1 climb,
// 2 cruise, 3 descent, any other value as climb. Allocates nothing.
double prediction_wind_at_leg(const FlightPlanLeg* leg, double distance_nm, double altitude_ft,
                              double reference_altitude_ft, int32_t phase);
// The forecast's share of the blend at that distance: 0 at the aircraft, 1 from 80 NM on.
double prediction_wind_blend(double distance_nm);
