/*
 * Turns a HOLD AT entry into hold legs linked into a route list. hold_at_entry tries a name in the
 * route first and inserts that hold at once; other entries are resolved to a position, stored per
 * CDU with the ident, and shown as scratchpad text that waits for a LEGS line. An ident with
 * several matches opens SELECT DESIRED instead, with the work fields already filled for that
 * choice. hold_insert does the linking, then clears the waiting entry and sets the HOLD page to
 * the new hold.
 */
#include "fmc/route/holds.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/entry_formats.h"
#include "base/numeric.h"
#include "base/text_field.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/select_desired.h"
#include "fmc/route/waypoint_entry.h"
#include "navdb/magnetic_courses.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

// These are all indexed by CDU, 0 or 1, so both units can have an entry in progress without
// disturbing each other.
char g_hold_ident[2][kHoldIdentSize];
LatLon g_hold_position[2] = {kUnsetPosition, kUnsetPosition};
uint8_t g_hold_at_pending[2];
int32_t g_hold_page[2] = {1, 1};
int32_t g_hold_count[2];
int32_t g_pbd_bearing[2];
double g_pbd_distance[2];
char g_pbpb_ident1[2][8];
char g_pbpb_ident2[2][8];
int32_t g_pbpb_bearing2[2];
LatLon g_pbpb_pos1[2] = {kUnsetPosition, kUnsetPosition};
LatLon g_pbpb_pos2[2] = {kUnsetPosition, kUnsetPosition};

namespace {

constexpr double kLongLegAltitude = 14000.0;

LatLon position_of(const FlightPlanLeg* leg) { return LatLon{leg->lat, leg->lon}; }
// An active route wins over the one the CDU shows; the shown route counts while none is active.
int32_t hold_route(int32_t cdu) {
    if (route_active()) return g_active_route;
    return g_rte_shows_rte1[cdu] ? 1 : 2;
}

// Capitals (1..max_caps) and a three-digit bearing filling the text's first n characters.
bool place_and_bearing(const char* s, int n, int max_caps, char* place, int32_t* bearing) {
    // SEA090 has n = 6, so caps = 3, the place is SEA and the bearing 90. With max_caps at most 5
    // the place fits its 8 bytes. Three digits can reach 999, so callers test for 360 themselves.
    int caps = n - 3;
    if (caps < 1 || caps > max_caps) return false;
    for (int i = 0; i < caps; ++i)
        if (!is_upper_char(s[i])) return false;
    if (!is_digit_char(s[caps]) || !is_digit_char(s[caps + 1]) || !is_digit_char(s[caps + 2])) return false;
    std::snprintf(place, 8, "%.*s", caps, s);
    *bearing = (s[caps] - '0') * 100 + (s[caps + 1] - '0') * 10 + (s[caps + 2] - '0');
    return true;
}

// Zeroed memory with -1 in the fields where zero would read as a real value. Inbound course and
// leg time stay 0 until hold_insert fills them. Returns null when memory runs out.
HoldRecord* new_hold_record() {
    auto* h = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    if (h == nullptr) return nullptr;
    copy_text_field(h->dir, "R");
    h->leg_dist = -1.0;
    h->pred_time = h->efc_time = h->spare = -1;
    return h;
}

FlightPlanLeg* alloc_leg() {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (leg) leg_init(leg, true);
    return leg;
}

// H: a copy of the fix leg, made a hold leg with its own key and record.
FlightPlanLeg* hold_leg_from(const FlightPlanLeg* fix) {
    FlightPlanLeg* h = alloc_leg();
    if (h == nullptr) return nullptr;
    leg_copy(h, fix);
    // The record the leg holds after the copy is released before its own takes the place; free
    // accepts null.
    std::free(h->hold);
    h->hold = new_hold_record();
    if (h->hold == nullptr) {
        std::free(h);
        return nullptr;
    }
    leg_new_key(h);
    copy_text_field(h->route_name, "DIRECT");
    h->cross_this_point = 1;
    h->type = LegType::kHold;
    h->radial = kUnsetLegValue;
    return h;
}

double aircraft_heading() { return normalise_angle_360(tok(kTokPlaneHeading)); }

// Overwrites both links of leg, so leg must be a single one and not the start of a chain. The
// anchor must not be null.
void link_after(FlightPlanLeg* anchor, FlightPlanLeg* leg) {
    leg->prev = anchor;
    leg->next = anchor->next;
    if (anchor->next) anchor->next->prev = leg;
    anchor->next = leg;
}

int32_t holds_before(int32_t list, const FlightPlanLeg* h) {
    int32_t n = 0;
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg && leg != h; leg = leg->next)
        if (leg->type == LegType::kHold) ++n;
    return n;
}

// g_hold_ident must be set before this call, because hold_at_prompt builds the scratchpad text
// from it.
int32_t found_one(int32_t cdu, LatLon position) {
    g_hold_position[cdu] = position;
    hold_at_prompt(cdu);
    return kHoldAtDone;
}

int32_t several(int32_t cdu, int32_t origin) {
    select_desired_open(cdu, origin);
    return kHoldAtSelect;
}

}  // namespace

int32_t hold_route_list(int32_t cdu) {
    int32_t route = hold_route(cdu == 1 ? 1 : 0);
    // The MOD list is chosen just for the active route; an inactive route is edited in its own
    // list.
    return route_list_of(route, g_active_route == route && route_mod_pending(route) ? 1 : 0);
}

void hold_at_prompt(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    g_cdu_page_group[cdu] = kCduGroupLegs;
    g_cdu_subpage[cdu][kCduGroupLegs] = 0;
    g_legs_hold_at_prompt[cdu] = 1;
    g_hold_at_pending[cdu] = 1;
    hold_at_text(cdu, g_scratchpad[cdu], kScratchpadSize);
    g_cdu_msg_shown[cdu] = 0;
}

void hold_at_text(int32_t cdu, char* out, int32_t size) {
    if (cdu < 0 || cdu > 1 || out == nullptr || size <= 0) return;
    // "HOLD AT " takes 8 characters, so an ident of kScratchpadSize - 9 fills the buffer up to the
    // terminator. A longer one is cut.
    std::snprintf(out, static_cast<size_t>(size), "HOLD AT %.*s", kScratchpadSize - 9, g_hold_ident[cdu]);
}

// Forms are tried in a fixed order: a name in the route, an ident of up to five characters, a
// position, place-bearing/distance, then two crossing bearings. A short text that is not found
// ends there as not in the data base and is not tried as a later form.
int32_t hold_at_entry(int32_t cdu, const char* e) {
    if (cdu < 0 || cdu > 1 || e == nullptr) return kHoldAtInvalid;
    int32_t list = hold_route_list(cdu);
    const FlightPlanLeg* in_route = nullptr;
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg && !in_route; leg = leg->next)
        if (std::strcmp(leg->name1, e) == 0) in_route = leg;
    if (in_route) {
        int32_t route = hold_route(cdu);
        // Beginning the modification changes the list to edit, so the leg is searched again by
        // name below; in_route belongs to the list read before and must not be edited.
        if (g_active_route == route && !route_mod_pending(route)) {
            route_mod_begin(cdu, route);
            list = route_list_of(route, 1);
        }
        FlightPlanLeg* w = g_route_heads[list];
        while (w && std::strcmp(w->name1, e) != 0) w = w->next;
        if (w == nullptr) return kHoldAtInvalid;
        copy_text_field(g_hold_ident[cdu], e);
        hold_insert(cdu, list, w, g_hold_ident[cdu], position_of(w));
        g_cdu_page_group[cdu] = kCduGroupHold;
        g_cdu_subpage[cdu][kCduGroupHold] = 0;
        g_scratchpad[cdu][0] = '\0';
        return kHoldAtDone;
    }
    LatLon reference = g_position;
    // The last leg with a valid position wins, so same-named idents are searched from the route's
    // end; g_position serves when no leg has one.
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        LatLon p = position_of(leg);
        if (latlon_valid(&p)) reference = p;
    }
    g_entry_reference[cdu] = reference;

    size_t len = std::strlen(e);
    if (len <= 5) {
        if (!find_waypoint_by_ident(cdu, e, reference)) return kHoldAtNotInDatabase;
        copy_text_field(g_hold_ident[cdu], e);
        if (g_select_count[cdu] > 1) return several(cdu, kSelectForHoldIdent);
        return found_one(cdu, g_select_candidates[cdu][0].position);
    }
    LatLon p;
    if (parse_position_form(e, kPositionFormsHold, &p, nullptr)) {
        // As the waypoint entries: a position off the earth is no hold fix.
        if (!latlon_valid(&p)) return kHoldAtInvalid;
        copy_text_field(g_hold_ident[cdu], e);
        return found_one(cdu, p);
    }
    // The length test keeps both halves within their buffers, which are the size of the
    // scratchpad.
    if (len >= kScratchpadSize || std::strchr(e, '/') == nullptr) return kHoldAtInvalid;
    char first[kScratchpadSize], second[kScratchpadSize];
    split_slash_entry(e, first, second, 0);
    int l1 = static_cast<int>(std::strlen(first)), l2 = static_cast<int>(std::strlen(second));
    char place[8];
    int32_t bearing = 0;
    double distance = 0;
    // The place may have five letters here but four in a crossing. Bearing 360 is accepted and 361
    // refused.
    if (place_and_bearing(first, l1, 5, place, &bearing) && entry_distance_form(second, &distance)) {
        if (bearing > 360) return kHoldAtInvalid;
        // Stored before the search, because with several matches the SELECT DESIRED choice needs
        // the bearing and distance to finish the point.
        copy_text_field(g_hold_ident[cdu], e);
        g_pbd_distance[cdu] = distance;
        g_pbd_bearing[cdu] = bearing;
        if (!find_waypoint_by_ident(cdu, place, reference)) return kHoldAtNotInDatabase;
        if (g_select_count[cdu] > 1) return several(cdu, kSelectForHoldPlaceBearing);
        return found_one(cdu, entry_place_bearing_point(g_select_candidates[cdu][0].position, bearing, distance));
    }
    char place2[8];
    int32_t bearing2 = 0;
    if (!place_and_bearing(first, l1, 4, place, &bearing) || !place_and_bearing(second, l2, 4, place2, &bearing2))
        return kHoldAtInvalid;
    copy_text_field(g_hold_ident[cdu], e);
    copy_text_field(g_pbpb_ident1[cdu], place);
    copy_text_field(g_pbpb_ident2[cdu], place2);
    g_pbd_bearing[cdu] = bearing;
    g_pbpb_bearing2[cdu] = bearing2;
    if (bearing > 360 || bearing2 > 360) return kHoldAtInvalid;
    if (!find_waypoint_by_ident(cdu, place, reference)) return kHoldAtNotInDatabase;
    // Unlike the single-place forms, a crossing clears the scratchpad itself and answers done, so
    // the caller has nothing left to clear.
    if (g_select_count[cdu] > 1) {
        select_desired_open(cdu, kSelectForHoldCrossFirst);
        g_scratchpad[cdu][0] = '\0';
        return kHoldAtDone;
    }
    // Kept before the second search, so that a choice for the second place finds the first already
    // resolved.
    g_pbpb_pos1[cdu] = g_select_candidates[cdu][0].position;
    if (!find_waypoint_by_ident(cdu, place2, reference)) return kHoldAtNotInDatabase;
    if (g_select_count[cdu] > 1) {
        select_desired_open(cdu, kSelectForHoldCrossSecond);
        g_scratchpad[cdu][0] = '\0';
        return kHoldAtDone;
    }
    g_pbpb_pos2[cdu] = g_select_candidates[cdu][0].position;
    LatLon x = course_intersection(&g_pbpb_pos1[cdu], bearing, &g_pbpb_pos2[cdu], bearing2);
    // Bearings that give no valid crossing point end as an invalid entry, and no prompt is shown.
    if (!latlon_valid(&x)) return kHoldAtInvalid;
    return found_one(cdu, x);
}

// Two cases: a reference leg with the same name gets the hold right behind it; otherwise a new fix
// and its hold go in front of the reference, or at the list's end without one. If a needed leg
// cannot be allocated, the list and the waiting entry stay as they were.
void hold_insert(int32_t cdu, int32_t list, FlightPlanLeg* r, const char* ident_in, LatLon position) {
    if (cdu < 0 || cdu > 1 || list < 0 || list >= kRouteLists || ident_in == nullptr) return;
    char ident[kHoldIdentSize];
    copy_text_field(ident, ident_in);   // the caller may pass g_hold_ident, which is emptied below
    bool mod = list >= kRte1Mod;
    FlightPlanLeg* h = nullptr;
    if (r && std::strcmp(r->name1, ident) == 0) {
        h = hold_leg_from(r);
        if (h == nullptr) return;
        h->waypoint_type = WaypointType::kEnRoute;
        h->leg_type = LegClass::kFix;
        h->speed_in_knots = 1;
        // A course of 0 or less counts as none, and the aircraft's heading stands in.
        h->hold->inbound_crs = r->course > 0 ? r->course : aircraft_heading();
        // The limit is strict: 14000 feet gives 1.0 minute, 14001 gives 1.5.
        h->hold->leg_time = r->alt1 > kLongLegAltitude ? 1.5 : 1.0;
        h->mod_inserted = mod ? 1 : h->mod_inserted;
        link_after(r, h);
    } else {
        FlightPlanLeg* f = alloc_leg();
        if (f == nullptr) return;
        f->type = LegType::kFix;
        copy_text_field(f->route_name, "DIRECT");
        copy_text_field(f->name, ident);
        make_waypoint_name(ident, f->name1, list, 0);
        leg_new_key(f);
        f->lat = position.lat;
        f->lon = position.lon;
        // Copied after the names and position are set, so the hold takes them over. Nothing is
        // linked to the route yet, so a failure frees just the fix.
        h = hold_leg_from(f);
        if (h == nullptr) {
            std::free(f);
            return;
        }
        const FlightPlanLeg* p = r ? r->prev : nullptr;
        LatLon pp = p ? position_of(p) : kUnsetPosition;
        // Inbound is the course from the leg before the reference to the new fix, as the fix takes
        // the reference's place behind that leg.
        if (p && r->course > 0 && latlon_valid(&pp))
            h->hold->inbound_crs = legs_magnetic_course(pp, position);
        else
            h->hold->inbound_crs = aircraft_heading();
        bool high = (r && r->alt1 > kLongLegAltitude) || g_indicated_altitude[0].value > kLongLegAltitude;
        h->hold->leg_time = high ? 1.5 : 1.0;
        f->mod_inserted = h->mod_inserted = mod ? 1 : 0;
        link_after(f, h);
        FlightPlanLeg* tail = h;
        // The result reads fix, hold, discontinuity, reference. A reference that is itself a
        // discontinuity gets no second one, and if the allocation fails the chain joins directly.
        if (r && r->type != LegType::kDiscontinuity) {
            if (FlightPlanLeg* d = alloc_leg()) {
                d->mod_inserted = mod ? 1 : 0;
                link_after(h, d);
                tail = d;
            }
        }
        // r->prev is still needed to reach the leg in front, so it is replaced last. Without a leg
        // in front, the new fix becomes the list's head.
        if (r) {
            // F..tail in front of R.
            f->prev = r->prev;
            if (r->prev)
                r->prev->next = f;
            else
                g_route_heads[list] = f;
            tail->next = r;
            r->prev = tail;
        } else if (FlightPlanLeg* last = g_route_heads[list]) {
            while (last->next) last = last->next;
            last->next = f;
            f->prev = last;
        } else {
            g_route_heads[list] = f;
        }
    }
    g_hold_at_pending[cdu] = 0;
    g_hold_position[cdu] = kUnsetPosition;
    g_hold_ident[cdu][0] = '\0';
    count_hold_legs(cdu);
    // Pages count from 1: with two holds ahead of the new one, it is shown on page 3.
    g_hold_page[cdu] = 1 + holds_before(list, h);
    route_propagate_cruise_wind(list);
}

void count_hold_legs(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    int32_t n = 0;
    for (const FlightPlanLeg* leg = g_route_heads[hold_route_list(cdu)]; leg; leg = leg->next)
        if (leg->type == LegType::kHold) ++n;
    g_hold_count[cdu] = n;
}

LOAD_VALUES(g_hold_at_pending, g_hold_count, g_hold_ident, g_hold_page, g_hold_position, g_pbd_bearing,
            g_pbd_distance, g_pbpb_bearing2, g_pbpb_ident1, g_pbpb_ident2, g_pbpb_pos1, g_pbpb_pos2)
