/*
 * Carries out the line keys of the ARRIVALS pages: a press chooses a STAR, a transition, an
 * approach or a bare runway, and the route's legs are rebuilt to match. The key handlers pick the
 * step from the CDU's flags and pass the shown text to a choose function, which opens the edit,
 * stores the choice in the shared selection tables and relinks the legs. STAR and approach have to
 * agree on the runway, so choosing one checks or refits the other. The choose functions return the
 * list they edited, which closing needs, since an edit can move to the MOD copy.
 */
#include "fmc/route/arrivals.h"
#include "cdu/keys/cdu_selections.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/airport_runways.h"
#include "fmc/route/dep_arr_common.h"
#include "fmc/route/dep_arr_counts.h"
#include "fmc/route/procedure_legs.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/rte_edits.h"
#include "sim/magvar.h"
#include "state/options.h"

namespace {

// A line with this text offers no choice, so the key handlers compare against it before acting.
constexpr const char* kNone = "-NONE-";
constexpr const char* kArrNa = "ARR N/A FOR RUNWAY";
constexpr double kFtPerM = 3.28084;

bool arrival_mode(int32_t mode) {
    return mode == kArrRte1Origin || mode == kArrRte1Dest || mode == kArrRte2Origin || mode == kArrRte2Dest;
}

// The choices of one end of a route in one state.
struct EndChoices {
    ProcedureLeg** star;
    ProcedureLeg** star_transition;
    ProcedureLeg** approach;
    ProcedureLeg** approach_transition;
    int32_t* vfr_index;
    double* rwy_ext;
    double* fpa;
    RunwayRecord* runways;
};

// Returns pointers into the shared tables, so a write through the result changes the route's
// stored choice. Each route has ten procedure entries, with the origin's arrival from 2 and the
// destination's from 6: for route 2's destination k is 10 + 6 = 16, so the STAR is 16, its
// transition 17, the approach 18 and the approach transition 19.
EndChoices end_choices(int32_t route, int32_t end, int32_t state) {
    int32_t k = (route - 1) * 10 + (end == 0 ? 2 : 6);
    int32_t slot = route_state_slot(route, state);
    return {&g_selected_procedures[k][state], &g_selected_procedures[k + 1][state], &g_selected_procedures[k + 2][state],
            &g_selected_procedures[k + 3][state], &g_vfr_runway_index[route - 1][end][state],
            &g_vfr_rwy_ext[route - 1][end][state], &g_vfr_fpa[route - 1][end][state],
            end == 0 ? g_origin_runways[slot] : g_dest_runways[slot]};
}

EndChoices mode_choices(int32_t mode, int32_t state) {
    return end_choices(dep_arr_route(mode), dep_arr_end(mode), state);
}

// Leaves the runway extension and path angle as they are; choose_approach resets those itself.
void end_forget(const EndChoices& c) {
    *c.star = *c.star_transition = *c.approach = *c.approach_transition = nullptr;
    *c.vfr_index = -1;
}

// The runway the end's arrival lands on: the approach's, else the runway-only arrival's; "" none.
const char* arrival_runway(const EndChoices& c) {
    // For an approach the transition field holds its runway, which is what lets it be compared
    // with a STAR's transition.
    if (*c.approach) return (*c.approach)->transition;
    if (*c.vfr_index >= 0 && *c.vfr_index < kRouteRunwayListSize) return c.runways[*c.vfr_index].designator;
    return "";
}

bool star_leg(const FlightPlanLeg* l) {
    return l->waypoint_type == WaypointType::kStar || l->waypoint_type == WaypointType::kStarTransition || l->type == LegType::kStar ||
           l->type == LegType::kStarTransition;
}
// Depends on the order of LegType: the arrival types must stay between kStar and kRunway, with
// kHold taken out because a hold can belong to other parts of the route.
bool arrival_type(LegType t) { return t >= LegType::kStar && t <= LegType::kRunway && t != LegType::kHold; }
// Looks at both the waypoint type and the leg type, because a leg's type is rewritten when a
// transition is joined to it while its waypoint type stays.
bool approach_leg(const FlightPlanLeg* l) {
    return l->waypoint_type == WaypointType::kApproach || l->waypoint_type == WaypointType::kApproachTransition ||
           l->type == LegType::kApproachTransition || l->type == LegType::kApproach || l->type == LegType::kMissedApproach ||
           l->type == LegType::kRunwayExtension || l->type == LegType::kRunway;
}

FlightPlanLeg* last_of(int32_t list) {
    FlightPlanLeg* l = g_route_heads[list];
    while (l && l->next) l = l->next;
    return l;
}

// Unlinks the leg alone and frees it; the FROM leg follows a new head.
void remove_keeping_head(int32_t list, FlightPlanLeg* leg) {
    // Asked before the removal, since afterwards the leg is gone and the list has another head.
    bool head = g_route_heads[list] == leg;
    leg_remove(list, leg);
    if (head) from_leg_update(list);
}

// Links the leg in front of anchor (before) or after it; with no anchor it becomes the list's head.
void put(int32_t cdu, int32_t list, FlightPlanLeg* anchor, int32_t after, FlightPlanLeg* leg) {
    leg->next = leg->prev = nullptr;
    if (!anchor) {
        FlightPlanLeg* head = g_route_heads[list];
        g_route_heads[list] = leg;
        if (head) {
            leg->next = head;
            head->prev = leg;
        }
        // Set here because this path links the leg by hand instead of through leg_link.
        if (list >= kRte1Mod) leg->mod_inserted = 1;
        from_leg_update(list);
        return;
    }
    // Only an insertion in front of the head changes the head, and then the FROM leg has to
    // follow. It is tested before linking, which changes g_route_heads.
    bool new_head = !after && g_route_heads[list] == anchor;
    leg_link(cdu, list, anchor, after, leg);
    if (new_head) from_leg_update(list);
}

// A runway ident: "RW" and two digits up to 36, optionally followed by C, L, R or T.
bool runway_ident(const char* n) {
    size_t len = std::strlen(n);
    if ((len != 4 && len != 5) || n[0] != 'R' || n[1] != 'W' || n[2] < '0' || n[2] > '9' || n[3] < '0' || n[3] > '9')
        return false;
    if ((n[2] - '0') * 10 + (n[3] - '0') > 36) return false;
    return len == 4 || std::strchr("CLRT", n[4]) != nullptr;
}

// The route turned back to its origin: the destination becomes the origin, its runways rebuilt and sorted, its
// arrival choices dropped; the destination runway data moves to the airport too, so that the predictions fly
// to it.
void return_to_origin(int32_t cdu, int32_t mode) {
    // The destination is checked in the route's current state before the edit is opened, so an
    // unknown destination leaves the route untouched.
    int32_t route = dep_arr_route(mode);
    int32_t slot = route_state_slot(route, route_current_state(route));
    if (!airport_find(g_dest_idents[slot])) return;
    DepArrEdit e = dep_arr_edit_begin(cdu, route);
    std::memcpy(g_dest_idents[e.slot], g_origin_idents[e.slot], sizeof g_dest_idents[e.slot]);
    airport_runway_list_fill(g_dest_runways[e.slot], g_dest_idents[e.slot], true);
    if (const AirportRecord* a = airport_find(g_dest_idents[e.slot])) {
        g_dest_runway_data[e.slot].airport_lat = a->position.lat;
        g_dest_runway_data[e.slot].airport_lon = a->position.lon;
    }
    // The destination's choices referred to the old airport's procedures and to positions in its
    // runway list, which has just been refilled.
    end_forget(end_choices(route, 1, e.state));
    g_scratchpad[cdu][0] = 0;
}

void closing(int32_t cdu, int32_t list) {
    crz_alt_changed_message(cdu);
    route_propagate_cruise_wind(list);
    dep_arr_count_lines(cdu);
}

// ---- STAR

// Removes the old STAR; returns the anchor the new one is placed from (null: none).
FlightPlanLeg* remove_old_star(int32_t list) {
    FlightPlanLeg* head = g_route_heads[list];
    // The route starts with arrival legs, so there is nothing to keep in front of them. The
    // leading STAR legs go, and the new head, perhaps an approach leg or null, becomes the anchor.
    if (head && (head->waypoint_type == WaypointType::kStar || head->waypoint_type == WaypointType::kStarTransition || arrival_type(head->type))) {
        while (g_route_heads[list] && star_leg(g_route_heads[list])) leg_remove(list, g_route_heads[list]);
        from_leg_update(list);
        return g_route_heads[list];
    }
    // Otherwise b stops at the last leg before the arrival, and the STAR legs and discontinuities
    // directly after it are removed. The test on the waypoint type counts on the en-route and SID
    // types coming first in WaypointType.
    FlightPlanLeg* b = head;
    while (b && b->next && b->next->waypoint_type <= WaypointType::kSidTransition && !arrival_type(b->next->type)) b = b->next;
    while (b && b->next && (star_leg(b->next) || b->next->type == LegType::kDiscontinuity)) leg_remove(list, b->next);
    return b;
}

void place_star(int32_t cdu, int32_t list, const ProcedureLeg* star, FlightPlanLeg* anchor) {
    const ProcedureLeg* last_made = nullptr;
    FlightPlanLeg* first = nullptr;
    FlightPlanLeg* last = nullptr;
    for (const ProcedureLeg* p = star; p; p = p->next_leg) {
        LegChain one;
        // The leg the new one will follow: an approach anchor stays behind the STAR, so the
        // predecessor is the leg in front of it; any other anchor is itself the predecessor.
        FlightPlanLeg* previous = !anchor ? nullptr : approach_leg(anchor) ? anchor->prev : anchor;
        if (!procedure_leg_append(list, p, previous, ProcedureLegRule{}, WaypointType::kStar, &one)) continue;
        last_made = p;
        for (FlightPlanLeg* l = one.first; l;) {
            // Saved first because linking the leg into the route overwrites its next pointer.
            FlightPlanLeg* next = l->next;
            if (!anchor && !g_route_heads[list]) {
                l->next = l->prev = nullptr;
                g_route_heads[list] = l;
                from_leg_update(list);
                anchor = l;
            } else if (anchor && approach_leg(anchor)) {
                // The anchor does not move here. Each leg goes directly in front of it and so
                // behind the one before: S1 then S2 before A gives S1, S2, A.
                put(cdu, list, anchor, 0, l);
            } else {
                put(cdu, list, anchor, 1, l);
                // When inserting behind, the anchor has to move along, or the legs would end up in
                // reverse order.
                anchor = l;
            }
            if (!first) {
                first = l;
                // The break comes before the type is decided below, so the first leg finds the
                // discontinuity as its predecessor and becomes a DIRECT fix instead of a STAR leg.
                if (l->prev) leg_insert_discontinuity(cdu, list, l, 0);
            }
            if (l->type != LegType::kHold) {
                bool after_position = leg_has_position(l->prev);
                l->type = after_position ? LegType::kStar : LegType::kFix;
                std::snprintf(l->route_name, sizeof l->route_name, "%s", after_position ? star->name : "DIRECT");
            } else {
                std::snprintf(l->route_name, sizeof l->route_name, "%s", star->name);
            }
            last = l;
            l = next;
        }
    }
    // Closes the STAR with a break towards whatever follows, except when its last procedure leg is
    // a hold.
    if (last && last_made && last_made->leg_class != LegClass::kHold) leg_insert_discontinuity(cdu, list, last, 1);
    if (last) legs_page_move_to(cdu, list, last);
}

// Replaces the end's STAR. With a runway already chosen the variant for that runway is looked up,
// otherwise the name alone decides. The old STAR's legs are removed even when the lookup finds
// nothing, and the edited list is returned for closing.
int32_t choose_star(int32_t cdu, int32_t mode, const char* name) {
    int32_t route = dep_arr_route(mode);
    DepArrEdit e = dep_arr_edit_begin(cdu, route);
    EndChoices c = mode_choices(mode, e.state);
    ProcedureLeg* stars = procedure_list_head(dep_arr_kinds(mode).procedure);
    if (*c.approach) *c.star = procedure_find(stars, name, (*c.approach)->transition);
    else if (*c.vfr_index >= 0 && *c.vfr_index < kRouteRunwayListSize)
        *c.star = procedure_find(stars, name, c.runways[*c.vfr_index].designator);
    else *c.star = procedure_find(stars, name);
    // A route arrives at one end only, so choosing at this end drops the other end's arrival.
    end_forget(end_choices(route, 1 - dep_arr_end(mode), e.state));
    // The check has to follow the lookup because it reads the STAR just stored; it may also switch
    // the approach to the one for the STAR's runway.
    dep_arr_message(kArrNa, procedure_state_check(mode) == 0);
    FlightPlanLeg* anchor = remove_old_star(e.list);
    for (FlightPlanLeg* l = g_route_heads[e.list]; l; l = l->next) l->first_star_point = 0;
    if (*c.star) place_star(cdu, e.list, *c.star, anchor);
    return e.list;
}

// The DIRECT fix that place_star makes of the first leg has type kFix, so it is recognised by the
// STAR leg behind it.
bool star_run_leg(const FlightPlanLeg* l) {
    return l->waypoint_type == WaypointType::kStar || l->type == LegType::kStar || (l->type == LegType::kFix && l->next && l->next->type == LegType::kStar);
}

int32_t choose_star_transition(int32_t cdu, int32_t mode, const char* name) {
    int32_t route = dep_arr_route(mode);
    // The active route's transition goes to its MOD copy, as every other choice does.
    DepArrEdit e = dep_arr_edit_begin(cdu, route);
    EndChoices c = mode_choices(mode, e.state);
    g_dep_arr_page[cdu] = 1;
    // Set before the lookup, so the page counts the transition step as done even if the name is
    // not found.
    g_dep_arr_flags[cdu][kFlagTransition] = 1;
    *c.star_transition =
        *c.star ? procedure_find(procedure_list_head(dep_arr_kinds(mode).transition), name, (*c.star)->name) : nullptr;
    const ProcedureLeg* trans = *c.star_transition;
    if (!trans) return e.list;
    char via[sizeof(FlightPlanLeg::route_name)];
    via_text(via, trans->transition, trans->name);
    FlightPlanLeg* f = g_route_heads[e.list];
    while (f && f->next && !star_run_leg(f)) f = f->next;
    // The STAR's legs take over the combined name and the transition type. The test looks only at
    // the leg itself and the next one, so retyping a leg does not end the run early.
    for (FlightPlanLeg* l = f; l && star_run_leg(l); l = l->next) {
        if (l->type != LegType::kHold) l->type = LegType::kStarTransition;
        std::memcpy(l->route_name, via, sizeof via);
    }
    // Moves back over transition legs and their DIRECT entry in front of the run, so the new chain
    // goes ahead of that whole block.
    while (f && f->prev &&
           (f->prev->waypoint_type == WaypointType::kStar || f->prev->type == LegType::kStarTransition ||
            (f->prev->type == LegType::kFix && f->type == LegType::kStarTransition)))
        f = f->prev;
    LegChain chain = procedure_chain(e.list, trans, f ? f->prev : nullptr, ProcedureLegRule{}, WaypointType::kStarTransition, via,
                                     LegType::kStarTransition);
    if (!chain.first) return e.list;
    // Noted before linking, because afterwards the chain's first leg is the head and the
    // comparison would fail.
    bool was_head = f && g_route_heads[e.list] == f;
    chain_link(cdu, e.list, f, 0, chain);
    if (was_head || !f) from_leg_update(e.list);
    return e.list;
}

// ---- approach

bool gs_by_name(const char* n) {
    // Decides from the name alone whether the approach has a glide slope: I, G or J followed by
    // two digits, or one of three prefixes. "I27L" and "ILS27" pass, "V27" does not, and neither
    // does a text under three characters.
    if (std::strlen(n) < 3) return false;
    if ((n[0] == 'I' || n[0] == 'G' || n[0] == 'J') && n[1] >= '0' && n[1] <= '9' && n[2] >= '0' && n[2] <= '9') return true;
    return !std::strncmp(n, "ILS", 3) || !std::strncmp(n, "IGS", 3) || !std::strncmp(n, "GLS", 3);
}

void remove_old_approach(int32_t list) {
    bool has_runway = false;
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) has_runway |= l->type == LegType::kRunway;
    // Without a runway leg the route is taken to hold no approach, and nothing is removed.
    if (!has_runway) return;
    for (FlightPlanLeg* l = g_route_heads[list]; l;) {
        FlightPlanLeg* next = l->next;
        bool typed = l->type == LegType::kApproachTransition || l->type == LegType::kApproach || l->type == LegType::kMissedApproach ||
                     l->type == LegType::kRunwayExtension || l->type == LegType::kRunway;
        // An approach type alone is enough only for an en-route waypoint; a leg whose waypoint
        // type is SID or STAR stays even if its type says approach.
        if (l->waypoint_type == WaypointType::kApproach || l->waypoint_type == WaypointType::kApproachTransition ||
            (typed && l->waypoint_type == WaypointType::kEnRoute))
            remove_keeping_head(list, l);
        l = next;
    }
}

// Appends after the last leg with a discontinuity before the first (an empty list takes it as its head).
void append_after_break(int32_t cdu, int32_t list, FlightPlanLeg* leg, bool first) {
    FlightPlanLeg* last = last_of(list);
    if (!last) {
        put(cdu, list, nullptr, 0, leg);
        return;
    }
    // After the insertion the discontinuity is the last leg, so last moves on to it and the new
    // leg goes behind the break. If the insertion fails, the leg follows the old last leg
    // directly.
    if (first && last->type != LegType::kDiscontinuity && leg_insert_discontinuity(cdu, list, last, 1)) last = last->next;
    leg_link(cdu, list, last, 1, leg);
}

// Adds the approach's legs at the end of the route and sorts them into approach, runway and missed
// approach by their place relative to the runway.
void append_approach(int32_t cdu, int32_t list, const ProcedureLeg* approach) {
    ProcedureLegRule rule;
    rule.positive_course_only = true;
    FlightPlanLeg* first = nullptr;
    bool runway_seen = false;
    for (const ProcedureLeg* p = approach; p; p = p->next_leg) {
        LegChain one;
        if (!procedure_leg_append(list, p, last_of(list), rule, WaypointType::kApproach, &one)) continue;
        for (FlightPlanLeg* l = one.first; l;) {
            FlightPlanLeg* next = l->next;
            std::snprintf(l->route_name, sizeof l->route_name, "%s", approach->name);
            if (l->type != LegType::kHold) {
                // The first leg named like a runway, or the first one the procedure marks as
                // missed approach, becomes the runway leg. Legs FF27L, RW27L, D3 thus get
                // kApproach, kRunway, kMissedApproach; a hold keeps its type.
                if (!runway_seen && (runway_ident(l->name) || p->missed_approach)) {
                    runway_seen = true;
                    l->type = LegType::kRunway;
                    // approach_navaid_select gives no landing aid unless some leg of the route has
                    // map set.
                    l->map = l->cross_this_point = 1;
                } else {
                    l->type = runway_seen ? LegType::kMissedApproach : LegType::kApproach;
                }
            }
            l->next = l->prev = nullptr;
            append_after_break(cdu, list, l, !first);
            if (!first) first = l;
            l = next;
        }
    }
    if (first) legs_page_move_to(cdu, list, first);
}

// One runway leg at the threshold, to be crossed at the runway's elevation, for an arrival without
// an approach. Null when there is no memory; otherwise the caller has to link it into the list.
FlightPlanLeg* runway_only_leg(int32_t list, const RunwayRecord& r) {
    auto* l = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (!l) return nullptr;
    leg_init(l, true);
    std::snprintf(l->route_name, sizeof l->route_name, "DIRECT");
    l->type = LegType::kRunway;
    l->map = l->cross_this_point = 1;
    std::snprintf(l->name, sizeof l->name, "RW%s", r.designator);
    std::snprintf(l->name1, sizeof l->name1, "%s", l->name);
    leg_new_key(l);
    l->lat = r.threshold.lat;
    l->lon = r.threshold.lon;
    l->alt_kind = AltitudeConstraint::kAt;
    l->alt1 = r.elevation_ft;
    // Marks the leg as part of the approach, so that remove_old_approach takes it out when another
    // approach is chosen.
    l->waypoint_type = WaypointType::kApproach;
    if (list >= kRte1Mod) l->mod_inserted = 1;
    return l;
}

// The STAR's first run of legs re-made from its variant for the chosen approach's runway.
void refit_star_after_choice(int32_t cdu, int32_t mode, int32_t state) {
    EndChoices c = mode_choices(mode, state);
    // Nothing to do when the STAR already serves the approach's runway, as after
    // star_fit_to_runway has switched it.
    if (!*c.star || !*c.approach || text_is((*c.star)->transition, (*c.approach)->transition)) return;
    const ProcedureLeg* variant = procedure_find(procedure_list_head(dep_arr_kinds(mode).procedure), (*c.star)->name,
                                                 (*c.approach)->transition);
    if (!variant) return;
    DepArrEdit e = dep_arr_edit_begin(cdu, dep_arr_route(mode));
    FlightPlanLeg* run = g_route_heads[e.list];
    while (run && run->waypoint_type != WaypointType::kStar) run = run->next;
    if (!run) return;
    // Kept because the run's legs are about to be freed; it marks where the new chain is joined.
    FlightPlanLeg* before = run->prev;
    char name[sizeof(FlightPlanLeg::route_name)];
    LegType type = LegType::kStar;
    while (run && run->waypoint_type == WaypointType::kStar) {
        FlightPlanLeg* next = run->next;
        // The new legs take the name and type of the last leg removed, so a transition already
        // joined to the STAR keeps its label.
        std::memcpy(name, run->route_name, sizeof name);
        type = run->type;
        leg_remove(e.list, run);
        run = next;
    }
    LegChain chain = procedure_chain(e.list, variant, before, ProcedureLegRule{}, WaypointType::kStar, name, type);
    if (!chain.first) return;   // the legs before and after are joined already
    // The chain goes behind the leg before the run if there is one, else in front of the leg after
    // it, else it forms the whole list.
    if (before) chain_link(cdu, e.list, before, 1, chain);
    else if (run) chain_link(cdu, e.list, run, 0, chain);
    else chain_link(cdu, e.list, nullptr, 0, chain);
    if (!before) from_leg_update(e.list);
}

// Stores the approach, or the runway when the name is no approach, and rebuilds the end of the
// route. The choice is stored first because the STAR fit reads the runway from it. The old
// approach is removed before the new legs are appended, since append_approach works from the
// route's last leg.
int32_t choose_approach(int32_t cdu, int32_t mode, const char* name) {
    int32_t route = dep_arr_route(mode);
    g_dep_arr_page[cdu] = 1;
    g_dep_arr_flags[cdu][kFlagRunway] = 1;
    DepArrEdit e = dep_arr_edit_begin(cdu, route);
    EndChoices c = mode_choices(mode, e.state);
    *c.approach = procedure_find(procedure_list_head(dep_arr_kinds(mode).approach), name);
    *c.rwy_ext = *c.fpa = -1.0;
    *c.vfr_index = -1;
    // The pressed text may be a bare runway: then the first list entry with that designator is the
    // arrival, flown without a procedure.
    if (!*c.approach)
        for (int32_t i = 0; i < kRouteRunwayListSize && *c.vfr_index < 0; ++i)
            if (c.runways[i].designator[0] && text_is(c.runways[i].designator, name)) *c.vfr_index = i;
    *c.approach_transition = nullptr;
    end_forget(end_choices(route, 1 - dep_arr_end(mode), e.state));
    // Without the IAN option the glide slope is on in both states; with it only the edited state's
    // flag changes, according to the approach's name.
    if (!g_options.WithIAN) g_approach_gs[0] = g_approach_gs[1] = 1;
    else if (*c.approach) g_approach_gs[e.state] = gs_by_name((*c.approach)->name) ? 1 : 0;
    // Skipped once a STAR was chosen on this page; refit_star_after_choice below then handles a
    // STAR for another runway.
    if (!g_dep_arr_flags[cdu][kFlagProcedure]) dep_arr_message(kArrNa, star_fit_to_runway(cdu, mode) == 0);
    remove_old_approach(e.list);
    route_end_leg_release(e.list);
    if (*c.approach) {
        append_approach(cdu, e.list, *c.approach);
    } else if (*c.vfr_index >= 0) {
        if (FlightPlanLeg* l = runway_only_leg(e.list, c.runways[*c.vfr_index])) {
            append_after_break(cdu, e.list, l, true);
            legs_page_move_to(cdu, e.list, l);
        }
        g_approach_gs[e.state] = 1;
    }
    // An arrival at the origin end means flying back there, so the destination changes to the
    // origin as well.
    if (dep_arr_origin_end(mode)) return_to_origin(cdu, mode);
    refit_star_after_choice(cdu, mode, e.state);
    return e.list;
}

int32_t choose_approach_transition(int32_t cdu, int32_t mode, const char* name) {
    g_dep_arr_page[cdu] = 1;
    g_dep_arr_flags[cdu][kFlagApproachTransition] = 1;
    DepArrEdit e = dep_arr_edit_begin(cdu, dep_arr_route(mode));
    EndChoices c = mode_choices(mode, e.state);
    *c.approach_transition = procedure_find(procedure_list_head(dep_arr_kinds(mode).approach_transition), name,
                                            *c.approach ? (*c.approach)->name : "");
    const ProcedureLeg* trans = *c.approach_transition;
    if (!trans) return e.list;
    FlightPlanLeg* l = g_route_heads[e.list];
    // Finds where the approach part begins: its first approach, missed approach or runway leg.
    while (l && !(l->type == LegType::kApproach || l->type == LegType::kMissedApproach || l->type == LegType::kRunway ||
                  l->waypoint_type == WaypointType::kApproach))
        l = l->next;
    char via[sizeof(FlightPlanLeg::route_name)] = "";
    if (l && (l->type == LegType::kApproach || l->waypoint_type == WaypointType::kApproach)) {
        // The label combines the transition with the name the leg shows, or with the approach's
        // own name where the leg reads DIRECT; with no approach chosen it is the transition's name
        // alone.
        if (!*c.approach) std::snprintf(via, sizeof via, "%s", trans->name);
        else via_text(via, trans->name, text_is(l->route_name, "DIRECT") ? (*c.approach)->name : l->route_name);
    }
    FlightPlanLeg* g = l;
    if (l && (l->type == LegType::kApproach || l->type == LegType::kMissedApproach || l->waypoint_type == WaypointType::kApproach)) {
        l->type = LegType::kApproachTransition;
        std::memcpy(l->route_name, via, sizeof via);
        // The approach legs that follow without a gap take the same label; the run ends at the
        // first leg of another type, such as the runway.
        for (FlightPlanLeg* n = l->next; n && n->type == LegType::kApproach; n = n->next) {
            n->type = LegType::kApproachTransition;
            std::memcpy(n->route_name, via, sizeof via);
        }
    }
    // Goes back over transition legs already there, such as a runway extension fix, so the chain
    // is linked ahead of them.
    while (g && g->prev && (g->prev->type == LegType::kApproachTransition || g->prev->waypoint_type == WaypointType::kApproachTransition))
        g = g->prev;
    LegChain chain = procedure_chain(e.list, trans, g ? g->prev : last_of(e.list), ProcedureLegRule{},
                                     WaypointType::kApproachTransition, via, LegType::kApproachTransition);
    if (!chain.first) return e.list;
    FlightPlanLeg* first = chain.first;
    if (g) {
        bool head = g_route_heads[e.list] == g;
        chain_link(cdu, e.list, g, 0, chain);
        if (head) from_leg_update(e.list);
    } else if (FlightPlanLeg* last = last_of(e.list)) {
        chain_link(cdu, e.list, last, 1, chain);   // no approach part: after the route's own legs
    } else {
        chain_link(cdu, e.list, nullptr, 0, chain);
        from_leg_update(e.list);
    }
    legs_page_move_to(cdu, e.list, first);
    return e.list;
}

// ---- RWY EXT and FPA

bool digits(const char*& s, int32_t least, int32_t most) {
    // Moves s past the digits only when their number is within the limits; on failure s stays
    // where it was.
    int32_t n = 0;
    while (s[n] >= '0' && s[n] <= '9') ++n;
    if (n < least || n > most) return false;
    s += n;
    return true;
}

// whole digits, then optionally a point and 1..frac_most digits; nothing else.
bool number_form(const char* text, int32_t whole_most, int32_t frac_most) {
    // Needed because atof would also accept signs, exponents and trailing text. With limits 2 and
    // 1, "12.5" and "8" pass, while ".5", "12." and "12.55" fail.
    const char* s = text;
    if (!digits(s, 1, whole_most)) return false;
    if (*s == '.') {
        ++s;
        if (!digits(s, 1, frac_most)) return false;
    }
    return *s == 0;
}

void rebuild_extension_fix(int32_t cdu, int32_t list, const EndChoices& c) {
    if (*c.vfr_index < 0 || *c.vfr_index >= kRouteRunwayListSize) return;
    FlightPlanLeg* runway = g_route_heads[list];
    while (runway && runway->type != LegType::kRunway) runway = runway->next;
    if (!runway) return;
    // The nearest extension fix in front of the runway is replaced, so repeated entries do not
    // pile up fixes.
    for (FlightPlanLeg* l = runway->prev; l; l = l->prev)
        if (l->type == LegType::kRunwayExtension) {
            remove_keeping_head(list, l);
            break;
        }
    const RunwayRecord& r = c.runways[*c.vfr_index];
    double dist = *c.rwy_ext < 0.0 ? 8.0 : *c.rwy_ext;
    double fpa = *c.fpa < 0.0 ? 3.0 : *c.fpa;
    auto* l = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (!l) return;
    leg_init(l, true);
    std::snprintf(l->route_name, sizeof l->route_name, "DIRECT");
    l->type = LegType::kRunwayExtension;
    std::snprintf(l->name, sizeof l->name, "RX%s", r.designator);
    std::snprintf(l->name1, sizeof l->name1, "%s", l->name);
    leg_new_key(l);
    // Lies dist NM out from the threshold on the reciprocal of the runway heading, with the
    // magnetic variation taken off for a true course.
    LatLon p = gc_destination(&r.threshold, r.heading - 180.0 - magvar_at(&r.threshold), dist);
    l->lat = p.lat;
    l->lon = p.lon;
    l->alt_kind = AltitudeConstraint::kAt;
    // Height of the descent path above the runway: 3.0 degrees over 8.0 NM is tan(3) * 8 * 1852 *
    // 3.28084, about 2547 ft, so a runway at 100 ft gives 2647. The fraction is dropped.
    l->alt1 = static_cast<int32_t>(r.elevation_ft + std::tan(fpa * M_PI / 180.0) * dist * 1852.0 * kFtPerM);
    l->speed_constraint = 0;
    l->speed_kind = SpeedConstraint::kNone;
    l->speed_kt = kUnsetLegValue;
    l->waypoint_type = WaypointType::kApproachTransition;
    if (list >= kRte1Mod) l->mod_inserted = 1;
    // Goes directly in front of the runway leg; if that was the head, put also updates the FROM
    // leg.
    put(cdu, list, runway, 0, l);
    legs_page_move_to(cdu, list, l);
}

// The label row above a right line (6..11), trailing blanks dropped.
void label_of(int32_t cdu, int32_t line, char* out) {
    int32_t row = 2 * (line - 6 + 1) - 1;
    std::snprintf(out, kCduColumns + 1, "%s", static_cast<const char*>(g_cdu_text[cdu][row]));
    size_t n = std::strlen(out);
    while (n > 0 && out[n - 1] == ' ') out[--n] = 0;
}

bool ends_with(const char* s, const char* tail) {
    size_t n = std::strlen(s), m = std::strlen(tail);
    return n >= m && !std::strcmp(s + n - m, tail);
}

// Takes RWY EXT (1 to 25 NM, one decimal) or FPA (2 to 5.5 degrees, two decimals) from the
// scratchpad. An empty scratchpad does nothing; a bad entry gives the message and leaves the
// stored value and the scratchpad text in place.
void vfr_entry(int32_t cdu, int32_t mode, bool extension) {
    int32_t route = dep_arr_route(mode);
    DepArrEdit e = dep_arr_edit_current(route);
    EndChoices c = mode_choices(mode, e.state);
    const char* text = g_scratchpad[cdu];
    if (!text[0]) return;
    bool form = extension ? number_form(text, 2, 1) : number_form(text, 1, 2);
    double v = form ? std::atof(text) : 0.0;
    bool in_range = extension ? v >= 1.0 && v <= 25.0 : v >= 2.0 && v <= 5.5;
    if (!form || !in_range) {
        scratchpad_message_add(cdu, 1, "INVALID ENTRY");
        return;
    }
    *(extension ? c.rwy_ext : c.fpa) = v;
    g_scratchpad[cdu][0] = 0;
    // The fix needs both values, so the first entry is only stored, and the second, or a later
    // change of either, builds the fix.
    if (*(extension ? c.fpa : c.rwy_ext) >= 0.0) rebuild_extension_fix(cdu, e.list, c);
}

}  // namespace

// 1 when STAR and arrival runway agree or either names no runway. On a mismatch it looks for an
// approach with the same display name to the STAR's runway and stores that as the choice; 0 when
// there is none.
int32_t procedure_state_check(int32_t mode) {
    if (!arrival_mode(mode)) return 1;
    EndChoices c = mode_choices(mode, route_current_state(dep_arr_route(mode)));
    const char* s = *c.star ? (*c.star)->transition : "";
    const char* a = arrival_runway(c);
    if (!s[0] || !a[0] || text_is(s, a)) return 1;
    // A runway chosen without an approach has no other variant to switch to.
    if (!*c.approach) return 0;
    for (ProcedureLeg* p = procedure_list_head(dep_arr_kinds(mode).approach); p; p = p->next_proc)
        if (text_is(p->display_name, (*c.approach)->display_name) && text_is(p->transition, s)) {
            *c.approach = p;
            return 1;
        }
    return 0;
}

// The counterpart of procedure_state_check: here the runway is fixed and the STAR gives way. It
// looks for the STAR's variant to the arrival runway and swaps the legs; 0, with the route
// unchanged, when no variant exists.
int32_t star_fit_to_runway(int32_t cdu, int32_t mode) {
    if (!arrival_mode(mode)) return 1;
    int32_t route = dep_arr_route(mode);
    DepArrEdit e = dep_arr_edit_current(route);
    EndChoices c = mode_choices(mode, e.state);
    const char* a = arrival_runway(c);
    const char* s = *c.star ? (*c.star)->transition : "";
    if (!a[0] || !s[0] || text_is(a, s)) return 1;
    ProcedureLeg* variant = nullptr;
    for (ProcedureLeg* p = procedure_list_head(dep_arr_kinds(mode).procedure); p && !variant; p = p->next_proc)
        if (text_is(p->display_name, (*c.star)->display_name) && text_is(p->transition, a)) variant = p;
    if (!variant) return 0;
    FlightPlanLeg* before = nullptr;
    FlightPlanLeg* after = nullptr;
    bool any = false;
    for (FlightPlanLeg* l = g_route_heads[e.list]; l;) {
        FlightPlanLeg* next = l->next;
        if (l->waypoint_type == WaypointType::kStar || l->type == LegType::kStar) {
            // Fixed at the first STAR leg, while after is renewed at each removal. It therefore
            // ends at the leg behind the last one removed and does not point at a freed leg.
            if (!any) before = l->prev;
            any = true;
            after = next;
            leg_remove(e.list, l);
        }
        l = next;
    }
    // With no STAR legs in the route only the stored choice changes.
    if (any) {
        const ProcedureLeg* trans = *c.star_transition;
        char via[sizeof(FlightPlanLeg::route_name)];
        if (trans) via_text(via, variant->name, trans->name);
        else std::snprintf(via, sizeof via, "%s", variant->name);
        LegChain chain = procedure_chain(e.list, variant, before, ProcedureLegRule{}, WaypointType::kStar, via,
                                         trans ? LegType::kStarTransition : LegType::kStar);
        if (chain.first && !leg_has_position(before)) {
            // After a break the STAR begins with a DIRECT leg.
            std::snprintf(chain.first->route_name, sizeof chain.first->route_name, "DIRECT");
            chain.first->type = LegType::kFix;
        }
        if (chain.first) {
            if (before) {
                chain_link(cdu, e.list, before, 1, chain);
            } else if (after) {
                chain_link(cdu, e.list, after, 0, chain);
                // The head was a STAR leg and has been replaced, so the FROM leg has to follow.
                from_leg_update(e.list);
            } else {
                chain_link(cdu, e.list, nullptr, 0, chain);
                from_leg_update(e.list);
            }
        }
    }
    *c.star = variant;
    return 1;
}

namespace {

// The pressed line's text on an ARRIVALS page of a route; null when the press does nothing at all.
const char* arrival_press(int32_t cdu, int32_t line, int32_t first_line) {
    if (cdu < 0 || cdu > 1 || line < first_line || line > first_line + 4) return nullptr;
    const char* text = g_cdu_lsk_text[cdu][line];
    return text[0] && arrival_mode(g_dep_arr_mode[cdu]) ? text : nullptr;
}

}  // namespace

// The flags decide what a press means: without a STAR chosen on this page it picks one, afterwards
// it picks a transition, and once that is set it changes nothing. closing runs for each accepted
// press.
void arrivals_lsk_left(int32_t cdu, int32_t line) {
    const char* text = arrival_press(cdu, line, 0);
    if (!text) return;
    int32_t mode = g_dep_arr_mode[cdu];
    // Stands when nothing is chosen; a choose function replaces it with the list it edited.
    int32_t list = dep_arr_edit_current(dep_arr_route(mode)).list;
    if (!g_dep_arr_flags[cdu][kFlagProcedure]) {
        if (!text_is(text, kNone)) {
            g_dep_arr_page[cdu] = 1;
            g_dep_arr_flags[cdu][kFlagProcedure] = 1;
            list = choose_star(cdu, mode, text);
            if (dep_arr_origin_end(mode)) return_to_origin(cdu, mode);
        }
    } else {
        // With a STAR chosen, page 1 offers no transition on its first line, nor on the second
        // when that reads -NONE-; on later pages each line with text counts.
        bool offers = g_dep_arr_page[cdu] != 1 || (line != 0 && !(line == 1 && text_is(text, kNone)));
        if (offers && !g_dep_arr_flags[cdu][kFlagTransition]) list = choose_star_transition(cdu, mode, text);
    }
    closing(cdu, list);
}

void arrivals_lsk_right(int32_t cdu, int32_t line) {
    const char* text = arrival_press(cdu, line, 6);
    if (!text) return;
    int32_t mode = g_dep_arr_mode[cdu];
    int32_t route = dep_arr_route(mode);
    int32_t list = dep_arr_edit_current(route).list;
    if (g_dep_arr_flags[cdu][kFlagRunway]) {
        char label[kCduColumns + 1];
        char ext_label[kCduColumns + 1];
        label_of(cdu, 8, ext_label);
        bool page1 = g_dep_arr_page[cdu] == 1;
        // Once a runway is chosen, the first right line of page 1 does nothing; the branch keeps
        // the press from being taken as a transition.
        if (page1 && line == 6) {
        } else if (page1 && line == 7) {
            if (!std::strncmp(g_cdu_text[cdu][3] + 20, "G/S", 3)) {
                uint8_t& gs = g_approach_gs[route_current_state(route)];
                gs = gs ? 0 : 1;
            }
        } else if (ends_with(ext_label, "EXT")) {
            label_of(cdu, 9, label);
            if (line == 8) vfr_entry(cdu, mode, true);
            else if (line == 9 && ends_with(label, "FPA")) vfr_entry(cdu, mode, false);
        } else if (!g_dep_arr_flags[cdu][kFlagApproachTransition]) {
            list = choose_approach_transition(cdu, mode, text);
        }
    } else if (!text_is(text, kNone)) {
        list = choose_approach(cdu, mode, text);
    }
    closing(cdu, list);
}
