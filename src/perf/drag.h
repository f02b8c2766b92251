// Airframe drag: the total thrust that level unaccelerated flight needs, by weight, indicated airspeed and
// altitude, with the gear up or down and the speedbrakes at any position.
#pragma once
#include <cstdint>

// Altitude ft, indicated airspeed kt, weight lb; speedbrake 0..16384 (exactly 0 skips the factor).
// Pounds of thrust for the aircraft.
double perf_table_weight_speed_alt(double altitude_ft, double airspeed_kt, double weight_lb, uint8_t gear_down,
                                   double speedbrake);
