// The performance tables the FMC's values are computed from: N1 limit tables and their selection, airframe
// drag, economy speeds, the FMC speed and altitude lookups and the takeoff speeds. Units as the FMC passes
// them: altitudes ft, airspeeds kt indicated, temperatures deg C, static pressure 1/16 hPa.
#pragma once
#include <cstdint>

double n1_limit_select(int32_t engine, int32_t phase_class, int32_t unused, double altitude_ft, double airspeed_kt,
                       double oat_c, double pressure_16th_hpa, int32_t query, double weight_lb);
double climb_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th_hpa,
                      double weight_lb);
double ga_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th_hpa,
                   double weight_lb);
double con_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th_hpa,
                    double weight_lb);
// Total drag, pounds of thrust.
double perf_table_weight_speed_alt(double altitude_ft, double airspeed_kt, double weight_lb, uint8_t gear_down,
                                   double speedbrake);
double econ_speed_ci_wind(int32_t cost_index, double weight_kg, double wind_kt, double isa_dev);
double econ_speed_mach(int32_t cost_index, double weight_kg, double altitude_ft, int32_t type);
double speed_by_alt_weight(int32_t cost_index, double weight_kg);
double perf_lookup_weight_alt(double weight_kg, double altitude_ft);
double perf_lookup_int_weight(double weight_kg, int32_t altitude_ft);
double perf_lookup_weight_setting(double weight_kg, double isa_dev);
double max_altitude_lookup(double weight_kg, double cruise_cg, double isa_dev, int32_t* limit_code);
double altitude_by_weight_rating(double weight_kg, double isa_dev);
double takeoff_speeds(int32_t speed, double weight_kg, int32_t flap, double altitude_ft, double oat_c, double slope,
                      double wind_kt, int32_t takeoff_sel, double assumed_temp, int32_t condition, double depth_mm,
                      int32_t* message_code, char* message_text);
