// A takeoff the performance tests and benchmark compute: one dry runway 16L chosen, still air, 15 deg C at
// standard pressure, full thrust at flaps 5, packs and anti-ice as the selectors' first settings, CG 20 %.
#pragma once
#include "efb/efb_units.h"

inline void efb_ready_takeoff(EfbUnit& u, double weight, double length_m = 3627.0) {
    u.perf_side = 0;
    u.takeoff_runway_count = 1;
    u.takeoff_runways[0] = EfbRunwayRow{"16L", length_m, 161.0, 432.0, "", ""};
    EfbTakeoffInputs& t = u.takeoff;
    t.runway = 0;
    t.condition = 1;
    t.wind_dir = -1;
    t.wind_speed = 0;
    t.oat = 15;
    t.qnh = 1013;
    t.qnh_unit = 0;
    t.rating = 1;
    t.flaps = 2;
    t.weight = weight;
    t.packs = t.anti_ice = 1;
    u.takeoff_cg = 20;
}
