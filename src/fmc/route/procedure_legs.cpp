/*
 * Converts procedure records into route legs and splices them into a route list for the departure
 * and arrival selections. procedure_chain walks a procedure's legs and lets procedure_leg_append
 * turn each into one leg, or a fix leg and a hold leg, on a detached chain; chain_link then moves
 * that chain into a list, while chain_free drops one that is not used. The edit helpers decide
 * which list is worked on, making the MOD copy of an active route first.
 */
#include "fmc/route/procedure_legs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/dep_arr_common.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/rte_edits.h"

namespace {

FlightPlanLeg* fresh_leg() {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (leg) leg_init(leg, true);
    return leg;
}

void chain_push(LegChain* chain, FlightPlanLeg* leg) {
    leg->prev = chain->last;
    leg->next = nullptr;
    if (chain->last) chain->last->next = leg;
    else chain->first = leg;
    chain->last = leg;
}

bool published_course(const ProcedureLeg* p, bool positive_only) {
    // These leg classes count as published even at course 0, which would otherwise read as none.
    if (p->no_fix || p->leg_class == LegClass::kCourseToFix || p->leg_class == LegClass::kDmeArc || p->leg_class == LegClass::kRadiusToFix) return true;
    return positive_only ? p->course > 0.0 : p->course != 0.0;   // NaN != 0
}

}  // namespace

ProcedureLeg* procedure_find(ProcedureLeg* head, const char* name, const char* qualifier) {
    for (ProcedureLeg* p = head; p; p = p->next_proc)
        if (text_is(p->name, name) && (!qualifier || text_is(p->transition, qualifier))) return p;
    return nullptr;
}

bool leg_has_position(const FlightPlanLeg* leg) {
    if (!leg) return false;
    LatLon p{leg->lat, leg->lon};
    return latlon_valid(&p);
}

void via_text(char* out, const char* a, const char* b) {
    // out is a bare pointer, so the buffer behind it must hold at least the size of route_name.
    std::snprintf(out, sizeof(FlightPlanLeg::route_name), "%s.%s", a, b);
}

bool procedure_leg_append(int32_t list, const ProcedureLeg* proc, const FlightPlanLeg* previous,
                          const ProcedureLegRule& rule, WaypointType waypoint_type, LegChain* chain) {
    if (rule.skip_invalid && !latlon_valid(&proc->position)) return false;
    FlightPlanLeg* leg = fresh_leg();
    if (!leg) return false;
    leg_from_procedure(list, leg, proc);
    leg->type = LegType::kFix;   // no longer a blank (discontinuity) leg; each choice sets its own type
    if (published_course(proc, rule.positive_course_only)) {
        leg->course = leg->heading = proc->course;
    } else if (rule.course_from_previous && leg_has_position(previous) && leg_has_position(leg)) {
        leg->course = legs_magnetic_course(LatLon{previous->lat, previous->lon}, LatLon{leg->lat, leg->lon});
    } else {
        leg->course = kUnsetLegValue;
    }
    leg->waypoint_type = waypoint_type;
    if (list >= kRte1Mod) leg->mod_inserted = 1;
    chain_push(chain, leg);
    if (!rule.hold_split || proc->leg_class != LegClass::kHold) return true;
    // The hold keeps the published turn: the fix leg flies straight in.
    int32_t turn = leg->turn_dir;
    // The turn is saved and cleared before the copy below, so the fix leg has none and the hold
    // gets it back.
    leg->course = kUnsetLegValue;
    leg->turn_dir = leg->turn_direction = 0;
    leg->leg_type = leg->cross_this_point ? LegClass::kCourse : LegClass::kFix;
    FlightPlanLeg* hold = fresh_leg();
    auto* record = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    if (!hold || !record) {
        std::free(hold);
        std::free(record);
        return true;
    }
    *hold = *leg;
    // The copy shares the fix leg's key, so it needs a new one to be found apart from it.
    leg_new_key(hold);
    hold->hold = record;
    hold->type = LegType::kHold;
    hold->turn_dir = hold->turn_direction = turn;
    if (list >= kRte1Mod) hold->mod_inserted = 1;
    // Cleared only after the copy, so the hold keeps the heading.
    leg->heading = kUnsetLegValue;
    chain_push(chain, hold);
    hold_from_procedure(hold, proc);
    return true;
}

LegChain procedure_chain(int32_t list, const ProcedureLeg* proc, const FlightPlanLeg* previous,
                         const ProcedureLegRule& rule, WaypointType waypoint_type, const char* route_name, LegType type) {
    LegChain chain;
    for (const ProcedureLeg* p = proc; p; p = p->next_leg) {
        FlightPlanLeg* before = chain.last;
        if (!procedure_leg_append(list, p, chain.last ? chain.last : previous, rule, waypoint_type, &chain)) continue;
        // One append may add two legs, so the walk starts just after the tail as it was before and
        // labels both; hold legs keep their type.
        for (FlightPlanLeg* l = before ? before->next : chain.first; l; l = l->next) {
            std::snprintf(l->route_name, sizeof l->route_name, "%s", route_name);
            if (l->type != LegType::kHold) l->type = type;
        }
    }
    return chain;
}

void chain_link(int32_t cdu, int32_t list, FlightPlanLeg* anchor, int32_t after, const LegChain& chain) {
    if (!chain.first) return;
    if (!anchor) {
        g_route_heads[list] = chain.first;
        return;
    }
    FlightPlanLeg* leg = chain.first;
    FlightPlanLeg* at = anchor;
    bool before = after == 0;
    while (leg) {
        FlightPlanLeg* next = leg->next;
        leg->next = leg->prev = nullptr;
        // Before the anchor, each leg goes directly in front of it, so A then B before X gives A B
        // X. After it, the insertion point must advance, or the order would come out reversed.
        leg_link(cdu, list, at, before ? 0 : 1, leg);
        if (!before) at = leg;
        leg = next;
    }
}

void chain_free(LegChain* chain) {
    for (FlightPlanLeg* l = chain->first; l;) {
        FlightPlanLeg* next = l->next;
        // The hold record belongs to its leg and goes with it. The chain must not be linked into a
        // list, whose legs would be freed too.
        std::free(l->hold);
        std::free(l);
        l = next;
    }
    *chain = LegChain{};
}

DepArrEdit dep_arr_edit_current(int32_t route) {
    int32_t state = route_current_state(route);
    return {route, state, route_list_of(route, state), route_state_slot(route, state)};
}

DepArrEdit dep_arr_edit_begin(int32_t cdu, int32_t route) {
    // The copy is made before the list is looked up. With route 1 active, editing route 1 gives
    // state 1, and route 2 gives state 0 and is edited directly.
    if (g_active_route == route && !route_mod_is_pending(route)) route_mod_begin(cdu, route);
    int32_t state = g_active_route == route ? 1 : 0;
    return {route, state, route_list_of(route, state), route_state_slot(route, state)};
}

void legs_page_move_to(int32_t cdu, int32_t list, const FlightPlanLeg* leg) {
    int32_t k = 0;
    const FlightPlanLeg* l = g_route_heads[list];
    for (; l && l != leg; l = l->next)
        if (!(l->type == LegType::kAirway && !l->name[0])) ++k;
    if (!l || k == 0) return;
    g_legs_page[cdu] = 1 + k / 4;
    g_legs_step_line[cdu] = k % 4;
}

void dep_arr_message(const char* text, bool post) {
    if (!post) {
        scratchpad_message_remove(0, 2, text);
        return;
    }
    scratchpad_message_add(0, 2, text);
    scratchpad_message_add(1, 2, text);
}
