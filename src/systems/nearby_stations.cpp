#include "systems/nearby_stations.h"

NearbyStation g_nearby_list1[kNearbyListSize], g_nearby_list2[kNearbyListSize];
int32_t g_nearby_count1, g_nearby_count2;
