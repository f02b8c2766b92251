/*
 * Builds legs that go direct to a fix and legs that follow a course line from x to a fix. A direct
 * leg turns in state 5 until it points at the fix, then draws the straight in state 6. A course
 * leg is sorted by path_course_leg_entry into 7 joining turn, 8 straight to the turn, 9 turn onto
 * the line or 10 along the line, and those steps hand the geometry to shared line builders with
 * their own codes and states. PathRun carries position, magnetic course and variation between the
 * steps, and a true return ends the leg.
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
// A full circle takes about 36 of these steps, so the sweep in path_direct_turn ends at its own
// limit h well before kProbes.
constexpr double kDirectStep = 10.0;

// The course line of a course leg: from x to the fix.
LegLine course_line(int32_t set, const FlightPlanLeg* c, LatLon x) {
    return leg_line_from(x, path_leg_position(c, set));
}

FixLegCapture plain_capture(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c) {
    return fix_leg_capture(set, list, p, c, kUnsetPosition);
}

}  // namespace

// Sweeps the turn circle from the present track and stops at the first probe that is captured by
// the next leg or points within 10 degrees of the fix. The radius is sized for the turn to the
// fix's bearing as seen from the start.
bool path_direct_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                      double speed_kt, double temperature_c, PathRun* run) {
    if (!p || !c) return true;
    LatLon fix = path_leg_position(c, set);
    FixLegCapture cap = plain_capture(set, list, p, c);
    const FlightPlanLeg* n = cap.n;
    LatLon np = n ? path_leg_position(n, set) : kUnsetPosition;
    bool next_known = n && position_valid(np);
    double to_next = next_known ? fixed_crs(fix, np) : 0.0;
    double j = crs(run->pos, fix);
    double t0 = run->course - run->magvar;
    const bool right = turn_angle(t0, j, c->turn_dir) > 0.0;
    const int32_t dir = right ? kTurnRight : kTurnLeft;
    const double sign = right ? 1.0 : -1.0;
    double t = norm360(t0);
    double h = t + 360.0 * sign;
    double r = turn_radius(0, std::fabs(turn_angle(t, j, dir)), altitude_ft, speed_kt);
    double g = t;
    bool handed_over = false;
    // The second pass runs just when the first one passed the fix and the turn to the next leg's
    // course allows a smaller radius. Testing pass == 0 limits this to one restart.
    for (int pass = 0; pass < 2; ++pass) {
        LatLon k = dest(run->pos, t0 + 90.0 * sign, r);
        const GcFanPoints about_centre = gc_fan_points(&k, r);
        bool inside = dist(k, fix) < r;
        bool restart = false;
        g = t;
        for (int i = 0; i < kProbes && g != h; ++i) {
            // The clamp lands g exactly on h, which the plain comparisons with h here and after
            // the loops depend on.
            g = right ? std::min(h, g + kDirectStep) : std::max(h, g - kDirectStep);
            double turned = (g - t) * sign;   // the turn so far, a full circle at h
            const PointTrig qt = gc_destination(about_centre, g - 90.0 * sign);
            const LatLon q = qt.p;
            double vq = magvar(q);
            double to_fix = crs(q, fix);
            auto write = [&](int32_t code) {
                double course = norm360(vq + g);
                double bank = fix_leg_bank(turn_angle(t0, g, dir), speed_kt, altitude_ft, temperature_c, p);
                path_append_arc(set, list, c, run, code, q, course, vq, bank, r, k, 5, dir, speed_kt);
                run->pos = q;
                run->course = course;
                run->magvar = vq;
            };
            // Example for passed: at track 100 with the next leg's course 120, the fix at bearing
            // 250 and the next point at 118, the differences are 20, 150 and 132, so the fix is
            // behind and the next leg ahead.
            bool yes = cap.at(qt, run->magvar + g, run->magvar);
            // Captured with the fix behind and the next leg ahead: the fix was passed in the turn.
            bool passed = yes && next_known && cos_below(90.0, g - to_next) && cos_below(g - to_fix, 90.0) &&
                          cos_below(to_fix - crs(q, np), 90.0);
            if (passed && pass == 0) {
                double r2 = turn_radius(0, std::fabs(turn_angle(t, to_next, dir)), altitude_ft, speed_kt);
                if (r > r2) {
                    r = r2;
                    restart = true;
                    break;
                }
                if (right) {
                    write(24);
                    return true;
                }
            } else if (right && yes && (passed || cos_below(45.0, g - to_fix))) {
                write(24);
                return true;
            }
            // From a circle that encloses the fix the track may never point at it, so after the
            // full turn the leg ends here instead of being aimed at the fix below.
            if (inside && turned > 10.0 && g == h) {
                write(right ? 24 : 26);
                return true;
            }
            if (std::fabs(turn_angle(g, to_fix, 0)) < 10.0) {
                write(right ? 25 : 27);
                run->state = 6;
                handed_over = true;
                break;
            }
        }
        if (!restart) break;
    }
    if (handed_over || g != h) return false;
    // A full circle found no way to the fix: aim at it from where the run stands.
    double v = magvar(run->pos);
    double course = norm360(crs(run->pos, fix) + v);
    // This element ends where the run already stands; it carries just the new course to the fix,
    // which path_direct_to_fix then flies.
    path_append_straight(set, list, c, run, 28, run->pos, course, v, 5, speed_kt);
    run->course = course;
    run->magvar = v;
    run->state = 6;
    return false;
}

// The line starts at the run's own position, so the up to 10 degrees that path_direct_turn leaves
// are taken out here.
bool path_direct_to_fix(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                        double speed_kt, double, PathRun* run) {
    if (!p || !c) return true;
    static constexpr ToFixShape kShape{29, 135.0, false, true};
    return line_to_fix(set, list, c, altitude_ft, speed_kt, run, leg_line_from(run->pos, path_leg_position(c, set)),
                       kShape);
}

// A run within 10 degrees and 0.1 NM of the line is put on its course at once, state 10. Otherwise
// the distance left before the turn onto the line decides between flying straight first and
// turning now.
bool path_course_leg_entry(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, LatLon x,
                           double altitude_ft, double speed_kt, PathRun* run) {
    if (!p || !c) return true;
    LegLine l = course_line(set, c, x);
    double track = run->course - run->magvar;
    double xtk = cross_track(l.s, l.course, run->pos);
    double a = run->state == 0 ? 0.0 : turn_angle(track, l.course, c->turn_dir);
    if (cos_below(10.0, a) && std::fabs(xtk) < 0.1) {
        run->course = norm360(l.vs + l.course);
        run->magvar = l.vs;
        run->state = 10;
        return false;
    }
    bool limited = false;
    double e = leg_entry_course(set, 0, list, c, altitude_ft, speed_kt, run->course, run->pos, &limited);
    double dt = turn_angle(track, e - l.vs, c->turn_dir);
    LatLon g = course_line_intercept(run, l.s, l.fix, run->pos, run->course);
    if (!position_valid(g) || std::fabs(a) >= 89.0) {
        // The large negative start value stands for no crossing: it can't pass the 0.1 test below,
        // so the joining turn of state 7 is chosen.
        double h = -10000.0;
        if (position_valid(g)) {
            double side = (dt >= 0.0) == (xtk >= 0.0) ? 1.0 : -1.0;
            h = turn_anticipation_distance(side * dist(run->pos, g), dt, altitude_ft, speed_kt, 0);
        }
        run->state = std::fabs(h) < 0.1 && !limited ? 9 : 7;
    } else {
        // h is what remains of the distance to the crossing after the turn's lead: 6 NM with a
        // lead of 1.2 leaves 4.8 and gives 8, while a lead of 7 leaves -1 and gives 7.
        double h = turn_anticipation_distance(dist(run->pos, g), a, altitude_ft, speed_kt, 0);
        run->state = h > 0.1 ? 8 : 7;
    }
    return false;
}

bool path_course_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, LatLon x, double altitude_ft,
                      double speed_kt, double temperature_c, PathRun* run) {
    if (!p || !c) return true;
    static constexpr JoinTurnShape kCourseTurn{{30, 160, 161, 5002, 162, 0, 31, 33, 34, 35, 36},
                                               {38, 163, 164, 5003, 165, 0, 39, 41, 42, 43, 44},
                                               7, 10, 9, 8, true};
    LegLine l = course_line(set, c, x);
    double ia = intercept_angle(l.s, l.fix, run->pos, run->course, c->turn_dir);
    return join_turn(set, list, p, c, altitude_ft, speed_kt, temperature_c, run, l, plain_capture(set, list, p, c),
                     kCourseTurn, ia, ia);
}

bool path_course_track_to_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, LatLon x,
                               double altitude_ft, double speed_kt, double, PathRun* run) {
    if (!p || !c) return true;
    // Every step of a course leg rebuilds the line from x, so x has to stay the same from the
    // entry to the fix, or the steps would aim at different lines.
    LegLine l = course_line(set, c, x);
    LatLon g = course_line_intercept(run, l.s, l.fix, run->pos, run->course);
    return line_track_to_turn(set, list, c, altitude_ft, speed_kt, run, l, g, plain_capture(set, list, p, c), 46, 8,
                              9);
}

bool path_course_intercept_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, LatLon x,
                                double altitude_ft, double speed_kt, double temperature_c, PathRun* run) {
    if (!p || !c) return true;
    // 10 is the state after the turn has met the line; 7 sends a track that never crosses it back
    // to the joining turn.
    static constexpr InterceptShape kShape{47, 48, 49, 10, 7, false, true};
    return line_intercept_turn(set, list, p, c, altitude_ft, speed_kt, temperature_c, run, course_line(set, c, x),
                               plain_capture(set, list, p, c), kShape);
}

bool path_course_to_fix(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, LatLon x, double altitude_ft,
                        double speed_kt, double, PathRun* run) {
    if (!p || !c) return true;
    LegLine l = course_line(set, c, x);
    double a = intercept_angle(l.s, l.fix, run->pos, run->course, c->turn_dir);
    // The limit on the turn at the fix moves with the intercept angle: 30 degrees gives 120.
    ToFixShape shape{50, 90.0 + a, false, true};
    return line_to_fix(set, list, c, altitude_ft, speed_kt, run, l, shape);
}
