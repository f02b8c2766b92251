// Distances along a route list for the predictions and the FMC step (NM), and the cruise-altitude factor of the
// top-of-descent test. Route lists 0..3; any other index gives 0.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// A leg the predictions walk: a valid position, neither a discontinuity nor unset, an airway leg only with
// an ident (holds included).
bool route_point(const FlightPlanLeg* leg);
// The first leg: the straight distance from the aircraft (1 NM less unless fly-over), or the along-path
// distance to the active waypoint when within 3 NM of it; another leg: its path length (0 for a hold); no
// leg: from the last leg's path end to the destination threshold.
double leg_distance(int32_t route, const FlightPlanLeg* leg);
// From the aircraft to the leg (to the destination threshold without one), less reduction.
double distance_to_go(int32_t route, const FlightPlanLeg* leg, double reduction);
// 0.1 at or below 30,000 ft of indicated altitude, rising to 0.2 at 40,000.
float cruise_altitude_factor();
