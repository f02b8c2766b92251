// The terms of the speed trend vector.
#pragma once

// Airspeed change across an altitude band: true airspeed at h + s/2 minus at h - s/2, in ft/s^2 per knot/min.
double perf_gradient(double altitude_ft, double cas_kt, double step_ft);
// Change of the wind's projection between the magnetic heading and the heading a turn will reach.
double heading_projection_delta();
