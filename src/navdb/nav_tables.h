// The navigation database: seven fixed tables filled at start-up from the Permanent and Supplemental files,
// read by index and count everywhere else. Entries 0 .. count - 1 are valid.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

enum NavSource : uint8_t { kSourcePermanent = 0, kSourceSupplemental = 1, kSourcePilot = 2 };

constexpr int kAirwayCapacity = 15000;
constexpr int kFixCapacity = 300000;
constexpr int kRunwayCapacity = 50000;
constexpr int kAirportCapacity = 20000;
constexpr int kNavaidCapacity = 25000;
constexpr int kGlsCapacity = 20000;
constexpr int kObstacleCapacity = 100000;

struct AirwayPoint {
    char fix_ident[8];
    int32_t sequence;     // position in its airway, 0 first
    LatLon position;
    AirwayPoint* next;
    AirwayPoint* prev;
};

struct AirwayRecord {
    uint8_t source;
    char name[7];
    int32_t point_count;
    AirwayPoint* first;
    AirwayPoint* last;
};

struct FixRecord {
    uint8_t source;
    char ident[7];
    LatLon position;
};

// One runway end; also the element of the route runway lists.
struct RunwayRecord {
    char airport_ident[6];
    char designator[4];
    char airport_name[30];   // "SUPP NAV DATA" for runways the pilot entered
    int32_t length_ft;
    int32_t heading;
    LatLon threshold;
    char ils_freq[8];
    char ils2_freq[8];
    int32_t ils_course;
    int32_t ils2_course;
    int32_t elevation_ft;
};

struct AirportRecord {
    uint8_t source;
    char ident[7];
    LatLon position;
};

struct NavaidRecord {
    uint8_t source;
    char ident[6];
    char name[32];
    char type[9];
    LatLon position;
    char freq[8];
    char class_letter[2];
};

// How far the runway map has refined a GLS record: each record is looked up at most once.
enum class GlsStation : uint8_t {
    Unread = 0,
    Searched = 1,     // looked up; the map gave nothing better
    FromMap = 2,      // threshold, length and course from the runway map
    OffRunway = 3,    // the approach course lies more than 2 degrees off the runway: left as it is
};

struct GlsRecord {
    uint8_t source;
    char airport_ident[6];
    char designator[4];
    int32_t length_ft;
    double heading;
    LatLon threshold;
    char channel[8];
    char approach_ident[8];
    double approach_course;
    int32_t elevation_ft;
    double glide_path;   // stored negative: a 3.00 degree path is -3.0
    GlsStation station_state;
};

struct ObstacleRecord {
    uint8_t source;
    char name[33];
    LatLon position;
    double ground_elevation;   // -1000 until the terrain logic samples it
    int32_t height1_ft;
    int32_t height2_ft;
    uint8_t near;            // the obstacle display's and alerting's working flag
};

extern AirwayRecord g_airways[kAirwayCapacity];
extern FixRecord g_fixes[kFixCapacity];
extern RunwayRecord g_runways[kRunwayCapacity];
extern AirportRecord g_airports[kAirportCapacity];
extern NavaidRecord g_navaids[kNavaidCapacity];
extern GlsRecord g_gls_approaches[kGlsCapacity];
extern ObstacleRecord g_obstacles[kObstacleCapacity];

extern int32_t g_airway_count, g_supp_airway_count;
extern int32_t g_fix_count, g_supp_fix_count;
extern int32_t g_runway_count;
extern int32_t g_airport_count, g_supp_airport_count;
extern int32_t g_navaid_count, g_supp_navaid_count;
extern int32_t g_gls_count, g_supp_gls_count;
extern int32_t g_obstacle_count;

// The ND's airport filter keeps its mark in the last byte of an airport's ident (the terminator's room, never
// a character); its thread writes the mark while the render thread reads it, so each is one relaxed atomic byte.
void airport_mark_set(int32_t index, uint8_t mark);
bool airport_marked(const AirportRecord& airport);
// A GLS approach as the airport's runway map refines it: threshold, length, heading and station state.
void gls_approach_refine(int32_t index, const GlsRecord& refined);
