// The predictions' pseudo-waypoints along the active route, and the destination runway threshold they end
// at. Records only; route_marker_init and route_markers_clear (fmc/route/route_path.h) give the unset values.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

struct RouteMarker {
    int32_t route;                     // list of the prediction that placed it; -1
    char name[36];                     // key of the leg the marker lies before
    double distance_before_leg;        // NM
    LatLon position;
    double distance_from_aircraft;     // NM; -1, -10 a step climb due now
    int32_t display_timer;             // updates; -1
    uint8_t kind;                      // speed-change markers: 1..4
    char end_name[35];
    double end_distance_before_leg;
    LatLon end_position;
    uint8_t valid;
    int32_t time;                      // seconds from the cycle start; -1, negative none
    double fuel;                       // kg; -1
    int32_t altitude;                  // ft
};

constexpr int kRouteMarkerListSize = 20;

extern RouteMarker g_tc_marker, g_td_marker, g_dest_marker, g_approach_ref_marker;
extern RouteMarker g_step_climb_markers[kRouteMarkerListSize];
extern RouteMarker g_route_markers[kRouteMarkerListSize];      // level-offs after step climbs
extern RouteMarker g_step_descent_markers[kRouteMarkerListSize];
extern RouteMarker g_speed_markers[kRouteMarkerListSize];
extern int32_t g_step_climb_count, g_route_marker_count, g_step_descent_count, g_speed_marker_count;

extern LatLon g_dest_threshold;        // the destination runway threshold; unset none

// The step-climb markers kept from the last cycle (due now), and the prediction steps during which no new
// step-climb marker is made (18 after one that is due now); -1 idle.
extern int32_t g_step_climb_kept;
extern int32_t g_step_climb_hold;
extern double g_dist_to_runway;        // NM along the active route to the destination threshold
