// The TCAS picture the displays draw: the list of targets with their threat classes, the highest class, the
// resolution advisory's state, and the own track predicted one point a second for the next 90 seconds.
// Written by the TCAS steps on the simulator's thread under the state lock; the displays copy them under it.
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

enum class RaSense : uint8_t { kNone = 0, kClimb = 1, kDescend = 2 };

// The advisory aurals by their codes; 0 none.
enum TcasAural : int32_t {
    kAuralNone = 0,
    kAuralMonitorVs = 1,
    kAuralClimb = 2,
    kAuralCrossingClimb = 3,
    kAuralDescend = 4,
    kAuralCrossingDescend = 5,
    kAuralIncreaseClimb = 6,
    kAuralIncreaseDescent = 7,
    kAuralDescendNow = 8,
    kAuralClimbNow = 9,
    kAuralAdjustVs = 10,
    kAuralMaintain = 11,
    kAuralMaintainCrossing = 12,
    kAuralTraffic = 20,
    kAuralClearOfConflict = 21,
};

struct TrafficTarget {
    double latitude, longitude;   // degrees
    float altitude;               // feet
    char callsign[16];            // terminated when the tick made it; read it bounded all the same
    uint8_t seen;                 // matched or created in the present tick
    int8_t hold;                  // evaluations left before the target is classed
    int32_t threat_class;         // TrafficClass
    int32_t prev_class;           // the class of the previous evaluation
    TrafficTarget* next;
    TrafficTarget* prev;
    int32_t ra_ticks;             // evaluations since the advisory began or reversed; -1 no RA
    double vertical_speed;        // ft/min
    double closure_rate;          // kt, positive closing
    double own_latitude, own_longitude;   // own position at this target's last update
    int8_t sensitivity_level;     // 2..8
    RaSense ra_sense;
    double ra_strength;           // advisory vertical speed, ft/min; kNoRaStrength none
    uint8_t confirm[4];           // consecutive evaluations at candidate other, proximate, TA, RA
    int32_t aural_code;           // TcasAural of this evaluation
    int32_t prev_aural_code;
};

constexpr double kNoRaStrength = -10000.0;

// The list never holds more targets than the traffic table has slots; readers stop there too.
constexpr int32_t kTrafficMaxTargets = 96;
extern TrafficTarget* g_traffic;            // head of the list; null when empty
extern int32_t g_tcas_highest_class;        // over the targets of the last evaluation; kTrafficOther none
extern int32_t g_tcas_prev_highest_class;   // the same over their previous classes
extern int32_t g_ra_senses[2];              // [0] 1 a climb advisory exists, [1] 2 a descend one; else 0
extern int32_t g_ra_aural_codes[2];         // the climb and the descend side's newly chosen code; 0 none
extern int32_t g_tcas_aural;                // TcasAural last started

// Point i is the own position predicted i seconds ahead; all (-200, -200) while no prediction exists.
constexpr int32_t kTrackPoints = 90;
extern LatLon g_track_points[kTrackPoints];
