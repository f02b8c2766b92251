// The descent path of a route list: a point-mass integration backward in time from the route's end through
// the constraints up to the cruise altitude or the aircraft (records in fmc/core/trajectory.h).
#pragma once
#include <cstdint>

struct FlightPlanLeg;
struct TrajectoryPoint;

// Mode: the caller's phase, 1 climb, 2 cruise, 3 descent. Returns true with *result = altitude less the path
// altitude when the aircraft is on or past the top of descent; false with the distance to the top of descent,
// or with the distance the climb to the cruise altitude still needs when far below the path, or 10,000 without
// a path. While g_pred_rebuild is set the legs get the path values and the path is published.
bool trajectory_integrate(int32_t route, const FlightPlanLeg* start_leg, double gross_weight_kg,
                          double current_altitude_ft, double cruise_altitude_ft, int32_t mode, double* result);
// The altitude the point heads for (ft) below the cruise altitude; sets the point's constraint_leg.
double path_altitude_target(int32_t route, TrajectoryPoint* point);
// The path speed in force at every point of g_trajectory.
void trajectory_smooth();
// The arrival runway's elevation: the origin's when an approach or runway there is selected, else the
// destination's; -1000 reads as 0.
double route_end_elevation(int32_t route);
