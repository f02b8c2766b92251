/*
 * Rebuilds the elements of each leg in one path set by walking the route lists in order. A PathRun
 * carries position, course, variation and builder state from one leg to the next, so each leg
 * starts where the last one ended and the legs must be built in list order. The walk starts from
 * the FROM leg, or from the head when the FROM leg has no usable position, and picks a builder
 * family by the leg's class. Each family runs its entry, then the state builders until one reports
 * the leg finished. Holds are skipped in the walk and laid in a second pass, after the path
 * lengths have been measured. The state lock is held throughout.
 */
#include "fmc/path/lateral_path.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/state_lock.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_work.h"
#include "fmc/path/fix_legs.h"
#include "fmc/path/kind_legs.h"
#include "fmc/path/path_geometry.h"
#include "fmc/route/route_path.h"
#include "perf/atmosphere.h"
#include "sim/sim_mirror.h"

using namespace path;

namespace {

// A 10,000 ft runway is 3048 m, or about 1.65 NM.
constexpr double kNmPerFoot = 0.3048 / 1852.0;
constexpr int kIterations = 6;

// The walk of one list in one set.
struct Walk {
    Walk(int32_t s, int32_t l) : set(s), list(l) {}
    int32_t set, list;
    PathRun run{};
    // These starting values serve until the first evaluate_at. The speed is replaced at once by
    // the one the previous list ended with, and the element laid at a list's head uses it before
    // any leg is evaluated.
    double altitude = 0.0, speed = 30.0, temperature = 15.0;
    const FlightPlanLeg* evaluated = nullptr;   // the leg the speed, altitude and temperature are of
    // The last nearer-leg answer: the walk asks it again from where the run has not moved.
    struct Nearer {
        LatLon pos = kUnsetPosition;
        const FlightPlanLeg *p = nullptr, *l = nullptr;
        bool answer = false;
    } nearer;
};

// The speed, altitude and temperature of the nearer of the leg and the previous one.
void evaluate_at(Walk* w, const FlightPlanLeg* ref) {
    // Only the leg's address is compared, so a leg evaluated twice running keeps the first result.
    // The arc entry receives altitude and speed by address, and whatever it writes there also
    // stays until a different leg is evaluated.
    if (!ref || ref == w->evaluated) return;
    w->evaluated = ref;
    w->altitude = ref->pred_alt;
    // The order matters: the temperature is taken at the altitude just set, and the speed at that
    // temperature.
    w->temperature = leg_temperature(ref->flt_phase, w->altitude);
    w->speed = leg_predicted_speed(w->list, ref, w->temperature, 0.0, 0, 1);
}

// True when the run is strictly nearer the leg's fix than the previous leg's: 3 NM against 8 NM is
// true, equal distances are false. Without a previous leg it is true, but a leg or run without a
// position answers false before that is considered.
bool nearer_leg(Walk& w, const FlightPlanLeg* p, const FlightPlanLeg* l) {
    LatLon lp = path_leg_position(l, w.set);
    if (!position_valid(lp) || !position_valid(w.run.pos)) return false;
    if (!p) return true;
    Walk::Nearer& n = w.nearer;
    // Exact comparison is enough, since an unmoved run holds the very same numbers. The key leaves
    // out the positions of the two fixes, so these must not change during a walk.
    if (n.p == p && n.l == l && n.pos.lat == w.run.pos.lat && n.pos.lon == w.run.pos.lon) return n.answer;
    const GcEnd from = gc_end(&w.run.pos);
    LatLon pp = path_leg_position(p, w.set);
    n = {w.run.pos, p, l, gc_distance_nm(from, &lp) < gc_distance_nm(from, &pp)};
    return n.answer;
}

// Clears what the next leg would continue from. The manual points, arc_stored and reclassify are
// left as they are, so a caller that wants the manual points gone must clear them itself.
void reset_run(PathRun* run) {
    run->pos = kUnsetPosition;
    run->count = 0;
    run->course = -1.0;
    run->magvar = 0.0;
    run->state = 0;
}

bool on_ground() { return g_tok_on_ground.value.n != 0.0; }

// The FROM leg starts the list: resumed from its last element, or laid at its position (and, on the
// departure runway, on to the lift-off point).
void start_from_leg(Walk* w, FlightPlanLeg* f, const FlightPlanLeg* head) {
    int32_t set = w->set;
    LatLon fp = path_leg_position(f, set);
    const PathSegment* last = last_element(f, set);
    // Past the runway, the FROM leg's last element from an earlier build is where the path
    // resumes, and nothing is written. A departure runway is laid again at each build.
    if (last && !f->is_departure_runway) {
        w->run.pos = element_end(*last);
        w->run.magvar = last->magvar;
        w->run.state = last->state;
        // A negative stored course means none is known, so the run points at the head's fix
        // instead.
        w->run.course = last->course >= 0.0 ? last->course : mag_crs(w->run.pos, path_leg_position(head, set));
        return;
    }
    bool ground = on_ground();
    // On the ground or on the runway the speed is overwritten even if one was set; otherwise only
    // a speed below 100 is. A V2 of 140 gives 160 before the half added for the conversion; a V2
    // of 100 or less gives 145.
    if (ground || f->is_departure_runway || f->speed_kt < 100)
        f->speed_kt = g_v2 > 100.0 ? saturate_to_i32(g_v2 + 20.0 + 0.5) : 145;
    if (ground || f->is_departure_runway || f->alt1 <= kNoAltitude) f->alt1 = saturate_to_i32(g_ground_elevation_ft);
    // Both predictions must be in place before the walk goes on, because the first evaluate_at may
    // take this leg as its reference and reads pred_alt.
    f->pred_speed = f->speed_kt;
    f->pred_alt = f->alt1;
    w->run.pos = fp;
    w->run.magvar = magvar(fp);
    w->run.course = norm360(f->course);
    w->run.state = 4;
    path_add_element(set, w->list, f, 0, 100, 1, fp, w->run.course, w->run.magvar, 0, 0, kUnsetPosition, 4, 0,
                     f->pred_speed);
    if (f->is_departure_runway) {
        double s = g_v2 > 100.0 ? g_v2 + 20.0 : 145.0;
        double runway_ft = g_origin_runway_data[route_slot_of(w->list)].runway.length_ft;
        double d = lift_off_point_distance(runway_ft, g_v2);
        // Magnetic course is true course plus variation here, so the variation is subtracted to
        // get the true course dest is given: 270 with a variation of 5 becomes 265.
        LatLon lift = dest(fp, f->course - w->run.magvar, d);
        // The lift-off point has to stay at index 1, where reference_point reads it.
        path_add_element(set, w->list, f, 1, 101, 2, lift, w->run.course, w->run.magvar, 0, 0, kUnsetPosition, 4, 0, s);
        w->run.pos = lift;
        w->run.state = 4;
    }
    // Drops what an earlier, longer build left beyond the elements just laid.
    clear_path_tail(f, set, f->segment_count[set]);
}

// The reference point of a fix or direct leg: the lift-off point after the departure runway.
LatLon reference_point(const FlightPlanLeg* p, int32_t set) {
    if (p && p->is_departure_runway) return element_end(p->segments[set][1]);
    return path_leg_position(p, set);
}

// The leg is flown from its fix: the fallback element there, from which the path resumes.
void fix_fallback(Walk* w, FlightPlanLeg* l, int32_t code, double course) {
    LatLon lp = path_leg_position(l, w->set);
    if (!position_valid(lp)) return;
    // The straight is appended before the run is moved, while the run still holds the point the
    // path comes from.
    path_append_straight(w->set, w->list, l, &w->run, code, lp, course, magvar(lp), 0, w->speed);
    w->run.pos = lp;
    w->run.course = course;
    w->run.magvar = magvar(lp);
    w->run.state = 0;
}

using StateBuilder = bool (*)(int32_t, int32_t, FlightPlanLeg*, FlightPlanLeg*, double, double, double, PathRun*);

// The course fields of a fix or direct leg, from the point it is flown from.
void set_fix_courses(FlightPlanLeg* l, LatLon from, LatLon lp) {
    // One missing end leaves no course to compute, so both fields are marked unset rather than
    // keeping the values of an earlier build.
    if (!position_valid(from) || !position_valid(lp)) {
        l->course = l->true_course = kUnsetLegValue;
        return;
    }
    // The leg's builders ask the same course from the fix before.
    l->true_course = fixed_crs(from, lp);
    // A published heading is kept for the first leg of a list and for condition points. Otherwise
    // the variation at the starting point is added to the true course: 358 with a variation of 5
    // gives 363, brought back to 3.
    l->course = l->heading >= 0.0 && (!l->prev || l->condition_point) ? l->heading
                                                                      : norm360(l->true_course + magvar(from));
}

// Up to six builder calls from the state the entry chose; the speed follows the leg once the path is nearer
// its fix or in the kind's last state. `call` serves a state, false when it has no builder.
template <typename Call>
void iterate(Walk* w, FlightPlanLeg* p, FlightPlanLeg* l, int32_t last_state, Call call) {
    // The speed is refreshed before the call because the builder reads it from the walk at that
    // moment. When the count runs out, the leg simply keeps the elements laid so far, so a chain
    // of states that never finishes cannot hang the build.
    for (int i = 0; i < kIterations; ++i) {
        if (w->run.state == last_state || nearer_leg(*w, p, l)) evaluate_at(w, l);
        if (call(w->run.state)) return;
    }
}

void build_fix_leg(Walk* w, FlightPlanLeg* p, FlightPlanLeg* l) {
    int32_t set = w->set;
    LatLon lp = path_leg_position(l, set);
    bool usable = p && position_valid(path_leg_position(p, set)) && position_valid(lp) && position_valid(w->run.pos);
    if (!usable) {
        // The course fields belong to the leg and not to a set, so only the nominal build writes
        // them.
        if (set == 0) l->course = l->true_course = kUnsetLegValue;
        fix_fallback(w, l, 104, l->course);
        return;
    }
    if (set == 0) set_fix_courses(l, reference_point(p, set), lp);
    if (path_fix_leg_entry(set, w->list, p, l, w->altitude, w->speed, &w->run)) return;
    // Indexed by state. State 0 has no builder, and a state outside 1 to 4 adds nothing in the
    // remaining iterations.
    static constexpr StateBuilder kBuilders[] = {nullptr, path_fix_turn, path_fix_track_to_turn,
                                                 path_fix_intercept_turn, path_fix_to_fix};
    iterate(w, p, l, 4, [&](int32_t state) {
        StateBuilder b = state >= 1 && state <= 4 ? kBuilders[state] : nullptr;
        return b && b(set, w->list, p, l, w->altitude, w->speed, w->temperature, &w->run);
    });
}

void build_direct_leg(Walk* w, FlightPlanLeg* p, FlightPlanLeg* l) {
    int32_t set = w->set;
    LatLon lp = path_leg_position(l, set);
    if (!position_valid(lp)) return;
    if (set == 0 && position_valid(w->run.pos) && p) set_fix_courses(l, reference_point(p, set), lp);
    if (!position_valid(w->run.pos)) {
        fix_fallback(w, l, 23, l->condition_point ? l->heading : l->course);
        return;
    }
    double d = mag_crs(w->run.pos, lp);
    // A turn under 10 degrees is not drawn: at 7 degrees the run is simply pointed at the fix and
    // starts in state 6, while at 12 degrees it goes through the turn in state 5.
    if (std::fabs(turn_angle(w->run.course, d, l->turn_dir)) < 10.0) {
        w->run.state = 6;
        w->run.course = norm360(d);
        w->run.magvar = magvar(w->run.pos);
    } else {
        w->run.state = 5;
    }
    iterate(w, p, l, 6, [&](int32_t state) {
        if (state == 5) return path_direct_turn(set, w->list, p, l, w->altitude, w->speed, w->temperature, &w->run);
        if (state != 6) return false;
        // Once the turn is done, the courses are taken again from where it ended, since a direct
        // leg is flown from there and not from the previous fix. This comes before the builder,
        // which is handed the same leg.
        if (set == 0) set_fix_courses(l, w->run.pos, lp);
        return path_direct_to_fix(set, w->list, p, l, w->altitude, w->speed, w->temperature, &w->run);
    });
}

using CourseBuilder = bool (*)(int32_t, int32_t, FlightPlanLeg*, FlightPlanLeg*, LatLon, double, double, double,
                               PathRun*);

// Returns true when the leg's course line could not be joined and the leg was given another kind.
bool build_course_leg(Walk* w, FlightPlanLeg* p, FlightPlanLeg* l) {
    int32_t set = w->set;
    LatLon lp = path_leg_position(l, set);
    if (!position_valid(w->run.pos) || !position_valid(lp) || !p) {
        fix_fallback(w, l, 106, l->course);
        return false;
    }
    if (set == 0) {
        l->course = l->heading;
        l->true_course = l->heading - magvar(w->run.pos);
    }
    // A preceding heading leg may have left the point where its path meets this course. Without it
    // the line starts back along the published course by 1.25 times the distance between the two
    // fixes, so 20 NM between them puts the origin 25 NM before the fix.
    LatLon x = position_valid(w->run.manual[0])
                   ? w->run.manual[0]
                   : course_line_origin(lp, l->heading, 1.25 * dist(path_leg_position(p, set), lp));
    // The flag is cleared before any builder runs, because the test after the iterations must see
    // only what this leg's joining turn raised.
    w->run.reclassify = false;
    if (path_course_leg_entry(set, w->list, p, l, x, w->altitude, w->speed, &w->run)) return false;
    static constexpr CourseBuilder kBuilders[] = {path_course_turn, path_course_track_to_turn,
                                                  path_course_intercept_turn, path_course_to_fix};
    iterate(w, p, l, 10, [&](int32_t state) {
        CourseBuilder b = state >= 7 && state <= 10 ? kBuilders[state - 7] : nullptr;
        return b && b(set, w->list, p, l, x, w->altitude, w->speed, w->temperature, &w->run);
    });
    if (!w->run.reclassify) return false;
    w->run.reclassify = false;
    // The new class is stored in the leg itself, so later builds, the offset set's included, see
    // it too. After a fix that is flown over the leg becomes a direct one (kCourse is dispatched
    // to build_direct_leg), otherwise a fix-to-fix one.
    l->leg_type = p->cross_this_point ? LegClass::kCourse : LegClass::kFix;
    return true;
}

using ArcBuilder = bool (*)(int32_t, int32_t, FlightPlanLeg*, FlightPlanLeg*, double, double, double, double, double*,
                            PathRun*);

// The arc's centre: the published one, else the navaid's. Taken for every arc of the list before the walk:
// the leg before an arc builds its turn onto the arc's circle.
void take_arc_centre(FlightPlanLeg* l) {
    LatLon centre{l->center_lat, l->center_lon}, reference{l->ref_lat, l->ref_lon};
    // The published centre wins when both are valid. With neither, the work fields keep what they
    // held.
    if (position_valid(centre) || position_valid(reference)) {
        LatLon c = position_valid(centre) ? centre : reference;
        l->work_lat = c.lat;
        l->work_lon = c.lon;
    }
}

void build_arc_leg(Walk* w, FlightPlanLeg* p, FlightPlanLeg* l) {
    int32_t set = w->set;
    LatLon lp = path_leg_position(l, set);
    // For an arc, dist holds the radius, so zero or less cannot be built and falls back to an
    // element at the fix.
    bool usable = p && position_valid(w->run.pos) && position_valid(lp) && position_valid(effective_centre(l)) &&
                  l->dist > 0.0;
    if (!usable) {
        fix_fallback(w, l, 107, l->course);
        return;
    }
    if (set == 0) {
        l->course = l->heading;
        l->true_course = l->heading - magvar(w->run.pos);
    }
    double r = l->dist;
    // The distance lives in the run so that it survives from the entry to the later states; it is
    // zeroed here so that no earlier arc's value reaches this one.
    w->run.arc_stored = 0.0;
    if (path_arc_leg_entry(set, w->list, p, l, &w->altitude, &w->speed, r, &w->run.arc_stored, &w->run)) return;
    static constexpr ArcBuilder kBuilders[] = {path_arc_turn, path_arc_track, path_arc_intercept, path_arc_to_fix};
    iterate(w, p, l, 14, [&](int32_t state) {
        ArcBuilder b = state >= 11 && state <= 14 ? kBuilders[state - 11] : nullptr;
        return b && b(set, w->list, p, l, w->altitude, w->speed, w->temperature, r, &w->run.arc_stored, &w->run);
    });
}

void walk_list(Walk* w) {
    int32_t set = w->set, list = w->list;
    FlightPlanLeg* f = g_from_legs[list];
    FlightPlanLeg* head = g_route_heads[list];
    if (!head) return;
    for (FlightPlanLeg* l = head; l; l = l->next)
        if (arc_kind(l)) take_arc_centre(l);
    FlightPlanLeg* p = nullptr;
    FlightPlanLeg* first = head;
    reset_run(&w->run);
    w->run.manual[0] = w->run.manual[1] = kUnsetPosition;
    if (f && position_valid(path_leg_position(f, set))) {
        start_from_leg(w, f, head);
        p = f;
    } else {
        // Without a usable FROM position the head's fix becomes the start, provided the second leg
        // has a position to give the course. The head then holds just this one element and the
        // walk begins at the second leg. Failing that, the walk begins at the head with no
        // previous leg and an unset run.
        if (f) clear_path_set(f, set);
        clear_path_set(head, set);
        FlightPlanLeg* second = head->next;
        LatLon hp = path_leg_position(head, set);
        if (second && position_valid(hp) && position_valid(path_leg_position(second, set))) {
            w->run.pos = hp;
            w->run.course = norm360(mag_crs(hp, path_leg_position(second, set)));
            w->run.magvar = magvar(hp);
            w->run.state = 0;
            path_add_element(set, list, head, 0, 102, 1, hp, w->run.course, w->run.magvar, 0, 0, kUnsetPosition, 0, 0,
                             w->speed);
            p = head;
            first = second;
        }
    }
    for (FlightPlanLeg* l = first; l; l = l->next) {
        evaluate_at(w, !p || nearer_leg(*w, p, l) ? l : p);
        w->run.count = 0;
        bool no_fix = !l->condition_point && !position_valid(path_leg_position(l, set));
        // A skipped leg does not become the previous leg. A hold leaves the run untouched, so the
        // path carries on past it; an unnamed leg or one without a fix resets the run, which
        // breaks the path there. A condition point is not skipped for lacking a position.
        if (l->type == LegType::kHold || !l->name[0] || no_fix) {
            if (no_fix) clear_path_set(l, set);
            if (l->type != LegType::kHold) reset_run(&w->run);
            continue;
        }
        // The run as the leg began, for building it again under another kind.
        const PathRun start = w->run;
        // Runs at most twice: only a course leg asks for another round, and by then it has been
        // given a different class.
        for (bool again = true; again;) {
            again = false;
            w->run = start;
            l->segment_count[set] = 0;
            const PathSegment* from = last_element(p, set);
            if (from && position_valid(w->run.pos)) {
                // The previous leg's last element is copied in as this leg's first, so the leg's
                // elements are complete in themselves and the builders append from index 1.
                l->segments[set][0] = *from;
                l->segment_count[set] = 1;
                w->run.count = 1;
            }
            // A manual leg that left no inbound line leaves nothing to go on from.
            if (manual_termination(p) && !position_valid(w->run.pos)) {
                reset_run(&w->run);
                l->segment_count[set] = 0;
            }
            // Leaves the loop before the class dispatch, so a manual leg is never built by its
            // leg_type. The tail is still cleared below.
            if (manual_termination(l)) {
                if (nearer_leg(*w, p, l)) evaluate_at(w, l);
                path_manual_leg(set, list, p, l, w->altitude, w->speed, w->temperature, &w->run);
                if (l->heading >= 0.0 && l->prev && set == 0) l->course = l->heading;
                break;
            }
            // The manual points are meant for the leg directly after the manual one; any other leg
            // must not take its origin from them.
            if (!manual_termination(p)) w->run.manual[0] = w->run.manual[1] = kUnsetPosition;
            // Tests the list neighbour and not p, because the walk skips holds and p is the leg
            // before it. The path leaves a hold from its fix on the inbound course, so the element
            // at index 0 replaces the one copied above.
            if (hold_with_record(l->prev)) {
                LatLon hp = nominal_position(l->prev);
                w->run.pos = hp;
                w->run.course = norm360(l->prev->hold->inbound_crs);
                w->run.magvar = magvar(hp);
                w->run.state = 0;
                path_add_element(set, list, l, 0, 158, 1, hp, w->run.course, w->run.magvar, 0, 0, kUnsetPosition, 0,
                                 0, w->speed);
                w->run.count = 1;
            }
            switch (l->leg_type) {
            case LegClass::kFix: build_fix_leg(w, p, l); break;
            case LegClass::kCourse: build_direct_leg(w, p, l); break;
            case LegClass::kCourseToFix: again = build_course_leg(w, p, l); break;
            case LegClass::kDmeArc:
            case LegClass::kRadiusToFix: build_arc_leg(w, p, l); break;
            default: break;
            }
        }
        // The count now covers this build's elements only; anything past it is left from an
        // earlier one.
        clear_path_tail(l, set, l->segment_count[set]);
        p = l;
    }
}

void hold_pass(int32_t set, int32_t list) {
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        if (!hold_with_record(l)) continue;
        LatLon hp = path_leg_position(l, set);
        // Cleared before the position test, so a hold whose fix has no position ends up with no
        // racetrack instead of an old one.
        clear_path_set(l, set);
        if (!position_valid(hp)) continue;
        // A new walk for each hold has no evaluated leg, so the altitude and speed are surely the
        // hold's own.
        Walk w(set, list);
        evaluate_at(&w, l);
        w.run.pos = hp;
        w.run.course = norm360(l->hold->inbound_crs);
        w.run.magvar = magvar(hp);
        path_add_element(set, list, l, 0, 108, 1, hp, w.run.course, w.run.magvar, 0, 0, kUnsetPosition, 0, 0,
                         w.speed);
        w.run.count = 1;
        path_hold_racetrack(set, list, l, w.altitude, &w.run);
    }
}

bool list_in_set(int32_t set, int32_t list) { return set == 0 || g_route_offset[route_slot_of(list)] != 0.0; }

bool holds_in_set(int32_t set) {
    for (int32_t list = 0; list < kRouteLists; ++list)
        if (list_in_set(set, list))
            for (const FlightPlanLeg* l = g_route_heads[list]; l; l = l->next)
                if (hold_with_record(l)) return true;
    return false;
}

}  // namespace

double lift_off_point_distance(double runway_ft, double v2) {
    double s = v2 > 100.0 ? v2 + 20.0 : 145.0;
    double q = (s - 20.0) * 0.125;
    double d = std::min(0.85 * runway_ft * kNmPerFoot, (s - 20.0) / 3000.0 + 4.0 * q * q / 1000.0);
    return d < 0.5 || !std::isfinite(d) ? 0.5 : std::min(d, 1.5);
}

void build_lateral_path(PathSet which) {
    const int32_t set = static_cast<int32_t>(which);
    if (set != 0 && set != 1) return;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    const GcMemoScope same_fixes;
    // Carried from list to list, so a list starts with the last speed of the one before it; 30
    // serves the first.
    double speed = 30.0;
    for (int32_t list = 0; list < kRouteLists; ++list) {
        if (!list_in_set(set, list)) continue;
        Walk w(set, list);
        w.speed = speed;
        walk_list(&w);
        speed = w.speed;
    }
    // A hold's size depends on how far along the route it lies: measure this build's legs first, or a new
    // route's first build would size its holds on lengths of nothing. Without holds the one measure serves.
    if (holds_in_set(set)) {
        from_leg_path_lengths();
        for (int32_t list = 0; list < kRouteLists; ++list)
            if (list_in_set(set, list)) hold_pass(set, list);
    }
    // Measured after the hold pass so that the lengths are taken with the racetracks in place.
    from_leg_path_lengths();
}
