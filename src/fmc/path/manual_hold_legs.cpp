/*
 * Builds the path elements for two kinds of leg: one flown on a heading until the pilot ends it,
 * and the racetrack of a hold. Both take their start from the position, course and variation in
 * the PathRun, append elements to the leg at the run's count, and write the new end back into the
 * run. The order of steps therefore matters, since each piece is computed from the run values that
 * the piece before it left. The manual leg also hands two points on in run->manual.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fmc/core/path_work.h"
#include "fmc/path/fix_legs.h"
#include "fmc/path/kind_legs.h"
#include "fmc/path/line_shapes.h"
#include "fmc/path/path_geometry.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "navdb/procedures.h"
#include "perf/atmosphere.h"
#include "perf/turn_performance.h"

using namespace path;

namespace {

constexpr double kHeadingLineNm = 15.0;
constexpr double kInboundPointNm = 15.0;
constexpr double kNearHoldNm = 20.0;

// The altitude held to the leg's altitude constraint.
double constrained_altitude(const FlightPlanLeg* leg, double a) {
    // alt1 acts as the ceiling and alt2 as the floor. In a window with alt1 10000 and alt2 8000,
    // 12000 becomes 10000, 7000 becomes 8000 and 9000 stays.
    double a1 = leg->alt1, a2 = leg->alt2;
    switch (leg->alt_kind) {
    case AltitudeConstraint::kAtOrBelow: return std::min(a, a1);
    case AltitudeConstraint::kAtOrAbove: return std::max(a, a2);
    case AltitudeConstraint::kWindow: return a1 < a ? a1 : std::max(a, a2);
    case AltitudeConstraint::kAt: return a1;
    default: return a;
    }
}

bool named(const FlightPlanLeg* leg) { return leg && leg->name[0]; }

// Where the path into w begins after the inbound point n on the magnetic course v: w's fix when the next
// leg is entered there, else the fly-by turn start before it; unset when the turn does not fit.
LatLon inbound_reference(int32_t set, int32_t list, const FlightPlanLeg* w, const FlightPlanLeg* n, LatLon inbound,
                         double v) {
    LatLon wfix = path_leg_position(w, set);
    if (ends_at_fix(set, w, n)) return wfix;
    double u = w->pred_alt;
    double s = leg_predicted_speed(list, w, leg_temperature(w->flt_phase, u), 0.0, 0, 1);
    double x = leg_entry_course(set, 0, list, n, u, s, v, inbound, nullptr);
    double aa = crs(inbound, wfix);
    // x is magnetic, so the variation at n is taken off to compare it with the true course aa. The
    // change is held to 135 degrees either way before the anticipation distance is computed from
    // it.
    double change = std::clamp(turn_angle(aa, x - magvar(path_leg_position(n, set)), n->turn_dir), -135.0, 135.0);
    double l = turn_anticipation_distance(dist(inbound, wfix), change, u, s, 0);
    return l > 0.0 ? dest(inbound, aa, l) : kUnsetPosition;
}

}  // namespace

// Every path returns true; what was built shows in the run. Without p or c the run is left
// untouched, and with an unset start only run->manual is cleared.
bool path_manual_leg(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                     double speed_kt, double temperature_c, PathRun* run) {
    if (!p || !c) return true;
    FlightPlanLeg* w = next_not_hold(c);
    FlightPlanLeg* n = w ? w->next : nullptr;
    if (n && (!position_valid(path_leg_position(n, set)) || !named(n))) n = nullptr;
    // Cleared before the position check, so points from an earlier manual leg cannot survive an
    // early return.
    run->manual[0] = run->manual[1] = kUnsetPosition;
    if (!position_valid(run->pos)) return true;
    // The turn onto the heading.
    double t0 = run->course - run->magvar;
    // h is the true heading, from the variation at the start of the turn; c->heading itself is
    // magnetic.
    double h = c->heading - magvar(run->pos);
    double g = turn_angle(t0, h, c->turn_dir);
    // A turn of exactly zero counts as left, so the side is always defined.
    bool left = g <= 0.0;
    double r = turn_radius(0, std::fabs(g), altitude_ft, speed_kt);
    // The centre lies one radius abeam on the turn side, and the end m one radius from it, square
    // to the new heading. A right turn from true 0 to 90 puts the centre due east and m due north
    // of the centre.
    LatLon centre = dest(run->pos, t0 + (left ? -90.0 : 90.0), r);
    LatLon m = dest(centre, h + (left ? 90.0 : -90.0), r);
    double heading = norm360(c->heading);
    double bank = prev_leg_bank(list, turn_angle(t0, h, kTurnRight), temperature_c, p);
    path_append_arc(set, list, c, run, left ? 64 : 63, m, heading, magvar(m), bank, r, centre, 15,
                    left ? kTurnLeft : kTurnRight, speed_kt);
    run->pos = m;
    run->course = heading;
    run->magvar = magvar(m);
    run->state = 16;
    // The heading line; the run stays at its start, where the pilot may end the leg.
    LatLon line_end = dest(m, h, kHeadingLineNm);
    path_append_straight(set, list, c, run, 65, line_end, heading, magvar(line_end), 16, speed_kt);
    // An inbound line needs a valid fix leg to aim at and a positive course, from c->radial4 first
    // and otherwise from w->heading.
    bool inbound = w && position_valid(path_leg_position(w, set)) && !w->condition_point &&
                   (w->leg_type == LegClass::kFix || w->leg_type == LegClass::kCourseToFix) && (c->radial4 > 0 || w->heading > 0.0);
    if (!inbound) {
        // With nothing to join, the position is unset rather than left at m, so the next leg does
        // not start from a point the aircraft may have long passed.
        run->pos = kUnsetPosition;
        run->course = 0.0;
        run->magvar = 0.0;
        run->state = 0;
        return true;
    }
    // An element with no end marks the gap between the heading line and the inbound line. The
    // element after it gets length 0, because its start is not valid.
    path_append_straight(set, list, c, run, 66, kUnsetPosition, 0.0, 0.0, 0, speed_kt);
    double v = c->radial4 > 0 ? c->radial4 : w->heading;
    LatLon wfix = path_leg_position(w, set);
    LatLon pn = wfix;
    double s = 0.0;
    // Each pass corrects s by the error in the magnetic course from pn to the fix. With v 90 and
    // variation 10, the first pass gives about 100, so s becomes -10 and pn moves to true bearing
    // 260 from the fix.
    for (int i = 0; i < 4; ++i) {
        pn = dest(wfix, v - 180.0 + s, kInboundPointNm);
        s += v - (crs(pn, wfix) + magvar(pn));
    }
    LatLon reference = inbound_reference(set, list, w, n, pn, v);
    // A turn into the next leg that does not fit in the inbound line begins at the inbound point itself.
    if (!position_valid(reference)) reference = pn;
    double course = norm360(v);
    path_append_straight(set, list, c, run, 67, pn, course, magvar(pn), 17, speed_kt);
    path_append_straight(set, list, c, run, 68, reference, course, magvar(reference), 17, speed_kt);
    run->manual[0] = reference;
    run->manual[1] = pn;
    // The run goes on from the reference, not from the fix, so the next leg's turn starts where
    // the inbound line stops.
    run->pos = reference;
    run->course = course;
    run->magvar = magvar(reference);
    return true;
}

// The run must stand at the hold fix on the inbound magnetic course, as both are read from it. An
// unusable list or a leg without a hold record changes nothing.
void path_hold_racetrack(int32_t set, int32_t list, FlightPlanLeg* hold, double altitude_ft, PathRun* run) {
    if (list < 0 || list >= kRouteLists || !hold || hold->type != LegType::kHold || !hold->hold) return;
    const HoldRecord& rec = *hold->hold;
    // Far from the hold the present altitude says little about the altitude there, so the
    // constraint is applied to 0: at or above 6000 gives 6000, no constraint gives 0.
    bool far = leg_list_distance(g_route_heads[list], hold) + g_dist_to_active_wpt > kNearHoldNm;
    double a = constrained_altitude(hold, far ? 0.0 : altitude_ft);
    double t = leg_temperature(hold->flt_phase, a);
    double tas = leg_predicted_speed(list, hold, t, 0.0, 0, 1);
    double cas = leg_predicted_speed(list, hold, t, 0.0, 0, 0);
    // The floor of 100 keeps the radius and the timed outbound leg from shrinking with a very low
    // predicted speed.
    double h = std::max(tas, 100.0);
    double side = std::strcmp(rec.dir, "R") == 0 ? 90.0 : -90.0;
    int32_t dir = side > 0.0 ? kTurnRight : kTurnLeft;
    double r = turn_radius(0, 90.0, a, h);
    double bank = turn_bank_angle(90.0, cas, a);
    LatLon fix = run->pos;
    double inbound = run->course;
    // Outbound turn.
    double ci = run->course - run->magvar;
    // The centre is one radius abeam and the end two, which makes the turn a half circle.
    LatLon c1 = dest(fix, ci + side, r);
    LatLon p1 = dest(fix, ci + side, 2.0 * r);
    double outbound = norm360(run->course + 180.0);
    path_append_arc(set, list, hold, run, dir == kTurnRight ? 70 : 71, p1, outbound, magvar(p1), bank, r, c1, 18, dir, h);
    run->pos = p1;
    run->course = outbound;
    run->magvar = magvar(p1);
    // Outbound leg: its set distance, else far ahead its time at the speed, near it the computed distance.
    double f = rec.leg_dist >= 0.0 ? rec.leg_dist : far ? std::max(rec.leg_time, 0.0) * h / 60.0 : rec.hold_speed_dist;
    LatLon p2 = dest(p1, run->course - run->magvar, f);
    path_append_straight(set, list, hold, run, 72, p2, outbound, run->magvar, 19, h);
    double v2 = magvar(p2);
    run->pos = p2;
    run->magvar = v2;
    // Inbound turn.
    double co = run->course - v2;
    // The same side is added to the outbound course, which points the other way, so this turn
    // leads back towards the inbound line.
    LatLon c2 = dest(p2, co + side, r);
    LatLon p3 = dest(p2, co + side, 2.0 * r);
    path_append_arc(set, list, hold, run, dir == kTurnRight ? 73 : 74, p3, norm360(inbound), magvar(p3), bank, r, c2,
                    20, dir, h);
    // Inbound leg back to the fix.
    double back = norm360(crs(p3, fix) + v2);
    path_append_straight(set, list, hold, run, 75, fix, back, v2, 21, h);
    run->pos = fix;
    run->course = back;
    run->magvar = v2;
}
