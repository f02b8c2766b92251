/*
 * Holds the single shared position, which starts at kUnsetPosition, not zeros.
 */
#include "sim/sim_position.h"
#include "base/load_values.h"

LatLon g_sim_position = kUnsetPosition;

LOAD_VALUES(g_sim_position)
