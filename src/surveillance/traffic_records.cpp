/*
 * Defines the traffic picture's shared state as it stands before the first TCAS step: an empty
 * list, no advisory and no predicted track.
 */
#include "surveillance/traffic_records.h"
#include "base/load_values.h"

TrafficTarget* g_traffic = nullptr;
int32_t g_tcas_highest_class = kTrafficOther;
int32_t g_tcas_prev_highest_class = kTrafficOther;
int32_t g_ra_senses[2] = {0, 0};
int32_t g_ra_aural_codes[2] = {0, 0};
int32_t g_tcas_aural = kAuralNone;
LatLon g_track_points[kTrackPoints];

namespace {
// No prediction before the TCAS step has made one.
const bool track_points_unset = [] {
    // Zeros would be a real position; -200 is off the globe.
    for (LatLon& p : g_track_points) p = LatLon{-200.0, -200.0};
    return true;
}();
}  // namespace

LOAD_VALUES(g_ra_aural_codes, g_ra_senses, g_tcas_aural, g_tcas_highest_class, g_tcas_prev_highest_class,
            g_track_points, g_traffic, track_points_unset)
