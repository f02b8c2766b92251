#include "navdb/magnetic_courses.h"

#include <algorithm>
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

LatLon course_intersection_trig(const LatLon* a, double course_a, const LatLon* b, double course_b) {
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

namespace {

struct Frame {
    Vec3 up, north, east;
};
Frame frame_at(const LatLon* p) {
    double f = rad(p->lat), l = rad(p->lon);
    double sf = std::sin(f), cf = std::cos(f), sl = std::sin(l), cl = std::cos(l);
    return {{cf * cl, cf * sl, sf}, {-sf * cl, -sf * sl, cf}, {-sl, cl, 0.0}};
}
Vec3 along(const Frame& f, double true_course) {
    double c = rad(true_course), sc = std::sin(c), cc = std::cos(c);
    return {cc * f.north.x + sc * f.east.x, cc * f.north.y + sc * f.east.y, cc * f.north.z};
}
double length(Vec3 v) { return std::sqrt(dot(v, v)); }

}  // namespace

// The two great circles meet where their normals' cross product points. The spherical-trigonometry form
// decides the geometries this one cannot tell apart from rounding: a course almost along the line between
// the points, points almost together, lines almost parallel, a crossing almost at either point, and the
// polar regions. Elsewhere it gives that form's answers within about 1,000 NM, at a fraction of the cost;
// farther off that form's arcsines fold its answer back (to a point on neither course, or an invalid
// longitude past the antimeridian), where this one keeps the crossing.
LatLon course_intersection(const LatLon* a, double course_a, const LatLon* b, double course_b) {
    if (!latlon_valid(a) || !latlon_valid(b) || std::fabs(a->lat) > 60.0 || std::fabs(b->lat) > 60.0)
        return course_intersection_trig(a, course_a, b, course_b);
    double ta = normalise_angle_360(course_a) - magvar_at(a), tb = normalise_angle_360(course_b) - magvar_at(b);
    Frame fa = frame_at(a), fb = frame_at(b);
    Vec3 da = along(fa, ta), db = along(fb, tb);
    Vec3 normal = cross(fa.up, fb.up);  // left of the way from a to b; its length is the sine of a-b
    double separation = length(normal);
    if (!(separation >= 1e-7)) return course_intersection_trig(a, course_a, b, course_b);
    // Each course's sine off the line a-b; the other form measures these angles to about 1e-9 / separation.
    double margin = 1e-5 + 1e-9 / separation;
    double side_a = -dot(da, normal) / separation, side_b = -dot(db, normal) / separation;
    if (!(std::fabs(side_a) >= margin) || !(std::fabs(side_b) >= margin))
        return course_intersection_trig(a, course_a, b, course_b);
    if (side_a * side_b < 0.0) return unset_with(kIsectDiverge);
    Vec3 m = cross(cross(fa.up, da), cross(fb.up, db));
    double ml = length(m);
    if (!(ml >= 1e-3)) return course_intersection_trig(a, course_a, b, course_b);
    Vec3 p{m.x / ml, m.y / ml, m.z / ml};
    if (dot(p, da) < 0.0) p = Vec3{-p.x, -p.y, -p.z};
    double sa = std::atan2(dot(p, da), dot(p, fa.up));  // along each course to the crossing, radians
    double sb = std::atan2(dot(p, db), dot(p, fb.up));
    if (!(sa >= 1e-7 && std::fabs(sb) >= 1e-7 && std::fabs(sb) <= kPi - 1e-7))
        return course_intersection_trig(a, course_a, b, course_b);
    // Ahead on both courses, within a quarter circle of one point, as the other form finds them.
    if (sb < 0.0 || std::min(sa, sb) > kPi / 2.0) return unset_with(kIsectNotAhead);
    return LatLon{deg(std::atan2(p.z, std::sqrt(p.x * p.x + p.y * p.y))), deg(std::atan2(p.y, p.x))};
}
