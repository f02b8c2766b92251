// The route lists: RTE 1, RTE 2 and their modification copies as linked leg lists.
#pragma once
#include <cstdint>

#include "fmc/route/route_records.h"

struct FlightPlanLeg {
    FlightPlanLeg* prev;
    FlightPlanLeg* next;
    int32_t leg_type;          // 11 runway
    int32_t alt_type;          // AltitudeConstraint: none and the S form carry no constraint
    int32_t alt1;              // feet; -1000 unset
    int32_t alt2;
    int32_t speed_kind;
    uint8_t speed_restricted;
    int32_t phase;             // 1 climb, 3 descent
    int32_t segment_kind;      // 5 and 6 approach
    uint8_t passed;
    double lat, lon;           // -200 not set
    double off_lat, off_lon;   // lateral-offset position
    int32_t type;              // 2 airway: without a name, a leg the LEGS pages do not list
    char name[20];             // fix ident
};

extern int32_t g_active_route;   // 0 none, 1 RTE 1, 2 RTE 2

// Route slots as the route records number them: 0 RTE 1, 1 RTE 1 MOD, 2 RTE 2, 3 RTE 2 MOD.
extern FlightPlanLeg* g_route_heads[kRouteSlots];
extern FlightPlanLeg* g_from_legs[kRouteSlots];
extern double g_route_offset[kRouteSlots];   // lateral offset distance, 0 none

