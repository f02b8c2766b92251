/*
 * Converts between route, list and slot numbers, with -1 for numbers out of range, and tests leg
 * positions.
 */
#include "fmc/route/active_route.h"

int32_t route_list_of(int32_t route, int32_t mod) {
    if (!route_number_valid(route)) return -1;
    return (route - 1) + (mod ? 2 : 0);
}

int32_t route_slot_of(int32_t list) {
    if (list < 0 || list >= kRouteLists) return -1;
    // Lists hold both active routes first, slots go route by route: list 2 (RTE 1 MOD) gives 0 * 2
    // + 1 = 1.
    return (list % 2) * 2 + list / 2;
}

int active_route_slot() { return route_slot_of(route_list_of(g_active_route, 0)); }

FlightPlanLeg* active_route_first_leg() {
    int32_t list = route_list_of(g_active_route, 0);
    return list < 0 ? nullptr : g_route_heads[list];
}

bool leg_position_valid(const FlightPlanLeg* leg, int slot) {
    bool offset = slot >= 0 && slot < kRouteSlots && g_route_offset[slot] != 0.0;
    double lat = offset ? leg->offset_lat : leg->lat;
    double lon = offset ? leg->offset_lon : leg->lon;
    return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0;
}
