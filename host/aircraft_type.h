// The one aircraft type the stand-in flies: a 737-8-class twin, its mass limits, wing, polars per flap
// detent, engines and control limits.
#pragma once
#include <cstddef>

namespace fm {

struct FlapDetent {
    double degrees;     // the handle's detent
    double cl0;         // lift at zero angle of attack
    double cl_max;
    double cd0;
};

struct AircraftType {
    double empty_kg, max_kg;
    double wing_area;             // m2
    double cl_alpha;              // per radian
    double induced_k;             // CD = cd0 + k CL^2
    double gear_cd, speedbrake_cd, speedbrake_cl;   // increments at full travel
    const FlapDetent* flaps;
    size_t flap_count;
    double engine_thrust_n;       // one engine's static thrust, the scale of its gross thrust table
    double tsfc;                  // kg/s per N of thrust
    double idle_fuel_kg_s;        // the least flow of a burning engine
    double n1_idle, n1_max;       // percent
    double max_roll_rate_deg_s, max_pitch_rate_deg_s;
    double n_max, n_min;
    double gear_transit_s;
    double flap_rate_deg_s;
    double fuel_lb_per_gal;
    double tank_capacity_gal[3];  // left, right, centre
    double wheel_height_ft;       // radio altimeter over the ground with the wheels on it
};

extern const AircraftType k737_8;

}  // namespace fm
