/*
 * Supplies a takeoff_stab_trim overload that returns zero and writes neither pointer.
 */
#include "perf/perf_steps.h"

double takeoff_stab_trim(double, double, int, int, double*, double*) { return 0.0; }
