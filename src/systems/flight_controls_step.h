// Stabilizer units and the simulator's elevator trim angle.
#pragma once

// The elevator trim angle in degrees for a stabilizer trim in units: -0.2 units at -L, 16.9 at +L, with L
// the aircraft's elevator trim limit.
double trim_units_to_sim(double units);
