// The simulator's present aircraft position, refreshed by the simulator-variable reader; unset before.
#pragma once
#include "base/geodesy.h"

extern LatLon g_sim_position;
