// Stabilizer units and the simulator's elevator trim angle.
#pragma once

// The elevator trim angle in degrees for a stabilizer trim in units: -0.2 units at -L, 16.9 at +L, with L
// the aircraft's elevator trim limit.
double trim_units_to_sim(double units);
// A saved stabilizer trim in units, limited to -0.45..14.0, sent to the simulator as its elevator trim; false
// when nothing was sent (a value or a trim limit that is not a number).
bool stab_trim_restore(double units);
