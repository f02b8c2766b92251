/*
 * Holds the line geometry shared by fix and course legs, and the fix leg's own steps built on it.
 * line_track_to_turn flies straight to where the turn must begin, line_intercept_turn turns onto
 * the line, and line_to_fix follows it to the fix or to the start of the next turn. The callers
 * supply the line, the capture test, the element codes and the follow-on states. Position, course
 * and variation pass from step to step in PathRun; true ends the leg, false continues it in
 * run->state.
 */
#include <algorithm>
#include <cmath>

#include "fmc/core/path_work.h"
#include "fmc/path/fix_legs.h"
#include "fmc/path/line_shapes.h"
#include "fmc/path/path_geometry.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "navdb/magnetic_courses.h"
#include "perf/turn_performance.h"

using namespace path;

namespace {

// At the fine step of 2.5 degrees 144 probes make a full circle.
constexpr int kArcProbes = 144;
constexpr double kMaxInterceptRadius = 100.0;
constexpr double kNothingLeftNm = 1e-3;

// The start S of the fix leg's line: the manual leg's point, after the departure runway the lift-off point
// (or, along the line, the runway leg's last point), else the previous fix.
LegLine line_start(int32_t set, const FlightPlanLeg* p, const FlightPlanLeg* c, const PathRun* run,
                   bool after_lift_off) {
    LatLon fix = path_leg_position(c, set);
    const PathSegment* last = last_element(p, set);
    LatLon s;
    // The order matters: a valid manual point wins over a runway start, and the segment count is
    // tested before the last element is dereferenced.
    if (manual_termination(p) && position_valid(run->manual[0])) s = run->manual[0];
    else if (after_lift_off && p->is_departure_runway && p->segment_count[set] > 1 && position_valid(element_end(*last)))
        s = element_end(*last);
    else if (p->is_departure_runway) s = element_end(p->segments[set][1]);
    else s = path_leg_position(p, set);
    return leg_line_from(s, fix);
}

LatLon capture_reference(const FlightPlanLeg* p, const PathRun* run) {
    // The same condition as in line_start, so that the line and the capture test work from the
    // same manual point.
    return manual_termination(p) && position_valid(run->manual[0]) ? run->manual[0] : kUnsetPosition;
}

FixLegCapture capture_for(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, const PathRun* run) {
    return fix_leg_capture(set, list, p, c, capture_reference(p, run));
}

}  // namespace

LegLine leg_line_from(LatLon s, LatLon fix) { return LegLine{s, fix, magvar(s), fixed_crs(s, fix)}; }

// True when the path has to reach the fix itself because there is no next leg to turn to early:
// the fix must be crossed, the plan stops or breaks, or the next leg has neither a position nor a
// condition point.
bool ends_at_fix(int32_t set, const FlightPlanLeg* c, const FlightPlanLeg* n) {
    return c->cross_this_point || !n || n->type == LegType::kDiscontinuity ||
           (!n->condition_point && !position_valid(path_leg_position(n, set)));
}

// Uses the previous leg's predicted speed and altitude, not those of the leg being built. The turn
// may be signed; without a previous leg the bank is 0.
double prev_leg_bank(int32_t list, double turn_deg, double temperature_c, const FlightPlanLeg* prev) {
    if (!prev) return 0.0;
    double cas = leg_predicted_speed(list, prev, temperature_c, 0.0, 0, 0);
    return turn_bank_angle(std::fabs(turn_deg), cas, prev->pred_alt);
}

// The straight ends at the turn's lead before the crossing g: with g 12 NM ahead and a lead of 2,
// n is 10 and t lies 2 NM short of g. When n is not positive no element is written.
bool line_track_to_turn(int32_t set, int32_t list, FlightPlanLeg* c, double altitude_ft, double speed_kt,
                        PathRun* run, const LegLine& l, LatLon g, const FixLegCapture& cap, int32_t code,
                        int32_t state, int32_t next_state) {
    double track = run->course - run->magvar;
    double change = turn_angle(track, l.course, 0);
    // No crossing with the line at all: the straight part is measured to the fix.
    if (!position_valid(g)) g = l.fix;
    const double to_g = dist(run->pos, g);
    double n = turn_anticipation_distance(to_g, change, altitude_ft, speed_kt, 0);
    if (n > 0.0) {
        LatLon t = dest(g, crs(g, run->pos), to_g - n);
        bool first = cap.at(t, run->course, run->magvar);
        if (first) {
            // t is already captured, so eight halvings look for where the capture began, keeping
            // upper captured and lower not. The result is within n / 256, about 0.04 NM for 10 NM.
            // This relies on a capture that stays true once reached.
            double upper = n, lower = 0.0;
            for (int i = 0; i < 8; ++i) {
                double y = (upper + lower) / 2.0;
                t = dest(run->pos, track, y);
                if (cap.at(t, run->course, run->magvar)) upper = y;
                else lower = y;
            }
        }
        path_append_straight(set, list, c, run, code, t, norm360(run->course), run->magvar, state, speed_kt);
        run->pos = t;
        if (first) return true;
    }
    run->state = next_state;
    // After an element this repeats the test made at t; when there was nothing to fly it is the
    // first test of the run's present position.
    return cap.at(run->pos, run->course, run->magvar);
}

// Turns on a circle that touches both the track at run->pos and the line. A probe where the
// capture holds ends the leg inside the turn; otherwise the turn runs to the tangent point and the
// next state follows.
bool line_intercept_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                         double speed_kt, double temperature_c, PathRun* run, const LegLine& l,
                         const FixLegCapture& cap, const InterceptShape& shape) {
    // Probes are finer when the leg must end at its fix.
    double step = ends_at_fix(set, c, cap.n) ? 2.5 : 10.0;
    double track = run->course - run->magvar;
    double e = turn_angle(track, l.course, 0);
    bool right = e > 0.0;
    LatLon g = course_line_intercept(run, l.s, l.fix, run->pos, run->course);
    // A track that never meets the line is turned onto it by the joining turn.
    if (!position_valid(g)) {
        run->state = shape.no_intercept_state;
        return false;
    }
    // The distance is the same to the bit either way: the snap's serves the tangent point below.
    double start_to_g = -1.0;
    if (shape.snap_to_start) {
        start_to_g = dist(g, l.s);
        // A crossing within 0.1 NM of the line's start is moved onto it; -1 marks the measured
        // distance as stale, so it is taken again for the new g.
        if (start_to_g < 0.1) g = l.s, start_to_g = -1.0;
    }
    double d = 0.0;
    const double to_g = crs(run->pos, g, &d);
    // The circle touches both lines at distance d from their crossing, which fixes its radius: d 2
    // gives 2 for a 90 degree turn and about 3.46 for 60 degrees.
    double r = d / std::fabs(std::tan(rad(e / 2.0)));
    // A track along the line or against it has no finite intercept radius: the leg's own turn radius at the
    // least, 100 NM at the most.
    if (!(r >= 1e-9) || r > kMaxInterceptRadius || std::fabs(e) < 0.5 || std::fabs(e) > 179.5)
        r = std::clamp(std::isfinite(r) ? r : kMaxInterceptRadius,
                       std::min(turn_radius(0, std::fabs(e), altitude_ft, speed_kt), kMaxInterceptRadius),
                       kMaxInterceptRadius);
    LatLon k = dest(run->pos, to_g + (right ? 90.0 : -90.0), r);
    // Unwraps the start for the comparisons in the loop: a right turn from 350 to 020 starts at
    // -10 and probes -10, 0 and 10 at the coarse step.
    double l0 = track;
    if (right && l.course < l0) l0 -= 360.0;
    if (!right && l.course > l0) l0 += 360.0;
    int32_t dir = right ? kTurnRight : kTurnLeft;
    auto bank = [&](double turn, bool tas_bank) {
        return tas_bank ? fix_leg_bank(turn, speed_kt, altitude_ft, temperature_c, p)
                        : prev_leg_bank(list, turn, temperature_c, p);
    };
    // Every probe lies within r of the centre.
    const double clear = cap.clear_ahead(k, r);
    // When even the nearest probe is beyond the capture's reach the whole loop is skipped, and the
    // turn goes on to the tangent point as if each probe had failed.
    const bool out_of_reach = clear > cap.reach;
    const GcFanPoints about_centre = out_of_reach ? GcFanPoints{} : gc_fan_points(&k, r);
    for (int i = 0; i < kArcProbes && !out_of_reach; ++i) {
        double probe_track = l0 + (right ? step : -step) * i;
        if (right ? !(probe_track < l.course) : !(probe_track > l.course)) break;
        // Ahead of the fix the probe's course alone may rule it out, before its place is found.
        if (clear >= 0.0 && cap.fly_by_ruled_out(run->magvar + probe_track, run->magvar)) continue;
        const PointTrig qt = gc_destination(about_centre, probe_track + (right ? -90.0 : 90.0));
        const LatLon q = qt.p;
        if (!cap.at(qt, run->magvar + probe_track, run->magvar)) continue;
        double vq = magvar(q);
        double course = norm360(vq + probe_track);
        double b = bank(turn_angle(track, probe_track, dir), right || !shape.prev_cas_bank);
        path_append_arc(set, list, c, run, right ? shape.right_code : shape.left_code, q, course, vq, b, r, k,
                        run->state, dir, speed_kt);
        run->pos = q;
        run->course = course;
        run->magvar = vq;
        return true;
    }
    // The tangent point on the line, as far past the intercept as the turn began before it.
    if (!(start_to_g >= 0.0)) start_to_g = dist(l.s, g);
    // far lies 50 NM beyond both the fix and the crossing, so the course from g to it runs forward
    // along the line even when g is past the fix.
    LatLon far = dest(l.s, l.course, std::max(fixed_dist(l.s, l.fix), start_to_g) + 50.0);
    LatLon o = dest(g, crs(g, far), d);
    double course = norm360(l.vs + l.course);
    double b = bank(e, !shape.prev_cas_bank);
    path_append_arc(set, list, c, run, shape.tangent_code, o, course, l.vs, b, r, k, run->state, dir, speed_kt);
    run->state = shape.next_state;
    run->pos = o;
    run->course = course;
    run->magvar = l.vs;
    return false;
}

// Takes the line by value because its course and variation are replaced when the end moves off the
// fix. The next leg is looked up past any hold, while c->next shows whether a hold comes first.
bool line_to_fix(int32_t set, int32_t list, FlightPlanLeg* c, double altitude_ft, double speed_kt, PathRun* run,
                 LegLine l, const ToFixShape& shape) {
    FlightPlanLeg* n = next_not_hold(c);
    const FlightPlanLeg* following = c->next;
    LatLon end = l.fix;
    bool hold_next = false;
    if (ends_at_fix(set, c, n)) {
        end = l.fix;
    } else if (following && following->type == LegType::kHold &&
               dist(path_leg_position(following, set), l.fix) < 0.1) {
        hold_next = true;
    } else {
        bool limited = false;
        double x = leg_entry_course(set, 0, list, n, altitude_ft, speed_kt, run->course, run->pos, &limited);
        bool arc_next = shape.arc_rule && arc_kind(n);
        int32_t dir = arc_next ? 0 : n->turn_dir;
        LatLon varied = shape.next_leg_variation ? path_leg_position(n, set) : l.fix;
        double u = std::clamp(turn_angle(l.course, x - magvar(varied), dir), -shape.limit, shape.limit);
        double to_fix = 0.0;
        // One call gives both distance and bearing; the bearing tells below whether the fix is
        // already behind, 91 degrees or more off the line's course, in which case no element is
        // written.
        const double run_to_fix = crs(run->pos, l.fix, &to_fix);
        double b = turn_anticipation_distance(to_fix, u, altitude_ft, speed_kt, 0);
        // Before an arc with hardly any turn the straight runs to 0.01 NM short of the fix, so the
        // course from end to the fix can still be measured.
        if (arc_next && std::fabs(u) < 10.0) b = to_fix - 0.01;
        // Nothing (or a few feet) left before the turn: no element.
        if (!(b > kNothingLeftNm)) return true;
        // The line's course is the one from its start to the fix.
        if (cos_at_most(run_to_fix - l.course, 91.0)) return true;
        // The end is set back from the fix along the line, not along the run's track: 10 NM to go
        // with a lead of 1.5 gives b 8.5 and an end 1.5 NM before the fix.
        end = dest(l.fix, fixed_crs(l.fix, l.s), to_fix - b);
        l.course = crs(end, l.fix);
        l.vs = magvar(end);
    }
    double course = norm360(l.vs + l.course);
    path_append_straight(set, list, c, run, shape.code, end, course, l.vs, run->state, speed_kt);
    run->pos = end;
    run->magvar = l.vs;
    run->course = course;
    // The element keeps the line's course, but the run leaves a hold at the fix on the course to
    // the leg after it. This must come after the assignment above.
    if (hold_next && n && position_valid(path_leg_position(n, set)))
        run->course = norm360(fixed_crs(l.fix, path_leg_position(n, set)) + magvar(l.fix));
    return true;
}

bool path_fix_track_to_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                            double speed_kt, double, PathRun* run) {
    if (!p || !c) return true;
    LegLine l = line_start(set, p, c, run, false);
    LatLon g = course_intersection(&run->pos, run->course, &l.s, l.vs + l.course);
    if (!position_valid(g)) {
        // With no crossing the line is extended backwards and tried again from there. Five leg
        // lengths are used within 10 to 50 NM: a 1 NM leg goes back 10, a 4 NM leg 20 and a 30 NM
        // leg 50.
        double back = std::clamp(5.0 * fixed_dist(l.s, l.fix), 10.0, 50.0);
        LatLon e = dest(l.s, fixed_crs(l.fix, l.s), back);
        g = course_intersection(&run->pos, run->course, &e, crs(e, l.s) + magvar(e));
    }
    return line_track_to_turn(set, list, c, altitude_ft, speed_kt, run, l, g, capture_for(set, list, p, c, run), 18,
                              2, 3);
}

bool path_fix_intercept_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                             double speed_kt, double temperature_c, PathRun* run) {
    if (!p || !c) return true;
    static constexpr InterceptShape kShape{19, 20, 21, 4, 1, true, false};
    return line_intercept_turn(set, list, p, c, altitude_ft, speed_kt, temperature_c, run,
                               line_start(set, p, c, run, false), capture_for(set, list, p, c, run), kShape);
}

// Unlike the steps before it this one asks line_start for the runway leg's last point, so after a
// departure the final line begins where the runway leg's path ended.
bool path_fix_to_fix(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                     double speed_kt, double, PathRun* run) {
    if (!p || !c) return true;
    static constexpr ToFixShape kShape{22, 135.0, true, false};
    return line_to_fix(set, list, c, altitude_ft, speed_kt, run, line_start(set, p, c, run, true), kShape);
}
