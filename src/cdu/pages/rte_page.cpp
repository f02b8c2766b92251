// The RTE pages: page 1 with the route's airports, flight number and departure runway, then the route
// pages of five VIA/TO lines each, for the route the CDU shows in its shown copy.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_entries.h"
#include "cdu/pages/page_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "cdu/co_route.h"
#include "systems/air_ground.h"

namespace {

bool is_disco(const FlightPlanLeg* leg) { return leg && leg->type == LegType::kDiscontinuity; }
// A gap belongs to the line after it: the label is drawn when the leg just before this line is a
// discontinuity or an airway still without its end. The first leg of a route has no predecessor
// and gets no label. The leg itself must not be null.
bool opens_with_disco_label(const FlightPlanLeg* leg) {
    const FlightPlanLeg* prev = leg->prev;
    return prev && (is_disco(prev) || rte_pending_airway(prev));
}

// Colour of a value of the shown copy: highlighted where the MOD copy differs from the route itself.
int32_t mod_colour(bool modified, const char* shown, const char* own) {
    // The texts are compared, not the pointers, since the shown and own copies may sit in
    // different slots. An unmodified route is never highlighted.
    return modified && std::strcmp(shown, own) != 0 ? kCduReverse : kCduWhite;
}

// Zero is a valid entry for reserves and cost index, so these only have to be non-negative, while
// the weights and cruise altitude must be above zero.
bool perf_init_complete() {
    return g_gross_weight > 0.0 && g_zfw > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt > 0;
}

// Draws the title and row 12, which every RTE subpage shares. ERASE takes the place of the link to
// the other route while a modification is pending.
void common_rows(int32_t cdu, int32_t route) {
    bool active = page_route_active(route);
    bool modified = page_route_modified(route);
    char name[8];
    std::snprintf(name, sizeof name, "RTE %d", route);
    if (modified) {
        page_put(cdu, "MOD", 0, 2, kLarge, kCduReverse);
        page_put(cdu, name, 0, 6);
    } else if (active) {
        page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT %s", name);
    } else {
        page_put(cdu, name, 0, 6, kLarge, kCduCyan);
    }
    if (modified) page_put(cdu, "<ERASE", 12, 0);
    else page_putf(cdu, 12, 0, kLarge, kCduWhite, "<RTE %d", 3 - route);
    const char* prompt = nullptr;
    if (active) {
        // OFFSET needs both ground flags clear. With either one set, the prompt leads to TAKEOFF
        // or, while performance data is incomplete, to PERF INIT.
        if (!g_on_ground[0] && !g_on_ground[1]) prompt = "OFFSET>";
        else prompt = perf_init_complete() ? "TAKEOFF>" : "PERF INIT>";
    } else {
        // A route's own data is in slot 0 for route 1 and slot 2 for route 2. ACTIVATE needs both
        // airports there, whatever the shown copy holds; otherwise prompt stays null and nothing
        // is drawn.
        int32_t own = route == 1 ? 0 : 2;
        if (g_origin_idents[own][0] && g_dest_idents[own][0]) prompt = "ACTIVATE>";
    }
    if (prompt) page_put_right(cdu, prompt, 12, 23);
}

// Values are read from the shown slot and compared with the route's own slot, which is how a
// pending change to origin, destination or runway gets its highlight.
void page_one(int32_t cdu, int32_t route) {
    bool modified = page_route_modified(route);
    int32_t own = route == 1 ? 0 : 2;
    int32_t slot = page_shown_slot(route);
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "1/%d", g_rte_page_count[cdu]);
    page_put(cdu, " ORIGIN", 1, 0, kSmall);
    page_put_right(cdu, "DEST", 1, 23, kSmall);
    const char* origin = g_origin_idents[slot];
    const char* dest = g_dest_idents[slot];
    if (origin[0]) page_put(cdu, origin, 2, 0, kLarge, mod_colour(modified, origin, g_origin_idents[own]));
    else page_boxes(cdu, 2, 0, 4);
    if (dest[0]) page_put_right(cdu, dest, 2, 23, kLarge, mod_colour(modified, dest, g_dest_idents[own]));
    else page_boxes(cdu, 2, 20, 4);
    page_put(cdu, " CO ROUTE", 3, 0, kSmall);
    page_put_right(cdu, "FLT NO", 3, 23, kSmall);
    char co_route[25];
    // Copying into 25 bytes cuts a long name to 24 characters, the full width of a row (columns 0
    // to 23). The flight number below is cut to 14 in the same way. Both arrays are indexed by
    // route number less one, not by slot.
    std::snprintf(co_route, sizeof co_route, "%s", g_co_route_name[route - 1]);
    if (co_route[0]) page_put(cdu, co_route, 4, 0);
    else page_put(cdu, "-----", 4, 0);
    char flight[15];
    std::snprintf(flight, sizeof flight, "%s", g_flt_no[route - 1]);
    if (flight[0]) page_put_right(cdu, flight, 4, 23);
    else page_put(cdu, "--------", 4, 16);
    // The runway belongs to the origin, so label and field both stay off until there is one.
    if (origin[0]) {
        page_put(cdu, " RUNWAY", 5, 0, kSmall);
        const char* runway = g_dep_runway[slot];
        if (runway[0]) page_put(cdu, runway, 6, 0, kLarge, mod_colour(modified, runway, g_dep_runway[own]));
        else page_put(cdu, "-----", 6, 0);
    }
    page_dashes(cdu, 7);
    if (page_route_active(route)) {
        // The copy flag is kept per CDU, so completing a copy on one side doesn't by itself change
        // the prompt on the other.
        if (g_rte_copy_done[cdu]) {
            page_put(cdu, "RTE COPY", 9, 16, kSmall);
            page_put(cdu, "COMPLETE", 10, 16);
        } else {
            page_put_right(cdu, "RTE COPY>", 10, 23);
        }
    }
}

// A line is a run of legs flown on one VIA: its name comes from the first leg, and its TO from the
// last leg, as found by rte_line_last. The page number is this CDU's own.
void route_page(int32_t cdu, int32_t route) {
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/%d", g_rte_page[cdu], g_rte_page_count[cdu]);
    page_put(cdu, " VIA", 1, 0, kSmall);
    page_put(cdu, "TO", 1, 22, kSmall);
    const FlightPlanLeg* leg = g_route_heads[page_shown_list(route)];
    // Bounded past any route's end, so that no page number overflows the line count.
    int32_t page = std::clamp(g_rte_page[cdu], 2, 1000);
    // Lines have no index of their own, so earlier pages are skipped by walking line by line. Page
    // 2 skips none, and page 4 skips two pages' worth. The walk stops early if the route ends.
    for (int32_t skip = (page - 2) * kRteLinesPerPage; skip > 0 && leg; --skip)
        leg = rte_line_last(leg)->next;
    for (int32_t k = 0; k < kRteLinesPerPage; ++k) {
        int32_t label = 1 + 2 * k, data = 2 + 2 * k;
        // The first line past the end is drawn as dashes for the next entry, and the loop stops
        // there, so later rows stay empty. On an empty route this is the top line.
        if (leg == nullptr) {
            page_put(cdu, "------", data, 0);
            page_put(cdu, "------", data, 18);
            break;
        }
        const FlightPlanLeg* last = rte_line_last(leg);
        if (opens_with_disco_label(leg)) page_put(cdu, "-- ROUTE DISCONTINUITY -", label, 0, kSmall);
        if (leg->type == LegType::kDiscontinuity || leg->type == LegType::kUnset) page_put(cdu, "------", data, 0);
        else page_put(cdu, leg->route_name, data, 0, kLarge, leg->mod_inserted ? kCduReverse : kCduWhite);
        // A line that ends in a discontinuity or an unfinished airway has no TO waypoint yet, so
        // boxes ask for one.
        if (is_disco(last) || rte_pending_airway(last)) {
            page_boxes(cdu, data, 19, 5);
            page_put(cdu, "THEN", label, 10, kSmall);
        } else {
            page_put_right(cdu, last->name1, data, 23, kLarge, last->mod_inserted ? kCduReverse : kCduWhite);
        }
        // Continuing from the last leg, not from the first, keeps a VIA that covers several legs
        // from being drawn again for each of them.
        leg = last->next;
    }
    page_dashes(cdu, 11);
}

}  // namespace

void cdu_page_rte(int32_t cdu) {
    // The unsigned cast turns a negative number into a large one, so a single comparison admits
    // only CDU 0 and 1, the valid indices for the per-CDU arrays.
    if (static_cast<uint32_t>(cdu) > 1) return;
    // The count must be refreshed before either page prints it in its title.
    rte_page_count(cdu);
    int32_t route = page_shown_route(cdu);
    common_rows(cdu, route);
    // A subpage other than 0 or 1 shows just the shared title and bottom row.
    switch (g_cdu_subpage[cdu][kCduGroupRte]) {
    case 0: page_one(cdu, route); break;
    case 1: route_page(cdu, route); break;
    default: break;
    }
}
