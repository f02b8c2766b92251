/*
 * Finishes an entry that had to wait because its place name matched several candidates. The
 * pressed key becomes a candidate index, and g_select_origin then decides which kind of entry is
 * completed with that candidate's position. The other parts of the entry come from per-CDU globals
 * that must still hold what was typed. A crossing can need two choices: the first stores its place
 * and looks up the second, which either reopens the page or goes straight on to the intersection.
 * Refused entries are reported in the scratchpad.
 */
#include "fmc/route/select_desired_choice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/entry_formats.h"
#include "base/text_field.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/radio_autotune.h"
#include "fmc/route/fix_info_entry.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"
#include "fmc/route/waypoint_entry.h"
#include "navdb/magnetic_courses.h"

namespace {

constexpr int32_t kRows = 6;

void invalid_entry(int32_t cdu) { scratchpad_message_add(cdu, 1, "INVALID ENTRY"); }
void not_in_database(int32_t cdu) { scratchpad_message_add(cdu, 1, "NOT IN DATA BASE"); }

// Sets the subpage along with the group, so that a subpage left from an earlier visit to LEGS is
// not shown again.
void show_legs(int32_t cdu) {
    g_cdu_page_group[cdu] = kCduGroupLegs;
    g_cdu_subpage[cdu][kCduGroupLegs] = 0;
}


// The RTE TO entry: the anchor found again by key in the list an edit of the shown route works on.
void rte_choice(int32_t cdu, int32_t c) {
    const SelectAnchor& a = g_select_anchor[cdu];
    int32_t route = g_rte_shows_rte1[cdu] ? 1 : 2;
    // The page is switched before any check, so a refused choice also ends on the RTE page.
    g_cdu_page_group[cdu] = kCduGroupRte;
    g_cdu_subpage[cdu][kCduGroupRte] = 1;
    // The anchor key belongs to the route it was taken from. If this CDU now shows the other
    // route, a search for the key would run in the wrong list.
    if (a.route != route) {
        invalid_entry(cdu);
        return;
    }
    // Read before rte_edit_list, which may itself open a modification. The failure branch needs
    // the earlier state so that it drops a modification begun here but keeps one that was already
    // pending.
    bool was_pending = route_mod_pending(route) != 0;
    int32_t list = rte_edit_list(cdu);
    FlightPlanLeg* anchor = nullptr;
    if (a.key[0]) leg_find_by_key(list, a.key, &anchor);
    // An empty key is a valid insertion without an anchor, and a key that no longer matches a leg
    // also leaves anchor null. Testing the key as well tells the two apart, so a lost anchor is
    // refused and not taken for "no anchor".
    bool inserted = (a.key[0] == '\0' || anchor != nullptr) && rte_insert_waypoint(cdu, c, list, anchor);
    if (!inserted) {
        // The anchor went with an EXEC, an ERASE or the other CDU's edit.
        if (list >= kRte1Mod && !was_pending) route_execute_mod(route, 0);
        invalid_entry(cdu);
        return;
    }
    rte_set_legs_position(cdu, list, anchor);
}

void legs_insert(int32_t cdu, const char* ident, LatLon position) {
    route_insert_entered_waypoint(cdu, ident, position, g_entry_line[cdu], 1, g_entry_page_follow);
}

// The crossing of the two places' bearings.
void legs_crossing(int32_t cdu) {
    LatLon x = course_intersection(&g_entry_position[cdu], g_entry_bearing[cdu], &g_entry_place2_position[cdu],
                                   g_entry_bearing2[cdu]);
    if (latlon_valid(&x)) {
        // Room for two full fields: 19 characters, the slash, 19 characters and the NUL make 40.
        // The join needs its own buffer because g_entry_text is both a source and the destination.
        char text[2 * kEntryFieldSize];
        // For a crossing g_entry_text holds just the first part, so the whole entry is rebuilt
        // here, for example "SEA" with 090 and "OLM" with 020 as "SEA090/OLM020".
        std::snprintf(text, sizeof text, "%s/%s", g_entry_text[cdu], g_entry_text2[cdu]);
        copy_text_field(g_entry_text[cdu], text);
        legs_insert(cdu, g_entry_text[cdu], x);
    } else {
        invalid_entry(cdu);
    }
    show_legs(cdu);
}

// The HOLD AT counterpart of legs_crossing. It reads the bearings and positions kept for the hold
// and inserts no waypoint: a valid crossing becomes the hold position and leads to the hold
// prompt, and a failed one returns to LEGS.
void hold_crossing(int32_t cdu) {
    LatLon x = course_intersection(&g_pbpb_pos1[cdu], g_pbd_bearing[cdu], &g_pbpb_pos2[cdu], g_pbpb_bearing2[cdu]);
    if (!latlon_valid(&x)) {
        invalid_entry(cdu);
        show_legs(cdu);
        return;
    }
    g_hold_position[cdu] = x;
    hold_at_prompt(cdu);
}

// The place-bearing/distance HOLD AT entry kept in g_hold_ident, at the chosen place.
void hold_place_bearing(int32_t cdu, LatLon place) {
    char first[kHoldIdentSize], second[kHoldIdentSize];
    split_slash_entry(g_hold_ident[cdu], first, second, 0);
    size_t n = std::strlen(first);
    double distance = 0;
    // Four to eight characters leave one to five for the place before a three-digit bearing.
    // "SEA090/10.5" gives n = 6, bearing 90 and distance 10.5.
    bool ok = n >= 4 && n <= 8 && entry_distance_form(second, &distance);
    // Checks that the last three characters are digits. When ok is already false the loop starts
    // at n and does nothing, which also keeps the unsigned n - 3 from wrapping for a very short
    // part.
    for (size_t i = ok ? n - 3 : n; i < n; ++i) ok = ok && first[i] >= '0' && first[i] <= '9';
    if (!ok) {
        invalid_entry(cdu);
        return;
    }
    // Stored after all the checks, so a refused entry leaves the previous bearing, distance and
    // hold position as they were.
    g_pbd_distance[cdu] = distance;
    g_pbd_bearing[cdu] = std::atoi(first + n - 3);
    g_hold_position[cdu] = entry_place_bearing_point(place, g_pbd_bearing[cdu], distance);
    hold_at_prompt(cdu);
}

}  // namespace

// Pages count from 1, so page 2 with key 8 gives kSelectPerPage + 2. The count check refuses blank
// lines on a partly filled page, and the capacity check keeps the index inside the candidate
// array.
int32_t select_desired_candidate(int32_t cdu, int32_t key) {
    if (cdu < 0 || cdu > 1 || key < 0 || key >= 2 * kRows) return -1;
    int32_t c = (g_select_page[cdu] - 1) * kSelectPerPage + key % kRows;
    if (c < 0 || c >= g_select_count[cdu] || c >= kSelectCapacity) return -1;
    return c;
}

void select_desired_choice(int32_t cdu, int32_t key) {
    const int32_t c = select_desired_candidate(cdu, key);
    if (c < 0) return;
    // Taken by value before the switch, because the crossing cases look up a second place, which
    // refills g_select_candidates.
    const LatLon chosen = g_select_candidates[cdu][c].position;
    switch (g_select_origin[cdu]) {
    case kSelectForRte: rte_choice(cdu, c); break;
    case kSelectForInhibit1:
    case kSelectForInhibit1 + 1:
    case kSelectForInhibit1 + 2:
    case kSelectForInhibit4:
        // The four origins must stay consecutive, since the slot is the distance from the first
        // one: kSelectForInhibit1 + 2 sets slot 2.
        nav_inhibit_set(g_select_origin[cdu] - kSelectForInhibit1, g_select_candidates[cdu][c].ident, chosen);
        g_cdu_subpage[cdu][kCduGroupInitRef] = kSubpageNavOptions;
        break;
    case kSelectForFixInfoIdent:
    case kSelectForFixInfoPlaceBearing:
    case kSelectForFixInfoCrossFirst:
    case kSelectForFixInfoCrossSecond: fix_info_choice(cdu, g_select_candidates[cdu][c], g_select_origin[cdu]); break;
    case kSelectForLegsIdent:
        legs_insert(cdu, g_entry_name[cdu], chosen);
        show_legs(cdu);
        break;
    case kSelectForLegsPlaceBearing:
        // The chosen position is only the place. The waypoint lies at the typed bearing and
        // distance from it, both kept in the entry record since parsing.
        g_entry_position[cdu] = entry_place_bearing_point(chosen, g_entry_bearing[cdu], g_entry_distance[cdu]);
        legs_insert(cdu, g_entry_text[cdu], g_entry_position[cdu]);
        show_legs(cdu);
        break;
    case kSelectForLegsCrossFirst:
        // The first place has to be saved before the lookup of the second, which replaces the
        // candidate list. A single match for the second place completes the crossing at once;
        // several reopen the page under the second origin.
        g_entry_position[cdu] = chosen;
        if (!find_waypoint_by_ident(cdu, g_entry_place2[cdu], g_entry_reference[cdu])) {
            not_in_database(cdu);
            show_legs(cdu);
        } else if (g_select_count[cdu] > 1) {
            select_desired_open(cdu, kSelectForLegsCrossSecond);
        } else {
            g_entry_place2_position[cdu] = g_select_candidates[cdu][0].position;
            legs_crossing(cdu);
        }
        break;
    case kSelectForLegsCrossSecond:
        g_entry_place2_position[cdu] = chosen;
        legs_crossing(cdu);
        g_scratchpad[cdu][0] = '\0';
        break;
    case kSelectForHoldIdent:
        g_hold_position[cdu] = chosen;
        hold_at_prompt(cdu);
        break;
    case kSelectForHoldPlaceBearing: hold_place_bearing(cdu, chosen); break;
    // Follows the same steps as the LEGS crossing, but with the hold's own idents and positions,
    // so the LEGS entry's places are not overwritten.
    case kSelectForHoldCrossFirst:
        g_pbpb_pos1[cdu] = chosen;
        if (!find_waypoint_by_ident(cdu, g_pbpb_ident2[cdu], g_entry_reference[cdu])) {
            not_in_database(cdu);
            show_legs(cdu);
        } else if (g_select_count[cdu] > 1) {
            select_desired_open(cdu, kSelectForHoldCrossSecond);
            g_scratchpad[cdu][0] = '\0';
        } else {
            g_pbpb_pos2[cdu] = g_select_candidates[cdu][0].position;
            hold_crossing(cdu);
        }
        break;
    case kSelectForHoldCrossSecond:
        g_pbpb_pos2[cdu] = chosen;
        hold_crossing(cdu);
        break;
    // An origin without a case here changes nothing.
    default: break;
    }
}
