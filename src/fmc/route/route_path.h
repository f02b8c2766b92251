// Queries along a route list and the lateral path computed into its legs, and the resets of the route
// markers and of a leg's predictions. Distances in NM, courses in degrees.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"

// A leg the distances count: a valid position, not a hold, not an airway leg without an ident.
bool leg_counted(const FlightPlanLeg* leg);
// Length of segments 1..count-1 of the leg's nominal path.
double leg_segment_lengths(const FlightPlanLeg* leg);

// Sum of path_dist of the counted legs after from up to and including to; 0 when to is not after from.
// A null to measures from the from-leg to the destination threshold.
double leg_list_distance(const FlightPlanLeg* from, const FlightPlanLeg* to);
// direct_dist, path_dist and path_dist_total of every FROM leg and leg of the four lists.
void from_leg_path_lengths();
double dist_to_active_wpt();
// (-200, -200) beyond the computed path or for bad arguments; a negative distance runs backward.
LatLon route_point_at_distance(int32_t list, const FlightPlanLeg* leg, double distance_nm);
// The end of the turn that starts at start on the magnetic course; turn angle signed, positive right.
LatLon leg_turn_point(int32_t list, const FlightPlanLeg* leg, LatLon start, double course, double turn,
                      double course_change, double* out_arc_length);
bool leg_usable_for_path(const FlightPlanLeg* leg);
void route_marker_init(RouteMarker* marker);
void route_markers_clear();
void leg_reset_predictions(int32_t list, FlightPlanLeg* leg);
