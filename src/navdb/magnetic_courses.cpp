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

namespace {

// One solve with the variations at the points and the courses between them (degrees) given: the trig
// form's two solves and its scores share them.
LatLon solve(const LatLon* a, double course_a, double va, const LatLon* b, double course_b, double vb, double c_ab,
             double c_ba) {
    double t1 = rad(course_a - va), t2 = rad(course_b - vb);
    double d12 = gc_distance_nm(a, b) / kNmPerRad;
    double c12 = rad(c_ab), c21 = rad(c_ba);
    double a1 = wrap_pi(t1 - c12), a2 = wrap_pi(c21 - t2);
    const double side1 = std::sin(a1), side2 = std::sin(a2);
    if (side1 == 0.0 && side2 == 0.0) return unset_with(kIsectBothOnLine);
    if (side1 * side2 < 0.0) return unset_with(kIsectDiverge);
    a1 = std::fabs(a1);
    a2 = std::fabs(a2);
    const double s2 = std::sin(a2);
    double a3 = safe_acos(std::sin(a1) * s2 * std::cos(d12) - std::cos(a1) * std::cos(a2));
    double d13 = safe_asin(std::sin(d12) * s2 / std::sin(a3));
    double fa = rad(a->lat);
    double f3 = safe_asin(std::sin(fa) * std::cos(d13) + std::cos(fa) * std::sin(d13) * std::cos(t1));
    double l3 = wrap_pi(rad(a->lon) + safe_asin(std::sin(t1) * std::sin(d13) / std::cos(f3)));
    return LatLon{deg(f3), deg(l3)};
}

// How well the courses from a and b towards p agree with the given magnetic courses (2 is exact).
double intersection_score(const LatLon* a, double course_a, double va, const LatLon* b, double course_b, double vb,
                          const LatLon* p) {
    return std::cos(rad(gc_initial_course(b, p) - (course_b - vb))) +
           std::cos(rad(gc_initial_course(a, p) - (course_a - va)));
}

}  // namespace

LatLon course_intersection_solve(const LatLon* a, double course_a, const LatLon* b, double course_b) {
    return solve(a, course_a, magvar_at(a), b, course_b, magvar_at(b), gc_initial_course(a, b),
                 gc_initial_course(b, a));
}

LatLon course_intersection_trig(const LatLon* a, double course_a, const LatLon* b, double course_b) {
    course_a = normalise_angle_360(course_a);
    course_b = normalise_angle_360(course_b);
    const double va = magvar_at(a), vb = magvar_at(b);
    const double c_ab = gc_initial_course(a, b), c_ba = gc_initial_course(b, a);
    LatLon p1 = solve(a, course_a, va, b, course_b, vb, c_ab, c_ba);
    LatLon p2 = solve(b, course_b, vb, a, course_a, va, c_ba, c_ab);
    bool v1 = latlon_valid(&p1), v2 = latlon_valid(&p2);
    if (v1 && v2) {
        double s1 = intersection_score(a, course_a, va, b, course_b, vb, &p1);
        double s2 = intersection_score(a, course_a, va, b, course_b, vb, &p2);
        if (s1 > s2 && s1 > 1.9999) return p1;
        if (s2 >= s1 && s2 > 1.9999) return p2;
        return unset_with(kIsectNotAhead);
    }
    if (v1) return p1;
    if (v2) return p2;
    return unset_with(p1.lat);
}

namespace {

void frame_at(const LatLon* p, CourseRay* r) {
    const SinCos f = gc_sin_cos(p->lat), l = gc_sin_cos(p->lon);
    double sf = f.sin, cf = f.cos, sl = l.sin, cl = l.cos;
    r->up = {cf * cl, cf * sl, sf};
    r->north = {-sf * cl, -sf * sl, cf};
    r->east = {-sl, cl, 0.0};
}
Vec3 along(const CourseRay& f, double true_course) {
    double c = rad(true_course), sc = std::sin(c), cc = std::cos(c);
    return {cc * f.north.x + sc * f.east.x, cc * f.north.y + sc * f.east.y, cc * f.north.z};
}
double length(Vec3 v) { return std::sqrt(dot(v, v)); }

[[gnu::noinline]] CourseRay ray_made(const LatLon* p, double course) {
    CourseRay r{*p, course, {}, {}, {}, {}, latlon_valid(p) && std::fabs(p->lat) <= 60.0};
    if (!r.vector_form) return r;
    frame_at(p, &r);
    r.along = along(r, normalise_angle_360(course) - magvar_at(p));
    return r;
}

// The rays of the geodesy's open scope, by the bits of the point and the course.
using RayTable = KeptAnswers<3, CourseRay, 7>;
thread_local constinit RayTable t_rays{};
const int kRayPlace = gc_memo::enrol([]() -> void* { return &t_rays; });

[[gnu::noinline]] const CourseRay& keep_ray(RayTable::Entry* set, uint64_t generation, const LatLon* p,
                                            double course) {
    const uint64_t k[3] = {bits_of(p->lat), bits_of(p->lon), bits_of(course)};
    CourseRay r = ray_made(p, course);
    RayTable::Entry& e = RayTable::room(set, generation, k);
    e.value = r;
    return e.value;
}

}  // namespace

CourseRay course_ray(const LatLon* p, double course) {
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return ray_made(p, course);
    const uint64_t k[3] = {bits_of(p->lat), bits_of(p->lon), bits_of(course)};
    RayTable::Entry* set = gc_memo::open_table<RayTable>(kRayPlace).set(k);
    if (const RayTable::Entry* e = RayTable::find(set, generation, k)) return e->value;
    return keep_ray(set, generation, p, course);
}

CourseRay course_ray(const CourseRay& at, double course) {
    CourseRay r = at;
    r.course = course;
    if (r.vector_form) r.along = along(r, normalise_angle_360(course) - magvar_at(&r.point));
    return r;
}

LatLon course_intersection(const LatLon* a, double course_a, const LatLon* b, double course_b) {
    if (!latlon_valid(a) || !latlon_valid(b) || std::fabs(a->lat) > 60.0 || std::fabs(b->lat) > 60.0)
        return course_intersection_trig(a, course_a, b, course_b);
    return course_intersection(course_ray(a, course_a), course_ray(b, course_b));
}

// The two great circles meet where their normals' cross product points. The spherical-trigonometry form
// decides the geometries this one cannot tell apart from rounding: a course almost along the line between
// the points, points almost together, lines almost parallel, a crossing almost at either point, and the
// polar regions. Elsewhere it gives that form's answers within about 1,000 NM, at a fraction of the cost;
// farther off that form's arcsines fold its answer back (to a point on neither course, or an invalid
// longitude past the antimeridian), where this one keeps the crossing.
LatLon course_intersection(const CourseRay& ra, const CourseRay& rb) {
    const LatLon *a = &ra.point, *b = &rb.point;
    if (!ra.vector_form || !rb.vector_form) return course_intersection_trig(a, ra.course, b, rb.course);
    const Vec3 &da = ra.along, &db = rb.along;
    Vec3 normal = cross(ra.up, rb.up);  // left of the way from a to b; its length is the sine of a-b
    double separation = length(normal);
    if (!(separation >= 1e-7)) return course_intersection_trig(a, ra.course, b, rb.course);
    // Each course's sine off the line a-b; the other form measures these angles to about 1e-9 / separation.
    double margin = 1e-5 + 1e-9 / separation;
    double side_a = -dot(da, normal) / separation, side_b = -dot(db, normal) / separation;
    if (!(std::fabs(side_a) >= margin) || !(std::fabs(side_b) >= margin))
        return course_intersection_trig(a, ra.course, b, rb.course);
    if (side_a * side_b < 0.0) return unset_with(kIsectDiverge);
    Vec3 m = cross(cross(ra.up, da), cross(rb.up, db));
    double ml = length(m);
    if (!(ml >= 1e-3)) return course_intersection_trig(a, ra.course, b, rb.course);
    Vec3 p{m.x / ml, m.y / ml, m.z / ml};
    if (dot(p, da) < 0.0) p = Vec3{-p.x, -p.y, -p.z};
    double sa = std::atan2(dot(p, da), dot(p, ra.up));  // along each course to the crossing, radians
    double sb = std::atan2(dot(p, db), dot(p, rb.up));
    if (!(sa >= 1e-7 && std::fabs(sb) >= 1e-7 && std::fabs(sb) <= kPi - 1e-7))
        return course_intersection_trig(a, ra.course, b, rb.course);
    // Ahead on both courses, within a quarter circle of one point, as the other form finds them.
    if (sb < 0.0 || std::min(sa, sb) > kPi / 2.0) return unset_with(kIsectNotAhead);
    return LatLon{deg(std::atan2(p.z, std::sqrt(p.x * p.x + p.y * p.y))), deg(std::atan2(p.y, p.x))};
}
