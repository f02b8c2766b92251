#include "surveillance/speed_limits.h"

SpeedLimits g_speed_limits;
