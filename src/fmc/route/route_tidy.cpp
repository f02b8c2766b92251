/*
 * Removes repeated and placeless legs from a route list, places the FROM leg where the path
 * starts, and works out the speeds in force and the end of the route. route_tidy runs its passes
 * in a fixed order over one list, unlinking legs through leg_remove or rewriting them in place.
 * The FROM leg lives outside the list, in g_from_legs: ensure_from_leg allocates it once and the
 * from_leg functions rewrite it. The speed and end-leg functions go by leg type, so they depend on
 * the runway marks set by pass_map_legs and route_set_end_leg.
 */
#include "fmc/route/route_tidy.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fmc/core/fmc_values.h"
#include "fmc/route/route_legs.h"
#include "navdb/procedures.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

// Two legs nearer than this count as one place, so their coordinates need not match exactly.
constexpr double kSamePlaceNm = 0.1;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

LatLon pos(const FlightPlanLeg* leg) { return {leg->lat, leg->lon}; }
bool has_position(const FlightPlanLeg* leg) {
    LatLon p = pos(leg);
    return latlon_valid(&p);
}
// An unset leg that still has its fix (the old first leg behind a waypoint entered in front of it) is kept:
// only a leg with nowhere to be is collapsed into its neighbour.
bool positionless(const FlightPlanLeg* leg) { return leg->type == LegType::kDiscontinuity || !has_position(leg); }
bool same_place(const FlightPlanLeg* a, const FlightPlanLeg* b) {
    if (!has_position(a) || !has_position(b)) return false;
    LatLon pa = pos(a), pb = pos(b);
    return gc_distance_nm(&pa, &pb) < kSamePlaceNm;
}
bool same_fix(const FlightPlanLeg* a, const FlightPlanLeg* b) {
    return std::strcmp(a->name, b->name) == 0 && same_place(a, b);
}
// Relies on the values from kSid to kApproachTransition standing together in WaypointType; a kind
// added between them would count as a procedure too.
bool in_procedure(const FlightPlanLeg* leg) { return leg->waypoint_type >= WaypointType::kSid && leg->waypoint_type <= WaypointType::kApproachTransition; }

// Fills gaps only: the survivor's own heading and altitude win. A survivor with 8000 ft keeps it
// even if the removed leg asked for 6000. It must run before leg_remove, while the removed leg can
// still be read.
void take_constraints(FlightPlanLeg* survivor, const FlightPlanLeg* removed) {
    if (removed->cross_this_point) survivor->cross_this_point = 1;
    // A negative heading means unset here, and course moves with heading so that the two stay a
    // pair.
    if (survivor->heading < 0.0 && removed->heading >= 0.0) {
        survivor->heading = removed->heading;
        survivor->course = removed->course;
    }
    if (survivor->alt_kind == AltitudeConstraint::kNone && removed->alt_kind != AltitudeConstraint::kNone) {
        survivor->alt_kind = removed->alt_kind;
        survivor->alt1 = removed->alt1;
        survivor->alt2 = removed->alt2;
    }
}

void pass_positionless(int32_t list) {
    for (FlightPlanLeg* leg = g_route_heads[list]; leg;) {
        FlightPlanLeg* next = leg->next;
        if (next && positionless(leg) && positionless(next)) {
            // Read before leg_remove takes next out of the list.
            FlightPlanLeg* after = next->next;
            leg_remove(list, next);
            leg = after;
        } else {
            leg = next;
        }
    }
}

// Works backwards from the tail, so several discontinuities in a row all go; a list of nothing
// else ends empty.
void pass_trailing_discontinuities(int32_t list) {
    FlightPlanLeg* last = g_route_heads[list];
    while (last && last->next) last = last->next;
    while (last && last->type == LegType::kDiscontinuity) {
        FlightPlanLeg* prev = last->prev;
        leg_remove(list, last);
        last = prev;
    }
}

// Merges a fix shared by two procedure pieces, such as the end of a STAR transition and the start
// of the STAR. The earlier leg stays, but unlike in take_constraints the later leg's altitude
// wins: 12000 ft on A and 10000 ft on B leaves 10000. Holds and procedure turns are flown as legs
// of their own, so they are not merged.
void pass_procedure_duplicates(int32_t list) {
    for (FlightPlanLeg* a = g_route_heads[list]; a && a->next;) {
        FlightPlanLeg* b = a->next;
        bool merge = in_procedure(a) && in_procedure(b) && std::strcmp(a->name, b->name) == 0 && same_place(a, b) &&
                     b->type != LegType::kRunway && a->type != LegType::kHold && b->type != LegType::kHold && a->leg_type != LegClass::kProcedureTurn &&
                     b->leg_type != LegClass::kProcedureTurn;
        if (!merge) {
            a = b;
            continue;
        }
        // The mark survives only when both legs carry it, whereas take_constraints keeps it when
        // either does.
        if (!(a->cross_this_point && b->cross_this_point)) a->cross_this_point = b->cross_this_point = 0;
        if (std::strcmp(a->name1, b->name1) != 0 && std::strcmp(b->name1, b->name) == 0)
            std::memcpy(a->name1, a->name, sizeof a->name1);
        if (b->heading != 0.0 && a->heading == 0.0) {
            a->heading = b->heading;
            a->course = b->course;
        }
        if (b->alt_kind != AltitudeConstraint::kNone) {
            a->alt_kind = b->alt_kind;
            a->alt1 = b->alt1;
            a->alt2 = b->alt2;
        }
        // The merged leg now opens the STAR or the approach, so it changes from the transition to
        // the main procedure; any other kind of B leaves it unchanged.
        if (a->waypoint_type == WaypointType::kStarTransition) a->waypoint_type = b->waypoint_type == WaypointType::kStar ? WaypointType::kStar : a->waypoint_type;
        if (a->waypoint_type == WaypointType::kApproachTransition)
            a->waypoint_type = b->waypoint_type == WaypointType::kApproach ? WaypointType::kApproach : a->waypoint_type;
        FlightPlanLeg* hold = b->next;
        // A hold at B's fix will follow A once B is gone, so it takes A's names first and then a
        // new key.
        if (hold && hold->type == LegType::kHold && same_place(hold, b)) {
            std::memcpy(hold->name, a->name, sizeof hold->name);
            std::memcpy(hold->name1, a->name1, sizeof hold->name1);
            leg_new_key(hold);
        }
        leg_remove(list, b);
        a = a->next;   // not compared with A again
    }
}

// Drops one of two neighbours at the same fix when exactly one of them is en route, as where a SID
// ends on the fix at which the airway begins. The en route leg survives in either order and is
// marked as the last SID point or the first STAR point.
void pass_procedure_meets_en_route(int32_t list) {
    for (FlightPlanLeg* a = g_route_heads[list]; a && a->next;) {
        FlightPlanLeg* b = a->next;
        bool one_en_route = (a->waypoint_type == WaypointType::kEnRoute) != (b->waypoint_type == WaypointType::kEnRoute);
        if (a->type == LegType::kRunway || a->type == LegType::kHold || b->type == LegType::kHold || !one_en_route || !same_fix(a, b)) {
            a = b;
            continue;
        }
        if (b->waypoint_type == WaypointType::kEnRoute) {
            take_constraints(b, a);
            if (a->leg_type == LegClass::kCourse) b->leg_type = LegClass::kCourse;
            b->last_sid_point = 1;
            leg_remove(list, a);
            // A is gone, so the walk continues from B. In the other branch A stays and meets its
            // new neighbour next, which catches a further copy of the fix.
            a = b;
        } else {
            take_constraints(a, b);
            a->first_star_point = 1;
            leg_remove(list, b);
        }
    }
}

// Closes a gap that has the same fix on both sides by removing the discontinuity and one of the
// two legs. A runway before the gap, or a hold on either side, keeps it open.
void pass_discontinuity_between_same_fix(int32_t list) {
    for (FlightPlanLeg* d = g_route_heads[list]; d;) {
        FlightPlanLeg* p = d->prev;
        FlightPlanLeg* n = d->next;
        if (d->type != LegType::kDiscontinuity || !p || !n || p->type == LegType::kRunway || p->type == LegType::kHold ||
            n->type == LegType::kHold || !same_fix(p, n)) {
            d = d->next;
            continue;
        }
        bool pp = in_procedure(p), np = in_procedure(n);
        // 1 is a procedure then en route, 2 the reverse, 3 a STAR or its transition then an
        // approach or its transition, and 4 a transition then its main procedure. Anything else
        // stays 0 and keeps the gap, for example a SID followed directly by a STAR.
        int c = 0;
        if (pp && !np)
            c = 1;
        else if (!pp && np)
            c = 2;
        else if (pp && np && (p->waypoint_type == WaypointType::kStar || p->waypoint_type == WaypointType::kStarTransition) && (n->waypoint_type == WaypointType::kApproach || n->waypoint_type == WaypointType::kApproachTransition))
            c = 3;
        else if (pp && np && ((p->waypoint_type == WaypointType::kStarTransition && n->waypoint_type == WaypointType::kStar) || (p->waypoint_type == WaypointType::kApproachTransition && n->waypoint_type == WaypointType::kApproach)))
            c = 4;
        if (c == 0) {
            d = d->next;
            continue;
        }
        // Only in this case does the later leg survive, so the walk resumes at N; otherwise N and
        // D are gone and it resumes behind P.
        if (c == 1) {
            take_constraints(n, p);
            if (p->leg_type == LegClass::kCourse) n->leg_type = LegClass::kCourse;
            n->last_sid_point = 1;
            leg_remove(list, p);
            leg_remove(list, d);
            d = n;
        } else {
            take_constraints(p, n);
            if (c == 2) p->first_star_point = 1;
            leg_remove(list, n);
            leg_remove(list, d);
            d = p->next;
        }
    }
}

// The hold is already at its fix, so the same fix straight after it would be a leg of no length.
// The hold is the one kept.
void pass_fix_after_hold(int32_t list) {
    for (FlightPlanLeg* leg = g_route_heads[list]; leg;) {
        FlightPlanLeg* next = leg->next;
        FlightPlanLeg* prev = leg->prev;
        if (prev && prev->type == LegType::kHold && same_fix(prev, leg)) leg_remove(list, leg);
        leg = next;
    }
}

// These legs end the route as a runway does, and route_end_leg_release leaves them marked.
void pass_map_legs(int32_t list) {
    for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
        if (leg->map) leg->type = LegType::kRunway;
}

// Replaces the stored course of a course-to-fix leg with the one computed from the leg before when
// the two nearly agree; a larger difference is left as it is.
void pass_course_alignment(int32_t list) {
    const FlightPlanLeg* r = nullptr;
    for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        // r is the last leg with a position, and it must also be the direct neighbour: across a
        // discontinuity there is no line to measure.
        if (r && leg->prev == r && !leg->condition_point && leg->leg_type == LegClass::kCourseToFix && has_position(leg)) {
            LatLon pr = pos(r), pl = pos(leg);
            double true_course = gc_initial_course(&pr, &pl);
            double c = true_course + magvar_at(&pr);
            // Comparing cosines avoids trouble at north: 359 and 2 degrees differ by 357 in plain
            // subtraction, but cos 357 equals cos 3, which is within the 3.5 degree limit.
            if (std::cos((c - leg->course) * kDegToRad) > std::cos(3.5 * kDegToRad)) {
                leg->course = leg->heading = c;
                leg->true_course = true_course;
            }
        }
        if (has_position(leg)) r = leg;
    }
}

bool list_ok(int32_t list) { return list >= 0 && list < kRouteLists; }

bool on_ground() { return g_tok_on_ground.value.n != 0.0; }

LatLon aircraft() { return g_position; }

// Variation is added to the true course and taken at the start point, so the result holds at
// `from` and can differ further along.
double magnetic_course(const LatLon* from, const LatLon* to) { return gc_initial_course(from, to) + magvar_at(from); }

}  // namespace

// The pointer stays in g_from_legs, so later calls return the same leg. The list number is not
// checked here; the caller must do that.
FlightPlanLeg* ensure_from_leg(int32_t list) {
    if (g_from_legs[list] == nullptr) {
        auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
        if (leg == nullptr) return nullptr;
        leg_init(leg, true);
        leg->type = LegType::kFix;
        g_from_legs[list] = leg;
    }
    return g_from_legs[list];
}

// The order matters. Placeless pairs are thinned first because the gap pass looks for a single
// discontinuity between two legs. Course alignment comes last because it measures from the leg
// before, which the earlier removals can change.
void route_tidy(int32_t list) {
    if (!list_ok(list)) return;
    pass_positionless(list);
    pass_trailing_discontinuities(list);
    pass_procedure_duplicates(list);
    pass_procedure_meets_en_route(list);
    pass_discontinuity_between_same_fix(list);
    pass_fix_after_hold(list);
    pass_map_legs(list);
    pass_course_alignment(list);
}

// A FROM leg that already has a position is kept unless the first leg is mod_inserted, so repeated
// calls do not drag it along with the aircraft.
void from_leg_update(int32_t list) {
    if (!list_ok(list)) return;
    FlightPlanLeg* from = ensure_from_leg(list);
    if (from == nullptr) return;
    const FlightPlanLeg* first = g_route_heads[list];
    bool from_valid = has_position(from);
    if (from_valid && (first == nullptr || !first->mod_inserted)) return;
    // Read before from_leg_place resets the leg, so that the runway mark carries over.
    bool at_runway = from_valid && from->is_departure_runway;
    LatLon position = kUnsetPosition;
    double course = 0.0;
    LatLon ac = aircraft();
    int32_t slot = route_slot_of(list);
    if (on_ground() && g_dep_runway[slot][0] && at_runway) {
        for (const RunwayRecord& rw : g_origin_runways[slot])
            if (std::strcmp(rw.designator, g_dep_runway[slot]) == 0) {
                position = rw.threshold;
                course = rw.heading;
                break;
            }
        at_runway = true;
        // Without a usable threshold the aircraft's position stands in, but only if there is a
        // first leg to point at. Otherwise the position stays unset, and the next call, finding
        // the FROM leg invalid, takes the present-position branch.
        if (!latlon_valid(&position) && first && has_position(first)) {
            LatLon f = pos(first);
            position = ac;
            course = magnetic_course(&ac, &f);
        }
    } else {
        position = ac;
        course = g_irs_track;
        // An aircraft standing still has no meaningful track, so on the ground the course points
        // at the first leg when that has a position.
        if (on_ground() && first && has_position(first)) {
            LatLon f = pos(first);
            course = magnetic_course(&ac, &f);
        }
    }
    from_leg_place(from, position.lat, position.lon, course, at_runway);
}

void from_leg_place(FlightPlanLeg* from, double lat, double lon, double course, bool at_runway) {
    if (from == nullptr) return;
    // Comes first, because the fields below are written over what it sets.
    leg_init(from, true);
    from->is_departure_runway = at_runway ? 1 : 0;
    from->leg_type = LegClass::kCourse;
    from->type = LegType::kFix;
    from->lat = lat;
    from->lon = lon;
    from->course = course;
}

// Finds the point from which the first fix is reached on the entered magnetic course, as far from
// the fix as the aircraft is, and puts the FROM leg there unless the present position was
// requested.
void from_leg_set_ppos(int32_t list) {
    if (!list_ok(list) || g_route_heads[list] == nullptr) return;
    FlightPlanLeg* from = ensure_from_leg(list);
    if (from == nullptr) return;
    leg_init(from, true);
    FlightPlanLeg* first = g_route_heads[list];
    LatLon f = pos(first), ac = aircraft();
    double d = gc_distance_nm(&ac, &f);
    double e = g_direct_to_course;
    // The true bearing from the fix back to the start. With a course of 90 and a variation of +10
    // this is 90 - 180 - 10 = -100, that is 260 true; flying back is about 80 true, or 90
    // magnetic.
    double base = e - 180.0 - magvar_at(&ac);
    LatLon g = gc_destination(&f, base, d);
    double sum = 0.0;
    // The first guess uses the variation at the aircraft, but the course is flown from G, and
    // meridians converge. Each round adds the remaining course error to the bearing and moves G,
    // at the same distance from the fix.
    for (int i = 0; i < 15; ++i) {
        sum += e - magnetic_course(&g, &f);
        g = gc_destination(&f, base + sum, d);
    }
    if (g_from_ppos_request) {
        from->lat = ac.lat;
        from->lon = ac.lon;
        from->course = g_irs_track;
        from->leg_type = LegClass::kCourse;
        if (from->radial4 == kFromLegOnEnteredCourse) from->radial4 = kUnsetLegValue;
        first->leg_type = LegClass::kCourse;
    } else {
        from->lat = g.lat;
        from->lon = g.lon;
        from->course = e;
        from->leg_type = LegClass::kFix;
        from->radial4 = kFromLegOnEnteredCourse;
        first->leg_type = LegClass::kFix;
    }
    first->course = e;
}

// ---- Speed constraints in force and the route end

namespace {

// Cruise legs count too, through flt_phase, so what lies before the first match is the climb.
bool descent_side(const FlightPlanLeg* leg) {
    const LegType t = leg->type;
    return t == LegType::kStar || t == LegType::kApproachTransition || t == LegType::kApproach || t == LegType::kRunwayExtension || t == LegType::kStarTransition || leg->waypoint_type >= WaypointType::kStar || leg->flt_phase >= LegPhase::kCruise;
}

bool route_end(const FlightPlanLeg* leg) { return leg->type == LegType::kRunway || leg->map; }

// v and k hold the running constraint, and the direction in which the caller walks decides which
// legs inherit it. A speed of 0 means none is in force. A carried speed stops at the route end,
// but that leg's own constraint still counts because it is tested first.
void carry_speed(FlightPlanLeg* leg, double& v, SpeedConstraint& k) {
    if (leg->speed_constraint) {
        v = leg->speed_in_knots ? leg->speed_kt : leg->speed_mach;
        k = leg->speed_kind;
        leg->speed_in_force = v;
        leg->speed_in_force_kind = k;
    } else if (v == 0.0 || route_end(leg)) {
        leg->speed_in_force = 0.0;
    } else {
        leg->speed_in_force = v;
        leg->speed_in_force_kind = k;
    }
}

// INT32_MIN stands for no constraint, so a caller looking for the lowest altitude must rule it out
// first. At-or-above constraints and windows are read from alt2, the others from alt1.
int32_t constraint_alt(const FlightPlanLeg* leg) {
    if (leg->alt_kind == AltitudeConstraint::kAtOrBelow || leg->alt_kind == AltitudeConstraint::kAt) return leg->alt1;
    if (leg->alt_kind == AltitudeConstraint::kAtOrAbove || leg->alt_kind == AltitudeConstraint::kWindow) return leg->alt2;
    return INT32_MIN;
}

// Accepts RW, two digits up to 36 and at most one of R, C, L or T: "RW09L" passes, "RW37" and
// "RW9" do not. The tests run left to right and stop at the terminator, so a short name is not
// read past its end.
bool runway_ident(const char* s) {
    if (s[0] != 'R' || s[1] != 'W' || s[2] < '0' || s[2] > '9' || s[3] < '0' || s[3] > '9') return false;
    int32_t n = (s[2] - '0') * 10 + (s[3] - '0');
    if (n > 36) return false;
    if (s[4] == '\0') return true;
    return (s[4] == 'R' || s[4] == 'C' || s[4] == 'L' || s[4] == 'T') && s[5] == '\0';
}

}  // namespace

// A climb constraint holds on the way to its leg, a descent constraint from its leg onwards. With
// climb legs A, B at 250 and C, both A and B get 250 and C gets 0; with D at 240, E and a runway,
// D and E get 240 and the runway 0.
void route_speed_constraint_propagate() {
    if (!route_active()) return;
    FlightPlanLeg* head = active_route_first_leg();
    FlightPlanLeg* q = nullptr;
    FlightPlanLeg* e = nullptr;
    for (FlightPlanLeg* leg = head; leg; leg = leg->next) {
        if (!q && descent_side(leg)) q = leg;
        if (!e && route_end(leg)) e = leg;
    }
    // Done before the carrying, so that no leg at or beyond the end keeps an old speed; the walks
    // below may then set the end leg again from its own constraint.
    for (FlightPlanLeg* leg = e; leg; leg = leg->next) {
        leg->speed_in_force = 0.0;
        leg->speed_in_force_kind = SpeedConstraint::kNone;
    }
    if (!q) return;
    bool e_after_q = false;
    for (FlightPlanLeg* leg = q->next; leg && e; leg = leg->next)
        if (leg == e) e_after_q = true;
    if (e_after_q) {
        double v = 0.0;
        SpeedConstraint k = SpeedConstraint::kNone;
        for (FlightPlanLeg* leg = q; leg; leg = leg->next) {
            carry_speed(leg, v, k);
            if (leg == e) break;
        }
    }
    double v = 0.0;
    SpeedConstraint k = SpeedConstraint::kNone;
    // Walks backwards from the last climb leg, which is how a constraint reaches the legs before
    // it.
    for (FlightPlanLeg* leg = q->prev; leg; leg = leg->prev) carry_speed(leg, v, k);
}

void route_set_end_leg(int32_t list) {
    if (!list_ok(list)) return;
    FlightPlanLeg* head = g_route_heads[list];
    for (const FlightPlanLeg* leg = head; leg; leg = leg->next)
        if (leg->type == LegType::kRunway) return;
    // Without a cruise altitude the limit is high enough to admit any usual constraint; with one,
    // constraints above it are ignored.
    int32_t b = g_cruise_alt < 1 ? 100000 : g_cruise_alt;
    FlightPlanLeg* m = nullptr;
    FlightPlanLeg* last_arrival = nullptr;
    bool marked = false;
    for (FlightPlanLeg* leg = head; leg;) {
        if (leg->waypoint_type < WaypointType::kStar) {
            leg = leg->next;
            continue;
        }
        for (; leg && leg->waypoint_type >= WaypointType::kStar; leg = leg->next) {
            last_arrival = leg;
            int32_t alt = constraint_alt(leg);
            // Equality counts, so the later of two equal legs wins: with 12000, 4000 and 4000 the
            // second 4000 leg ends the route.
            if (alt != INT32_MIN && b >= alt) {
                b = alt;
                m = leg;
            }
        }
        if (m == nullptr) continue;
        // A hold cannot be the end leg here, so the mark goes to the arrival leg before it.
        if (m->type == LegType::kHold) {
            if (m->prev && m->prev->waypoint_type >= WaypointType::kStar) {
                m->prev->type = LegType::kRunway;
                marked = true;
            }
        } else {
            m->type = LegType::kRunway;
            marked = true;
        }
    }
    // With no usable constraint the last arrival leg ends the route; a list without arrival legs
    // gets no end.
    if (!marked && last_arrival) last_arrival->type = LegType::kRunway;
}

// Looks only at the first runway-type leg. The name tells a real runway from a fix marked by
// route_set_end_leg, and once released, that function can choose afresh.
void route_end_leg_release(int32_t list) {
    if (!list_ok(list)) return;
    for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        if (leg->type != LegType::kRunway) continue;
        if (!runway_ident(leg->name) && !leg->map) leg->type = LegType::kFix;
        return;
    }
}
