/*
 * Storage for the altimeter settings in both units, zero at start.
 */
#include "sim/altimeter_mirror.h"
#include "base/load_values.h"

double g_altimeter_mb[4];
double g_altimeter_inhg[4];

LOAD_VALUES(g_altimeter_inhg, g_altimeter_mb)
