// Small numeric helpers shared across the module.
#pragma once
#include <cstdint>

// Airspeed change across an altitude band: true airspeed at h + s/2 minus at h - s/2, in ft/s^2 per knot/min.
double perf_gradient(double altitude_ft, double cas_kt, double step_ft);
// Change of the wind's projection between the magnetic heading and the heading a turn will reach.
double heading_projection_delta();
// Copies one side's EFIS settings to the other with the single-EFIS option.
void single_efis_sync(int32_t side);
// Wraps into [0, 360); infinities and NaN come back unchanged.
double normalise_angle_360(double angle);
