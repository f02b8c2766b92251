#include "fmc/path/transition_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fmc/path/path_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "fmc/route/route_path_state.h"
#include "navdb/magnetic_courses.h"
#include "perf/turn_performance.h"

using namespace path;

namespace {

constexpr double kNoCourse = -100.0;
constexpr double kUnsetFixDistance = 100000.0;

LatLon pos_of(const FlightPlanLeg* leg, int32_t set) { return path_leg_position(leg, set); }

// The tangent (true) of the leg's arc where it passes the point.
double arc_tangent_at(LatLon centre, LatLon point, int32_t turn_dir) {
    return fixed_crs(centre, point) + (turn_dir == kTurnLeft ? -90.0 : 90.0);
}

// The fix passed abeam: the course to it 91 degrees or more off the line while flying within 90 of inbound.
bool passed_abeam(double to_fix, double line_course, double track, double inbound) {
    return cos_at_most(to_fix - line_course, 91.0) && cos_sign(track - inbound) > 0.0;
}

// C's inbound course (true) at its fix; false when the leg has none to give.
bool inbound_course(int32_t set, const FlightPlanLeg* p, const FlightPlanLeg* c, LatLon r, LatLon position,
                    LatLon reference, double* out) {
    LatLon fix = pos_of(c, set);
    double v;
    if (c->condition_point) {
        v = c->heading - magvar(p && position_valid(r) ? r : fix);
    } else if (!position_valid(fix)) {
        return false;
    } else if (hold_with_record(c)) {
        v = c->hold->inbound_crs;
    } else if (c->leg_type == LegClass::kFix) {
        if (position_valid(reference)) v = fixed_crs(reference, fix);
        else if (p && position_valid(r)) v = fixed_crs(r, fix);
        else v = c->course - magvar(fix);
    } else if (c->leg_type == LegClass::kCourse) {
        v = position_valid(reference) ? fixed_crs(reference, fix) : crs(position, fix);
    } else if (c->leg_type == LegClass::kCourseToFix) {
        if (position_valid(reference)) v = fixed_crs(reference, fix);
        else if (p && position_valid(r)) v = c->heading - magvar(r);
        else v = crs(course_line_origin(fix, c->heading, 50.0), fix);
    } else if (arc_kind(c)) {
        LatLon centre = effective_centre(c);
        if (!position_valid(centre) || (c->leg_type == LegClass::kDmeArc && !(c->dist > 0.0))) return false;
        v = arc_tangent_at(centre, fix, c->turn_dir);
    } else {
        return false;
    }
    *out = norm360(v);
    return std::isfinite(*out);
}

// A course leg's published line: through its fix on its heading made true with the variation given, as its
// true course at the fix and the fix's terms. The probes of a turn ask it of one leg over and over: each
// thread keeps the last answer, keyed by all it is made from.
struct PublishedLine {
    double course;
    GcEnd fix;
};
const PublishedLine& published_line(LatLon fix, double heading, double variation) {
    thread_local struct {
        LatLon fix;
        double heading, variation;
        PublishedLine line;
        bool valid;
    } last{};
    if (!(last.valid && same_bits(last.fix, fix) && same_bits(last.heading, heading) && same_bits(last.variation, variation))) {
        LatLon b = dest(fix, heading - variation, 5.0);
        last.fix = fix, last.heading = heading, last.variation = variation;
        last.line = PublishedLine{crs(fix, b), gc_end(&fix)};
        last.valid = true;
    }
    return last.line;
}

bool finish(int32_t* reason, int32_t code) {
    *reason = code;
    return code != kTransitionGoesOn;
}

}  // namespace

bool leg_transition_geometry(int32_t set, int32_t list, const FlightPlanLeg* p, const FlightPlanLeg* c,
                             const FlightPlanLeg* n, double course, double magvar_value, LatLon position,
                             double altitude_ft, double speed_kt, double* remaining_nm, LatLon reference,
                             int32_t* reason, int32_t aircraft) {
    int32_t dummy_reason;
    double dummy_remaining;
    if (!reason) reason = &dummy_reason;
    if (!remaining_nm) remaining_nm = &dummy_remaining;
    if (!c) return finish(reason, kTransitionNoLeg);
    LatLon fix = pos_of(c, set);
    *remaining_nm = kUnsetFixDistance;
    // Without a fix or a running position nothing can be measured.
    if (!position_valid(fix) || !position_valid(position)) return finish(reason, kTransitionGoesOn);
    bool direct = c->cross_this_point || !n || n->type == LegType::kDiscontinuity ||
                  (!n->condition_point && !position_valid(pos_of(n, set))) ||
                  (hold_with_record(n) && dist(pos_of(n, set), fix) < 0.1) || (arc_kind(c) && arc_kind(n));
    // The distance to the fix and the course to it, from one set of terms.
    double d = 0.0;
    const double to_fix = crs(position, fix, &d);
    if (direct) {
        *remaining_nm = d;
        if (*remaining_nm <= 0.3) return finish(reason, kTransitionDirect);
    }
    LatLon r = previous_point(p, set);
    double t = norm360(course - magvar_value);
    double cin;
    if (!inbound_course(set, p, c, r, position, reference, &cin)) return finish(reason, kTransitionGoesOn);
    double cout = cin;
    if (!direct) {
        bool limited = false;
        double e = leg_entry_course(set, aircraft, list, n, altitude_ft, speed_kt, course, position, &limited);
        if (e == kNoCourse || !std::isfinite(e)) return finish(reason, kTransitionGoesOn);
        cout = norm360(e - magvar(fix));
    }
    if (n && arc_kind(n)) {
        double xtk = std::fabs(g_xtk_error);
        double m = aircraft == 1 ? std::min(xtk, 0.15) : 0.0;
        LatLon ahead = dest(position, t, 50.0);
        LatLon centre = effective_centre(n);
        LatLon x = course_circle_intersection(&position, &ahead, &centre, n->dist);
        double turn = turn_angle(t, cout, n->turn_dir);
        if (!position_valid(x) || direct) {
            if (d <= m + 0.3) {
                *remaining_nm = turn_anticipation_distance(d, turn, altitude_ft, speed_kt, aircraft);
                return finish(reason, kTransitionArcNoJoin);
            }
            *remaining_nm = d;
            return finish(reason, kTransitionGoesOn);
        }
        LatLon target = dist(centre, fix) <= dist(centre, x) ? fix : x;
        double left = turn_anticipation_distance(dist(position, target), turn, altitude_ft, speed_kt, aircraft);
        if (!c->cross_this_point) {
            *remaining_nm = left;
            if (left <= 0.0) return finish(reason, kTransitionArcAnticipation);
        } else if (d <= m + 0.3) {
            *remaining_nm = left;
            return finish(reason, kTransitionArcFlyOver);
        } else {
            *remaining_nm = d;
        }
        return finish(reason, kTransitionGoesOn);
    }
    if (!c->cross_this_point) {
        double turn = n ? turn_angle(t, cout, n->turn_dir) : 0.0;
        if (cos_below(cin - t, 90.0)) turn = 0.0;
        double radius = 0.0;
        double left = turn_anticipation_with_radius(d, turn, altitude_ft, speed_kt, aircraft, &radius);
        if (arc_kind(c) && n && left < 0.0) {
            double tangent = arc_tangent_at(effective_centre(c), fix, c->turn_dir);
            double own = turn_angle(tangent, cout, n->turn_dir);
            bool own_way = (own < 0.0 && c->turn_dir == kTurnLeft) || (own > 0.0 && c->turn_dir == kTurnRight);
            if (own_way && c->dist > 0.0 && c->dist < radius) {
                radius = c->dist;
                left = turn_anticipation_with_radius(d, turn, altitude_ft, speed_kt, aircraft, &radius);
            }
        }
        double x = 0.0;
        if (p && c->leg_type <= LegClass::kCourseToFix) {
            LatLon pn = nominal_position(p), cn = nominal_position(c);
            x = cross_track(pn, fixed_crs(pn, cn), position);
        }
        double a = turn_angle(t, cin, 0);
        *remaining_nm = left;
        if (left <= 0.0 && ((std::fabs(x) <= 0.3 && std::fabs(a) <= 45.0) || (x < 0.0 && a >= -45.0 && a <= 0.0) ||
                            (x > 0.0 && a >= 0.0 && a <= 45.0)))
            return finish(reason, kTransitionFlyBy);
    } else {
        *remaining_nm = d;
        if (cos_at_most(45.0, t - cin) && cos_sign(to_fix - cin) <= 0.0)
            return finish(reason, kTransitionFlyOverPassed);
    }
    // Passing tests by the leg's own kind.
    bool hold_at_previous = c->type == LegType::kHold && position_valid(r) && dist(r, fix) < 0.1;
    switch (c->leg_type) {
        case LegClass::kFix:
            if (hold_at_previous) break;
            if (position_valid(reference)) {
                if (passed_abeam(to_fix, fixed_crs(reference, fix), t, cin))
                    return finish(reason, kTransitionAbeamReference);
            } else if (p && position_valid(r)) {
                if (passed_abeam(to_fix, fixed_crs(r, fix), t, cin)) return finish(reason, kTransitionAbeamPrevious);
            }
            break;
        case LegClass::kCourse:
            if (hold_at_previous || !n || !position_valid(pos_of(n, set))) break;
            {
                LatLon np = pos_of(n, set);
                double a = fixed_crs(fix, np), b = to_fix;
                if (cos_sign(t - a) > 0.0 && cos_sign(b - t) < 0.0 && cos_sign(b - crs(position, np)) < 0.0)
                    return finish(reason, kTransitionDirectPassed);
            }
            break;
        case LegClass::kCourseToFix: {
            if (hold_at_previous) break;
            LatLon x = position_valid(reference) ? reference
                       : p && position_valid(r)  ? r
                                                 : course_line_origin(fix, c->heading, 50.0);
            if (position_valid(r) && position_valid(x) && passed_abeam(to_fix, fixed_crs(x, fix), t, cin))
                return finish(reason, kTransitionCoursePassed);
            break;
        }
        case LegClass::kDmeArc:
        case LegClass::kRadiusToFix: {
            LatLon centre = effective_centre(c);
            if (position_valid(centre) && c->dist > 0.0 &&
                passed_abeam(to_fix, arc_tangent_at(centre, fix, c->turn_dir), t, cin))
                return finish(reason, c->leg_type == LegClass::kDmeArc ? kTransitionArc3Passed : kTransitionArc4Passed);
            break;
        }
        default:
            break;
    }
    return finish(reason, kTransitionGoesOn);
}

double leg_entry_course(int32_t set, int32_t aircraft, int32_t list, const FlightPlanLeg* n, double altitude_ft,
                        double speed_kt, double course, LatLon position, bool* limited) {
    bool dummy;
    if (!limited) limited = &dummy;
    *limited = false;
    if (!n) return course;
    const FlightPlanLeg* pred = predecessor(list, n);
    double result;
    double limit = 135.0;
    if (n->condition_point) {
        result = n->course;
    } else if (hold_with_record(n)) {
        return norm360(n->hold->inbound_crs);
    } else {
        LatLon centre = effective_centre(n);
        if (!position_valid(centre)) centre = {n->center_lat, n->center_lon};
        LatLon np = pos_of(n, set);
        if (arc_kind(n) && n->prev && position_valid(nominal_position(n->prev)) && position_valid(centre)) {
            LatLon s = nominal_position(n->prev);
            result = fixed_crs(centre, s) + magvar(s) + (n->turn_dir == kTurnLeft ? -90.0 : 90.0);
        } else if (!position_valid(np) || n->leg_type < LegClass::kFix || n->leg_type > LegClass::kRadiusToFix) {
            return course;
        } else if (n->leg_type <= LegClass::kCourse) {
            LatLon pp = pos_of(pred, set);
            if (pred && position_valid(pp)) result = fixed_crs(pp, np) + magvar(pp);
            else if (n->next && position_valid(pos_of(n->next, set))) result = fixed_crs(np, pos_of(n->next, set)) + magvar(np);
            else result = n->course;
        } else if (n->leg_type == LegClass::kCourseToFix) {
            LatLon s = pred && position_valid(pos_of(pred, set)) ? pos_of(pred, set) : position;
            const double vs = magvar(s);
            const PublishedLine& published = published_line(np, n->heading, vs);
            double line = published.course;
            double x1 = cross_track(published.fix, line, position);
            double turn = turn_angle(course, n->heading, n->turn_dir);
            double change = x1 >= 0.0 ? turn - 89.0 : turn + 89.0;
            double candidate = course + change;
            double run = std::fabs(turn_anticipation_distance(0.0, change, altitude_ft, speed_kt, aircraft));
            LatLon y = dest(s, candidate - vs, run);
            double x2 = cross_track(published.fix, line, y);
            bool same_side = (x1 >= 0.0) == (x2 >= 0.0);
            result = same_side && std::fabs(x2) < std::fabs(x1) ? candidate : n->heading;
            limit = 179.0;
        } else {
            LatLon c = effective_centre(n);
            LatLon s = pred && position_valid(pos_of(pred, set)) ? pos_of(pred, set) : position;
            double base = position_valid(c) && n->dist > 0.0 && position_valid(s) ? fixed_crs(c, s) + magvar(c) : course;
            result = base + (n->turn_dir == kTurnLeft ? -90.0 : 90.0);
        }
    }
    double pc = pred && pred->course >= 0.0 && pred->course <= 360.0 ? pred->course : course;
    int32_t dir = arc_kind(n) ? 0 : n->turn_dir;
    double turn = turn_angle(pc, result, dir == kTurnLeft || dir == kTurnRight ? dir : 0);
    if (std::fabs(turn) > limit && std::isfinite(turn)) {
        result = pc + (turn < 0.0 ? -limit : limit);
        *limited = true;
    }
    return norm360(result);
}

double arc_entry_anticipation(int32_t list, const FlightPlanLeg* leg, double course, double altitude_ft,
                              double speed_kt) {
    if (list < 0 || list > 3 || !leg) return 0.0;
    LatLon s = nominal_position(leg);
    if (leg->prev && position_valid(nominal_position(leg->prev))) s = nominal_position(leg->prev);
    else if (!leg->prev && g_route_heads[list] == leg && g_from_legs[list] &&
             position_valid(nominal_position(g_from_legs[list])))
        s = nominal_position(g_from_legs[list]);
    double tangent = norm360(arc_tangent_at(effective_centre(leg), s, leg->turn_dir));
    double change = turn_angle(norm360(course), tangent, leg->turn_dir);
    return std::fabs(turn_anticipation_distance(0.0, change, altitude_ft, speed_kt, 0));
}

JoinLine join_line(int32_t set, const FlightPlanLeg* c, LatLon origin, double k) {
    JoinLine line{origin, k, course_ray(&origin, k + magvar(origin)), {}, gc_end(&origin)};
    const CrossTrackLine across(origin, k);
    line.pole = Vec3{across.nx, across.ny, across.nz};
    line.origin_vector = unit_vector(&origin);
    if (c) {
        LatLon fix = pos_of(c, set);
        line.fix_ray = course_ray(&fix, fixed_crs(fix, origin) + magvar(fix));
    }
    return line;
}

namespace {

const double kCosProbe = std::cos(rad(2.5)), kSinProbe = std::sin(rad(2.5));

// Whether the probe 2.5 degrees into a left turn of radius r ends nearer the line than the one into a right
// turn, as the points about each turn's centre on the centre's own bearings: 1 yes, 0 no, -1 too close to tell
// here, where only the full form answers.
int quick_left_nearer(const JoinLine& line, LatLon position, const GcPoint* trig, double course, double r) {
    // Near a pole the full form's longitudes fold over and only it can answer as it does.
    if (!(std::fabs(position.lat) <= 85.0)) return -1;
    double c = rad(course), rho = r * kPi / 10800.0;
    double sf, cf, sl, cl;
    if (trig) {
        sf = trig->sin_lat, cf = trig->cos_lat, sl = trig->sin_lon, cl = trig->cos_lon;
    } else {
        double f = rad(position.lat), l = rad(position.lon);
        sf = std::sin(f), cf = std::cos(f), sl = std::sin(l), cl = std::cos(l);
    }
    double sc = std::sin(c), cc = std::cos(c), sr = std::sin(rho), cr = std::cos(rho);
    const Vec3 p{cf * cl, cf * sl, sf}, north{-sf * cl, -sf * sl, cf}, east{-sl, cl, 0.0};
    const Vec3 right{-sc * north.x + cc * east.x, -sc * north.y + cc * east.y, -sc * north.z};
    // The point at r from the centre on the centre's bearing whose cosine and sine are given.
    auto probe = [&](double side, double cos_b, double sin_b) {
        Vec3 k{p.x * cr + side * right.x * sr, p.y * cr + side * right.y * sr, p.z * cr + side * right.z * sr};
        double ck = std::sqrt(k.x * k.x + k.y * k.y);
        if (!(ck > 1e-9)) return std::numeric_limits<double>::quiet_NaN();
        double skf = k.z, clk = k.x / ck, slk = k.y / ck;
        Vec3 kn{-skf * clk, -skf * slk, ck}, ke{-slk, clk, 0.0};
        Vec3 q{k.x * cr + sr * (cos_b * kn.x + sin_b * ke.x), k.y * cr + sr * (cos_b * kn.y + sin_b * ke.y),
               k.z * cr + sr * (cos_b * kn.z + sin_b * ke.z)};
        return std::fabs(dot(q, line.pole));
    };
    // Bearings course + 2.5 - 90 about the right centre and course - 2.5 + 90 about the left one.
    double s1 = probe(1.0, sc * kCosProbe + cc * kSinProbe, -(cc * kCosProbe - sc * kSinProbe));
    double s2 = probe(-1.0, -(sc * kCosProbe - cc * kSinProbe), cc * kCosProbe + sc * kSinProbe);
    // Far above the rounding of both forms: the full one's courses lose digits near north and south, the more
    // the farther the point is from the origin.
    Vec3 w = cross(line.origin_vector, p);
    double margin = 1e-9 + 8e-8 * std::sqrt(dot(w, w));
    if (!(std::fabs(s2 - s1) > margin)) return -1;
    return s2 < s1 ? 1 : 0;
}

}  // namespace

int32_t turn_direction_to_join(int32_t set, const FlightPlanLeg* p, const FlightPlanLeg* c, int32_t count, double x,
                               double g, double altitude_ft, double speed_kt, LatLon origin, LatLon position,
                               double course, double k) {
    if (!p || !c || set < 0 || set > 1) return 0;
    LazyCourseRay ray(position, course + magvar(position));
    return turn_direction_to_join(set, p, c, count, x, g, altitude_ft, speed_kt, join_line(set, c, origin, k), &ray,
                                  course);
}

int32_t turn_direction_to_join(int32_t set, const FlightPlanLeg* p, const FlightPlanLeg* c, int32_t count, double x,
                               double g, double altitude_ft, double speed_kt, const JoinLine& line,
                               LazyCourseRay* ray, double course) {
    if (!p || !c || set < 0 || set > 1) return 0;
    if (count > 1 && count <= kPathElements) {
        int32_t code = c->segments[set][count - 1].code;
        if (code == 5000 || code == 5002) return kTurnLeft;
        if (code == 5001 || code == 5003) return kTurnRight;
    }
    const LatLon position = ray->point();
    const double k = line.k;
    double big = c->leg_type == LegClass::kCourseToFix ? 89.0 : 45.0;
    // The intercept of the course with the line, found once when first asked.
    LatLon i_found = kUnsetPosition;
    bool i_done = false;
    auto intercept = [&]() {
        if (!i_done) i_found = ray->meet(line.origin_ray);
        i_done = true;
        return i_found;
    };
    auto anticipation = [&](LatLon at) {
        return turn_anticipation_distance(ray->distance_to(at), g, altitude_ft, speed_kt, 1);
    };
    // Every intercept lies on the line, so no nearer than the cross-track: farther off than the turn's
    // anticipation, the anticipation to it cannot be negative and it need not be found. Asked only where it
    // decides.
    int8_t beyond = -1;
    auto beyond_turn = [&]() {
        if (beyond < 0) beyond = std::fabs(x) > -turn_anticipation_distance(0.0, g, altitude_ft, speed_kt, 1) + 1e-6;
        return beyond == 1;
    };
    auto passed_in_turn = [&](LatLon at) { return !beyond_turn() && position_valid(at) && anticipation(at) < 0.0; };
    bool natural = (x > 0.1 && big <= g && g <= 180.0) || (x < -0.1 && -big <= g && g <= 180.0) ||
                   (std::fabs(x) <= 0.1 && g > 0.0);
    // Left of the line (or with no cross-track) a line already passed in the turn answers left, as most tests
    // do: the tests are asked in the order that decides soonest, each only where it can change the answer.
    const bool left_of_line = !(x >= 0.0);
    if (c->turn_dir == kTurnLeft) {
        if (x < 0.0 && g > -big) return kTurnRight;
        if (left_of_line) return kTurnLeft;
        return passed_in_turn(intercept()) ? kTurnRight : kTurnLeft;
    }
    if (c->turn_dir == kTurnRight) return x > 0.0 && g < big ? kTurnLeft : kTurnRight;
    // The intercept with the line, else with the line's reverse from the fix, already passed in the turn.
    auto passed_line = [&]() {
        if (beyond_turn()) return false;
        LatLon j = intercept();
        if (!position_valid(j)) j = course_intersection(ray->get(), line.fix_ray);
        return passed_in_turn(j);
    };
    // A left probe must close on the line's course at least as well as a right one before its place on the
    // circle is worth finding.
    auto left_closes = [&]() {
        double a1 = turn_angle(course + 2.5, k, 0), a2 = turn_angle(course - 2.5, k, 0);
        return cos_at_most(a1, a2);
    };
    auto left_probe_nearer = [&]() {
        double r = turn_radius(0, g, altitude_ft, speed_kt);
        int quick = quick_left_nearer(line, position, ray->trig(), course, r);
        if (quick >= 0) return quick == 1;
        const GcFan beside = gc_fan(&position, r);
        LatLon c1 = gc_destination(beside, course + 90.0);
        LatLon q1 = dest(c1, course + 2.5 - 90.0, r);
        LatLon c2 = gc_destination(beside, course - 90.0);
        LatLon q2 = dest(c2, course - 2.5 + 90.0, r);
        double x1 = cross_track(line.origin_end, k, q1), x2 = cross_track(line.origin_end, k, q2);
        return std::fabs(x2) <= std::fabs(x1);
    };
    if (left_of_line) {
        if (!natural || (left_closes() && left_probe_nearer())) return kTurnLeft;
        return passed_line() ? kTurnLeft : kTurnRight;
    }
    if (natural && !left_closes()) return kTurnRight;
    if (passed_line()) return kTurnRight;
    // Where the turn is natural the left probe is known to close at least as well here.
    if (!natural || left_probe_nearer()) return kTurnLeft;
    return kTurnRight;
}

namespace {

// The line through a and b as made for course_line_intercept: the builders ask a leg's line again from each
// position they join it from, so each thread keeps 64 lines, two to a set their points choose. All a line
// makes when first asked comes of its two points alone.
using KeptLines = KeptAnswers<4, InterceptLine, 5>;
thread_local constinit KeptLines t_lines{};
constexpr uint64_t kLinesKept = 1;   // one generation throughout: a line is its two points'

InterceptLine& kept_intercept_line(LatLon a, LatLon b) {
    const uint64_t k[4] = {bits_of(a.lat), bits_of(a.lon), bits_of(b.lat), bits_of(b.lon)};
    KeptLines::Entry* set = t_lines.set(k);
    if (KeptLines::Entry* e = KeptLines::find(set, kLinesKept, k)) return e->value;
    InterceptLine& line = KeptLines::room(set, kLinesKept, k).value;
    line = intercept_line(a, b);
    return line;
}

}  // namespace

LatLon course_line_intercept(LatLon a, LatLon b, LatLon c, double course) {
    LazyCourseRay from(c, course);
    return course_line_intercept(&kept_intercept_line(a, b), &from);
}

InterceptLine intercept_line(LatLon a, LatLon b) {
    double ab = fixed_crs(a, b) + magvar(a);
    return {b, 0.0, course_ray(&a, ab), {}, {}};
}

namespace {

// The course from the ray's point heads for the line's start along the great circle through it (to within
// the margin under which the vector form hands the crossing to the trigonometric one), and the line leaves
// the start well off that circle: the crossing is the start, which the try from the fix finds cleanly
// without the costlier form.
constexpr double kClearlyOff = 0.087;   // the sine of 5 degrees

bool aims_at_start(const CourseRay& from, const CourseRay& start) {
    if (!from.vector_form || !start.vector_form) return false;
    Vec3 normal = cross(from.up, start.up);
    double separation = std::sqrt(dot(normal, normal));
    if (!(separation >= 1e-7) || !(dot(from.along, start.up) > 0.0)) return false;
    double margin = 1e-5 + 1e-9 / separation;
    double side_from = -dot(from.along, normal) / separation, side_start = -dot(start.along, normal) / separation;
    return !(std::fabs(side_from) >= margin) && std::fabs(side_start) >= kClearlyOff;
}

}  // namespace

LatLon course_line_intercept(InterceptLine* line, LazyCourseRay* from) {
    LatLon i = aims_at_start(from->get(), line->a_ab) ? kUnsetPosition : from->meet(line->a_ab);
    if (position_valid(i)) return i;
    if (!line->ba_made) line->ba = fixed_crs(line->b, line->a_ab.point) + magvar(line->b), line->ba_made = true;
    if (!line->b_made) line->b_ba = course_ray(&line->b, line->ba), line->b_made = true;
    i = course_intersection(from->get(), line->b_ba);
    if (position_valid(i)) return i;
    if (!line->a_made) line->a_ba = course_ray(line->a_ab, line->ba), line->a_made = true;
    return course_intersection(from->get(), line->a_ba);
}

LatLon course_line_intercept(PathRun* run, LatLon a, LatLon b, LatLon c, double course) {
    PathRun::Intercept& m = run->intercept;
    auto same = [](LatLon x, LatLon y) { return x.lat == y.lat && x.lon == y.lon; };
    if (!(same(m.a, a) && same(m.b, b) && same(m.from, c) && m.course == course)) {
        m.a = a, m.b = b, m.from = c, m.course = course;
        m.result = course_line_intercept(a, b, c, course);
    }
    return m.result;
}

double intercept_angle(LatLon a, LatLon b, LatLon c, double course, int32_t direction) {
    if (!position_valid(a) || !position_valid(b)) return 89.0;
    double k = fixed_crs(a, b) + magvar(a);
    LatLon i1 = course_intersection(&a, k, &c, course);
    LatLon i2 = course_intersection(&b, fixed_crs(b, a) + magvar(b), &c, course);
    if (!position_valid(i1) || !position_valid(i2)) return 89.0;
    double v = std::fabs(turn_angle(course, k, direction));
    return v >= 45.0 ? std::min(v, 89.0) : 89.0;
}
