// A route put back from a saved state or a route file, piece by piece as the file gives it: its airports and
// departure runway, each end's procedures chosen again by name from lists loaded anew, its FROM leg and its
// legs. Route 0 is RTE 1, 1 RTE 2 (the active lists; the MOD copies are left alone); other routes do nothing.
#pragma once
#include <cstdint>

#include "fmc/route/route_list.h"

// The route's procedure kinds, ten per route: 0..5 the origin's, 6..9 the destination's.
constexpr int32_t kRouteProcedureKinds = 10;
constexpr int32_t kRouteOriginKinds = 6;

enum RouteEnd : int32_t { kRouteOrigin = 0, kRouteDestination = 1 };
struct RouteVisual {
    int32_t index;   // into the end's runway list; -1 none
    double dist, angle;
};

// Idents longer than four characters leave their slot empty; an airport of exactly four takes its position
// from the airport table when found there.
void route_restore_airports(int32_t route, const char* origin, const char* destination, const char* runway);
// The end's procedure lists freed and loaded anew for the end's airport (none without one), each choice the
// first procedure of its name (`names` by the route's ten kinds; for the SID, of the departure runway when one
// is set); the visual approach none when an approach was chosen, else `visual`; the end's runway list refilled.
void route_restore_end(int32_t route, RouteEnd end, const char* const names[kRouteProcedureKinds],
                       const RouteVisual& visual);
// The route's legs and FROM leg freed; a FROM leg at a valid position is kept as a copy of `from`.
void route_restore_clear(int32_t route, const FlightPlanLeg& from);
// A heap copy of `leg` appended to the route after `last` (null: as its first leg); the copy takes over the
// leg's hold record. Null when no memory was left.
FlightPlanLeg* route_restore_append(int32_t route, const FlightPlanLeg& leg, FlightPlanLeg* last);
// Without any missed-approach point, the route's first runway leg ("RW" 00..36, then at most one of C, L, R, T)
// becomes it.
void route_restore_missed_approach(int32_t route);
