/*
 * Turns a line key press on the DEPARTURES page into an edit of the route's leg list. The left
 * keys pick a SID first and, once one is chosen, its transition; the right keys pick a runway and,
 * with a SID selected, rebuild its legs from that runway's variant. dep_arr_edit_begin opens the
 * edit and yields the list plus the state and slot that index the selected procedures and runways.
 * New legs are built as a chain and linked to an anchor leg; afterwards the list is tidied and the
 * page's lines are recounted.
 */
#include "fmc/route/departures.h"
#include "cdu/keys/cdu_selections.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cdu/screen/cdu_screen.h"
#include "fmc/route/dep_arr_common.h"
#include "fmc/route/dep_arr_counts.h"
#include "fmc/route/procedure_legs.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/rte_edits.h"

namespace {

constexpr const char* kNone = "-NONE-";
constexpr const char* kRunwayNa = "RUNWAY N/A FOR SID";

bool departure_mode(int32_t mode) { return mode == kDepRte1 || mode == kDepRte2; }
bool sid_leg(const FlightPlanLeg* l) { return l && (l->type == LegType::kSid || l->type == LegType::kSidTransition); }
bool departure_segment(const FlightPlanLeg* l) {
    return l->waypoint_type == WaypointType::kSid || l->waypoint_type == WaypointType::kSidTransition;
}

const ProcedureLeg* last_leg(const ProcedureLeg* p) {
    while (p->next_leg) p = p->next_leg;
    return p;
}

// Where the legs of a SID chosen without a runway begin: the ending it shares with its next variant.
const ProcedureLeg* common_ending(const ProcedureLeg* sid) {
    // Walks both variants back from their last legs while they agree and returns the earliest leg
    // still shared. With A-B-C-D and X-C-D that is C, so only C and D are used until a runway is
    // known. A SID without a second variant is returned whole; null means that even the last legs
    // differ.
    const ProcedureLeg* other = sid->next_proc;
    while (other && !text_is(other->name, sid->name)) other = other->next_proc;
    if (!other) return sid;
    const ProcedureLeg* a = last_leg(sid);
    const ProcedureLeg* b = last_leg(other);
    const ProcedureLeg* start = nullptr;
    while (a && b && text_is(a->fix_ident, b->fix_ident) && std::fabs(a->position.lat - b->position.lat) < 0.00001 &&
           std::fabs(a->position.lon - b->position.lon) < 0.00001) {
        start = a;
        a = a->prev_leg;
        b = b->prev_leg;
    }
    return start;
}

void remove_old_departure(int32_t list) {
    // Reads the head anew each time because removing it moves the head. The loop ends at the first
    // leg that neither belongs to a departure nor is glued to a SID leg, so legs behind that one
    // stay.
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = g_route_heads[list]) {
        bool glued = (sid_leg(l->next) || sid_leg(l->prev)) && (l->type == LegType::kFix || l->leg_type != LegClass::kFix || l->condition_point);
        if (!departure_segment(l) && !sid_leg(l) && !glued) break;
        leg_remove(list, l);
    }
}

void legs_page_top(int32_t cdu) {
    g_legs_page[cdu] = 1;
    g_legs_step_line[cdu] = 0;
}

// Returns the list edited.
int32_t choose_sid(int32_t cdu, int32_t mode, const char* name) {
    DepArrEdit e = dep_arr_edit_begin(cdu, dep_arr_route(mode));
    DepArrKinds k = dep_arr_kinds(mode);
    // A reference into the selection table: a name that is not found leaves the selection null,
    // and the function returns before it touches the legs.
    ProcedureLeg*& sid = g_selected_procedures[k.procedure][e.state];
    sid = procedure_find(procedure_list_head(k.procedure), name);
    if (!sid) return e.list;
    g_dep_arr_flags[cdu][kFlagProcedure] = 1;
    remove_old_departure(e.list);
    for (FlightPlanLeg* l = g_route_heads[e.list]; l; l = l->next) l->last_sid_point = 0;
    g_selected_procedures[k.transition][e.state] = nullptr;
    const char* runway = g_dep_runway[e.slot];
    const ProcedureLeg* from = nullptr;
    if (!runway[0]) {
        from = common_ending(sid);
    } else {
        // Without a variant for the runway the message appears, and the SID found by name alone
        // stays selected and supplies the legs.
        ProcedureLeg* variant = procedure_find(procedure_list_head(k.procedure), name, runway);
        if (!variant) dep_arr_message(kRunwayNa, true);
        else sid = variant;
        from = sid;
    }
    // Read after the old departure has gone, so this is the first leg kept. A discontinuity parts
    // it from the new SID; with no leg kept there is nothing to part.
    FlightPlanLeg* head = g_route_heads[e.list];
    LegChain chain = procedure_chain(e.list, from, nullptr, ProcedureLegRule{}, WaypointType::kSid, sid->name, LegType::kSid);
    chain_link(cdu, e.list, head, 0, chain);
    if (head) leg_insert_discontinuity(cdu, e.list, head, 0);
    g_dep_arr_page[cdu] = 1;
    from_leg_update(e.list);
    legs_page_top(cdu);
    return e.list;
}

int32_t choose_transition(int32_t cdu, int32_t mode, const char* name) {
    DepArrEdit e = dep_arr_edit_begin(cdu, dep_arr_route(mode));
    DepArrKinds k = dep_arr_kinds(mode);
    const ProcedureLeg* sid = g_selected_procedures[k.procedure][e.state];
    ProcedureLeg*& trans = g_selected_procedures[k.transition][e.state];
    trans = sid ? procedure_find(procedure_list_head(k.transition), name, sid->name) : nullptr;
    if (!trans) return e.list;
    g_dep_arr_flags[cdu][kFlagTransition] = 1;
    char via[sizeof(FlightPlanLeg::route_name)];
    via_text(via, sid->name, trans->name);
    FlightPlanLeg* first = g_route_heads[e.list];
    FlightPlanLeg* anchor = first;
    // Gives the leading SID legs the combined via name and the transition type, and leaves anchor
    // on the last of them, where the transition's chain is joined. With SID, SID, fix at the head,
    // anchor is the second leg; with no SID leg there it stays the head.
    for (FlightPlanLeg* l = first; l && l->type == LegType::kSid; l = l->next) {
        char renamed[sizeof(FlightPlanLeg::route_name)];
        via_text(renamed, l->route_name, trans->name);
        std::memcpy(l->route_name, renamed, sizeof renamed);
        l->type = LegType::kSidTransition;
        anchor = l;
    }
    LegChain chain = procedure_chain(e.list, trans, anchor, ProcedureLegRule{}, WaypointType::kSidTransition, via,
                                     LegType::kSidTransition);
    chain_link(cdu, e.list, anchor, 1, chain);
    g_dep_arr_page[cdu] = 1;
    legs_page_top(cdu);
    return e.list;
}

void place_from_leg_at(int32_t list, const RunwayRecord& runway) {
    FlightPlanLeg* from = ensure_from_leg(list);
    if (!from) return;
    leg_init(from, true);
    from->lat = runway.threshold.lat;
    from->lon = runway.threshold.lon;
    from->course = runway.heading;
    from->is_departure_runway = 1;
    from->cross_this_point = 1;
}

// The runway taken: the choice shown and the FROM leg at its threshold.
void take_runway(int32_t cdu, const DepArrEdit& e, int32_t index) {
    const RunwayRecord& runway = g_origin_runways[e.slot][index];
    g_dep_arr_flags[cdu][kFlagRunway] = 1;
    // The designator is copied as a whole field and gets its terminator in the byte after it, so a
    // g_dep_runway row must be longer than the designator.
    std::memset(g_dep_runway[e.slot], 0, sizeof g_dep_runway[e.slot]);
    std::memcpy(g_dep_runway[e.slot], runway.designator, sizeof runway.designator);
    g_dep_runway[e.slot][sizeof runway.designator] = 0;
    place_from_leg_at(e.list, runway);
}

}  // namespace

void departures_lsk_left(int32_t cdu, int32_t line) {
    if (cdu < 0 || cdu > 1 || line < 0 || line > 4) return;
    const char* text = g_cdu_lsk_text[cdu][line];
    if (!text[0]) return;
    int32_t mode = g_dep_arr_mode[cdu];
    int32_t list = 0;
    if (!g_dep_arr_flags[cdu][kFlagProcedure]) {
        if (!text_is(text, kNone) && departure_mode(mode)) list = choose_sid(cdu, mode, text);
    } else {
        bool offers = g_dep_arr_page[cdu] != 1 || (line != 0 && !(line == 1 && text_is(text, kNone)));
        if (offers && !g_dep_arr_flags[cdu][kFlagTransition] && departure_mode(mode))
            list = choose_transition(cdu, mode, text);
    }
    crz_alt_changed_message(cdu);
    dep_arr_count_lines(cdu);
    route_tidy(list);
    route_propagate_cruise_wind(list);
}

void departures_lsk_right(int32_t cdu, int32_t line) {
    if (cdu < 0 || cdu > 1 || line < 6 || line > 10) return;
    const char* text = g_cdu_lsk_text[cdu][line];
    if (!text[0]) {
        dep_arr_count_lines(cdu);
        return;
    }
    int32_t mode = g_dep_arr_mode[cdu];
    if (!departure_mode(mode)) return;
    int32_t route = dep_arr_route(mode);
    DepArrEdit e = dep_arr_edit_current(route);
    const RunwayRecord* runways = g_origin_runways[e.slot];
    int32_t index = 0;
    while (index < kRouteRunwayListSize && !text_is(runways[index].designator, text)) ++index;
    if (index < kRouteRunwayListSize) {
        DepArrKinds k = dep_arr_kinds(mode);
        ProcedureLeg* sid = g_selected_procedures[k.procedure][e.state];
        if (sid) {
            char via[sizeof(FlightPlanLeg::route_name)];
            const ProcedureLeg* trans = g_selected_procedures[k.transition][e.state];
            // Settled before dep_arr_edit_begin, since e and its indices are replaced there. With
            // a transition selected the rebuilt SID legs keep the combined name and type that
            // choose_transition gives them.
            LegType type = trans ? LegType::kSidTransition : LegType::kSid;
            if (trans) via_text(via, sid->name, trans->name);
            else std::snprintf(via, sizeof via, "%s", sid->name);
            e = dep_arr_edit_begin(cdu, route);
            ProcedureLeg*& chosen = g_selected_procedures[k.procedure][e.state];
            if (ProcedureLeg* sids = procedure_list_head(k.procedure)) chosen = procedure_find(sids, sid->name, text);
            // The runway is taken only with a SID variant made for it; otherwise the FROM leg is
            // not moved and no leg is removed here.
            if (!chosen || !text_is(chosen->transition, text)) {
                if (chosen) dep_arr_message(kRunwayNa, true);
                g_dep_arr_page[cdu] = 1;
                legs_page_top(cdu);
            } else {
                take_runway(cdu, e, index);
                for (FlightPlanLeg* l = g_route_heads[e.list]; l;) {
                    // Read first because leg_remove takes l out of the list. Unlike
                    // remove_old_departure, this loop goes through the whole list and judges by
                    // waypoint type alone.
                    FlightPlanLeg* next = l->next;
                    if (departure_segment(l)) leg_remove(e.list, l);
                    l = next;
                }
                ProcedureLegRule rule;
                rule.skip_invalid = rule.course_from_previous = rule.hold_split = false;
                LegChain chain = procedure_chain(e.list, chosen, nullptr, rule, WaypointType::kSid, via, type);
                FlightPlanLeg* head = g_route_heads[e.list];
                chain_link(cdu, e.list, head, 0, chain);
                if (chain.last) leg_insert_discontinuity(cdu, e.list, chain.last, 1);
            }
        } else {
            e = dep_arr_edit_begin(cdu, route);
            take_runway(cdu, e, index);
        }
    }
    route_tidy(e.list);
    dep_arr_count_lines(cdu);
}
