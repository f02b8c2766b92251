#include "perf/perf_steps.h"

double takeoff_stab_trim(double, double, int, int, double*, double*) { return 0.0; }
// Full lever until the engine model answers N1 for a lever fraction.
double lever_for_target_n1(double, double, double, double, int32_t, double, int32_t, double) { return 1.0; }
