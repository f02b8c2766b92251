/*
 * Defines the marker records and counts that the predictions and the FMC's upkeep share. A
 * zero-filled marker is not an unset one, since route 0 is a usable list index; route_marker_init
 * gives the unset values. For g_step_climb_hold, -1 is idle.
 */
#include "fmc/core/route_markers.h"
#include "base/load_values.h"

RouteMarker g_tc_marker, g_td_marker, g_dest_marker, g_approach_ref_marker;
RouteMarker g_step_climb_markers[kRouteMarkerListSize];
RouteMarker g_route_markers[kRouteMarkerListSize];
RouteMarker g_step_descent_markers[kRouteMarkerListSize];
RouteMarker g_speed_markers[kRouteMarkerListSize];
int32_t g_step_climb_count, g_route_marker_count, g_step_descent_count, g_speed_marker_count;
LatLon g_dest_threshold = kUnsetPosition;
int32_t g_step_climb_kept;
int32_t g_step_climb_hold = -1;
double g_dist_to_runway;

LOAD_VALUES(g_approach_ref_marker, g_dest_marker, g_dest_threshold, g_dist_to_runway, g_route_marker_count,
            g_route_markers, g_speed_marker_count, g_speed_markers, g_step_climb_count, g_step_climb_hold,
            g_step_climb_kept, g_step_climb_markers, g_step_descent_count, g_step_descent_markers, g_tc_marker,
            g_td_marker)
