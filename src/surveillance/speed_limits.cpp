#include "surveillance/speed_limits.h"
#include "base/load_values.h"

SpeedLimits g_speed_limits;

LOAD_VALUES(g_speed_limits)
