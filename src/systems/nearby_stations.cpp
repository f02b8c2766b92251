/*
 * Defines the storage for two fixed-size station lists, whose counts start at zero.
 */
#include "systems/nearby_stations.h"
#include "base/load_values.h"

NearbyStation g_nearby_list1[kNearbyListSize], g_nearby_list2[kNearbyListSize];
int32_t g_nearby_count1, g_nearby_count2;

LOAD_VALUES(g_nearby_count1, g_nearby_count2, g_nearby_list1, g_nearby_list2)
