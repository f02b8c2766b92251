#include "surveillance/traffic_records.h"
#include "base/load_values.h"

TrafficTarget* g_traffic = nullptr;
int32_t g_tcas_alert_level = 0;
LatLon g_track_points[kTrackPoints];

namespace {
// No prediction before the TCAS step has made one.
const bool track_points_unset = [] {
    for (LatLon& p : g_track_points) p = LatLon{-200.0, -200.0};
    return true;
}();
}  // namespace

LOAD_VALUES(g_tcas_alert_level, g_track_points, g_traffic, track_points_unset)
