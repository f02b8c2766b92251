/*
 * Works out how many lines each of the four lists on a DEP/ARR page holds, how many pages that
 * takes, and which runway a numbered line stands for. The CDU's page mode picks the route, its
 * active or MOD state and the procedure lists; the view flags then decide whether a list collapses
 * to the chosen item, is filtered by another choice or counts in full. dep_arr_count_lines stores
 * the results in the per-CDU globals, while dep_arr_line_valid reads the mode and flags afresh and
 * does not use the stored counts.
 */
#include "fmc/route/dep_arr_counts.h"
#include "cdu/keys/cdu_selections.h"

#include "fmc/route/dep_arr_common.h"

namespace {

// The list ends at the first empty designator, so a gap would hide the runways after it.
int32_t runways_in_use(const RunwayRecord* list) {
    int32_t n = 0;
    while (n < kRouteRunwayListSize && list[n].designator[0]) ++n;
    return n;
}

int32_t count_qualified(const ProcedureLeg* head, const char* qualifier, bool or_empty = false) {
    int32_t n = 0;
    for (const ProcedureLeg* p = head; p; p = p->next_proc)
        if (text_is(p->transition, qualifier) || (or_empty && !p->transition[0])) ++n;
    return n;
}

// Names in file order, a record named like the one before it not counting (unless `unqualified_counts` and
// its qualifier is empty: a variant for every runway after a runway's own).
int32_t count_names(const ProcedureLeg* head, bool unqualified_counts = false) {
    // Only neighbours are compared, so records sharing a name must be adjacent: A/09, A/27, B/09
    // gives 2. With unqualified_counts, A/09 followed by A with an empty qualifier gives 2 as
    // well.
    int32_t n = 0;
    for (const ProcedureLeg* p = head; p; p = p->next_proc)
        if (!p->prev_proc || !text_is(p->name, p->prev_proc->name) || (unqualified_counts && !p->transition[0])) ++n;
    return n;
}

// An empty designator gives 0, because the runways in use end before the first empty entry.
int32_t runways_matching(const RunwayRecord* list, const char* designator) {
    int32_t n = 0;
    for (int32_t i = 0; i < runways_in_use(list); ++i)
        if (text_is(list[i].designator, designator)) ++n;
    return n;
}

// A kind of -1 (departures have no approaches) becomes an empty list, which the counting loops
// accept.
const ProcedureLeg* list_of(int32_t kind) { return kind >= 0 ? g_procedure_lists[kind] : nullptr; }

// Adds to counts[2] in one branch and leaves unused entries alone, so the caller must pass counts
// zeroed.
void count_departures(int32_t mode, const uint8_t* flags, int32_t* counts) {
    int32_t route = dep_arr_route(mode);
    // Route 0, the other airport, has no MOD state and no slot: route_state_slot would go negative
    // for it.
    int32_t state = route ? route_current_state(route) : 0;
    DepArrKinds k = dep_arr_kinds(mode);
    const char* runway = route ? g_dep_runway[route_state_slot(route, state)] : "";
    const ProcedureLeg* sid = dep_arr_chosen(k.procedure, state);
    const RunwayRecord* runways = dep_arr_runways(mode, state);
    const ProcedureLeg* sids = list_of(k.procedure);
    if (flags[kFlagProcedure]) counts[0] = 1;
    else if (flags[kFlagRunway]) counts[0] = count_qualified(sids, runway);
    else counts[0] = count_names(sids);
    if (flags[kFlagProcedure])
        counts[1] = flags[kFlagTransition] ? 1 : sid ? count_qualified(list_of(k.transition), sid->name) : 0;
    if (flags[kFlagRunway]) {
        counts[2] = 1;
    } else if (flags[kFlagProcedure]) {
        // The SID has one record per runway it serves, so summing the matches over its records
        // gives its runways. A record with an empty qualifier adds none.
        for (const ProcedureLeg* p = sids; sid && p; p = p->next_proc)
            if (text_is(p->name, sid->name)) counts[2] += runways_matching(runways, p->transition);
    } else {
        counts[2] = runways_in_use(runways);
    }
}

void count_arrivals(int32_t mode, const uint8_t* flags, int32_t* counts) {
    int32_t route = dep_arr_route(mode);
    int32_t state = route ? route_current_state(route) : 0;
    DepArrKinds k = dep_arr_kinds(mode);
    const ProcedureLeg* star = dep_arr_chosen(k.procedure, state);
    const ProcedureLeg* approach = dep_arr_chosen(k.approach, state);
    const RunwayRecord* runways = dep_arr_runways(mode, state);
    // Stays empty when neither an approach nor a valid runway index is set; the STAR count then
    // takes only records without a qualifier.
    const char* arrival_runway = "";
    if (approach) {
        arrival_runway = approach->transition;
    } else if (route) {
        int32_t index = g_vfr_runway_index[route - 1][dep_arr_end(mode)][state];
        if (index >= 0 && index < kRouteRunwayListSize) arrival_runway = runways[index].designator;
    }
    const ProcedureLeg* stars = list_of(k.procedure);
    const ProcedureLeg* approaches = list_of(k.approach);
    if (flags[kFlagProcedure]) counts[0] = 1;
    else if (flags[kFlagRunway]) counts[0] = count_qualified(stars, arrival_runway, true);
    else counts[0] = count_names(stars, true);
    if (flags[kFlagProcedure])
        counts[1] = flags[kFlagTransition] ? 1 : count_qualified(list_of(k.transition), star ? star->name : "");
    if (flags[kFlagRunway]) {
        counts[2] = 1;
    } else if (flags[kFlagProcedure]) {
        for (const ProcedureLeg* a = approaches; star && a; a = a->next_proc)
            for (const ProcedureLeg* s = star; s && text_is(s->name, star->name); s = s->next_proc)
                if (text_is(a->transition, s->transition)) ++counts[2];
        // The other airport has no stored STAR choice, so star is null there and its whole runway
        // list is counted.
        for (int32_t i = 0; i < runways_in_use(runways); ++i)
            if (mode == kArrOther || (star && text_is(runways[i].designator, star->transition))) ++counts[2];
    } else {
        counts[2] = count_names(approaches) + runways_in_use(runways);
    }
    // One line more than the matching transitions, so an approach without transitions still has a
    // line here.
    if (flags[kFlagRunway])
        counts[3] = flags[kFlagApproachTransition]
                        ? 1
                        : 1 + count_qualified(list_of(k.approach_transition), approach ? approach->name : "");
}

}  // namespace

void dep_arr_count_lines(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    int32_t mode = g_dep_arr_mode[cdu];
    int32_t counts[4] = {0, 0, 0, 0};
    if (dep_arr_departures(mode)) count_departures(mode, g_dep_arr_flags[cdu], counts);
    else if (mode >= 0 && mode <= kArrOther) count_arrivals(mode, g_dep_arr_flags[cdu], counts);
    int32_t left = counts[0] + counts[1];
    int32_t right = counts[2] + counts[3];
    // Both columns scroll together, so the longer one sets the page count: 7 left and 11 right
    // give (11 + 4) / 5 = 3 pages. Two empty columns still give one page.
    int32_t lines = left > right ? left : right;
    int32_t pages = (lines + kDepArrLinesPerPage - 1) / kDepArrLinesPerPage;
    for (int32_t i = 0; i < 4; ++i) g_dep_arr_line_counts[cdu][i] = counts[i];
    g_dep_arr_page_count[cdu] = pages < 1 ? 1 : pages;
}

// Every runway line that is counted can be shown: lines 1 to 30.
int32_t dep_arr_line_valid(int32_t cdu, int32_t n) {
    // Returns an index into the runway list, or a negative value when line n has no runway: -1 or
    // -2, depending on the case.
    if (cdu < 0 || cdu > 1 || n < 1 || n > kRouteRunwayListSize) return -1;
    int32_t mode = g_dep_arr_mode[cdu];
    if (mode < 0 || mode > kArrOther) return -1;
    int32_t route = dep_arr_route(mode);
    int32_t state = route ? route_current_state(route) : 0;
    // With no procedure shown as chosen the list is unfiltered, so line n is simply entry n - 1.
    if (!g_dep_arr_flags[cdu][kFlagProcedure]) {
        if (dep_arr_departures(mode)) return -1;
        return dep_arr_runways(mode, state)[n - 1].designator[0] ? n - 1 : -1;
    }
    if (dep_arr_departures(mode) || !route) return -2;
    const ProcedureLeg* star = dep_arr_chosen(dep_arr_kinds(mode).procedure, state);
    if (!star) return -2;
    const RunwayRecord* runways = dep_arr_runways(mode, state);
    int32_t served = 0;
    // With a STAR chosen, n counts only the runways it serves. For runways 09L, 09R, 27L and a
    // STAR with variants for 09R and 27L, n = 2 returns index 2.
    for (int32_t i = 0; i < kRouteRunwayListSize && runways[i].designator[0]; ++i) {
        bool serves = false;
        for (const ProcedureLeg* p = g_procedure_lists[dep_arr_kinds(mode).procedure]; p && !serves; p = p->next_proc)
            serves = text_is(p->name, star->name) && text_is(p->transition, runways[i].designator);
        if (serves && ++served == n) return i;
    }
    return -2;
}
