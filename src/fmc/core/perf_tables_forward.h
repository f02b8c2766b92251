// The economy-speed and FMC speed and altitude tables the FMC's values are computed from. Weights kg,
// altitudes ft, wind kt, ISA deviations deg C. The N1 limits, drag and takeoff speeds are perf/'s.
#pragma once
#include <cstdint>

double econ_speed_ci_wind(int32_t cost_index, double weight_kg, double wind_kt, double isa_dev);
double econ_speed_mach(int32_t cost_index, double weight_kg, double altitude_ft, int32_t type);
double speed_by_alt_weight(int32_t cost_index, double weight_kg);
double perf_lookup_weight_alt(double weight_kg, double altitude_ft);
double perf_lookup_int_weight(double weight_kg, int32_t altitude_ft);
double perf_lookup_weight_setting(double weight_kg, double isa_dev);
double max_altitude_lookup(double weight_kg, double cruise_cg, double isa_dev, int32_t* limit_code);
double altitude_by_weight_rating(double weight_kg, double isa_dev);
