#include "fmc/route/route_list.h"

FlightPlanLeg* g_route_heads[kRouteSlots];
FlightPlanLeg* g_from_legs[kRouteSlots];
double g_route_offset[kRouteSlots];
