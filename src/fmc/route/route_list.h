// The route lists: RTE 1, RTE 2 and their modification copies as doubly linked lists of heap legs, each with
// a FROM leg kept apart, and the per-route values that have a modification copy. Records only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "fmc/route/route_records.h"
#include "navdb/leg_kinds.h"

struct ProcedureLeg;

// Route lists: 0 RTE 1, 1 RTE 2, 2 RTE 1 MOD, 3 RTE 2 MOD. Route slots (route_records.h) order the same four
// as RTE 1, RTE 1 MOD, RTE 2, RTE 2 MOD.
enum RouteList : int32_t { kRte1 = 0, kRte2 = 1, kRte1Mod = 2, kRte2Mod = 3 };
constexpr int kRouteLists = 4;

// Leg types. A calloc'ed leg holds kSid until leg_init makes it a discontinuity.
enum class LegType : int32_t {
    kDiscontinuity = -2,
    kUnset = -1,
    kSid = 0,
    kSidTransition = 1,
    kAirway = 2,
    kFix = 3,
    kStar = 4,
    kApproachTransition = 5,
    kApproach = 6,
    kMissedApproach = 7,
    kHold = 8,
    kRunwayExtension = 9,
    kStarTransition = 10,
    kRunway = 11,
};

// A leg's altitude field (alt1, alt2, pred_alt, condition_alt, alt_of_oat, alt_ota) that holds no altitude.
constexpr int32_t kNoAltitude = -1000;
// The value of a leg's course, true_course, heading, radial, radial3, radial4, dist, condition_alt, speed_kt,
// speed_mach, pred_fuel and pred_time when it holds none.
constexpr int32_t kUnsetLegValue = -1;
// radial4 of a FROM leg laid on an entered course; the FROM leg's radial4 is otherwise -1.
constexpr int32_t kFromLegOnEnteredCourse = -123;

// The flight phase a leg belongs to (flt_phase), as the predictions reach it; the order is the flying order.
enum class LegPhase : int32_t { kNone = 0, kClimb = 1, kCruise = 2, kDescent = 3 };

// Where the predictions' target altitude came from (a leg's pred_alt_source, the prediction's target_source).
enum class AltitudeSource : int32_t {
    kNone = 0,
    kRoute = 1,               // a route to search; every search ends in one of the others
    kNoLegs = 3,              // the cruise altitude of a route without legs
    kCruise = 4,              // the cruise altitude, climbing or cruising
    kOriginRunway = 5,        // descending toward the origin's runway
    kDestinationRunway = 6,
    kClimbConstraint = 7,     // a leg's ceiling below the cruise altitude
    kDescentAtOrAbove = 8,    // a leg's floor above the runway
    kDescentAt = 9,
};

// Route segments (waypoint_type).
enum class WaypointType : int32_t {
    kEnRoute = 0,
    kSid = 1,
    kSidTransition = 2,
    kStar = 3,
    kStarTransition = 4,
    kApproach = 5,
    kApproachTransition = 6,
};

// One element of a leg's computed path. Element 0 of a set is where the leg's path starts (normally the
// previous leg's last element); elements 1..5 are the leg's pieces, each from the previous end point to its own.
struct PathSegment {
    int32_t code;                  // the construction that made it; 0 empty
    double lat, lon;               // end point; -200 none
    double length;                 // NM from the previous element's end point; not set for element 0
    double course;                 // magnetic at the end point, [0, 360); -1 none
    double magvar;                 // the variation that goes with the course: true = course - magvar
    double bank;                   // radians, turn elements only
    double radius;                 // NM; 0 straight
    double centre_lat, centre_lon; // arc centre; -200 straight
    int32_t state;                 // the builder state it was made in; a walk resuming from it takes it
    int32_t turn_dir;              // TurnDirection: 0 shortest, 1 left, 2 right
    double speed;                  // knots it was built with
};
constexpr PathSegment kClearedSegment{0, kUnsetCoord, kUnsetCoord, 0, 0, 0, 0, 0, kUnsetCoord, kUnsetCoord, 0, 0, 0};

struct LegWeather {
    int32_t alt;                   // feet; -1000 none
    int16_t wind_dir;              // -1 none
    int16_t wind_speed;            // knots; -1 none
    int16_t oat;                   // -1000 none
    uint8_t manual;                // entered by the pilot
};

struct HoldRecord {
    char quad[3];
    double radial;
    double inbound_crs;            // degrees
    char dir[2];                   // "L" or "R"
    double leg_time;               // minutes; -1 when a distance is given
    double leg_dist;               // NM; -1 unset
    double hold_speed_dist;        // leg length from leg_time and the predicted speed
    int32_t pred_time;             // seconds to the hold; -1
    int32_t efc_time;              // -1
    int32_t spare;                 // -1
};

struct FlightPlanLeg {
    char route_name[30];           // VIA: airway, "DIRECT", procedure or "SID.TRANSITION"
    LegType type;
    char name[20];                 // fix ident
    char name1[20];                // shown name, unique in its list
    char key[30];                  // name1 "+" random number; finds a leg across copies
    double lat, lon;               // -200 no position
    double offset_lat, offset_lon; // position on the laterally offset route
    uint8_t cross_this_point;
    LegClass leg_type;
    double course;                 // magnetic, for the path; -1
    double true_course;            // -1
    double heading;                // published course or heading, magnetic; -1 none
    uint8_t condition_point;
    uint8_t speed_constraint;
    uint8_t speed_in_knots;        // 1 speed_kt, 0 speed_mach
    SpeedConstraint speed_kind;
    int32_t speed_kt;
    double speed_mach;
    AltitudeConstraint alt_kind;
    int32_t alt1;                  // feet; -1000 unset
    int32_t alt2;
    int32_t reserved;
    double pred_speed;
    int32_t pred_alt;              // -1000 none
    double pred_fuel;              // -1
    int32_t pred_clock;
    int32_t pred_time;             // -1
    double direct_dist;
    double path_dist;
    double path_dist_total;
    LabelKind condition;
    int32_t condition_alt;         // -1
    int32_t radial;                // -1
    double dist;                   // -1
    int32_t radial3;               // -1
    int32_t radial4;               // -1; -123 on a FROM leg laid on an entered course
    char frequence[8];
    char frequence_id[8];
    double ref_lat, ref_lon;
    double fa_coor_lat, fa_coor_lon;
    double slope;
    double dist2;
    LegWeather weather[4];
    int32_t alt_of_oat;            // -1000
    int32_t alt_ota;               // -1000
    uint8_t manual_oat;
    uint8_t mod_inserted;
    uint8_t mod_speed;
    uint8_t mod_alt;
    uint8_t mod_wind;
    uint8_t mod_weather[3][4];
    uint8_t mod_extra[2];
    LegPhase flt_phase;
    WaypointType waypoint_type;
    uint8_t map;                   // missed-approach point, route end
    uint8_t missed_approach;
    uint8_t first_star_point;
    uint8_t last_sid_point;
    HoldRecord* hold;              // owned; type-8 legs
    FlightPlanLeg* next;
    FlightPlanLeg* prev;
    double work_lat, work_lon;     // centre of the leg's arc as the path builder found it; -200 none
    double center_lat, center_lon; // -200
    int32_t turn_dir;              // 0 none, 1 left, 2 right
    int32_t turn_direction;
    double speed_in_force;         // knots, or Mach below 1; 0 none
    SpeedConstraint speed_in_force_kind;
    double vpath_leg_speed;
    double pred_sched_speed;
    double pred_target_cas;
    AltitudeSource pred_alt_source;
    double pred_target_alt;
    double pred_wind;
    double pred_distance;
    double vpath_alt;
    double vpath_speed;
    double vpath_angle;
    uint8_t vpath_valid;
    uint8_t is_departure_runway;
    int32_t segment_count[2];
    PathSegment segments[2][6];    // 0 nominal, 1 offset route
};

// What chose a route end's runway record: nothing (the list's first entry or none), the departure runway or
// SID, or an arrival's approach or runway-only choice at the origin or at the destination.
enum RouteRunwayKind : int32_t {
    kRunwayByList = 0, kRunwayByDeparture = 1, kRunwayBySid = 2, kRunwayByOriginApproach = 3,
    kRunwayByOriginRunway = 4, kRunwayByDestApproach = 5, kRunwayByDestRunway = 6,
};

// The runway data of one route end in one slot.
struct RouteRunwayData {
    double airport_lat, airport_lon;   // -200 unset
    RunwayRecord runway;               // threshold -200 unset
    int32_t kind;                      // RouteRunwayKind
};

// A route end without airport or runway.
constexpr RouteRunwayData kNoRouteRunwayData = {-200, -200, {{}, {}, {}, 0, 0, {-200, -200}, {}, {}, -1, -1, -1000}, 0};

extern FlightPlanLeg* g_route_heads[kRouteLists];
extern FlightPlanLeg* g_from_legs[kRouteLists];

extern double g_direct_to_course;          // magnetic; -1.0 none
extern uint8_t g_from_ppos_request;
extern uint8_t g_from_refresh_request;
extern int32_t g_active_route;             // 0 none, 1 RTE 1, 2 RTE 2
extern uint8_t g_cdu_exec_lit[2];

// By route slot.
extern char g_dep_runway[kRouteSlots][5];
extern RouteRunwayData g_origin_runway_data[kRouteSlots];
extern RouteRunwayData g_dest_runway_data[kRouteSlots];
extern double g_route_offset[kRouteSlots];   // NM, positive right of track; 0 none
extern char g_offset_start[kRouteSlots][25];
extern char g_offset_end[kRouteSlots][25];

// The routes' procedure choices: [kind 0..19][0 active, 1 MOD]; the records belong to the procedure lists.
extern ProcedureLeg* g_selected_procedures[20][2];
// Runway-only arrivals: [route][0 origin, 1 destination][0 active, 1 MOD].
extern int32_t g_vfr_runway_index[2][2][2];   // -1 none
extern double g_vfr_rwy_ext[2][2][2];         // NM; negative not entered
extern double g_vfr_fpa[2][2][2];             // degrees; negative not entered
extern uint8_t g_approach_gs[2];              // active, MOD
extern uint8_t g_hold_exit_armed[2];          // active, MOD
