// Where a leg of the path ends and how the next one is joined: shared by the path builders and LNAV. Pure:
// they read the legs they are given and write only through their outputs; callable from any thread.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "fmc/route/route_list.h"
#include "navdb/magnetic_courses.h"

// Reason codes of leg_transition_geometry: 101..114 the leg is finished, 115 it goes on.
enum LegTransition : int32_t {
    kTransitionNoLeg = 101,
    kTransitionDirect = 102,
    kTransitionArcAnticipation = 103,
    kTransitionArcFlyOver = 104,
    kTransitionArcNoJoin = 105,
    kTransitionFlyOverPassed = 106,
    kTransitionFlyBy = 107,
    kTransitionAbeamReference = 108,
    kTransitionAbeamPrevious = 109,
    kTransitionDirectPassed = 111,
    kTransitionCoursePassed = 112,
    kTransitionArc3Passed = 113,
    kTransitionArc4Passed = 114,
    kTransitionGoesOn = 115,
};

// Whether leg C is finished for a position flying the magnetic course; the remaining distance is the turn
// anticipation still to go (negative when passed) or the distance to the fix. The reference point lies on C's
// inbound line ((-200, -200) none). Aircraft 1: LNAV for the flying aircraft (10 % larger turns, the arrival
// tolerance widened by the cross-track error); 0: the path builders.
bool leg_transition_geometry(int32_t set, int32_t list, const FlightPlanLeg* prev, const FlightPlanLeg* cur,
                             const FlightPlanLeg* next, double course, double magvar, LatLon position,
                             double altitude_ft, double speed_kt, double* remaining_nm, LatLon reference,
                             int32_t* reason, int32_t aircraft);
// The magnetic course with which the leg is entered, held to the turn its predecessor allows (limited set).
double leg_entry_course(int32_t set, int32_t aircraft, int32_t list, const FlightPlanLeg* leg, double altitude_ft,
                        double speed_kt, double course, LatLon position, bool* limited);
// NM (never negative) of turn anticipation from the course onto the arc's tangent at its start.
double arc_entry_anticipation(int32_t list, const FlightPlanLeg* leg, double course, double altitude_ft,
                              double speed_kt);
// 1 left or 2 right to join the line from the origin on the true course k from the position and true course;
// x and g are the position's cross-track (NM) and angle from the line. A direction recorded by the leg's last
// element (codes 5000 to 5003) holds. 0 for invalid input.
int32_t turn_direction_to_join(int32_t set, const FlightPlanLeg* prev, const FlightPlanLeg* leg, int32_t count,
                               double x, double g, double altitude_ft, double speed_kt, LatLon origin,
                               LatLon position, double course, double k);
// A magnetic course from a point, made ready only when first asked for.
class LazyCourseRay {
public:
    LazyCourseRay(LatLon point, double course) : point_(point), course_(course) {}
    // A point whose sines and cosines are known already (a probe's): the quick tests take them.
    LazyCourseRay(const GcPoint& point, double course) : point_(point.p), course_(course), trig_(&point) {}
    LatLon point() const { return point_; }
    const GcPoint* trig() const { return trig_; }
    const CourseRay& get() {
        if (!made_) ray_ = course_ray(&point_, course_), made_ = true;
        return ray_;
    }
    // Where the ray meets another, and the distance from the point to a place: the probe's tests ask both
    // of the line it joins again, so the last answer of each is kept (a ray is made from its point and course
    // alone).
    LatLon meet(const CourseRay& other) {
        if (!(met_made_ && same_bits(met_point_, other.point) && same_bits(met_course_, other.course))) {
            met_ = course_intersection(get(), other);
            met_point_ = other.point, met_course_ = other.course, met_made_ = true;
        }
        return met_;
    }
    double distance_to(LatLon at) {
        if (!(distance_made_ && same_bits(distance_at_, at))) {
            distance_ = gc_distance_nm(&point_, &at);
            distance_at_ = at, distance_made_ = true;
        }
        return distance_;
    }

private:
    LatLon point_;
    double course_;
    const GcPoint* trig_ = nullptr;
    bool made_ = false;
    CourseRay ray_{};
    LatLon met_{}, met_point_{};
    double met_course_ = 0.0;
    bool met_made_ = false;
    LatLon distance_at_{};
    double distance_ = 0.0;
    bool distance_made_ = false;
};
// The line a turn joins, made ready for turn_direction_to_join at many positions along the turn.
struct JoinLine {
    LatLon origin;
    double k;
    CourseRay origin_ray, fix_ray;   // the line's course from the origin, the reverse course from the fix
    GcEnd origin_end;
    // The line's pole to the right of its course and the origin, as unit vectors, for the quick side tests.
    Vec3 pole{0.0, 0.0, 0.0}, origin_vector{0.0, 0.0, 0.0};
};
JoinLine join_line(int32_t set, const FlightPlanLeg* leg, LatLon origin, double k);
// The same answer as above for the position (its ray on the magnetic form of the true course).
int32_t turn_direction_to_join(int32_t set, const FlightPlanLeg* prev, const FlightPlanLeg* leg, int32_t count,
                               double x, double g, double altitude_ft, double speed_kt, const JoinLine& line,
                               LazyCourseRay* position, double course);
// Where the line from c on the magnetic course meets the line through a and b (tried from a, then b).
LatLon course_line_intercept(LatLon a, LatLon b, LatLon c, double course);
// The line through a and b made ready for many intercepts: the three tries' rays, the later two (and the
// reverse course they share) made when first needed.
struct InterceptLine {
    LatLon b;
    double ba;
    CourseRay a_ab, b_ba, a_ba;
    bool ba_made = false, b_made = false, a_made = false;
};
InterceptLine intercept_line(LatLon a, LatLon b);
LatLon course_line_intercept(InterceptLine* line, LazyCourseRay* from);
struct PathRun;
// The same, remembered in the run for the next call with the same points and course.
LatLon course_line_intercept(PathRun* run, LatLon a, LatLon b, LatLon c, double course);
// The angle between the magnetic course and the line a-b, 45 to 89 degrees; 89 when there is no crossing.
double intercept_angle(LatLon a, LatLon b, LatLon c, double course, int32_t direction);
