// The vertical profile of the active route: the descent path integrated backward from the route's end (the
// working array and the published copy that VNAV, the speed schedule and the deviations read) and the state of
// the forward prediction that flies the route in fast time. Records only; the computations are in
// fmc/core/trajectory_run.h, fmc/core/prediction_steps.h and fmc/core/predictions.h.
#pragma once
#include <cstdint>

#include "fmc/route/route_list.h"

// How a descent path step's angle was chosen.
enum class PathAngleMode : int32_t {
    kNone = 0,
    kLegSlope = 1,      // the leg's published vertical angle
    kLowDefault = 2,    // -3 degrees below 1500 ft
    kGeometric = 3,     // toward the constraint from where the step is
    kWholeSegment = 4,  // the constraint's segment taken whole, at or past its start
    kFromStep = 6,      // the angle the step flew
};

// The branch a prediction step took: climbing, descending or level, and how it met its target speed.
enum class VerticalStep : int32_t {
    kNone = 0,
    kClimbAccelerating = 1,
    kClimbTooFast = 2,
    kClimbAtSpeed = 3,
    kDescentAccelerating = 4,
    kDescentTooFast = 5,
    kDescentAtSpeed = 6,
    kDescentOnPath = 7,   // on the step's path angle
    kLevelAtSpeed = 8,
    kLevelSlowing = 9,
    kLevelAccelerating = 10,
};

struct TrajectoryPoint {
    char key[30];                      // the leg's key, or the destination ident beyond the last leg
    FlightPlanLeg* leg;                // valid only during the run that stored it; readers go by key
    double leg_remaining;              // NM of the leg still to integrate
    double leg_flown;                  // NM integrated within the leg: the distance before the leg's end
    double distance_to_go;             // NM from the aircraft, not below 0
    double distance_from_end;          // NM from the route's end
    int32_t phase;                     // 3 descent, 2 cruise altitude reached
    double altitude, target_altitude;  // ft
    int32_t segment_start;             // index where the altitude segment began
    double segment_distance;           // NM since then
    int32_t altitude_retries;
    FlightPlanLeg* constraint_leg;
    double constraint_distance;        // NM from the constraint leg to the segment's start
    double constraint_height;          // ft, target less the altitude at the segment's start
    double speed;                      // CAS kt
    double scheduled_speed;            // kt, or a Mach number at or below 1
    double target_speed;               // CAS kt
    double path_speed, path_speed_cas;
    int32_t speed_segment_start;
    int32_t speed_retries;
    FlightPlanLeg* speed_constraint_leg;
    double temperature, tas, wind, weight, thrust, drag, path_angle, engine_n1, fuel_flow, acceleration;
    double vertical_speed;             // ft/min
    int32_t path_speed_code;
    int32_t speed_code;                // 69 the descent speed restriction
    VerticalStep vertical_mode;
    PathAngleMode path_mode;
};

struct PredictionContext {
    int32_t route;                     // route list 0..3
    FlightPlanLeg* leg;                // looked up again by key at every call
    char key[32];
    double leg_distance_to_go;         // NM
    double distance_flown;             // NM
    int32_t phase;                     // 1 climb, 2 cruise, 3 descent
    int32_t cruise_step;               // 0 level, 1 below the reference, 2 above it
    double altitude, target_altitude;
    AltitudeSource target_source;
    double speed, scheduled_speed, target_speed;
    int32_t elapsed;                   // s
    double distance_to_td;             // NM; -1 none
    double cruise_altitude;
    double temperature, tas, wind, weight, thrust, drag, path_angle, engine_n1, fuel_flow, acceleration;
    double vertical_speed;
    int32_t reference_elevation;       // ft
    uint8_t at_destination;            // key holds the destination ident, no leg left
    int32_t height;
    int32_t speed_code;
    VerticalStep vertical_mode;
    int32_t step_seconds;
    int32_t steps_left;
};

constexpr int kTrajectoryPoints = 2400;

extern TrajectoryPoint g_trajectory[kTrajectoryPoints];
extern int32_t g_trajectory_count;
// Replaced as a whole under g_state_mutex, so a reader on another thread that holds the lock sees one path.
extern TrajectoryPoint g_vertical_path[kTrajectoryPoints];
extern int32_t g_vertical_path_count;
extern int32_t g_vertical_path_index;  // the published point abeam the aircraft; -1 none
extern double g_vnav_path_angle;       // degrees at that point
extern VerticalStep g_vnav_path_mode;  // its vertical_mode

extern PredictionContext g_prediction_context, g_prediction_previous;

// Set by the LNAV leg sequencing, cleared by the FMC step: the predictions keep their phase while it is set.
extern uint8_t g_path_capture_flag;
