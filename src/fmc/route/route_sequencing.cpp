/*
 * Moves a route on when its first leg is passed: that leg leaves the list, replaces the FROM leg
 * and records the altitude, time and fuel of the passage. A MOD copy, kept two lists higher, moves
 * on too while it still begins with the same leg. Passing a runway leg also ends the departure,
 * and the new first leg may take on a deferred speed. Separate calls drop leading legs without a
 * position and release climb constraints already passed.
 */
#include "fmc/route/route_sequencing.h"

#include <algorithm>
#include <cstring>

#include "base/geodesy.h"
#include "base/numeric.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"

namespace {

bool position_valid(const FlightPlanLeg* leg) {
    LatLon p{leg->lat, leg->lon};
    return latlon_valid(&p);
}
// The range test depends on the order of the LegType values, so a type inserted between kStar and
// kMissedApproach would count as a procedure.
bool procedure_type(LegType t) { return (t >= LegType::kStar && t <= LegType::kMissedApproach) || t == LegType::kRunwayExtension || t == LegType::kStarTransition; }
bool is_procedure(LegType t) { return t == LegType::kSid || t == LegType::kSidTransition || procedure_type(t); }

void free_from_leg(int32_t list) {
    FlightPlanLeg* old = g_from_legs[list];
    if (old == nullptr) return;
    g_from_legs[list] = nullptr;
    old->next = old->prev = nullptr;
    leg_remove(list, old);   // not on the list: only freed, with the pointers kept into it cleared
}

// The first leg becomes the FROM leg; the next the first.
void advance(int32_t list) {
    // The list must not be empty. The old FROM leg is freed before its place is taken, and the
    // passed leg is unlinked on both sides so that walking from it does not run into the route.
    FlightPlanLeg* first = g_route_heads[list];
    free_from_leg(list);
    FlightPlanLeg* next = first->next;
    g_route_heads[list] = next;
    if (next) next->prev = nullptr;
    first->next = first->prev = nullptr;
    g_from_legs[list] = first;
}

void record_passage(FlightPlanLeg* leg, const LegPassage& passage) {
    leg->alt1 = passage.altitude;
    leg->pred_clock = passage.clock;
    leg->pred_fuel = passage.fuel;
}

// With the departure flown, legs of procedure types become plain fixes in the route and in any MOD
// copy, and the route's first two procedure choices and the origin's visual runway are cleared.
// The list is 0 or 1 here, as it also picks the route's block of ten kinds.
void departure_runway_cleanup(int32_t list, bool mod) {
    auto plain = [](FlightPlanLeg* l) {
        if (!is_procedure(l->type)) return;
        l->type = LegType::kFix;
        if (l->waypoint_type >= WaypointType::kStar && l->waypoint_type <= WaypointType::kApproachTransition) l->waypoint_type = WaypointType::kSid;
    };
    for (FlightPlanLeg* l = g_from_legs[list]; l != nullptr; l = l->next) plain(l);
    for (FlightPlanLeg* l = g_route_heads[list]; l != nullptr; l = l->next) plain(l);
    if (mod)
        for (FlightPlanLeg* l = g_route_heads[list + 2]; l != nullptr; l = l->next) plain(l);
    int base = list * 10;
    g_selected_procedures[base + 0][0] = g_selected_procedures[base + 1][0] = nullptr;
    g_vfr_runway_index[list][0][0] = -1;
}

// Legs carry neither a speed ceiling nor a speed-limit index of their own, so nothing holds it back.
void apply_deferred_speed(FlightPlanLeg* leg) {
    // Leaves alone a leg that has its own constraint, no speed in force, or is in climb. A value
    // below 1 is a Mach number: 0.78 goes to speed_mach, 250 to speed_kt.
    if (leg == nullptr || leg->speed_constraint || !(leg->speed_in_force > 0) || leg->flt_phase == LegPhase::kClimb) return;
    const double v = leg->speed_in_force;
    leg->speed_kind = leg->speed_in_force_kind;
    leg->speed_constraint = 1;
    if (v < 1) {
        leg->speed_mach = v;
        leg->speed_in_knots = 0;
    } else {
        leg->speed_kt = saturate_to_i32(v);
        leg->speed_in_knots = 1;
    }
}

}  // namespace

// The list needs a first leg, which is read without a test. The pointer to it is taken before the
// list moves on, so the passage can be recorded in it once it is the FROM leg.
void route_sequence_leg(int32_t list, bool mod, const LegPassage& passage) {
    FlightPlanLeg* first = g_route_heads[list];
    FlightPlanLeg* copy = mod ? g_route_heads[list + 2] : nullptr;
    // The copy's FROM leg is the one the MOD pages show, and EXEC makes it the route's: it keeps the passage.
    if (copy != nullptr && std::strcmp(copy->name1, first->name1) == 0) {
        advance(list + 2);
        record_passage(copy, passage);
    }
    advance(list);
    record_passage(first, passage);
    if (first->type == LegType::kRunway) departure_runway_cleanup(list, mod);
    // This is the leg that has just become first.
    apply_deferred_speed(g_route_heads[list]);
}

void route_drop_invalid_head(int32_t list) {
    while (FlightPlanLeg* head = g_route_heads[list]) {
        // A discontinuity may lack a position and still has to stay, so it ends the search just as
        // a valid leg does.
        if (head->type == LegType::kDiscontinuity || position_valid(head)) break;
        leg_remove(list, head);
    }
}

// Returns the highest altitude constraint still ahead, but at least 1500, and removes those
// already exceeded. At 6000 feet, an at 5000 constraint is dropped and an at-or-above 8000 is
// kept, giving 8000.
int32_t route_climb_constraints_passed(int32_t list, double altitude) {
    const double h = altitude;
    int32_t c = 1500;
    for (FlightPlanLeg* l = g_route_heads[list]; l != nullptr; l = l->next) {
        if (l->condition_point && l->condition == LabelKind::kAltitude) {
            // The value -99999 marks the altitude condition as passed and keeps it below later
            // altitudes; the continue skips the leg's ordinary constraint.
            if (l->condition_alt < h) l->condition_alt = -99999;
            else c = std::max(c, l->condition_alt);
            continue;
        }
        switch (l->alt_kind) {
        case AltitudeConstraint::kAtOrBelow:
        case AltitudeConstraint::kAt:
            if (l->alt1 < h) l->alt_kind = AltitudeConstraint::kNone;
            else c = std::max(c, l->alt1);
            break;
        case AltitudeConstraint::kAtOrAbove: c = std::max(c, l->alt2); break;
        case AltitudeConstraint::kWindow:
            // Above the window's upper limit in alt1, the lower limit in alt2 remains as an
            // at-or-above constraint.
            if (l->alt1 < h) {
                l->alt_kind = AltitudeConstraint::kAtOrAbove;
                c = std::max(c, l->alt2);
            } else {
                c = std::max(c, l->alt1);
            }
            break;
        default: break;
        }
    }
    return c;
}

void route_hold_exit_taken() { g_hold_exit_armed[0] = 0; }
