// The TCAS picture the displays draw: the list of targets with their threat classes, the alert level, and the
// own track predicted one point a second for the next 90 seconds. Written by the TCAS step on the simulator's
// thread; the displays only read them.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

enum TrafficClass : int32_t {
    kTrafficNone = 0,
    kTrafficOther = 1,
    kTrafficProximate = 2,
    kTrafficAdvisory = 3,     // TA
    kTrafficResolution = 4,   // RA
};

struct TrafficTarget {
    double latitude, longitude;   // degrees
    float altitude;               // feet
    char callsign[16];            // not always terminated: read it bounded
    int32_t threat_class;         // TrafficClass
    TrafficTarget* next;
    TrafficTarget* prev;
    double vertical_speed;        // ft/min
};

// The list never holds more targets than the traffic table has slots; readers stop there too.
constexpr int32_t kTrafficMaxTargets = 96;
extern TrafficTarget* g_traffic;         // head of the list; null when empty
extern int32_t g_tcas_alert_level;       // 3 a traffic advisory is active, 4 a resolution advisory

// Point i is the own position predicted i seconds ahead; all (-200, -200) while no prediction exists.
constexpr int32_t kTrackPoints = 90;
extern LatLon g_track_points[kTrackPoints];
