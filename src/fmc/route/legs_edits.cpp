/*
 * Turns a left-key press on the LEGS page into a change of the route's linked list of legs. The
 * scratchpad text is tried in a fixed order: empty to copy, DELETE, a waypoint at or below the
 * pressed line, a point relative to a route waypoint, a database ident, and last the entry parser.
 * A waypoint already in the route is moved up by removing the legs ahead of it, while a new point
 * is built and linked as a fresh leg. Lines map to legs by shown index, which skips pending airway
 * legs.
 */
#include "fmc/route/legs_edits.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/numeric.h"
#include "base/text_field.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"
#include "fmc/route/waypoint_entry.h"
#include "navdb/nav_tables.h"
#include "navdb/pilot_entries.h"
#include "sim/magvar.h"
#include "systems/irs_model.h"

int32_t g_legs_page_count[2] = {1, 1};
int32_t g_rte_data_page_count[2] = {1, 1};
uint8_t g_legs_hold_at_prompt[2];
CopiedLeg g_copied_leg[2];
int32_t g_cdu_copied_line[2] = {-1, -1};
int32_t g_cdu_copied_page[2] = {-1, -1};
LatLon g_entry_reference[2] = {kUnsetPosition, kUnsetPosition};
int32_t g_temp_nav_count;

namespace {

constexpr int kPartSize = 9;   // place and value parts of a route-relative entry
constexpr int kPilotFixIdent = 5;

bool is_mod_list(int32_t list) { return list >= kRte1Mod; }
int32_t shown_route(int32_t cdu) { return g_rte_shows_rte1[cdu] ? 1 : 2; }
int32_t own_list(int32_t list) { return list == kRte1 || list == kRte1Mod ? kRte1 : kRte2; }
LatLon position_of(const FlightPlanLeg* leg) { return LatLon{leg->lat, leg->lon}; }
bool has_position(const FlightPlanLeg* leg) {
    LatLon p = position_of(leg);
    return latlon_valid(&p);
}

FlightPlanLeg* last_leg(int32_t list) {
    FlightPlanLeg* leg = g_route_heads[list];
    while (leg && leg->next) leg = leg->next;
    return leg;
}

int32_t shown_count(int32_t list) {
    int32_t n = 0;
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
        if (!rte_pending_airway(leg)) ++n;
    return n;
}

// The copied leg as a leg of the list: in a MOD list, one copied from the route's own list is its MOD twin.
FlightPlanLeg* copied_in(int32_t cdu, int32_t list) {
    // The key is looked up afresh on each call, so a leg removed since the copy gives null and not
    // a stale pointer. A leg copied from a MOD list is not matched in the route's own list, only
    // the other way round.
    const CopiedLeg& c = g_copied_leg[cdu];
    if (c.key[0] == '\0' || own_list(c.list) != own_list(list)) return nullptr;
    if (c.list != list && !(is_mod_list(list) && c.list == own_list(list))) return nullptr;
    FlightPlanLeg* leg = nullptr;
    leg_find_by_key(list, c.key, &leg);
    return leg;
}

void set_copied(int32_t cdu, const FlightPlanLeg* leg, int32_t list) {
    CopiedLeg& c = g_copied_leg[cdu];
    c.key[0] = '\0';
    c.list = list;
    if (leg) copy_text_field(c.key, leg->key);
}

bool at_or_after(const FlightPlanLeg* from, const FlightPlanLeg* leg) {
    for (; from; from = from->next)
        if (from == leg) return true;
    return false;
}

// The FROM leg starts at the aircraft, on the course to the new first leg.
void direct_to_from_aircraft(int32_t list) {
    g_from_ppos_request = 1;
    from_leg_set_ppos(list);
    g_from_refresh_request = 1;
}

// A DIRECT TO in a modification offers its INTC CRS (the former course, by default) and its ABEAM PTS and RTE
// COPY prompts until EXEC or ERASE.
void direct_to_prompts() {
    g_direct_to_pending = 1;
    g_intc_course_default = 1;
}

double course_from_aircraft(const FlightPlanLeg* to) { return legs_magnetic_course(g_position, position_of(to)); }

// A waypoint already in the route entered at the line of W (P the shown leg before it).
int32_t bring_up(int32_t list, int32_t line, FlightPlanLeg* w, FlightPlanLeg* p, FlightPlanLeg* t) {
    bool mod = is_mod_list(list);
    if (t == w) {
        if (w != g_route_heads[list] || !mod) return kLegsDone;
        double c = course_from_aircraft(w);
        // The former course is read before w->course is overwritten below; it becomes the
        // direct-to course when above 0, else the course from the aircraft does.
        g_direct_to_course = w->course > 0 ? w->course : c;
        w->leg_type = LegClass::kFix;
        w->course = c;
        direct_to_from_aircraft(list);
        w->mod_inserted = 1;
        direct_to_prompts();
        return kLegsDone;
    }
    // The legs from P's successor up to T go, shown or not.
    FlightPlanLeg* first = p ? p->next : g_route_heads[list];
    // In A B C D, entering D at B's line has P = A and removes B and C, leaving A then D. The
    // successor is read first because leg_remove takes the leg out of the list.
    while (first && first != t) {
        FlightPlanLeg* next = first->next;
        leg_remove(list, first);
        first = next;
    }
    if (p == nullptr) {
        double c = course_from_aircraft(t);
        g_direct_to_course = t->course > 0 ? t->course : c;
        t->leg_type = LegClass::kFix;
        t->course = c;
        t->prev = nullptr;
        g_route_heads[list] = t;
        direct_to_from_aircraft(list);
        if (mod) {
            t->mod_inserted = 1;
            direct_to_prompts();
        }
    } else if (mod) {
        t->mod_inserted = 1;
    }
    if (t->type != LegType::kRunway && t->type != LegType::kHold) t->type = LegType::kFix;
    copy_text_field(t->route_name, "DIRECT");
    if (p && has_position(p)) {
        // After a vector condition at P there is no fixed track to T, so T takes its course toward
        // its successor, or 0 when that has no position.
        if (p->condition_point && p->condition == LabelKind::kVector) {
            t->course = t->next && has_position(t->next) ? legs_magnetic_course(position_of(t), position_of(t->next)) : 0;
        } else {
            t->course = legs_magnetic_course(position_of(p), position_of(t));
        }
        t->leg_type = LegClass::kFix;
    } else if (g_direct_to_course == 0 || line != 0) {
        t->leg_type = LegClass::kFix;
        t->course = kUnsetLegValue;
    }
    return kLegsDone;
}

// "RW" and the third character of the route end's name, numbered one above the list's highest of that family.
void runway_point_name(int32_t list, const FlightPlanLeg* place, char* out) {
    // The two tests before name1[2] keep the read inside a shorter name. For RW27L the character
    // is 2, and with RW201 and RW204 in the list the result is RW205; with no third character it
    // is RW001.
    char c = place->name1[0] && place->name1[1] ? place->name1[2] : '\0';
    int n = 0;
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        const char* s = leg->name1;
        if (s[0] == 'R' && s[1] == 'W' && s[2] == c && c && is_digit_char(s[3]) && is_digit_char(s[4]) && s[5] == '\0') {
            int nn = (s[3] - '0') * 10 + (s[4] - '0');
            if (nn > n) n = nn;
        }
    }
    std::snprintf(out, kEntryFieldSize, "RW%c%02d", c ? c : '0', n + 1);
}

bool signed_distance(const char* s, double* out) {
    double sign = 1.0;
    if (*s == '+' || *s == '-') {
        if (*s == '-') sign = -1.0;
        ++s;
    } else {
        return false;
    }
    if (!entry_distance_form(s, out)) return false;
    *out *= sign;
    return true;
}

// An along-track or bearing/distance point from a waypoint of the route; false to try the other forms.
bool route_relative(int32_t cdu, int32_t list, int32_t line, const char* text) {
    const char* slash = std::strchr(text, '/');
    size_t place_len = slash ? static_cast<size_t>(slash - text) : std::strlen(text);
    const char* value = slash ? slash + 1 : "";
    if (place_len > kPartSize || std::strlen(value) > kPartSize) return false;
    char place[kPartSize + 1];
    std::snprintf(place, sizeof place, "%.*s", static_cast<int>(place_len), text);

    bool bearing = false;
    double b = 0;
    // Three trailing digits are a bearing only when something precedes them, the number is at most
    // 360 and the whole text is not itself a leg's name. ABC270/12 gives place ABC and bearing
    // 270; with a leg named ABC270 it is an along-track entry on that leg.
    if (place_len > 3 && is_digit_char(place[place_len - 3]) && is_digit_char(place[place_len - 2]) && is_digit_char(place[place_len - 1])) {
        b = (place[place_len - 3] - '0') * 100 + (place[place_len - 2] - '0') * 10 + (place[place_len - 1] - '0');
        bool whole_is_leg = false;
        for (const FlightPlanLeg* leg = g_route_heads[list]; leg && !whole_is_leg; leg = leg->next)
            whole_is_leg = std::strcmp(leg->name1, place) == 0;
        if (b <= 360.0 && !whole_is_leg) {
            bearing = true;
            place[place_len - 3] = '\0';
        }
    }
    double d = 0;
    bool along = signed_distance(value, &d);
    if (!along) {
        if (!entry_distance_form(value, &d)) return false;
        // An unsigned distance is along-track when no bearing was given, so ABC/12 means the same
        // as ABC/+12.
        along = !bearing;
    }
    FlightPlanLeg* p = g_route_heads[list];
    while (p && std::strcmp(p->name1, place) != 0) p = p->next;
    if (p == nullptr) return false;
    // Set once the place is found, so the page follows the new leg even when this returns false
    // below and another form of entry inserts it.
    g_entry_page_follow = 1;
    if (!has_position(p)) return false;
    LatLon at = position_of(p), x;
    if (!along) {
        x = entry_place_bearing_point(at, b, d);
    } else if (d <= 0) {
        // The course is magnetic while gc_destination takes a true one, so the variation comes
        // off. With course 090 and magvar_at 10, the point lies toward 90 - 180 - 10 = -100, or
        // 260, back along the inbound track.
        x = gc_destination(&at, p->course - 180.0 - magvar_at(&at), -d);
    } else {
        const FlightPlanLeg* n = p->next;
        while (n && !has_position(n)) n = n->next;
        if (n == nullptr) return false;
        LatLon to = position_of(n);
        x = gc_destination(&at, gc_initial_course(&at, &to), d);
    }
    g_entry_position[cdu] = x;
    copy_text_field(g_entry_text[cdu], place);
    if (p->map) {
        runway_point_name(list, p, g_entry_name[cdu]);
    } else if (along) {
        char entry[kEntryFieldSize + 8];
        std::snprintf(entry, sizeof entry, "%s000/00", place);
        make_waypoint_name(entry, g_entry_name[cdu], list, 0);
    } else {
        make_waypoint_name(text, g_entry_name[cdu], list, 0);
    }
    // An along-track point lies on the route and gets no discontinuity after it; a
    // bearing/distance point does.
    route_insert_entered_waypoint(cdu, g_entry_name[cdu], x, line, along ? 0 : 1, 1);
    return true;
}

// The ident search's reference: the leg before W, or the one before that when it has no name; else the
// aircraft.
LatLon search_reference(const FlightPlanLeg* w) {
    const FlightPlanLeg* prev = w ? w->prev : nullptr;
    if (prev == nullptr) return g_position;
    if (prev->name[0]) return position_of(prev);
    if (prev->prev) return position_of(prev->prev);
    return g_position;
}

int32_t left_key(int32_t cdu, int32_t line, int32_t list, bool made_copy) {
    int32_t index = (g_legs_page[cdu] - 1) * kLegsPerPage + line;
    FlightPlanLeg* w = legs_shown_leg(list, index);
    FlightPlanLeg* p = index > 0 ? legs_shown_leg(list, index - 1) : nullptr;
    char text[kScratchpadSize];
    copy_text_field(text, g_scratchpad[cdu]);

    if (text[0] == '\0') {
        if (w) {
            copy_text_field(g_scratchpad[cdu], w->name1);
            g_cdu_msg_shown[cdu] = 0;
            // A MOD copy made by this very press is left for the caller to discard, so the leg is
            // remembered in the route's own list; copied_in finds its twin if the next press makes
            // a new copy.
            if (made_copy)
                set_copied(cdu, legs_shown_leg(own_list(list), index), own_list(list));
            else
                set_copied(cdu, w, list);
            return kLegsCopied;
        }
        if (p == nullptr) return kLegsNothing;
    }
    if (std::strcmp(text, "DELETE") == 0) {
        if (g_route_heads[list] == nullptr || w == g_route_heads[list]) {
            if (made_copy) route_execute_mod(shown_route(cdu), 0);
            return kLegsInvalidDelete;
        }
        if (w == nullptr) return kLegsNothing;
        leg_init(w, false);
        route_tidy(list);
        return kLegsDone;
    }
    if (w) {
        FlightPlanLeg* copied = copied_in(cdu, list);
        FlightPlanLeg* t = nullptr;
        if (copied && at_or_after(w, copied)) {
            if (std::strcmp(copied->name1, text) == 0) t = copied;
        } else {
            for (FlightPlanLeg* l = w; l && !t; l = l->next)
                if (std::strcmp(l->name1, text) == 0) t = l;
        }
        if (t) return bring_up(list, line, w, p, t);
    }
    g_entry_reference[cdu] = search_reference(w);
    if (route_relative(cdu, list, line, text)) return kLegsDone;

    size_t len = std::strlen(text);
    if (len >= 1 && len <= 5 && std::strchr(text, '/') == nullptr) {
        if (!find_waypoint_by_ident(cdu, text, g_entry_reference[cdu])) return kLegsNotInDatabase;
        copy_text_field(g_entry_text[cdu], text);
        make_waypoint_name(text, g_entry_name[cdu], list, 0);
        // The first candidate's position is stored before the count is looked at; with several,
        // nothing is inserted yet and the line is kept for the choice to come.
        g_entry_position[cdu] = g_select_candidates[cdu][0].position;
        if (g_select_count[cdu] == 1) {
            route_insert_entered_waypoint(cdu, text, g_entry_position[cdu], line, 1, g_entry_page_follow);
        } else {
            select_desired_open(cdu, kSelectForLegsIdent);
            g_entry_line[cdu] = line;
        }
        return kLegsDone;
    }
    bool opened = false;
    int32_t result = parse_waypoint_entry(cdu, text, &g_entry_reference[cdu], line, list, &opened);
    // When the parser reports a page opened, the leg is not inserted here. Its result goes out as
    // a LegsLeftResult, so the values of the two enumerations must agree.
    if (result == kEntryDone && !opened)
        route_insert_entered_waypoint(cdu, text, g_entry_position[cdu], line, 1, g_entry_page_follow);
    return result;
}

// Keeps an entered name the database does not know as a pilot fix; an ident longer than the fix table's is
// not cut, since the cut ident could name a real fix.
void keep_pilot_fix(int32_t cdu, const FlightPlanLeg* leg) {
    if (!find_waypoint_by_ident(cdu, leg->name, g_entry_reference[cdu]) && g_fix_count < kFixCapacity &&
        std::strlen(leg->name1) <= kPilotFixIdent) {
        navdb_keep_entered_fix(leg->name1, position_of(leg));
        ++g_temp_nav_count;
    }
}

}  // namespace

double legs_magnetic_course(LatLon a, LatLon b) { return normalise_angle_360(gc_initial_course(&a, &b) + magvar_at(&a)); }

FlightPlanLeg* legs_shown_leg(int32_t list, int32_t index) {
    if (list < 0 || list >= kRouteLists || index < 0) return nullptr;
    for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        if (rte_pending_airway(leg)) continue;
        if (index-- == 0) return leg;
    }
    return nullptr;
}

int32_t legs_shown_index(int32_t list, const FlightPlanLeg* target) {
    if (list < 0 || list >= kRouteLists) return -1;
    int32_t n = 0;
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        // The match is tested before the pending check, so a pending airway leg gets the index of
        // the next shown leg.
        if (leg == target) return n;
        if (!rte_pending_airway(leg)) ++n;
    }
    return -1;
}

int32_t legs_lsk_left(int32_t cdu, int32_t line) {
    if (cdu < 0 || cdu > 1 || line < 0 || line >= kLegsPerPage) return kLegsNothing;
    g_entry_page_follow = 0;
    int32_t route = shown_route(cdu);
    // Read before rte_edit_list, which may make the MOD copy; a MOD list with nothing pending
    // beforehand means this press made it.
    bool was_pending = route_mod_pending(route);
    int32_t list = rte_edit_list(cdu);
    return left_key(cdu, line, list, is_mod_list(list) && !was_pending);
}

void route_insert_entered_waypoint(int32_t cdu, const char* ident, LatLon position, int32_t line,
                                   int32_t add_discontinuity, int32_t page_follow) {
    if (cdu < 0 || cdu > 1 || ident == nullptr) return;
    int32_t list = rte_edit_list(cdu);
    int32_t index = (g_legs_page[cdu] - 1) * kLegsPerPage + line;
    FlightPlanLeg* r = legs_shown_leg(list, index);

    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (leg == nullptr) return;
    leg_init(leg, true);
    copy_text_field(leg->route_name, "DIRECT");
    leg->type = LegType::kFix;
    copy_text_field(leg->name, ident);
    make_waypoint_name(ident, leg->name1, list, 0);
    leg_new_key(leg);
    leg->lat = position.lat;
    leg->lon = position.lon;
    if (is_mod_list(list)) leg->mod_inserted = 1;

    FlightPlanLeg* head = g_route_heads[list];
    // R with a predecessor takes the new leg in front of it. R without one is the head, so the new
    // leg becomes the first and, in a MOD list, a DIRECT TO. No R in a non-empty list means a line
    // past the end, so the leg is appended.
    if (r && r->prev) {
        leg_link(cdu, list, r, 0, leg);
    } else if (r || head == nullptr) {
        if (head) {
            leg_link(cdu, list, head, 0, leg);
        } else {
            g_route_heads[list] = leg;
        }
        if (is_mod_list(list)) {
            g_direct_to_course = course_from_aircraft(leg);
            leg->leg_type = LegClass::kFix;
            leg->course = g_direct_to_course;
            direct_to_from_aircraft(list);
        }
    } else {
        leg_link(cdu, list, last_leg(list), 1, leg);
    }
    // No second discontinuity is put in front of an existing one, and a leg at the end of the list
    // gets none.
    if (add_discontinuity && leg->next && leg->next->type != LegType::kDiscontinuity)
        leg_insert_discontinuity(cdu, list, leg, 1);
    if (page_follow) {
        int32_t k = legs_shown_index(list, leg);
        if (k > 0) {
            g_legs_page[cdu] = k / kLegsPerPage + 1;
            g_legs_step_line[cdu] = k % kLegsPerPage;
        }
    }
    keep_pilot_fix(cdu, leg);
}

void legs_page_count(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    // Dividing the count itself keeps a free line for appending: 3 legs need 1 page, 4 legs give 4
    // / 4 + 1 = 2.
    g_legs_page_count[cdu] = shown_count(rte_shown_list(cdu)) / kLegsPerPage + 1;
}

void rte_data_page_count(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    int32_t n = shown_count(rte_shown_list(cdu));
    // One leg fewer than the list is counted, five to a page: 6 legs give 5 / 5 + 1 = 2 pages, 5
    // legs one, and an empty list still one.
    g_rte_data_page_count[cdu] = (n > 1 ? n - 1 : 0) / 5 + 1;
}

LOAD_VALUES(g_cdu_copied_line, g_cdu_copied_page, g_copied_leg, g_entry_reference, g_legs_hold_at_prompt,
            g_legs_page_count, g_rte_data_page_count, g_temp_nav_count)
