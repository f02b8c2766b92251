// Performance steps the scheduler calls.
#pragma once
#include <cstdint>

#include "perf/airspeed.h"

double takeoff_stab_trim(double gross_weight_kg, double cg_percent_mac, int takeoff_thrust, int flap_setting,
                         double* out_a, double* out_b);
