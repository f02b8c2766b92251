// Route legs made by hand for the autoflight's route-following tests: plain fix legs on RTE 1, linked as the
// route lists link them and freed with the list.
#pragma once
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"

namespace route_fixture {

inline FlightPlanLeg* make_leg(const char* name, double lat, double lon) {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(leg, true);
    std::strncpy(leg->name, name, sizeof leg->name - 1);
    std::strncpy(leg->name1, name, sizeof leg->name1 - 1);
    leg->type = LegType::kFix;
    leg->lat = lat;
    leg->lon = lon;
    return leg;
}

// RTE 1 active: the FROM leg and the legs after it, in order.
inline void route(FlightPlanLeg* from, std::initializer_list<FlightPlanLeg*> legs) {
    g_from_legs[0] = from;
    FlightPlanLeg* prev = nullptr;
    for (FlightPlanLeg* l : legs) {
        l->prev = prev;
        if (prev)
            prev->next = l;
        else
            g_route_heads[0] = l;
        prev = l;
    }
    g_active_route = 1;
}

}  // namespace route_fixture
