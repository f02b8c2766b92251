#include <cstdio>

#include "fmc/route/route_legs.h"

// The shown name is the ident itself; names stay within the field whatever the ident's length.
void make_waypoint_name(const char* name, char* name1, int32_t, int32_t) {
    if (name1 == nullptr) return;
    std::snprintf(name1, sizeof(FlightPlanLeg::name1), "%s", name ? name : "");
}
