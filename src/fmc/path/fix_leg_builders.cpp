#include <algorithm>
#include <cmath>

#include "fmc/path/fix_legs.h"
#include "fmc/path/path_geometry.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "navdb/magnetic_courses.h"
#include "perf/turn_performance.h"

using namespace path;

namespace {

constexpr int kArcProbes = 144;
constexpr double kMaxInterceptRadius = 100.0;

// The start S of the leg line, its variation and the true course from it to the fix.
struct LineStart {
    LatLon s, fix;
    double vs, course;
};

LineStart line_start(int32_t set, const FlightPlanLeg* p, const FlightPlanLeg* c, const PathRun* run,
                     bool after_lift_off) {
    LineStart l;
    l.fix = path_leg_position(c, set);
    const PathSegment* last = last_element(p, set);
    if (manual_termination(p) && position_valid(run->manual[0])) l.s = run->manual[0];
    else if (after_lift_off && p->is_departure_runway && p->segment_count[set] > 1 && position_valid(element_end(*last)))
        l.s = element_end(*last);
    else if (p->is_departure_runway) l.s = element_end(p->segments[set][1]);
    else l.s = path_leg_position(p, set);
    l.vs = magvar(l.s);
    l.course = crs(l.s, l.fix);
    return l;
}

LatLon capture_reference(const FlightPlanLeg* p, const PathRun* run) {
    return manual_termination(p) && position_valid(run->manual[0]) ? run->manual[0] : kUnsetPosition;
}

// The next leg is entered at the fix itself: the fix is flown over, the route ends, or no leg can follow.
bool ends_at_fix(int32_t set, const FlightPlanLeg* c, const FlightPlanLeg* n) {
    return c->cross_this_point || !n || n->type == kLegDiscontinuity ||
           (!n->condition_point && !position_valid(path_leg_position(n, set)));
}

FixLegCapture capture_for(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, const PathRun* run) {
    return fix_leg_capture(set, list, p, c, capture_reference(p, run));
}

}  // namespace

bool path_fix_track_to_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                            double speed_kt, double, PathRun* run) {
    if (!p || !c) return true;
    LineStart l = line_start(set, p, c, run, false);
    double track = run->course - run->magvar;
    double change = turn_angle(track, l.course, 0);
    LatLon g = course_intersection(&run->pos, run->course, &l.s, l.vs + l.course);
    if (!position_valid(g)) {
        double back = std::clamp(5.0 * dist(l.s, l.fix), 10.0, 50.0);
        LatLon e = dest(l.s, crs(l.fix, l.s), back);
        g = course_intersection(&run->pos, run->course, &e, crs(e, l.s) + magvar(e));
    }
    // No crossing with the leg line at all: the straight part is measured to the fix.
    if (!position_valid(g)) g = l.fix;
    FixLegCapture cap = capture_for(set, list, p, c, run);
    double n = turn_anticipation_distance(dist(run->pos, g), change, altitude_ft, speed_kt, 0);
    if (n > 0.0) {
        LatLon t = dest(g, crs(g, run->pos), dist(g, run->pos) - n);
        bool first = cap.at(t, run->course, run->magvar);
        if (first) {
            double upper = n, lower = 0.0;
            for (int i = 0; i < 8; ++i) {
                double y = (upper + lower) / 2.0;
                t = dest(run->pos, track, y);
                if (cap.at(t, run->course, run->magvar)) upper = y;
                else lower = y;
            }
        }
        path_append_straight(set, list, c, run, 18, t, norm360(run->course), run->magvar, 2, speed_kt);
        run->pos = t;
        if (first) return true;
    }
    run->state = 3;
    return cap.at(run->pos, run->course, run->magvar);
}

bool path_fix_intercept_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                             double speed_kt, double temperature_c, PathRun* run) {
    if (!p || !c) return true;
    FixLegCapture cap = capture_for(set, list, p, c, run);
    double step = ends_at_fix(set, c, cap.n) ? 2.5 : 10.0;
    LineStart l = line_start(set, p, c, run, false);
    double track = run->course - run->magvar;
    double e = turn_angle(track, l.course, 0);
    bool right = e > 0.0;
    LatLon g = course_line_intercept(run, l.s, l.fix, run->pos, run->course);
    // A track that never meets the line is turned onto it by the turn builder.
    if (!position_valid(g)) {
        run->state = 1;
        return false;
    }
    if (dist(g, l.s) < 0.1) g = l.s;
    double d = dist(run->pos, g);
    double r = d / std::fabs(std::tan(rad(e / 2.0)));
    // A track along the line or against it has no finite intercept radius: the leg's own turn radius at the
    // least, 100 NM at the most.
    if (!(r >= 1e-9) || r > kMaxInterceptRadius || std::fabs(e) < 0.5 || std::fabs(e) > 179.5)
        r = std::clamp(std::isfinite(r) ? r : kMaxInterceptRadius,
                       std::min(turn_radius(0, std::fabs(e), altitude_ft, speed_kt), kMaxInterceptRadius),
                       kMaxInterceptRadius);
    LatLon k = dest(run->pos, crs(run->pos, g) + (right ? 90.0 : -90.0), r);
    double l0 = track;
    if (right && l.course < l0) l0 -= 360.0;
    if (!right && l.course > l0) l0 += 360.0;
    int32_t dir = right ? kTurnRight : kTurnLeft;
    // Every probe lies within r of the centre: with the fix well ahead of all of them none can be captured.
    bool out_of_reach = false;
    if (cap.reach >= 0.0) {
        double to_fix = dist(k, l.fix);
        if (to_fix - r > cap.reach) {
            // The bearing to the fix moves by the angle the arc subtends there and by the meridians' convergence.
            double spread = deg(std::asin(std::min(1.0, r / (to_fix - r)))) + r / 60.0 * std::tan(rad(std::fabs(k.lat))) + 0.5;
            out_of_reach = std::fabs(turn_angle(cap.line, crs(k, l.fix), 0)) + spread < 89.0;
        }
    }
    for (int i = 0; i < kArcProbes && !out_of_reach; ++i) {
        double probe_track = l0 + (right ? step : -step) * i;
        if (right ? !(probe_track < l.course) : !(probe_track > l.course)) break;
        LatLon q = dest(k, probe_track + (right ? -90.0 : 90.0), r);
        if (!cap.at(q, run->magvar + probe_track, run->magvar)) continue;
        double vq = magvar(q);
        double course = norm360(vq + probe_track);
        double bank = fix_leg_bank(turn_angle(track, probe_track, dir), speed_kt, altitude_ft, temperature_c, p);
        path_append_arc(set, list, c, run, right ? 19 : 20, q, course, vq, bank, r, k, 3, dir, speed_kt);
        run->pos = q;
        run->course = course;
        run->magvar = vq;
        return true;
    }
    // The tangent point on the line, as far past the intercept as the turn began before it.
    LatLon far = dest(l.s, l.course, std::max(dist(l.s, l.fix), dist(l.s, g)) + 50.0);
    LatLon o = dest(g, crs(g, far), d);
    double course = norm360(l.vs + l.course);
    double bank = fix_leg_bank(e, speed_kt, altitude_ft, temperature_c, p);
    path_append_arc(set, list, c, run, 21, o, course, l.vs, bank, r, k, run->state, dir, speed_kt);
    run->state = 4;
    run->pos = o;
    run->course = course;
    run->magvar = l.vs;
    return false;
}

bool path_fix_to_fix(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                     double speed_kt, double, PathRun* run) {
    if (!p || !c) return true;
    LineStart l = line_start(set, p, c, run, true);
    FlightPlanLeg* n = next_not_hold(c);
    const FlightPlanLeg* following = c->next;
    LatLon end = l.fix;
    bool hold_next = false;
    if (ends_at_fix(set, c, n)) {
        end = l.fix;
    } else if (following && following->type == kLegHold &&
               dist(path_leg_position(following, set), l.fix) < 0.1) {
        hold_next = true;
    } else {
        bool limited = false;
        double x = leg_entry_course(set, 0, list, n, altitude_ft, speed_kt, run->course, run->pos, &limited);
        int32_t dir = arc_kind(n) ? 0 : n->turn_dir;
        double u = std::clamp(turn_angle(l.course, x - magvar(l.fix), dir), -135.0, 135.0);
        double to_fix = dist(run->pos, l.fix);
        double b = turn_anticipation_distance(to_fix, u, altitude_ft, speed_kt, 0);
        if (arc_kind(n) && std::fabs(u) < 10.0) b = to_fix - 0.01;
        if (!(b > 0.0)) return true;
        if (std::cos(rad(crs(run->pos, l.fix) - crs(l.s, l.fix))) <= std::cos(rad(91.0))) return true;
        end = dest(l.fix, crs(l.fix, l.s), to_fix - b);
        l.course = crs(end, l.fix);
        l.vs = magvar(end);
    }
    double course = norm360(l.vs + l.course);
    path_append_straight(set, list, c, run, 22, end, course, l.vs, run->state, speed_kt);
    run->pos = end;
    run->magvar = l.vs;
    run->course = course;
    if (hold_next && n && position_valid(path_leg_position(n, set)))
        run->course = norm360(crs(l.fix, path_leg_position(n, set)) + magvar(l.fix));
    return true;
}
