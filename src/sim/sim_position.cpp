#include "sim/sim_position.h"

LatLon g_sim_position = kUnsetPosition;
