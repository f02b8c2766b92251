// Single-purpose FMC performance lookups: climb speeds, LRC, holding, optimum and maximum altitudes and the
// turbulence-penetration N1.
#pragma once
#include <cstdint>

// Weight in pounds.
double max_rate_climb_speed(double weight_lb);
double speed_by_weight_t(double weight_lb);   // MAX ANGLE
// Engine-out climb speed (kt).
double perf_lookup_weight_alt(double weight_kg, double altitude_ft);
// LRC Mach, held within the cruise Mach limits of PERF LIMITS.
double perf_lookup_int_weight(double weight_kg, int32_t altitude_ft);
// Holding speed (kt) at the FMC gross weight (else the simulator's); -1000 ft or less: the current altitude.
double perf_lookup_gw_alt(double altitude_ft);
// Optimum altitude (ft) at the PERF INIT cost index.
double perf_lookup_weight_setting(double weight_kg, double isa_deviation_c);
// Maximum altitude (ft); the limit code becomes 1 for the buffet limit, 2 for the thrust limit.
double max_altitude_lookup(double weight_kg, double cruise_cg, double isa_deviation_c, int32_t* limit_code);
// Engine-out maximum altitude (ft).
double altitude_by_weight_rating(double weight_kg, double isa_deviation_c);
// Turbulence N1 (%) at the simulator's gross weight; 0 for the 737-10.
double perf_lookup_current_gw(double altitude_ft);
