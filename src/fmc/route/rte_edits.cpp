/*
 * Turns a line-select key on an RTE page into a change of the route's linked list of legs. Both
 * key handlers compute a line number, take the list to edit and walk to the line; the last leg of
 * the line before it becomes the anchor that new legs follow. An airway takes two entries: a
 * nameless pending leg first, then an end fix or crossing airway that expands it into one leg per
 * airway point. Ident and position reach rte_insert_waypoint through g_entered_ident and
 * g_select_candidates, so they are stored before the call.
 */
#include "fmc/route/rte_edits.h"
#include "base/load_values.h"
#include "base/text_field.h"
#include "cdu/keys/cdu_selections.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "systems/irs_model.h"

// Starts at 2, which is what rte_page_count gives an empty route: 0 / 5 + 2.
int32_t g_rte_page_count[2] = {2, 2};
int32_t g_legs_page[2] = {1, 1};
int32_t g_legs_step_line[2];

namespace {

// About 0.06 NM of latitude. enter_airway compares each axis separately, and a difference of
// exactly this much already fails.
constexpr double kSamePointDeg = 0.001;

bool list_ok(int32_t list) { return list >= 0 && list < kRouteLists; }
// Relies on the MOD lists being numbered from kRte1Mod up, after the plain route lists.
bool is_mod_list(int32_t list) { return list >= kRte1Mod; }
bool is_disco(const FlightPlanLeg* leg) { return leg && leg->type == LegType::kDiscontinuity; }

// Returns null when memory runs out, so callers test the result; where just a discontinuity could
// not be made, the edit goes on without it.
FlightPlanLeg* alloc_leg() {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (leg) leg_init(leg, true);
    return leg;
}

// A leg that is a route line by itself.
bool single_line_leg(const FlightPlanLeg* leg) {
    switch (leg->type) {
    case LegType::kDiscontinuity:
    case LegType::kUnset:
    case LegType::kFix:
    case LegType::kRunwayExtension:
    case LegType::kRunway: return true;
    case LegType::kHold: return leg->waypoint_type == WaypointType::kEnRoute;
    default: break;
    }
    // A leg right after a discontinuity stands alone too, so it does not join a following leg with
    // the same route_name.
    return rte_pending_airway(leg) || is_disco(leg->prev);
}

// A line breaks where the route_name changes and on either side of a single-line leg. Airway legs
// named V1, V1, V2 make two lines; with a discontinuity after the first V1 there are four, as the
// second V1 then stands alone.
bool ends_line(const FlightPlanLeg* leg) {
    const FlightPlanLeg* next = leg->next;
    return single_line_leg(leg) || next == nullptr || std::strcmp(next->route_name, leg->route_name) != 0 ||
           single_line_leg(next);
}

int32_t route_shown(int32_t cdu) { return g_rte_shows_rte1[cdu] ? 1 : 2; }


struct LineWalk {
    bool reached;        // the walk came to the selected line (which may be the first one after the route)
    FlightPlanLeg* p;    // last leg of the line before; beyond the route, its last leg
    FlightPlanLeg* f;    // first leg of the selected line
};

LineWalk walk_lines(int32_t list, int32_t line) {
    LineWalk w{false, nullptr, g_route_heads[list]};
    int32_t i = 0;
    while (w.f && i < line) {
        w.p = rte_line_last(w.f);
        w.f = w.p->next;
        ++i;
    }
    w.reached = i == line;
    return w;
}

// The selected route line of the key on the CDU's page; -1 for keys or pages that hold none.
int32_t selected_line(int32_t cdu, int32_t key) {
    if (cdu < 0 || cdu > 1 || key < 0 || key >= kRteLinesPerPage || g_rte_page[cdu] < 2) return -1;
    return (g_rte_page[cdu] - 2) * kRteLinesPerPage + key;
}

void copy_to_scratchpad(int32_t cdu, const char* text) {
    copy_text_field(g_scratchpad[cdu], text);
    g_cdu_msg_shown[cdu] = 0;
}

// The leg after a new airway leg loses its way there; a runway keeps its type and a hold its record's leg.
void loosen_following(FlightPlanLeg* leg) {
    if (leg == nullptr || is_disco(leg)) return;
    leg->course = kUnsetCoord;
    if (leg->type != LegType::kRunway && leg->type != LegType::kHold) leg->type = LegType::kUnset;
    leg->route_name[0] = '\0';
}

// No name is set: a kAirway leg without one is what rte_pending_airway recognises, until an end
// fix or a crossing airway fills it.
FlightPlanLeg* pending_airway_leg(int32_t list, const char* airway) {
    FlightPlanLeg* leg = alloc_leg();
    if (leg == nullptr) return nullptr;
    copy_text_field(leg->route_name, airway);
    leg->type = LegType::kAirway;
    leg_new_key(leg);   // an anchor is found by its key
    if (is_mod_list(list)) leg->mod_inserted = 1;
    return leg;
}

FlightPlanLeg* direct_leg(int32_t list, const char* ident, LatLon position) {
    FlightPlanLeg* leg = alloc_leg();
    if (leg == nullptr) return nullptr;
    copy_text_field(leg->route_name, "DIRECT");
    leg->type = LegType::kFix;
    copy_text_field(leg->name, ident);
    copy_text_field(leg->name1, ident);
    leg_new_key(leg);
    leg->lat = position.lat;
    leg->lon = position.lon;
    if (is_mod_list(list)) leg->mod_inserted = 1;
    return leg;
}

void fill_from_point(FlightPlanLeg* leg, const char* airway, const AirwayPoint* pt) {
    copy_text_field(leg->route_name, airway);
    leg->type = LegType::kAirway;
    copy_text_field(leg->name, pt->fix_ident);
    copy_text_field(leg->name1, pt->fix_ident);
    leg_new_key(leg);
    leg->lat = pt->position.lat;
    leg->lon = pt->position.lon;
}

const AirwayPoint* point_in(const AirwayRecord& r, const char* ident) {
    for (const AirwayPoint* pt = r.first; pt; pt = pt->next)
        if (std::strcmp(pt->fix_ident, ident) == 0) return pt;
    return nullptr;
}

const AirwayRecord* first_airway(const char* name) {
    for (int32_t i = 0; i < g_airway_count; ++i)
        if (std::strcmp(g_airways[i].name, name) == 0) return &g_airways[i];
    return nullptr;
}

// Steps one point along the record by sequence number; null when the record ends there. Equal
// numbers would step forward, so callers first rule out that both points are the same.
const AirwayPoint* toward(const AirwayPoint* from, const AirwayPoint* to) {
    return from->sequence > to->sequence ? from->prev : from->next;
}

// `reuse` (kept in its place) takes the airway point after `from` toward `to`, and one new leg follows per
// further point, the last being `to`; returns the last leg. In a MOD list the legs made are marked inserted,
// and `reuse` too when mark_reused is set (else it keeps its mark).
FlightPlanLeg* expand_airway(int32_t cdu, int32_t list, FlightPlanLeg* reuse, const char* airway_name,
                             const AirwayPoint* from, const AirwayPoint* to, bool mark_reused) {
    const AirwayPoint* pt = toward(from, to);
    if (pt == nullptr) return nullptr;
    char airway[sizeof reuse->route_name];
    copy_text_field(airway, airway_name);   // the name may be reuse's own
    // Saved ahead of leg_init so that the old mark can still decide the new one below.
    uint8_t mark = reuse->mod_inserted;
    leg_init(reuse, false);
    fill_from_point(reuse, airway, pt);
    reuse->mod_inserted = is_mod_list(list) && (mark_reused || mark) ? 1 : 0;
    FlightPlanLeg* last = reuse;
    // reuse already holds the first point after from. With from at 3 and to at 7 it holds 4, and
    // abs(3 - 7) - 1 = 3 new legs take 5, 6 and 7. The count presumes sequence numbers without
    // gaps.
    int32_t further = std::abs(from->sequence - to->sequence) - 1;
    bool backward = from->sequence > to->sequence;
    for (int32_t i = 0; i < further; ++i) {
        pt = backward ? pt->prev : pt->next;
        // A record that ends early or a failed allocation cuts the airway short; last is then the
        // last leg really linked.
        if (pt == nullptr) break;
        FlightPlanLeg* leg = alloc_leg();
        if (leg == nullptr) break;
        fill_from_point(leg, airway, pt);
        leg_link(cdu, list, last, 1, leg);
        last = leg;
    }
    return last;
}

// The pending airway n after the anchor ends at the entered ident; false when either fix is not on it.
bool insert_airway_end(int32_t cdu, int32_t list, FlightPlanLeg* anchor, FlightPlanLeg* n, const char* ident) {
    const AirwayPoint* to = nullptr;
    const AirwayPoint* from = nullptr;
    bool last_leg = n->next == nullptr;
    // When legs follow the pending airway, the first record holding the entered ident decides, and
    // the anchor must be on that same record. When none follow, each fix is looked up on its own
    // and keeps its first hit.
    for (int32_t i = 0; i < g_airway_count && !(to && from); ++i) {
        const AirwayRecord& r = g_airways[i];
        if (std::strcmp(r.name, n->route_name) != 0) continue;
        if (last_leg) {
            if (!to) to = point_in(r, ident);
            if (!from) from = point_in(r, anchor->name);
        } else if ((to = point_in(r, ident)) != nullptr) {
            from = point_in(r, anchor->name);
            break;
        }
    }
    // The list is still unchanged here, so after a false direct_to_fix can go on to another
    // treatment of the entry.
    if (to == nullptr || from == nullptr) return false;
    if (from == to || toward(from, to) == nullptr) return true;
    expand_airway(cdu, list, n, n->route_name, from, to, true);
    return true;
}

// A null anchor puts the waypoint first, a pending airway after the anchor is given its end, and
// otherwise a DIRECT leg goes right after the anchor. The airway case ignores position, since its
// legs take theirs from the airway record.
bool insert_cases(int32_t cdu, int32_t list, FlightPlanLeg* anchor, const char* ident, LatLon position) {
    if (anchor == nullptr) {
        FlightPlanLeg* leg = direct_leg(list, ident, position);
        if (leg == nullptr) return false;
        FlightPlanLeg* old = g_route_heads[list];
        if (old == nullptr) {
            g_route_heads[list] = leg;
        } else {
            leg_link(cdu, list, old, 0, leg);
            // A route that already began with a discontinuity needs no second one between the new
            // first leg and the old.
            if (!is_disco(old)) {
                if (FlightPlanLeg* d = alloc_leg()) leg_link(cdu, list, leg, 1, d);
            }
        }
        from_leg_update(list);
        // The old first leg is reached from a discontinuity now; a discontinuity or a hold stays what it is.
        if (old && !is_disco(old) && old->type != LegType::kHold) {
            old->route_name[0] = '\0';
            if (old->type != LegType::kRunway) old->type = LegType::kUnset;
            old->leg_type = LegClass::kFix;
        }
        return true;
    }
    FlightPlanLeg* n = anchor->next;
    if (n && rte_pending_airway(n)) return insert_airway_end(cdu, list, anchor, n, ident);
    FlightPlanLeg* leg = direct_leg(list, ident, position);
    if (leg == nullptr) return false;
    leg_link(cdu, list, anchor, 1, leg);
    // The leg that followed the anchor is no longer reached from it: its type is unset, except for
    // a runway or a hold, and a discontinuity goes before it. At the route's end or ahead of an
    // existing discontinuity the new leg is enough.
    if (n && !is_disco(n)) {
        if (n->type != LegType::kHold) {
            n->leg_type = LegClass::kUnset;
            if (n->type != LegType::kRunway) n->type = LegType::kUnset;
        }
        leg->leg_type = LegClass::kFix;
        leg_insert_discontinuity(cdu, list, leg, 1);
    }
    return true;
}

// Frees the legs from `first` up to (not including) `stop`.
void free_run(int32_t list, FlightPlanLeg* first, const FlightPlanLeg* stop) {
    while (first && first != stop) {
        // leg_remove frees the leg, so its successor is read first. A null stop clears the list to
        // its end.
        FlightPlanLeg* next = first->next;
        leg_remove(list, first);
        first = next;
    }
}

bool position_in_range(LatLon p) { return p.lat >= -90.0 && p.lat <= 90.0 && p.lon >= -180.0 && p.lon <= 180.0; }

LatLon leg_position(const FlightPlanLeg* leg) { return LatLon{leg->lat, leg->lon}; }

// VIA: DELETE frees the selected line's legs; the line after it is reached DIRECT from a discontinuity.
int32_t delete_line(int32_t cdu, int32_t list, int32_t line, const LineWalk& w) {
    // The first empty line after the route counts as reached, with p on the last leg, but has no
    // legs to delete.
    if (!w.reached || (w.p && w.p->next == nullptr)) return kRteBeyondRoute;
    if (w.f == nullptr) return kRteDone;   // an empty route: nothing to delete
    // Taken while the line's last leg still exists. With fixes A, B and C on lines of their own,
    // deleting B makes C DIRECT and leaves A, a discontinuity, C.
    FlightPlanLeg* a = rte_line_last(w.f)->next;
    free_run(list, w.f, a);
    if (a == nullptr || is_disco(a)) return kRteDone;
    a->type = LegType::kFix;
    copy_text_field(a->route_name, "DIRECT");
    if (is_mod_list(list)) a->mod_inserted = 1;
    // The discontinuity goes before a at the start of the route and after p elsewhere; if p is one
    // itself, it serves and no second is added.
    if (line == 0 || w.p == nullptr) {
        if (FlightPlanLeg* d = alloc_leg()) leg_link(cdu, list, a, 0, d);
    } else if (!is_disco(w.p)) {
        if (FlightPlanLeg* d = alloc_leg()) leg_link(cdu, list, w.p, 1, d);
    }
    return kRteDone;
}

// VIA: airway B entered after the pending airway A (p) that it crosses: A's legs up to the crossing, then B
// pending.
int32_t intersect_airways(int32_t cdu, int32_t list, FlightPlanLeg* p, const char* entry) {
    // The fix where A begins; enter_airway has checked that it exists.
    const FlightPlanLeg* e = p->prev;
    const AirwayRecord* a = first_airway(p->route_name);
    if (a == nullptr) return kRteInvalidDelete;
    const AirwayRecord* b = first_airway(entry);
    if (b == nullptr) return kRteNotInDatabase;
    const AirwayPoint* x = nullptr;
    // Takes the first crossing in A's own point order, matched by ident, not the one nearest the
    // start. If A has points 1 to 6, is joined at 2 and meets B at 5, p becomes point 3, new legs
    // take 4 and 5, and B follows as pending.
    for (const AirwayPoint* pt = a->first; pt && !x; pt = pt->next)
        if (point_in(*b, pt->fix_ident)) x = pt;
    if (x == nullptr) return kRteInvalidDelete;
    const AirwayPoint* start = point_in(*a, e->name);
    // Joining A at the crossing itself leaves no legs to make, so it is refused like a missing
    // start, before the list is touched.
    if (start == nullptr || start == x || toward(start, x) == nullptr) return kRteInvalidDelete;
    FlightPlanLeg* last = expand_airway(cdu, list, p, p->route_name, start, x, false);
    if (last == nullptr) return kRteInvalidDelete;
    FlightPlanLeg* pending = pending_airway_leg(list, entry);
    if (pending == nullptr) return kRteDone;
    leg_link(cdu, list, last, 1, pending);
    loosen_following(pending->next);
    return kRteDone;
}

// An airway needs a fix to start from, so the first line of the route is refused. Records sharing
// the name are tried in turn until one holds p by both ident and position. A pending p has no name
// to match and falls through to the crossing test at the end.
int32_t enter_airway(int32_t cdu, int32_t list, FlightPlanLeg* p, const char* entry) {
    if (p == nullptr) return kRteInvalidEntry;
    for (int32_t i = 0; i < g_airway_count; ++i) {
        const AirwayRecord& r = g_airways[i];
        if (std::strcmp(r.name, entry) != 0) continue;
        for (const AirwayPoint* pt = r.first; pt; pt = pt->next) {
            if (std::strcmp(pt->fix_ident, p->name) != 0 || std::fabs(pt->position.lat - p->lat) >= kSamePointDeg ||
                std::fabs(pt->position.lon - p->lon) >= kSamePointDeg)
                continue;
            // The discontinuity leg itself becomes the pending airway, so the gap closes without a
            // new leg and the legs after it stay as they are.
            if (is_disco(p->next)) {
                copy_text_field(p->next->route_name, entry);
                p->next->type = LegType::kAirway;
                if (!p->next->key[0]) leg_new_key(p->next);
                return kRteDone;
            }
            FlightPlanLeg* pending = pending_airway_leg(list, entry);
            if (pending == nullptr) return kRteDone;
            leg_link(cdu, list, p, 1, pending);
            loosen_following(pending->next);
            return kRteDone;
        }
    }
    if (rte_pending_airway(p) && p->prev) return intersect_airways(cdu, list, p, entry);
    return kRteNotInDatabase;
}

// TO: a fix further down that ends a line becomes the next leg, DIRECT, and the legs between go.
int32_t direct_to_fix(int32_t cdu, int32_t list, const LineWalk& w, const char* entry, bool* found) {
    FlightPlanLeg* start = w.p ? w.p->next : g_route_heads[list];
    FlightPlanLeg* d = start;
    while (d && !(std::strcmp(d->name, entry) == 0 && ends_line(d))) d = d->next;
    *found = d != nullptr;
    if (d == nullptr) return kRteDone;
    // On a pending airway the fix is first tried as the airway's end. Candidate 0's position plays
    // no part, as airway legs take theirs from the database.
    if (w.p && rte_pending_airway(w.p->next) && w.p->next->name1[0] == '\0' && std::strcmp(entry, d->name1) == 0) {
        copy_text_field(g_entered_ident[cdu], entry);
        // Noted before the insertion, which may link further airway legs behind the pending one.
        FlightPlanLeg* l = w.f ? w.f->next : nullptr;
        if (rte_insert_waypoint(cdu, 0, list, w.p)) {
            if (l) leg_remove(list, l);
            rte_set_legs_position(cdu, list, w.p);
            return kRteDone;
        }
        start = w.p->next;   // the airway end was refused and nothing changed
    }
    free_run(list, start, d);
    if (d->type != LegType::kRunway) {
        d->type = LegType::kFix;
        copy_text_field(d->route_name, "DIRECT");
    }
    // Raises a lower class to kFix and leaves higher ones alone.
    if (d->leg_type < LegClass::kFix) d->leg_type = LegClass::kFix;
    // With no line before it, d now opens the route, so it must not point back at a freed leg.
    if (w.p == nullptr) {
        d->prev = nullptr;
        from_leg_update(list);
    }
    return kRteDone;
}

// The point from which matching idents are ranked: p's own place, the leg before it when p has no
// name (a pending airway, for one), or g_position when neither is there.
LatLon ident_reference(const FlightPlanLeg* p) {
    if (p && p->name[0]) return leg_position(p);
    if (p && p->prev) return leg_position(p->prev);
    return g_position;
}

// The anchor of a SELECT DESIRED choice, by key; a leg without a key gets one first.
void keep_anchor(int32_t cdu, int32_t list, FlightPlanLeg* p) {
    SelectAnchor& a = g_select_anchor[cdu];
    if (p && !p->key[0]) leg_new_key(p);
    copy_text_field(a.key, p ? p->key : "");
    // route and mod together name the list: kRte1Mod gives 1 and 1, kRte1 gives 1 and 0.
    a.route = list == kRte1 || list == kRte1Mod ? 1 : 2;
    a.mod = is_mod_list(list) ? 1 : 0;
}

}  // namespace

bool rte_pending_airway(const FlightPlanLeg* leg) { return leg && leg->type == LegType::kAirway && leg->name[0] == '\0'; }

// Gives null for a null first, so rte_lsk_right may pass the empty line after the route.
const FlightPlanLeg* rte_line_last(const FlightPlanLeg* first) {
    const FlightPlanLeg* leg = first;
    while (leg && !ends_line(leg)) leg = leg->next;
    return leg;
}

FlightPlanLeg* rte_line_last(FlightPlanLeg* first) {
    return const_cast<FlightPlanLeg*>(rte_line_last(static_cast<const FlightPlanLeg*>(first)));
}

// Has a side effect: on the active route it begins a modification if none is pending, which is why
// rte_page_count reads rte_shown_list instead. The key handlers call it before walking, because
// their leg pointers must come from the list being edited.
int32_t rte_edit_list(int32_t cdu) {
    int32_t route = route_shown(cdu == 1 ? 1 : 0);
    if (g_active_route != route) return route_list_of(route, 0);
    if (!route_mod_pending(route)) route_mod_begin(cdu, route);
    return route_list_of(route, 1);
}

int32_t rte_shown_list(int32_t cdu) {
    int32_t route = route_shown(cdu == 1 ? 1 : 0);
    return route_list_of(route, g_active_route == route && route_mod_pending(route) ? 1 : 0);
}

void rte_page_count(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    int32_t lines = 0;
    for (const FlightPlanLeg* leg = g_route_heads[rte_shown_list(cdu)]; leg; leg = leg->next)
        if (ends_line(leg)) ++lines;
    // 4 lines give 0 + 2 = 2 pages and 5 give 1 + 2 = 3, so a full page brings another with room
    // for the next entry.
    g_rte_page_count[cdu] = lines / kRteLinesPerPage + 2;
}

void rte_set_legs_position(int32_t cdu, int32_t list, const FlightPlanLeg* anchor) {
    if (cdu < 0 || cdu > 1 || !list_ok(list) || anchor == nullptr) return;
    int32_t n = 0;
    const FlightPlanLeg* leg = g_route_heads[list];
    for (; leg && leg != anchor; leg = leg->next)
        if (!rte_pending_airway(leg)) ++n;
    if (leg == nullptr || n == 0) return;
    g_legs_page[cdu] = n / kLegsPerPage + 1;
    g_legs_step_line[cdu] = n % kLegsPerPage;
}

bool rte_insert_waypoint(int32_t cdu, int32_t candidate, int32_t list, FlightPlanLeg* anchor) {
    if (cdu < 0 || cdu > 1 || !list_ok(list) || candidate < 0 || candidate >= kSelectCapacity) return false;
    char ident[kWaypointNameSize];
    copy_text_field(ident, g_entered_ident[cdu]);
    bool taken = insert_cases(cdu, list, anchor, ident, g_select_candidates[cdu][candidate].position);
    route_propagate_cruise_wind(list);
    return taken;
}

int32_t rte_lsk_left(int32_t cdu, int32_t key) {
    int32_t line = selected_line(cdu, key);
    if (line < 0) return kRteInvalidEntry;
    int32_t list = rte_edit_list(cdu);
    LineWalk w = walk_lines(list, line);
    const char* entry = g_scratchpad[cdu];
    // A line without legs also answers kRteCopied, with the scratchpad left empty.
    if (entry[0] == '\0') {
        if (w.reached && w.f) copy_to_scratchpad(cdu, w.f->name);
        return kRteCopied;
    }
    if (std::strcmp(entry, "DELETE") == 0) return delete_line(cdu, list, line, w);
    char airway[kScratchpadSize];
    copy_text_field(airway, entry);
    // The airway hangs on the line before the selected one. Past the first empty line p is the
    // route's last leg, so the airway is added at the end.
    return enter_airway(cdu, list, w.p, airway);
}

// The readings are tried in a fixed order: a fix further down, a pending airway's end, a position,
// a database ident. An ident that already ends a line below therefore shortens the route instead
// of adding a second such waypoint.
int32_t rte_lsk_right(int32_t cdu, int32_t key) {
    int32_t line = selected_line(cdu, key);
    if (line < 0) return kRteInvalidEntry;
    // Refused before rte_edit_list, so this key does not begin a modification.
    if (std::strcmp(g_scratchpad[cdu], "DELETE") == 0) return kRteInvalidDelete;
    int32_t list = rte_edit_list(cdu);
    LineWalk w = walk_lines(list, line);
    if (!w.reached) return kRteBeyondRoute;
    char entry[kScratchpadSize];
    copy_text_field(entry, g_scratchpad[cdu]);
    if (entry[0] == '\0') {
        FlightPlanLeg* t = rte_line_last(w.f);
        if (t && !rte_pending_airway(t) && !is_disco(t)) copy_to_scratchpad(cdu, t->name);
        return kRteCopied;
    }
    bool found = false;
    int32_t result = direct_to_fix(cdu, list, w, entry, &found);
    if (found) return result;
    if (w.f && rte_pending_airway(w.f)) {
        copy_text_field(g_entered_ident[cdu], entry);
        // Held on to because the airway's new legs are linked ahead of it, and it may need a
        // discontinuity before it afterwards.
        FlightPlanLeg* l = w.f->next;
        if (!rte_insert_waypoint(cdu, 0, list, w.p)) return kRteNotInDatabase;
        rte_set_legs_position(cdu, list, w.p);
        if (l && l->prev && l->type >= LegType::kSid && l->name[0] && position_in_range(leg_position(l)))
            leg_insert_discontinuity(cdu, list, l, 0);
        return kRteDone;
    }
    LatLon position;
    if (parse_rte_position(entry, &position)) {
        // As the LEGS entries: a position off the earth is no waypoint.
        if (!position_in_range(position)) return kRteInvalidEntry;
        // Slot 0 carries the typed position into rte_insert_waypoint, replacing the first result
        // of an earlier search.
        g_select_candidates[cdu][0].position = position;
        make_waypoint_name(entry, g_entered_ident[cdu], list, 0);
        rte_insert_waypoint(cdu, 0, list, w.p);
        rte_set_legs_position(cdu, list, w.p);
        return kRteDone;
    }
    if (!find_waypoint_by_ident(cdu, entry, ident_reference(w.p))) return kRteNotInDatabase;
    // The search succeeded, so the count is at least 1 and a lone match sits in slot 0. At the end
    // of the route the name comes from make_waypoint_name, elsewhere the typed ident is used as it
    // stands.
    if (g_select_count[cdu] == 1) {
        if (w.f == nullptr)
            make_waypoint_name(entry, g_entered_ident[cdu], list, 0);
        else
            copy_text_field(g_entered_ident[cdu], entry);
        rte_insert_waypoint(cdu, 0, list, w.p);
        rte_set_legs_position(cdu, list, w.p);
        return kRteDone;
    }
    // With several matches the insertion waits for the pilot's choice. The result is kRteDone
    // although no leg has been added yet, so the caller clears the scratchpad.
    select_desired_open(cdu, kSelectForRte);
    keep_anchor(cdu, list, w.p);
    copy_text_field(g_entered_ident[cdu], entry);
    return kRteDone;
}

LOAD_VALUES(g_legs_page, g_legs_step_line, g_rte_page_count)
