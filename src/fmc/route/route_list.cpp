#include "fmc/route/route_list.h"

int32_t g_active_route;
FlightPlanLeg* g_route_heads[kRouteListCount];
FlightPlanLeg* g_from_legs[kRouteListCount];
double g_route_offset[kRouteListCount];
uint8_t g_rte1_mod_pending;
uint8_t g_rte2_mod_pending;

FlightPlanLeg* active_route_first_leg() {
    if (g_active_route != 1 && g_active_route != 2) return nullptr;
    return g_route_heads[g_active_route - 1];
}

bool leg_position_valid(const FlightPlanLeg* leg, int route_index) {
    bool offset = route_index >= 0 && route_index < kRouteListCount && g_route_offset[route_index] != 0.0;
    double lat = offset ? leg->off_lat : leg->lat;
    double lon = offset ? leg->off_lon : leg->lon;
    return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0;
}
