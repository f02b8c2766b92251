// Performance steps the scheduler calls.
#pragma once
#include <cstdint>

#include "perf/airspeed.h"

double takeoff_stab_trim(double gross_weight_kg, double cg_percent_mac, int takeoff_thrust, int flap_setting,
                         double* out_a, double* out_b);
// The thrust-lever fraction 0..1 that gives the target N1 (the two flags are not read).
double lever_for_target_n1(double target_n1, double altitude_ft, double airspeed_kt, double token_342, int32_t flag_a,
                           double oat, int32_t flag_b, double gross_weight_lb);
