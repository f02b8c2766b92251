/*
 * Holds the look-ahead levels and the obstacle scanner's state between updates, zero at start
 * except the reference position, which starts unset, meaning no scan may run.
 */
#include "surveillance/egpws_records.h"
#include "base/load_values.h"

int32_t g_egpws_level;
int32_t g_lookahead_terrain_level;
int32_t g_lookahead_obstacle_level;
LatLon g_lookahead_ref_position = kUnsetPosition;
uint8_t g_obstacle_scan_active;
int32_t g_obstacle_scan_index;
ObstacleAlert g_obstacle_alerts[kObstacleCapacity];

LOAD_VALUES(g_egpws_level, g_lookahead_terrain_level, g_lookahead_obstacle_level, g_lookahead_ref_position,
            g_obstacle_scan_active, g_obstacle_scan_index, g_obstacle_alerts)
