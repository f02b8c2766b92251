// ECON climb CAS, ECON Mach (climb, cruise, descent) and ECON descent CAS by cost index and weight.
#pragma once
#include <cstdint>

// Types: 0 climb CAS, 1 climb Mach, 2 cruise Mach, 3 descent CAS, 4 descent Mach; any other 0.
double econ_speed_select(int32_t altitude_ft, double weight_kg, int32_t cost_index, double wind_kt,
                         double isa_deviation_c, int32_t type);
// Wind positive tailwind (kt); held within the climb speed limits of PERF LIMITS.
double econ_speed_ci_wind(int32_t cost_index, double weight_kg, double wind_kt, double isa_deviation_c);
// Type 1 climb, 2 cruise, any other descent: the phase's PERF LIMITS Mach pair bounds the result.
double econ_speed_mach(int32_t cost_index, double weight_kg, double altitude_ft, int32_t type);
double speed_by_alt_weight(int32_t cost_index, double weight_kg);
