// What the DEP/ARR units share: which route, state, list, kinds and runway list a page mode stands for.
#pragma once
#include <cstdint>
#include <cstring>

#include "fmc/route/dep_arr.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"

// 1 RTE 1, 2 RTE 2, 0 the other airport.
inline int32_t dep_arr_route(int32_t mode) { return mode >= 0 && mode <= 2 ? 1 : mode >= 3 && mode <= 5 ? 2 : 0; }
inline bool dep_arr_departures(int32_t mode) { return mode == 0 || mode == 3 || mode == 6; }
inline bool dep_arr_origin_end(int32_t mode) { return mode == 1 || mode == 4; }
inline bool route_mod_is_pending(int32_t route) { return route_mod_pending(route); }
// 0 active, 1 MOD: the state the route is in now.
inline int32_t route_current_state(int32_t route) { return route_mod_is_pending(route) ? 1 : 0; }
inline int32_t route_state_slot(int32_t route, int32_t state) { return (route - 1) * 2 + state; }


// The kinds of a mode: SID or STAR, its transition, the approach and its transition (departures: -1).
struct DepArrKinds {
    int32_t procedure, transition, approach, approach_transition;
};
inline DepArrKinds dep_arr_kinds(int32_t mode) {
    int32_t route = dep_arr_route(mode);
    int32_t base = route == 1 ? 0 : route == 2 ? 10 : 20;
    if (dep_arr_departures(mode)) return {base, base + 1, -1, -1};
    int32_t k = route == 0 || dep_arr_origin_end(mode) ? base + 2 : base + 6;
    return {k, k + 1, k + 2, k + 3};
}
// The route's runway list of the mode's end in that state; the other airport's for modes 6 and 7.
inline RunwayRecord* dep_arr_runways(int32_t mode, int32_t state) {
    int32_t route = dep_arr_route(mode);
    if (!route) return g_other_runways;
    int32_t slot = route_state_slot(route, state);
    return dep_arr_departures(mode) || dep_arr_origin_end(mode) ? g_origin_runways[slot] : g_dest_runways[slot];
}
// The route choice of a kind in a state; null for the other airport.
inline ProcedureLeg** dep_arr_choice(int32_t kind, int32_t state) {
    return kind >= 0 && kind < 20 ? &g_selected_procedures[kind][state] : nullptr;
}
inline ProcedureLeg* dep_arr_chosen(int32_t kind, int32_t state) {
    ProcedureLeg** c = dep_arr_choice(kind, state);
    return c ? *c : nullptr;
}
// [route][end][state] of the runway-only arrival records; end 0 origin, 1 destination.
inline int32_t dep_arr_end(int32_t mode) { return dep_arr_origin_end(mode) ? 0 : 1; }
inline bool text_is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
