// The shown names of entered waypoints: database idents keep their text, entered positions and places get a
// family prefix and a series number one above the highest of that family in the route (WPT01, ABC04).
#pragma once
#include <cstdint>

#include "base/geodesy.h"

constexpr int kWaypointNameSize = 20;   // FlightPlanLeg::name1

// Writes the name for the entry into name1 (at most kWaypointNameSize bytes with the NUL), scanning the list
// (RouteList 0..3; any other value writes nothing). With the series flag the scan is over the route's active
// list and an entry already in it continues its series.
void make_waypoint_name(const char* entry, char* name1, int32_t list, int32_t series);

// The seven latitude/longitude entry forms of the RTE TO column and the waypoint names (N47W122, N4725.3W12218.6,
// N47W12218.6, N4725.3W122, N4725.3W12218, N4725W12218.6, N4725W12218); false for any other text. The values are
// not range-checked.
bool parse_rte_position(const char* entry, LatLon* out);
