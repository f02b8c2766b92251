// The ground proximity computer's reference airport: the nearest airport of the navigation data, its first
// runway's elevation and threshold. It sets the clearance floor and tells the airport map which file to load.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern char g_gpws_ref_airport[6];            // "" none
extern int32_t g_nearest_runway_elevation;    // feet; -10000 none
extern LatLon g_gpws_ref_position;            // the runway's threshold; unset none
extern double g_gpws_ref_distance;            // NM to the threshold; 15 when unknown
extern LatLon g_gpws_ref_searched_at;         // the aircraft's position at the last update

// Once per update: cleared while the GPWS is inop; searched every 100 ticks, while no elevation is known and
// after a move of more than half a degree.
void gpws_reference_update();
