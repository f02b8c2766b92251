// The demo flight as the predictions see it: KSEA 16L OLYMP2 V23 LEWIS COLUM1 I10R KPDX in RTE 1, built from the
// demo navigation data and procedures with straight path segments, FL200, ZFW 55,000 kg, 8,000 kg of fuel,
// reserves 2,000, cost index 30, on the ground at the 16L threshold.
#pragma once
#include <cstdint>

#include "fmc/route/route_list.h"

// A heap leg as the route edits make one: the name shown, a fresh key, the position and type.
FlightPlanLeg* route_leg_new(const char* name, double lat, double lon, LegType type);

// False when the demo data is missing. The route is the active RTE 1.
bool demo_route_build();
// Frees the lists and puts back the records the build set.
void demo_route_clear();
