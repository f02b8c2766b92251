// The enhanced ground proximity computer's results and the obstacle scanner's state. Records only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "navdb/nav_tables.h"

// 0 none; 3 and 6 are the terrain caution and warning levels that pop the terrain map up.
extern int32_t g_egpws_level;

// Each scan's result of this update: 0 none, 1 caution, 2 warning.
extern int32_t g_lookahead_terrain_level;
extern int32_t g_lookahead_obstacle_level;

// The obstacle scanner marks the obstacles near this point; unset while it may not run.
extern LatLon g_lookahead_ref_position;
extern uint8_t g_obstacle_scan_active;
extern int32_t g_obstacle_scan_index;

// What the obstacle look-ahead found of each obstacle, by its index in g_obstacles.
struct ObstacleAlert {
    int32_t level;          // 0 none, 1 caution, 2 warning
    double time_to_reach;   // seconds, when it last lay inside the corridor
    double warning_floor;   // feet
    double caution_floor;
    double top;             // ground elevation + height
};
extern ObstacleAlert g_obstacle_alerts[kObstacleCapacity];
