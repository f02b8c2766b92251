// Numbered fix legs for the benchmarks' long routes: each is made, named WPnnn and linked after the last leg
// of the list (its head when the list is empty).
#pragma once
#include <cstdio>
#include <cstdlib>

#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"

inline FlightPlanLeg* bench_append_leg(int32_t list, FlightPlanLeg*& last, int32_t number, double lat, double lon) {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(leg, true);
    std::snprintf(leg->name1, sizeof leg->name1, "WP%03d", number);
    std::snprintf(leg->name, sizeof leg->name, "WP%03d", number);
    leg->type = LegType::kFix;
    leg->lat = lat;
    leg->lon = lon;
    leg->prev = last;
    if (last)
        last->next = leg;
    else
        g_route_heads[list] = leg;
    last = leg;
    return leg;
}
