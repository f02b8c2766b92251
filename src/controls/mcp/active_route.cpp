/*
 * Maps the active route number to its slot in the route heads and checks leg coordinates.
 */
#include "controls/mcp/active_route.h"

int active_route_slot() {
    if (g_active_route != 1 && g_active_route != 2) return -1;
    // Route 1 gives slot 0, route 2 gives slot 2.
    return (g_active_route - 1) * 2;
}

FlightPlanLeg* active_route_first_leg() {
    int slot = active_route_slot();
    return slot < 0 ? nullptr : g_route_heads[slot];
}

bool leg_position_valid(const FlightPlanLeg* leg, int slot) {
    bool offset = slot >= 0 && slot < kRouteSlots && g_route_offset[slot] != 0.0;
    double lat = offset ? leg->off_lat : leg->lat;
    double lon = offset ? leg->off_lon : leg->lon;
    // NaN coordinates fail too.
    return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0;
}
