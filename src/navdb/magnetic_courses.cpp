#include "navdb/magnetic_courses.h"

#include <cmath>

#include "base/numeric.h"
#include "base/units.h"
#include "sim/magvar.h"

namespace {

constexpr double kNmPerRad = 180.0 * 60.0 / kPi;

double rad(double deg) { return deg_to_rad(deg); }
double deg(double r) { return rad_to_deg(r); }

}  // namespace

LatLon course_intersection_solve(const LatLon* a, double course_a, const LatLon* b, double course_b) {
    double t1 = rad(course_a - magvar_at(a)), t2 = rad(course_b - magvar_at(b));
    double d12 = gc_distance_nm(a, b) / kNmPerRad;
    double c12 = rad(gc_initial_course(a, b)), c21 = rad(gc_initial_course(b, a));
    double a1 = wrap_pi(t1 - c12), a2 = wrap_pi(c21 - t2);
    if (std::sin(a1) == 0.0 && std::sin(a2) == 0.0) return unset_with(kIsectBothOnLine);
    if (std::sin(a1) * std::sin(a2) < 0.0) return unset_with(kIsectDiverge);
    a1 = std::fabs(a1);
    a2 = std::fabs(a2);
    double a3 = safe_acos(std::sin(a1) * std::sin(a2) * std::cos(d12) - std::cos(a1) * std::cos(a2));
    double d13 = safe_asin(std::sin(d12) * std::sin(a2) / std::sin(a3));
    double fa = rad(a->lat);
    double f3 = safe_asin(std::sin(fa) * std::cos(d13) + std::cos(fa) * std::sin(d13) * std::cos(t1));
    double l3 = wrap_pi(rad(a->lon) + safe_asin(std::sin(t1) * std::sin(d13) / std::cos(f3)));
    return LatLon{deg(f3), deg(l3)};
}

namespace {

// How well the courses from a and b towards p agree with the given magnetic courses (2 is exact).
double intersection_score(const LatLon* a, double course_a, const LatLon* b, double course_b, const LatLon* p) {
    return std::cos(rad(gc_initial_course(b, p) - (course_b - magvar_at(b)))) +
           std::cos(rad(gc_initial_course(a, p) - (course_a - magvar_at(a))));
}

}  // namespace

LatLon course_intersection(const LatLon* a, double course_a, const LatLon* b, double course_b) {
    course_a = normalise_angle_360(course_a);
    course_b = normalise_angle_360(course_b);
    LatLon p1 = course_intersection_solve(a, course_a, b, course_b);
    LatLon p2 = course_intersection_solve(b, course_b, a, course_a);
    bool v1 = latlon_valid(&p1), v2 = latlon_valid(&p2);
    if (v1 && v2) {
        double s1 = intersection_score(a, course_a, b, course_b, &p1);
        double s2 = intersection_score(a, course_a, b, course_b, &p2);
        if (s1 > s2 && s1 > 1.9999) return p1;
        if (s2 >= s1 && s2 > 1.9999) return p2;
        return unset_with(kIsectNotAhead);
    }
    if (v1) return p1;
    if (v2) return p2;
    return unset_with(p1.lat);
}
