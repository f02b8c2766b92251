// The outer lateral laws: a straight segment, an arc, a radio course or the FMC's final approach course turned
// into a target heading for the heading law, and the rudder laws of the automatic landing.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern int32_t g_align_drift_class;     // 0 not yet, 1 drift above 10 degrees, 2 above 5, 3 up to 5
extern double g_gain_arc;               // the arc law's radial-error gain
extern double g_arc_offset_override;    // NM; flown instead of the tables in tuning mode 7 when non-zero
extern double g_arc_offset;             // NM, the last offset the arc law took from its tables

// Intercepts and tracks the segment a -> b; xtk NM right of it positive, course magnetic, limit the bank.
int32_t roll_cmd_intercept(const LatLon* a, const LatLon* b, double xtk, double course, double limit);
// Flies the arc about the centre (direction 1 left, else right). 1 once the aircraft's magnetic radial from the
// centre is within cos 0.99 of the end radial; 0 otherwise and always with -1000 (none).
int32_t roll_cmd_arc(const LatLon* centre, double radius_nm, int32_t direction, double end_radial);
// Source 0 the final approach course, 1 or 2 a receiver; kind 1 localizer, 2 VOR radial. 0 when it does not
// steer, 1 while the intercept correction is 30 degrees or more, 2 below.
int32_t roll_cmd_radio_course(int32_t source, int32_t kind);
// The intercept angle (degrees, within +-45) of a receiver's deviation (-127..127): kind 2 a VOR at the distance
// (NM) from its station, kind 1 a localizer, reversed on a back course.
double radio_intercept_angle(int32_t kind, double deviation, double distance_nm, bool back_course);
// The intercept angle onto the final approach course at the distance (NM) along it and the cross-track (NM).
double final_course_intercept(double distance_nm, double cross_track_nm);
// The segment law's cross-track error with its low-altitude gain and the fine-tracking boost.
double intercept_scaled_error(double xtk, double radio_altitude, bool radio_altimeter_ok, bool fine_tracking);
// The arc offset (NM) of the tables at the radius, calibrated airspeed and altitude.
double arc_radius_offset(double radius_nm, double cas_kt, double altitude_ft);
// The rudder against drift and thrust asymmetry on the approach.
void rudder_cmd_align();
// The rollout's rudder gain at the ground speed: on the ground (the on-ground token), with the radio altitude in
// the air and the nose gear's animation position on the ground.
double rudder_rollout_gain(double ground_speed, bool on_ground, double radio_altitude, double nose_gear);
// The rudder (and ailerons) on the runway centreline: heading of the runway, xtk NM from its centreline.
void rudder_cmd_rollout(double heading, double xtk);
