/*
 * Defines storage for the active route number, list heads, FROM legs and offsets.
 */
#include "fmc/route/route_list.h"

int32_t g_active_route = 0;

FlightPlanLeg* g_route_heads[kRouteSlots];
FlightPlanLeg* g_from_legs[kRouteSlots];
double g_route_offset[kRouteSlots];
