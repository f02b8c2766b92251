// The builders of a fix-to-fix leg (path kind 0): how the path joins the line from the previous fix, the turn
// toward it, the straight run to the turn, the intercept turn and the run along the line to the fix or to the
// fly-by turn onto the next leg. Each continues the run and answers true when the leg is finished; otherwise
// the run's state names the builder the walk calls next (1 turn, 2 track to turn, 3 intercept, 4 to the fix).
#pragma once
#include <cstdint>

#include "fmc/path/path_elements.h"
#include "fmc/path/path_geometry.h"

bool path_fix_leg_entry(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                        double speed_kt, PathRun* run);
bool path_fix_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                   double speed_kt, double temperature_c, PathRun* run);
bool path_fix_track_to_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                            double speed_kt, double temperature_c, PathRun* run);
bool path_fix_intercept_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                             double speed_kt, double temperature_c, PathRun* run);
bool path_fix_to_fix(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                     double speed_kt, double temperature_c, PathRun* run);

// The leg's own predicted ground speed at its predicted altitude, for the capture tests.
double fix_leg_capture_speed(int32_t list, const FlightPlanLeg* leg);

// Whether the path may leave the leg at a point flying a course: the transition test at the leg's predicted
// altitude and speed. A point short of the fix and farther from it than the turn there can anticipate (the
// largest is that of a 135 degree turn) cannot finish a fix, course or arc leg flown by; it is answered
// without the test.
struct FixLegCapture {
    int32_t set, list;
    FlightPlanLeg *p, *c, *n;
    LatLon reference;
    double speed;
    double reach;   // NM from the fix within which the test is asked; negative: always
    double line;    // true course of the leg line (an arc's tangent) at the fix
    // True course onto the next leg when no point changes it; -1 none. Pending: not yet found.
    mutable double outbound;
    double inbound;    // true course into the fix the test turns from onto the next leg
    // The fix as a unit vector, for the distance and side of the quick test at every probe.
    Vec3 fix_vector{0.0, 0.0, 0.0};
    double line_cos = 1.0, line_sin = 0.0;   // of the line's course
    double reach_cos = -1.0;                 // of the reach's arc
    // An arc next: a point farther than this from both the fix and the arc's circle cannot finish the leg
    // (negative: always asked). The circle's centre as a unit vector and its radius.
    double arc_reach = -1.0;
    Vec3 arc_centre{0.0, 0.0, 0.0};
    double arc_radius = 0.0;
    bool arc_joined = false;   // the arc is joined by a turn short of the fix (else flown direct to the fix)
    // A direct leg flown straight at its fix from where the path is: the test's inbound course is the course
    // to the fix, the reach (that of the largest turn) found when first asked.
    bool straight_at_fix = false;
    mutable double straight_reach = -1.0;
    double direct_reach() const;
    mutable bool outbound_pending = false;
    mutable bool zero_turn_made = false;
    mutable double zero_turn_anticipation = 0.0;
    double outbound_course() const;
    // NM the turn onto the next leg anticipates at the leg's altitude and speed.
    double anticipation_for(double turn) const;
    bool at(LatLon point, double course, double magvar) const;
    bool at(const path::PointTrig& point, double course, double magvar) const;
    // Of the points within r of the centre: the least distance to the fix when it lies ahead of every one and
    // beyond a direct finish; else -1.
    double clear_ahead(LatLon centre, double r) const;
    // No point within r of the centre can finish the leg: the fix lies well ahead of all of them.
    bool none_within(LatLon centre, double r) const { return clear_ahead(centre, r) > reach; }
    // A point the fix lies ahead of, beyond a direct finish, cannot finish the leg flying the course: the fix is
    // flown over, or the course is more than 45 degrees off the inbound one.
    bool fly_by_ruled_out(double course, double magvar) const;
};
FixLegCapture fix_leg_capture(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, LatLon reference);
// Radians for a turn of that size at the speed (true, kt) and altitude; the altitude of the table blend is the
// previous leg's predicted one.
double fix_leg_bank(double turn_deg, double speed_kt, double altitude_ft, double temperature_c,
                    const FlightPlanLeg* prev);
