/*
 * Storage for the gear positions, zero at start.
 */
#include "sim/gear_position.h"
#include "base/load_values.h"

double g_gear_position[3];
double g_sim_gear_nose_prev;

LOAD_VALUES(g_gear_position, g_sim_gear_nose_prev)
