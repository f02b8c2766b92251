// Indicated <-> true airspeed (or Mach), table-driven by pressure altitude, temperature band and weight.
#pragma once
#include <cstdint>

// Static pressure in 1/16 hPa counts when use_pressure is not 0, else the ISA pressure of the altitude; the
// temperature counts only when temperature_given is exactly 1. Weight in pounds.
double airspeed_cas_to_tas(double cas_kt, double altitude_ft, double temperature_c, int32_t temperature_given,
                           double pressure_16th_hpa, int32_t use_pressure, int32_t mach_result, double weight_lb);
// The first argument is a Mach number when mach_input is exactly 1.
double airspeed_tas_to_cas(double tas_kt, double altitude_ft, double temperature_c, int32_t temperature_given,
                           double pressure_16th_hpa, int32_t use_pressure, int32_t mach_input, double weight_lb);
