/*
 * Rebuilds a route in steps that depend on one another. The airports and departure runway go in
 * first, because restoring an end reads those idents to load its procedure lists and find each
 * choice by name. The legs are cleared before the first append, and the missed-approach point is
 * looked for once the last leg is in place. Airport and runway data are indexed by slot (0 or 2),
 * while legs, procedures and visual approaches are indexed by route (0 or 1).
 */
#include "fmc/route/route_restore.h"

#include <cstdlib>
#include <cstring>

#include "fmc/route/airport_runways.h"
#include "fmc/route/procedure_legs.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_records.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"

namespace {

constexpr size_t kIdentMost = 4;
constexpr int32_t kSidKind = 0, kOriginApproachKind = 4, kDestApproachKind = 8;

bool route_ok(int32_t route) { return route == kRte1 || route == kRte2; }
// The route's active slot in the slot order of the airports and runway lists.
int32_t slot_of(int32_t route) { return route == kRte1 ? 0 : 2; }

// Zeroing the whole slot first leaves no tail of a longer ident behind and guarantees the
// terminator, since at most four of the five bytes are copied.
void ident_store(char (&slot)[5], const char* text) {
    std::memset(slot, 0, sizeof slot);
    const size_t n = std::strlen(text);
    if (n <= kIdentMost) std::memcpy(slot, text, n);
}

void airport_store(char (&ident)[5], RouteRunwayData& data, const char* text) {
    ident_store(ident, text);
    // The stored ident is measured, not the text: one that was too long is now empty and stops
    // here without a table search.
    if (std::strlen(ident) != kIdentMost) return;
    if (const AirportRecord* a = airport_find(ident)) {
        data.airport_lat = a->position.lat;
        data.airport_lon = a->position.lon;
    }
}

// "RW" with a runway number 00..36 and at most one of C, L, R, T.
bool runway_ident(const char* s) {
    if (s[0] != 'R' || s[1] != 'W' || s[2] < '0' || s[2] > '9' || s[3] < '0' || s[3] > '9') return false;
    if ((s[2] - '0') * 10 + (s[3] - '0') > 36) return false;
    return !s[4] || (std::strchr("CLRT", s[4]) && !s[5]);
}

}  // namespace

void route_restore_airports(int32_t route, const char* origin, const char* destination, const char* runway) {
    if (!route_ok(route)) return;
    const int32_t slot = slot_of(route);
    airport_store(g_origin_idents[slot], g_origin_runway_data[slot], origin);
    airport_store(g_dest_idents[slot], g_dest_runway_data[slot], destination);
    ident_store(g_dep_runway[slot], runway);
}

void route_restore_end(int32_t route, RouteEnd end, const char* const names[kRouteProcedureKinds],
                       const RouteVisual& visual) {
    if (!route_ok(route)) return;
    // Kinds run ten per route, so the destination approach of route 1 is 10 + 8 = 18, while its
    // airports are in slot 2.
    const int32_t slot = slot_of(route), base = kRouteProcedureKinds * route;
    const char* airport = end == kRouteOrigin ? g_origin_idents[slot] : g_dest_idents[slot];
    const char* runway = g_dep_runway[slot];
    const int32_t first = end == kRouteOrigin ? 0 : kRouteOriginKinds;
    const int32_t last = end == kRouteOrigin ? kRouteOriginKinds : kRouteProcedureKinds;
    for (int32_t k = first; k < last; ++k) {
        const int32_t kind = base + k;
        procedure_list_free_kind(kind);
        // Cleared before the airport is tested, so an end without an airport, or a kind without a
        // name, is left with no choice from the list just freed.
        g_selected_procedures[kind][0] = nullptr;
        if (!airport[0]) continue;
        procedure_file_read(kind, airport);
        if (names[k][0])
            g_selected_procedures[kind][0] =
                procedure_find(procedure_list_head(kind), names[k], k == kSidKind && runway[0] ? runway : nullptr);
    }
    const int32_t approach = base + (end == kRouteOrigin ? kOriginApproachKind : kDestApproachKind);
    const RouteVisual none{-1, -1.0, -1.0};
    // Tests the choice made in the loop above, so it must follow it. An approach that was named
    // but not found counts as not chosen, and the visual approach is then taken.
    const RouteVisual& v = !airport[0] || g_selected_procedures[approach][0] ? none : visual;
    g_vfr_runway_index[route][end][0] = v.index;
    g_vfr_rwy_ext[route][end][0] = v.dist;
    g_vfr_fpa[route][end][0] = v.angle;
    airport_runway_list_fill(end == kRouteOrigin ? g_origin_runways[slot] : g_dest_runways[slot], airport, false);
}

void route_restore_clear(int32_t route, const FlightPlanLeg& from) {
    if (!route_ok(route)) return;
    leg_list_free(route);
    const LatLon at{from.lat, from.lon};
    if (!latlon_valid(&at)) return;
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (!leg) return;
    *leg = from;
    // The links copied from the record belong to wherever it was read; the FROM leg stands alone,
    // outside the route's list.
    leg->next = leg->prev = nullptr;
    leg->hold = nullptr;   // a FROM leg holds none
    g_from_legs[route] = leg;
}

// The caller passes each returned leg back as last for the next call.
FlightPlanLeg* route_restore_append(int32_t route, const FlightPlanLeg& read, FlightPlanLeg* last) {
    if (!route_ok(route)) return nullptr;
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (!leg) return nullptr;
    *leg = read;
    leg->prev = last;
    leg->next = nullptr;
    // A null last replaces the route's head, so it is meant for an empty list; legs already there
    // would no longer be reachable from it.
    if (last) last->next = leg;
    else g_route_heads[route] = leg;
    return leg;
}

void route_restore_missed_approach(int32_t route) {
    if (!route_ok(route)) return;
    // A point already marked anywhere in the route wins, so the whole list is searched before a
    // runway leg is marked. The second pass goes by the leg's name, not its type.
    for (const FlightPlanLeg* leg = g_route_heads[route]; leg; leg = leg->next)
        if (leg->map) return;
    for (FlightPlanLeg* leg = g_route_heads[route]; leg; leg = leg->next)
        if (runway_ident(leg->name)) {
            leg->map = leg->cross_this_point = 1;   // overflown, as every missed-approach point read or copied
            return;
        }
}
