// Small geometry and leg helpers the path builders share.
#pragma once
#include <cmath>
#include <cstdint>

#include "base/geodesy.h"
#include "base/numeric.h"
#include "base/units.h"
#include "fmc/path/path_elements.h"
#include "fmc/route/route_list.h"
#include "sim/magvar.h"

namespace path {

inline double rad(double deg) { return deg * kPi / 180.0; }
inline double deg(double r) { return r * 180.0 / kPi; }
inline double norm360(double a) { return normalise_angle_360(a); }
inline double dist(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
inline double crs(LatLon a, LatLon b) { return gc_initial_course(&a, &b); }
// The course from a to b, with the distance between them in nm.
inline double crs(LatLon a, LatLon b, double* nm) { return gc_initial_course(&a, &b, nm); }
// crs and dist between points that stay put through a build (fixes, a leg's nominal positions), which the
// tests of every probe ask again: the build's kept geodesy answers them.
double fixed_crs(LatLon a, LatLon b);
double fixed_dist(LatLon a, LatLon b);
inline double magvar(LatLon p) { return magvar_at(&p); }
// The magnetic course from a to b, made with the variation at a.
inline double mag_crs(LatLon a, LatLon b) { return crs(a, b) + magvar(a); }
inline LatLon dest(LatLon a, double true_course, double nm) { return gc_destination(&a, true_course, nm); }
// NM right (positive) of the great circle from o along the true course k.
inline double cross_track(LatLon o, double k, LatLon q) {
    double d = 0.0;
    double c = gc_initial_course(&o, &q, &d);
    return std::asin(clamp_unit(std::sin(rad(c - k)) * std::sin(rad(d / 60.0)))) * 180.0 * 60.0 / kPi;
}
// The same from an origin made ready for many points.
inline double cross_track(const GcEnd& o, double k, LatLon q) {
    double d = 0.0;
    double c = gc_initial_course(o, &q, &d);
    return std::asin(clamp_unit(std::sin(rad(c - k)) * std::sin(rad(d / 60.0)))) * 180.0 * 60.0 / kPi;
}

// A point with the sines and cosines of its latitude and longitude.
using PointTrig = GcPoint;
inline PointTrig point_trig(LatLon p) {
    double f = rad(p.lat), l = rad(p.lon);
    return {p, std::sin(f), std::cos(f), std::sin(l), std::cos(l)};
}

// cos(rad(x)) < cos(rad(y)) without the cosines where the angles, folded into [0, 180], tell: away from the
// ends, where the cosine flattens, and further apart than its rounding can blur.
inline double fold_half_turn(double a) {
    a = std::fabs(a);
    if (!(a <= 360.0)) return -1.0;
    return a > 180.0 ? 360.0 - a : a;
}
// 1 the angles tell cos(rad(x)) < cos(rad(y)), 0 they tell the opposite, -1 they cannot.
inline int cos_order(double x, double y) {
    double fx = fold_half_turn(x), fy = fold_half_turn(y);
    if (fx >= 0.01 && fy >= 0.01 && fx <= 179.99 && fy <= 179.99 && std::fabs(fx - fy) > 1e-9) return fx > fy;
    return -1;
}
inline bool cos_below(double x, double y) {
    int order = cos_order(x, y);
    return order >= 0 ? order == 1 : std::cos(rad(x)) < std::cos(rad(y));
}
// cos(rad(x)) <= cos(rad(y)) the same way.
inline bool cos_at_most(double x, double y) {
    int order = cos_order(x, y);
    return order >= 0 ? order == 1 : std::cos(rad(x)) <= std::cos(rad(y));
}
// A number of the sign of cos(rad(x)), told the same way (the cosine itself where the angle cannot tell).
inline double cos_sign(double x) {
    double f = fold_half_turn(x);
    if (f >= 0.0 && std::fabs(f - 90.0) > 1e-9) return f < 90.0 ? 1.0 : -1.0;
    return std::cos(rad(x));
}

// The cross-track of many points from one great circle: its pole taken once, each point then needing one
// position vector. Agrees with cross_track to rounding.
struct CrossTrackLine {
    double nx, ny, nz;
    CrossTrackLine(LatLon o, double k) {
        double f = rad(o.lat), l = rad(o.lon), c = rad(k);
        double sf = std::sin(f), cf = std::cos(f), sl = std::sin(l), cl = std::cos(l), sc = std::sin(c), cc = std::cos(c);
        // The unit track direction at o (north and east parts) crossed with o's position vector: the pole to
        // the right of the track.
        double dx = -sf * cl * cc - sl * sc, dy = -sf * sl * cc + cl * sc, dz = cf * cc;
        double px = cf * cl, py = cf * sl, pz = sf;
        nx = dy * pz - dz * py;
        ny = dz * px - dx * pz;
        nz = dx * py - dy * px;
    }
    // NM right (positive) of the line.
    double operator()(LatLon q) const { return (*this)(point_trig(q)); }
    double operator()(const PointTrig& q) const {
        double s = nx * q.cos_lat * q.cos_lon + ny * q.cos_lat * q.sin_lon + nz * q.sin_lat;
        return std::asin(clamp_unit(s)) * 180.0 * 60.0 / kPi;
    }
};

inline bool hold_with_record(const FlightPlanLeg* leg) { return leg && leg->type == LegType::kHold && leg->hold; }
inline bool manual_termination(const FlightPlanLeg* leg) {
    return leg && leg->condition_point && leg->condition == LabelKind::kVector;
}
inline bool arc_kind(const FlightPlanLeg* leg) { return leg && (leg->leg_type == LegClass::kDmeArc || leg->leg_type == LegClass::kRadiusToFix); }
// The first leg after the leg that is not a hold.
inline FlightPlanLeg* next_not_hold(const FlightPlanLeg* leg) {
    FlightPlanLeg* n = leg ? leg->next : nullptr;
    while (n && n->type == LegType::kHold) n = n->next;
    return n;
}
// The leg before it in its list, the list's FROM leg for the first leg.
inline FlightPlanLeg* predecessor(int32_t list, const FlightPlanLeg* leg) {
    if (!leg) return nullptr;
    if (leg->prev) return leg->prev;
    if (list >= 0 && list < kRouteLists && g_route_heads[list] == leg) return g_from_legs[list];
    return nullptr;
}
inline LatLon effective_centre(const FlightPlanLeg* leg) { return {leg->work_lat, leg->work_lon}; }
// Where the path leaves a departure-runway FROM leg: the end of its last element when it has more than one.
inline LatLon previous_point(const FlightPlanLeg* p, int32_t set) {
    if (!p) return kUnsetPosition;
    if (p->is_departure_runway && p->segment_count[set] > 1 && p->segment_count[set] <= kPathElements)
        return element_end(p->segments[set][p->segment_count[set] - 1]);
    return path_leg_position(p, set);
}
// The point on the leg's inbound course line (its Heading, met at the fix) `back` NM before the fix.
LatLon course_line_origin(LatLon fix, double heading, double back);

}  // namespace path
