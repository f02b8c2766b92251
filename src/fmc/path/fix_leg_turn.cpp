#include <algorithm>
#include <cmath>
#include <limits>

#include "fmc/core/fmc_values.h"
#include "base/units.h"
#include "fmc/core/path_work.h"
#include "fmc/path/fix_legs.h"
#include "fmc/path/line_shapes.h"
#include "fmc/path/path_geometry.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/turn_performance.h"
#include "sim/sim_mirror.h"

using namespace path;

namespace {

constexpr int kTurnProbes = 144;
constexpr double kProbeStep = 2.5;
const double kCos89 = std::cos(89.0 * kPi / 180.0), kCos46 = std::cos(46.0 * kPi / 180.0);
const double kCos89Squared = kCos89 * kCos89;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The squared chord of 0.6 NM: chords order points by distance as the arcs do, without an arctangent.
const double kChord06Squared = 4.0 * std::sin(0.6 / 120.0 * kPi / 180.0) * std::sin(0.6 / 120.0 * kPi / 180.0);

double chord_squared(Vec3 a, Vec3 b) {
    double x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

// The line the leg is flown on: from the origin along the true course k to the fix, variation m at the origin.
struct FixLine {
    LatLon origin, fix;
    double k, m;
};

FixLine leg_line(int32_t set, const FlightPlanLeg* p, const FlightPlanLeg* c, const PathRun* run, bool turn_builder) {
    FixLine l;
    l.fix = path_leg_position(c, set);
    if (manual_termination(p) && position_valid(run->manual[0])) l.origin = run->manual[0];
    else if (turn_builder && p->is_departure_runway) l.origin = element_end(p->segments[set][1]);
    else l.origin = path_leg_position(p, set);
    l.k = fixed_crs(l.origin, l.fix);
    l.m = magvar(l.origin);
    return l;
}

constexpr JoinTurnShape kFixTurn{{2, 150, 151, 5000, 152, 153, 3, 5, 6, 7, 8},
                                 {10, 154, 155, 5001, 156, 157, 11, 13, 14, 15, 16},
                                 1, 4, 3, 2, false};

}  // namespace

double fix_leg_capture_speed(int32_t list, const FlightPlanLeg* leg) {
    return leg_predicted_speed(list, leg, leg_temperature(leg->flt_phase, leg->pred_alt), 0.0, 0, 1);
}

FixLegCapture fix_leg_capture(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, LatLon reference) {
    FixLegCapture k{set, list, p, c, next_not_hold(c), reference, fix_leg_capture_speed(list, c), -1.0, 0.0, -1.0, 0.0};
    LatLon fix = path_leg_position(c, set);
    LatLon r = previous_point(p, set);
    const FlightPlanLeg* n = k.n;
    const LegClass kind = c->leg_type;
    bool line_kind = kind == LegClass::kFix || ((kind == LegClass::kCourseToFix || arc_kind(c)) && !c->cross_this_point);
    if (kind == LegClass::kCourse && !c->condition_point && c->type != LegType::kHold && position_valid(fix) && !arc_kind(n) &&
        !position_valid(reference)) {
        k.straight_at_fix = true;
        k.fix_vector = unit_vector(&fix);
        return k;
    }
    if (!line_kind || c->condition_point || c->type == LegType::kHold || !position_valid(fix)) return k;
    if (arc_kind(n)) {
        // Onto an arc the leg finishes near its fix, or where the turn onto the arc's circle begins: no
        // farther from the circle than the largest turn anticipates.
        LatLon centre = effective_centre(n);
        if (!position_valid(centre) || !(n->dist > 0.0)) return k;
        double longest = std::fabs(turn_anticipation_distance(0.0, 135.0, c->pred_alt, k.speed, 0));
        if (!std::isfinite(longest)) return k;
        k.arc_reach = longest * 1.001 + 0.3 + 1e-6;
        k.arc_joined = !(c->cross_this_point || n->type == LegType::kDiscontinuity || arc_kind(c) ||
                         (!n->condition_point && !position_valid(path_leg_position(n, set))));
        k.arc_centre = unit_vector(&centre);
        k.arc_radius = n->dist;
        k.fix_vector = unit_vector(&fix);
        return k;
    }
    // The line the test measures a passed fix on: from the reference point or the previous fix, an arc's
    // tangent at its fix.
    if (arc_kind(c)) {
        LatLon centre = effective_centre(c);
        if (!position_valid(centre) || !(c->dist > 0.0)) return k;
        k.line = fixed_crs(centre, fix) + (c->turn_dir == kTurnLeft ? -90.0 : 90.0);
    } else if (position_valid(reference)) {
        k.line = fixed_crs(reference, fix);
    } else if (p && position_valid(r)) {
        k.line = fixed_crs(r, fix);
    } else {
        return k;
    }
    double longest = std::fabs(turn_anticipation_distance(0.0, 135.0, c->pred_alt, k.speed, 0));
    if (!std::isfinite(longest)) return k;
    k.reach = longest * 1.001 + 0.3 + 1e-6;
    k.fix_vector = unit_vector(&fix);
    k.reach_cos = std::cos(std::min(k.reach / 60.0, 180.0) * kPi / 180.0);
    k.line_cos = std::cos(rad(k.line));
    k.line_sin = std::sin(rad(k.line));
    // The course onto the next leg, where neither the point nor its course changes it.
    bool direct = c->cross_this_point || !n || n->type == LegType::kDiscontinuity ||
                  (!n->condition_point && !position_valid(path_leg_position(n, set)));
    const FlightPlanLeg* pred = n ? predecessor(list, n) : nullptr;
    // The inbound course is the line's, but a course leg's published one when it is flown from the previous fix.
    k.inbound = kind == LegClass::kCourseToFix && !position_valid(reference) ? norm360(c->heading - magvar(r)) : norm360(k.line);
    if (direct) {
        k.outbound = k.inbound;
    } else if ((n->condition_point || n->leg_type == LegClass::kFix || n->leg_type == LegClass::kCourse) && pred && pred->course >= 0.0 &&
               pred->course <= 360.0) {
        // Most captures never ask it: found when a point first needs it.
        k.outbound_pending = true;
    }
    return k;
}

double FixLegCapture::outbound_course() const {
    if (outbound_pending) {
        LatLon fix = path_leg_position(c, set);
        double e = leg_entry_course(set, 0, list, n, c->pred_alt, speed, 0.0, fix, nullptr);
        outbound = norm360(e - magvar(fix));
        outbound_pending = false;
    }
    return outbound;
}

double FixLegCapture::anticipation_for(double turn) const {
    // Every turn of zero anticipates alike: the points the inbound course turns away from ask it most.
    if (turn != 0.0) return -turn_anticipation_distance(0.0, turn, c->pred_alt, speed, 0);
    if (!zero_turn_made) {
        zero_turn_anticipation = -turn_anticipation_distance(0.0, 0.0, c->pred_alt, speed, 0);
        zero_turn_made = true;
    }
    return zero_turn_anticipation;
}

double FixLegCapture::direct_reach() const {
    if (!(straight_reach >= 0.0)) {
        double longest = std::fabs(turn_anticipation_distance(0.0, 135.0, c->pred_alt, speed, 0));
        straight_reach = std::isfinite(longest) ? longest * 1.001 + 0.3 + 1e-6 : kInfinity;
    }
    return straight_reach;
}

bool FixLegCapture::at(LatLon point, double course, double magvar_value) const {
    if (reach < 0.0 && arc_reach < 0.0 && !straight_at_fix) {
        double remaining;
        int32_t reason;
        return leg_transition_geometry(set, list, p, c, n, course, magvar_value, point, c->pred_alt, speed,
                                       &remaining, reference, &reason, 0);
    }
    return at(point_trig(point), course, magvar_value);
}

bool FixLegCapture::at(const PointTrig& pt, double course, double magvar_value) const {
    const LatLon point = pt.p;
    if (arc_reach >= 0.0) {
        // The vector form of the distances: the reach leaves a margin far above its rounding.
        Vec3 u = unit_vector(pt);
        const double to_fix = gc_distance_nm(u, fix_vector), to_circle = std::fabs(gc_distance_nm(u, arc_centre) - arc_radius);
        if (to_fix > arc_reach && to_circle > arc_reach) return false;
        if (arc_joined && to_fix > 0.3 + 1e-6) {
            // The turn onto the arc begins within its anticipation of the fix or of the course's meeting with
            // the circle, which lies on the circle to the rounding of its form: far under the margins.
            bool limited = false;
            double e = leg_entry_course(set, 0, list, n, c->pred_alt, speed, course, pt.p, &limited);
            if (std::isfinite(e) && e >= 0.0) {
                double onto = norm360(e - magvar(path_leg_position(c, set)));
                double turn = turn_angle(norm360(course - magvar_value), onto, n->turn_dir);
                if (std::min(to_fix, to_circle - 0.01) > anticipation_for(turn) + 1e-4) return false;
            }
        }
    }
    if (straight_at_fix) {
        // Flown straight at the fix, the leg's inbound course is the course to it. Beyond a direct finish the
        // fix is passed only more than 90 degrees off the track, and the fly-by turn begins within 45 degrees
        // of it and within reach: a degree of margin each, far above the rounding of this vector form.
        const double sf = pt.sin_lat, cf = pt.cos_lat, sl = pt.sin_lon, cl = pt.cos_lon;
        Vec3 u{cf * cl, cf * sl, sf}, north{-sf * cl, -sf * sl, cf}, east{-sl, cl, 0.0};
        double to_north = dot(fix_vector, north), to_east = dot(fix_vector, east);
        double across = to_north * to_north + to_east * to_east;
        Vec3 w = cross(u, fix_vector);
        double d = std::atan2(std::sqrt(dot(w, w)), dot(u, fix_vector)) * 180.0 * 60.0 / kPi;
        if (d > 0.3 + 1e-6 && across > 0.0) {
            double track = rad(norm360(course - magvar_value));
            double off = (to_north * std::cos(track) + to_east * std::sin(track)) / std::sqrt(across);
            if (off > kCos89 && (c->cross_this_point || off < kCos46 || d > direct_reach())) return false;
        }
    }
    if (reach >= 0.0) {
        // Both tests below leave a margin far above the rounding of this vector form of the distance and
        // of the course to the fix: the full test decides every point near their edges.
        const double sf = pt.sin_lat, cf = pt.cos_lat, sl = pt.sin_lon, cl = pt.cos_lon;
        Vec3 u{cf * cl, cf * sl, sf}, north{-sf * cl, -sf * sl, cf}, east{-sl, cl, 0.0};
        // The way to the fix at the point against the line's course turned to the point's north.
        double to_north = dot(fix_vector, north), to_east = dot(fix_vector, east);
        double across = to_north * to_north + to_east * to_east;   // squared
        double along = to_north * line_cos + to_east * line_sin;
        bool ahead = across > 0.0 && along > 0.0 && along * along > kCos89Squared * across;
        // Farther than the reach: its cosine is the cheaper measure, the distance is taken only when needed.
        double to_fix_cos = dot(u, fix_vector);
        if (ahead && to_fix_cos < reach_cos) return false;
        Vec3 w = cross(u, fix_vector);
        double d = ahead ? std::atan2(std::sqrt(dot(w, w)), to_fix_cos) * 180.0 * 60.0 / kPi : 0.0;
        if (ahead && d > reach) return false;
        if (ahead && d > 0.3 + 1e-6) {
            // Ahead of the fix and beyond a direct finish only the fly-by turn can end the leg (an overflown
            // fix is not yet passed): within 45 degrees of the inbound course and within the turn's
            // anticipation. The inbound course, the course onto the next leg and the anticipation are the
            // full test's own to the bit.
            if (fly_by_ruled_out(course, magvar_value)) return false;
            const double t = norm360(course - magvar_value);
            // The course onto the next leg: the one every point shares, else this point's own where it is cheap
            // to find (-1: neither flown direct nor shared).
            double onto = outbound_course();
            if (onto == -1.0 && n && (n->condition_point || n->leg_type == LegClass::kFix || n->leg_type == LegClass::kCourse)) {
                bool limited = false;
                double e = leg_entry_course(set, 0, list, n, c->pred_alt, speed, course, point, &limited);
                if (std::isfinite(e) && e >= 0.0) onto = norm360(e - magvar(path_leg_position(c, set)));
            }
            if (onto >= 0.0) {
                // A point turned away from the inbound course by 90 degrees or more anticipates no turn.
                double turn = n && !cos_below(inbound - t, 90.0) ? turn_angle(t, onto, n->turn_dir) : 0.0;
                if (d > anticipation_for(turn) + 1e-6) return false;
            }
        }
    }
    double remaining;
    int32_t reason;
    return leg_transition_geometry(set, list, p, c, n, course, magvar_value, point, c->pred_alt, speed, &remaining,
                                   reference, &reason, 0);
}

bool FixLegCapture::fly_by_ruled_out(double course, double magvar_value) const {
    return reach >= 0.0 &&
           (c->cross_this_point || !(std::fabs(turn_angle(norm360(course - magvar_value), inbound, 0)) <= 45.0));
}

double FixLegCapture::clear_ahead(LatLon centre, double r) const {
    if (!(reach >= 0.0)) return -1.0;
    // The vector forms of the distance and the course to the fix, as the quick test takes them.
    const PointTrig ct = point_trig(centre);
    const double sf = ct.sin_lat, cf = ct.cos_lat, sl = ct.sin_lon, cl = ct.cos_lon;
    Vec3 u{cf * cl, cf * sl, sf}, north{-sf * cl, -sf * sl, cf}, east{-sl, cl, 0.0};
    // Beyond a direct finish with a margin far above the rounding of the distances.
    const double least = gc_distance_nm(u, fix_vector) - r;
    if (!(least > 0.3 + 2e-6)) return -1.0;
    // The bearing to the fix moves by the angle the circle subtends there and by the meridians' convergence.
    double spread = deg(std::asin(std::min(1.0, r / least))) + r / 60.0 * std::tan(rad(std::fabs(centre.lat))) + 0.5;
    double limit = 89.0 - spread;
    double to_north = dot(fix_vector, north), to_east = dot(fix_vector, east);
    double across = to_north * to_north + to_east * to_east;
    double along = to_north * line_cos + to_east * line_sin;
    return limit > 0.0 && across > 0.0 && along > std::cos(rad(limit)) * std::sqrt(across) ? least : -1.0;
}

double fix_leg_bank(double turn_deg, double speed_kt, double altitude_ft, double temperature_c,
                    const FlightPlanLeg* prev) {
    double cas = airspeed_tas_to_cas(speed_kt, altitude_ft, temperature_c, 1, 0.0, 0, 0, g_gross_weight_kg / kKgPerPound);
    return turn_bank_angle(std::fabs(turn_deg), cas, prev ? prev->pred_alt : altitude_ft);
}

bool path_fix_leg_entry(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                        double speed_kt, PathRun* run) {
    if (!p || !c) return true;
    if (!position_valid(run->pos)) {
        LatLon fix = path_leg_position(c, set);
        const LegClass kind = c->leg_type;
        bool heading = c->condition_point || kind == LegClass::kCourseToFix || kind == LegClass::kDmeArc ||
                       kind == LegClass::kRadiusToFix || kind == LegClass::kProcedureTurn;
        run->pos = fix;
        run->course = heading ? c->heading : c->course;
        run->state = 0;
        run->magvar = magvar(fix);
        path_append_straight(set, list, c, run, 1, fix, norm360(run->course), run->magvar, 0, speed_kt);
        return true;
    }
    FixLine l = leg_line(set, p, c, run, false);
    double x = cross_track(l.origin, l.k, run->pos);
    auto along_line = [&]() {
        return run->state == 0 || cos_below(10.0, turn_angle(run->course - run->magvar, l.k, c->turn_dir));
    };
    if (std::fabs(x) < 0.1 && along_line()) {
        run->magvar = l.m;
        run->course = norm360(l.m + l.k);
        run->state = 4;
        return false;
    }
    bool limited = false;
    double e = leg_entry_course(set, 0, list, c, altitude_ft, speed_kt, run->course, run->pos, &limited);
    double u = turn_angle(run->course - run->magvar, e - l.m, c->turn_dir);
    // The intercept turn needs a turn it can fly and the intercept where it fits; else the joining turn.
    if (limited || !(std::fabs(u) <= 135.0)) {
        run->state = 1;
        return false;
    }
    LatLon i = course_line_intercept(run, l.origin, l.fix, run->pos, run->course);
    double d = -10000.0;
    if (position_valid(i)) {
        double s = (u >= 0.0) == (x >= 0.0) ? 1.0 : -1.0;
        d = turn_anticipation_distance(s * dist(run->pos, i), u, altitude_ft, speed_kt, 0);
    }
    run->state = std::fabs(d) < 0.1 ? 3 : 1;
    return false;
}

bool path_fix_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft, double speed_kt,
                   double temperature_c, PathRun* run) {
    if (!p || !c) return true;
    FixLine l = leg_line(set, p, c, run, true);
    LatLon reference = manual_termination(p) && position_valid(run->manual[0]) ? run->manual[0] : kUnsetPosition;
    FixLegCapture capture = fix_leg_capture(set, list, p, c, reference);
    return join_turn(set, list, p, c, altitude_ft, speed_kt, temperature_c, run, {l.origin, l.fix, l.m, l.k}, capture,
                     kFixTurn, 45.0, 90.0);
}

bool join_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft, double speed_kt,
               double temperature_c, PathRun* run, const LegLine& line, const FixLegCapture& capture,
               const JoinTurnShape& shape, double offset, double extension) {
    struct {
        LatLon origin, fix;
        double k, m;
    } l{line.s, line.fix, line.course, line.vs};
    double rc = run->course - run->magvar;
    double x0 = cross_track(l.origin, l.k, run->pos);
    double g0 = turn_angle(rc, l.k, c->turn_dir);
    // The line as every probe asks it: for its cross-track, its intercepts and the direction to join it.
    const JoinLine join = join_line(set, c, l.origin, l.k);
    LazyCourseRay start(run->pos, rc + magvar(run->pos));
    int32_t j = turn_direction_to_join(set, p, c, run->count, x0, g0, altitude_ft, speed_kt, join, &start, rc);
    if (j != kTurnRight && j != kTurnLeft) return false;
    const bool right = j == kTurnRight;
    const TurnCodes& codes = right ? shape.right : shape.left;
    const double sign = right ? 1.0 : -1.0;               // the way the probes turn
    const int32_t away = right ? kTurnLeft : kTurnRight;  // the fixed direction arguments, swapped when left
    double c0 = norm360(rc);
    bool s = right ? x0 < 0.0 : x0 > 0.0;
    double target = l.k + (s ? offset : -offset) * sign;
    if (right && c0 > target) c0 -= 360.0;
    if (!right && c0 < target) c0 += 360.0;
    double r = turn_radius(0, std::fabs(turn_angle(c0, l.k, j)), altitude_ft, speed_kt);
    LatLon z = dest(run->pos, c0 + 90.0 * sign, r);
    const GcFanPoints about_centre = gc_fan_points(&z, r);
    // Every probe lies on the circle of r about z.
    const double clear = capture.clear_ahead(z, r);
    const bool never_captured = clear > capture.reach;
    double a = right ? std::min(target, c0 + kProbeStep) : std::max(target, c0 - kProbeStep);
    double previous_chord = -1.0;
    bool approaching = false;
    // The course of the last probe a course leg's on-line arc takes its bank from, none before the first.
    double carried_course = 0.0;
    bool carried = false;
    auto bank_for = [&](double course_true) {
        double turn = turn_angle(c0, course_true, j);
        return shape.course_leg ? prev_leg_bank(list, turn, temperature_c, p)
                                : fix_leg_bank(turn, speed_kt, altitude_ft, temperature_c, p);
    };
    auto write = [&](int32_t code, LatLon q, double course_true, double vq, bool banked) {
        double bank = banked ? bank_for(course_true) : 0.0;
        if (!banked && shape.course_leg && code == codes.on_line) bank = carried ? bank_for(carried_course) : 0.0;
        double course = norm360(course_true + vq);
        path_append_arc(set, list, c, run, code, q, course, vq, bank, r, z, shape.own_state, j, speed_kt);
        run->pos = q;
        run->course = course;
        run->magvar = vq;
    };
    // The anticipation still to go before turning onto the line at its intercept.
    auto intercept_left = [&](LazyCourseRay* q, LatLon i) {
        return turn_anticipation_distance(q->distance_to(i), turn_angle(a, l.k, away), altitude_ft, speed_kt, 0);
    };
    const CrossTrackLine across(l.origin, l.k);
    InterceptLine intercepts = intercept_line(l.origin, l.fix);
    // The distance to the fix only tells the closest approach: the squared chord serves.
    const Vec3 fix_vector = unit_vector(&l.fix);
    for (int step = 0; step < kTurnProbes; ++step) {
        const PointTrig qt = gc_destination(about_centre, a - 90.0 * sign);
        const LatLon q = qt.p;
        double vq = magvar(q);
        double mc = a + vq;
        LazyCourseRay ray(qt, mc);
        double xq = across(qt);
        double gq = turn_angle(a, l.k, c->turn_dir);
        if (!never_captured && !(clear >= 0.0 && capture.fly_by_ruled_out(mc, vq)) && capture.at(qt, mc, vq)) {
            write(codes.transition, q, a, vq, true);
            return true;
        }
        if (std::fabs(gq) < 10.0 && std::fabs(xq) < 0.1) {
            write(codes.on_line, q, a, vq, false);
            run->course = norm360(l.m + l.k);
            run->magvar = l.m;
            run->state = shape.line_state;
            return false;
        }
        // The turn to the line's course and the anticipation left at the intercept, each found once when
        // first asked.
        double gj = 0.0, left = 0.0;
        bool gj_made = false, left_made = false;
        auto turn_to_line = [&]() {
            if (!gj_made) gj = turn_angle(a, l.k, j), gj_made = true;
            return gj;
        };
        // The intercept of the probe's course with the line counts only within 10 degrees of the line.
        // The shortest angle far from 10 degrees decides without the directed one: each is the other within 10
        // degrees, and farther off the directed turn is never the shorter.
        bool near_line = std::fabs(gq) < 10.0 ||
                         (!(c->turn_dir <= 0 && std::fabs(gq) >= 10.0 + 1e-6) && std::fabs(turn_to_line()) < 10.0);
        LatLon i = near_line ? course_line_intercept(&intercepts, &ray) : kUnsetPosition;
        auto left_at_intercept = [&]() {
            if (!left_made) left = intercept_left(&ray, i), left_made = true;
            return left;
        };
        if (position_valid(i) && std::fabs(gq) < 10.0 && left_at_intercept() <= 0.30000000000000004) {
            write(codes.intercept, q, a, vq, false);
            run->state = shape.intercept_state;
            return false;
        }
        if (turn_direction_to_join(set, p, c, run->count, xq, gq, altitude_ft, speed_kt, join, &ray, a) == away) {
            write(codes.reverse, q, a, vq, false);
            run->state = (right ? xq < 0.0 : xq >= 0.0) ? shape.intercept_state : shape.own_state;
            return false;
        }
        double chord = chord_squared(unit_vector(qt), fix_vector);
        if (previous_chord >= 0.0) {
            if (chord < previous_chord) approaching = true;
            else if (approaching && chord < kChord06Squared) {
                write(codes.closest, q, a, vq, false);
                return true;
            }
        }
        previous_chord = chord;
        bool beyond = right ? xq > 0.0 : xq < 0.0;
        if (beyond && (right ? x0 < 0.0 : x0 > 0.0)) {
            // A course line crossed from the wrong side cannot be joined: nothing of this turn is kept.
            if (shape.course_leg) {
                run->reclassify = true;
                return true;
            }
            write(codes.crossed, q, a, vq, false);
            run->state = shape.own_state;
            return false;
        }
        if (!beyond && !s) {
            target += extension * sign;
            s = true;
        }
        if (shape.course_leg) carried_course = a, carried = true;  // only a course leg's on-line arc carries it
        if (s && (right ? xq < 0.0 : xq > 0.0) && position_valid(i) && left_at_intercept() < 0.0 &&
            std::fabs(turn_to_line()) < 10.0) {
            write(codes.captured, q, a, vq, true);
            run->state = shape.intercept_state;
            return false;
        }
        double next = right ? std::min(a + kProbeStep, target) : std::max(a - kProbeStep, target);
        // A course leg's turn ends a probe early, on the point before its target.
        if (shape.course_leg && next == target) a = target;
        if (a == target) {
            // The turn has reached its target course: straight on from here, or on round to the leg course.
            LazyCourseRay on_target(q, target + vq);
            LatLon it = course_line_intercept(&intercepts, &on_target);
            double along = position_valid(it)
                               ? turn_anticipation_distance(dist(q, it), turn_angle(target, l.k, s ? away : j),
                                                            altitude_ft, speed_kt, 0)
                               : 0.0;
            if (!s) {
                if (!position_valid(it)) {
                    write(codes.no_intercept, q, target, vq, true);
                    return true;
                }
                if (along > 0.0) {
                    write(codes.to_turn, q, target, vq, true);
                    run->state = shape.track_state;
                    return false;
                }
                target = l.k;
                if (right && a > target) a -= 360.0;
                if (!right && a < target) a += 360.0;
            } else {
                if (position_valid(it)) {
                    write(codes.intercept_end, q, target, vq, true);
                    run->state = std::fabs(along) < 0.1 ? shape.intercept_state : shape.track_state;
                    return false;
                }
                write(codes.no_intercept_end, q, target, vq, true);
                return true;
            }
        }
        a = right ? std::min(a + kProbeStep, target) : std::max(a - kProbeStep, target);
    }
    return false;
}
