/*
 * Builds the path of a leg flown along a circle round a centre, step by step. The steps share the
 * position, magnetic course and variation in PathRun, and run->state names the next one: 11 turns
 * towards the circle, 12 flies straight, 13 turns onto the arc, 14 follows it to the fix.
 * path_arc_leg_entry comes first and picks the state; it or path_arc_turn leaves in *stored the
 * straight distance that path_arc_track flies. A step returns false while the leg goes on and true
 * when it is finished.
 */
#include <algorithm>
#include <cmath>

#include "fmc/path/fix_legs.h"
#include "fmc/path/kind_legs.h"
#include "fmc/path/line_shapes.h"
#include "fmc/path/path_geometry.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "perf/turn_performance.h"

using namespace path;

namespace {

constexpr int kProbes = 144;
constexpr double kAheadNm = 50.0;
constexpr double kMaxTurnRadius = 100.0;

// left is set for an explicit left turn and nothing else, so a leg with direction 0 is flown as a
// right-hand arc, while dir keeps the leg's own value.
struct Arc {
    LatLon k, fix;
    double r;
    bool left;
    int32_t dir;   // the turn_angle direction of the leg: 0 shortest, 1 left, 2 right
};

Arc arc_of(int32_t set, const FlightPlanLeg* c, double r) {
    return Arc{effective_centre(c), path_leg_position(c, set), r, c->turn_dir == kTurnLeft, c->turn_dir};
}

// The arc's true track at a point on (or abeam) it.
double tangent(const Arc& a, LatLon p) { return crs(a.k, p) + (a.left ? -90.0 : 90.0); }

// Where the track from p first meets the arc circle within 50 NM; (-200, -200) none.
LatLon meets_circle(const Arc& a, LatLon p, double track) {
    LatLon ahead = dest(p, track, kAheadNm);
    return course_circle_intersection(&p, &ahead, &a.k, a.r);
}

// These change together because the next step takes its true track as course minus magvar; a
// course paired with another place's variation would bend it. The state is left to the caller.
void take_over(PathRun* run, LatLon p, double course, double magvar_value) {
    run->pos = p;
    run->course = course;
    run->magvar = magvar_value;
}

}  // namespace

bool path_arc_leg_entry(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double* altitude_ft,
                        double* speed_kt, double r, double* stored, PathRun* run) {
    if (!p || !c) return true;
    Arc a = arc_of(set, c, r);
    // With no position yet the path starts at the fix itself and the leg ends there. take_over has
    // to precede the append, which is given run->course.
    if (!position_valid(run->pos)) {
        const LegClass kind = c->leg_type;
        bool heading = c->condition_point || kind == LegClass::kCourseToFix || kind == LegClass::kDmeArc ||
                       kind == LegClass::kRadiusToFix || kind == LegClass::kProcedureTurn;
        double v = magvar(a.fix);
        take_over(run, a.fix, heading ? c->heading : c->course, v);
        run->state = 0;
        path_append_straight(set, list, c, run, 51, a.fix, norm360(run->course), v, 0, *speed_kt);
        return true;
    }
    // g is the arc's magnetic course abeam the run. Close enough to it and to the circle no
    // joining turn is made: with r 10, a run 10.2 NM from the centre and 15 degrees off course
    // snaps to g and goes to 14.
    double g = tangent(a, run->pos) + magvar(run->pos);
    if (std::fabs(turn_angle(run->course, g, 0)) < 25.0 && std::fabs(dist(run->pos, a.k) - a.r) < 0.25) {
        run->course = norm360(g);
        run->magvar = magvar(run->pos);
        run->state = 14;
        return false;
    }
    double track = run->course - run->magvar;
    LatLon i = meets_circle(a, run->pos, track);
    // A track that meets the circle nowhere ahead is turned until it does.
    if (!position_valid(i)) {
        *stored = 0.0;
        run->state = 11;
        return false;
    }
    double turn = turn_angle(track, tangent(a, i), a.dir);
    *stored = dist(run->pos, i) - std::fabs(turn_anticipation_distance(0.0, turn, *altitude_ft, *speed_kt, 0));
    // 8 NM to the circle with a lead of 1.5 stores 6.5 and gives 12; 1.5 against 1.55 gives 13;
    // 1.0 against 1.5 stores -0.5, too late to join directly, and gives 11.
    run->state = std::fabs(*stored) <= 0.1 ? 13 : *stored > 0.1 ? 12 : 11;
    return false;
}

// Sweeps a turn of fixed radius in 2.5 degree steps until the track ahead meets the circle no
// farther off than h, the lead for turning onto it. That gives state 13; a sweep that ends first
// gives 12.
bool path_arc_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                   double speed_kt, double temperature_c, double r, double* stored, PathRun* run) {
    if (!p || !c) return true;
    Arc a = arc_of(set, c, r);
    double l = run->course - run->magvar;
    bool ahead = std::cos(rad(l - crs(run->pos, a.k))) > std::cos(rad(90.0));
    bool right;
    double v;
    // With the centre ahead a left arc is approached by a left turn; with the centre behind, the
    // turn goes against the arc's hand.
    if (ahead && a.left) right = false, v = l - 90.0;
    else if (ahead) right = a.dir == kTurnRight, v = l + 90.0;
    else if (a.left) right = true, v = l + 90.0;
    else right = false, v = l - 90.0;
    const double sign = right ? 1.0 : -1.0;
    const int32_t dir = right ? kTurnRight : kTurnLeft;
    double perpendicular = norm360(v);
    double end = norm360(perpendicular + 45.0 * sign);
    double b = norm360(l);
    // Unwraps the start so that the sweep never crosses north: a right turn from 350 ends at 125,
    // so b becomes -10 and 54 steps cover the 135 degrees.
    if (right && b > end) b -= 360.0;
    if (!right && b < end) b += 360.0;
    double radius = turn_radius(0, std::fabs(turn_angle(b, perpendicular, dir)), altitude_ft, speed_kt);
    LatLon centre = dest(run->pos, b + 90.0 * sign, radius);
    double h = arc_entry_anticipation(list, c, run->course, altitude_ft, speed_kt);
    double last_gap = 0.0;
    LatLon q = run->pos;
    double k = b;
    bool joins = false;
    const GcFan about_centre = gc_fan(&centre, radius);
    for (int i = 0; i < kProbes && k != end && !joins; ++i) {
        k = right ? std::min(end, k + 2.5) : std::max(end, k - 2.5);
        q = gc_destination(about_centre, k - 90.0 * sign);
        LatLon y = meets_circle(a, q, k);
        if (!position_valid(y)) continue;
        double g = dist(q, y);
        last_gap = g - h;
        joins = g <= h;
    }
    double vq = magvar(q);
    double course = norm360(vq + k);
    double bank = prev_leg_bank(list, turn_angle(b, k, dir), temperature_c, p);
    int32_t code = joins ? (right ? 52 : 54) : (right ? 53 : 55);
    path_append_arc(set, list, c, run, code, q, course, vq, bank, radius, centre, 11, dir, speed_kt);
    take_over(run, q, course, vq);
    if (joins) {
        run->state = 13;
    } else {
        *stored = last_gap;
        // last_gap belongs to the last probe whose track met the circle. If none did it is 0,
        // which path_arc_track passes on to state 13.
        run->state = 12;
    }
    return false;
}

bool path_arc_track(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double, double speed_kt, double,
                    double r, double* stored, PathRun* run) {
    if (!p || !c) return true;
    double x = *stored;
    if (std::fabs(x) <= 0.1) {
        run->state = 13;
        return false;
    }
    if (x < -0.1) {
        run->state = 11;
        return false;
    }
    Arc a = arc_of(set, c, r);
    double track = run->course - run->magvar;
    LatLon e = dest(run->pos, track, x);
    path_append_straight(set, list, c, run, 56, e, norm360(run->course), run->magvar, 12, speed_kt);
    run->pos = e;
    // A run that arrives on the circle skips the turn of state 13, unless it is heading within 10
    // degrees of straight out from the centre.
    bool on_arc = std::fabs(dist(e, a.k) - a.r) < 0.1 && std::fabs(turn_angle(track, crs(a.k, e), 0)) > 10.0;
    run->state = on_arc ? 14 : 13;
    return false;
}

// Finds the circle that touches both the present track at run->pos and the arc, then flies it to
// the touching point q, or to the first probe where the capture holds, which ends the leg before
// the arc.
bool path_arc_intercept(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double, double speed_kt,
                        double temperature_c, double r, double*, PathRun* run) {
    if (!p || !c) return true;
    Arc a = arc_of(set, c, r);
    double m = dist(run->pos, a.k);
    bool inside = m < a.r;
    double t0 = run->course - run->magvar;
    double b = crs(a.k, run->pos);
    double f = inside ? (a.left ? turn_angle(b, t0, 2) + 90.0 : 90.0 - turn_angle(b, t0, 1))
                      : (a.left ? turn_angle(b, t0, 2) - 90.0 : -90.0 - turn_angle(b, t0, 1));
    // Law of cosines, with the two centres a.r - t apart from inside and a.r + t from outside. For
    // a.r 10 and f 90, m 6 gives -64 / -20 = 3.2 and m 12 gives 44 / 20 = 2.2.
    double t = (m * m - a.r * a.r) / (2.0 * m * std::cos(rad(f)) + (inside ? -2.0 : 2.0) * a.r);
    // No turn of sensible size touches both the track and the circle: the arc is flown from abeam.
    if (!(t > 1e-3 && t < kMaxTurnRadius)) {
        run->state = 14;
        return false;
    }
    bool left_of_track = (!inside && !a.left) || (inside && a.left);
    LatLon v = dest(run->pos, t0 + (left_of_track ? -90.0 : 90.0), t);
    LatLon q = dest(a.k, crs(a.k, v), a.r);
    double d = norm360(tangent(a, q));
    double e = turn_angle(t0, d, 0);
    const bool right = e > 0.0;
    const int32_t dir = right ? kTurnRight : kTurnLeft;
    FixLegCapture cap = fix_leg_capture(set, list, p, c, kUnsetPosition);
    double h = t0;
    if (right && d < h) h -= 360.0;
    if (!right && d > h) h += 360.0;
    const GcFanPoints about_v = gc_fan_points(&v, t);
    for (int i = 0; i < kProbes && (right ? h < d : h > d); ++i, h += right ? 10.0 : -10.0) {
        const GcPoint pt = gc_destination(about_v, h + (right ? -90.0 : 90.0));
        const LatLon probe = pt.p;
        // The capture is tested with the variation at the start of the turn; the element written
        // below uses that of its own end point.
        if (!cap.at(pt, run->magvar + h, run->magvar)) continue;
        double vp = magvar(probe);
        double course = norm360(vp + h);
        double bank = prev_leg_bank(list, turn_angle(t0, h, 0), temperature_c, p);
        path_append_arc(set, list, c, run, right ? 57 : 58, probe, course, vp, bank, t, v, 13, dir, speed_kt);
        take_over(run, probe, course, vp);
        return true;
    }
    double vq = magvar(q);
    double course = norm360(vq + d);
    double bank = prev_leg_bank(list, e, temperature_c, p);
    path_append_arc(set, list, c, run, 59, q, course, vq, bank, t, v, run->state, dir, speed_kt);
    take_over(run, q, course, vq);
    run->state = 14;
    return false;
}

bool path_arc_to_fix(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                     double speed_kt, double temperature_c, double r, double*, PathRun* run) {
    if (!p || !c) return true;
    Arc a = arc_of(set, c, r);
    const bool right = !a.left;
    const double sign = right ? 1.0 : -1.0;
    const int32_t dir = right ? kTurnRight : kTurnLeft;
    double track = run->course - run->magvar;
    double e = norm360(track);
    double w = norm360(tangent(a, a.fix));
    double kt = turn_angle(e, w, dir);
    double per_degree = a.r * 2.0 * kPi / 360.0;
    // Already abeam the fix or past it: the arc's way ends here.
    bool past = right ? kt <= 0.0 : kt >= 0.0;
    if (!past) {
        FixLegCapture cap = fix_leg_capture(set, list, p, c, kUnsetPosition);
        if (right && w < e) w += 360.0;
        if (!right && w > e) w -= 360.0;
        const GcFanPoints about_centre = gc_fan_points(&a.k, a.r);
        for (int i = 0; i < kProbes && (right ? e < w : e > w); ++i) {
            const GcPoint pt = gc_destination(about_centre, e - 90.0 * sign);
            const LatLon probe = pt.p;
            if (cap.at(pt, run->magvar + e, run->magvar)) {
                double vp = magvar(probe);
                double course = norm360(vp + e);
                double bank = prev_leg_bank(list, turn_angle(track, e, dir), temperature_c, p);
                path_append_arc(set, list, c, run, right ? 60 : 61, probe, course, vp, bank, a.r, a.k, run->state, dir,
                                speed_kt);
                take_over(run, probe, course, vp);
                return true;
            }
            // Coarse far from the fix, finer near it.
            double left_nm = (w - e) * sign * per_degree;
            // Jumps to 0.1 degree inside the last 10 NM without testing the tracks between, 57.2
            // degrees before w on a 10 NM radius. The 0.1 keeps the jump from repeating.
            if (left_nm > 10.0) e = w - sign * (10.0 / per_degree - 0.1);
            else e += sign * (left_nm > 3.0 ? 0.5 : 0.25) / per_degree;
        }
    }
    // The end lies on the circle at the fix's bearing from the centre, even when the fix itself is
    // not exactly a.r away.
    LatLon f = dest(a.k, w - 90.0 * sign, a.r);
    double vf = magvar(f);
    double course = norm360(vf + w);
    // The bank shrinks with the ratio of the aircraft's own turn radius to the arc's: 25 degrees
    // at a 2 NM turn radius become 5 on a 10 NM arc.
    double bank = prev_leg_bank(list, kt, temperature_c, p) * turn_radius(0, 180.0, altitude_ft, speed_kt) / a.r;
    path_append_arc(set, list, c, run, 62, f, course, vf, bank, a.r, a.k, run->state, past ? kTurnShortest : dir,
                    speed_kt);
    take_over(run, f, course, vf);
    return true;
}
