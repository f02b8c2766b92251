// The two nearby-station lists the navigation displays keep each update (stations within 320 NM). Records
// only; an entry begins with the station's position.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

constexpr int kNearbyListSize = 2000;

struct NearbyStation {
    LatLon position;
};

extern NearbyStation g_nearby_list1[kNearbyListSize], g_nearby_list2[kNearbyListSize];
extern int32_t g_nearby_count1, g_nearby_count2;
