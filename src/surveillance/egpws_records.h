// The ground proximity system's alert level as the cockpit sees it. Records only.
#pragma once
#include <cstdint>

// 0 none; 3 and 6 are the terrain caution and warning levels that pop the terrain map up.
extern int32_t g_egpws_level;
