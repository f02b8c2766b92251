// The INDEX opens the list of a route's airport, or of another airport whose runways and procedures it has
// loaded; a list key hands its line to the selection services and returns to page 1 when a choice changed.
#include "cdu/keys/pages/dep_arr_actions.h"
#include "cdu/keys/cdu_selections.h"

#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/page_action_common.h"
#include "fmc/route/active_route.h"
#include "fmc/route/airport_runways.h"
#include "fmc/route/arrivals.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/dep_arr_counts.h"
#include "fmc/route/departures.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/exec_entries.h"
#include "fmc/route/route_page_entries.h"
#include "fmc/route/rte_airport_entries.h"
#include "navdb/procedure_reader.h"

namespace {

// These are the values g_cdu_subpage holds for the DEP/ARR group, and dep_arr_line_select picks
// its handler by them; any other value leaves the keys dead.
enum DepArrSub : int32_t { kIndex = 0, kDepartures = 1, kArrivals = 2 };
constexpr size_t kIdentLength = 4;

int32_t& subpage(uint32_t cdu) { return g_cdu_subpage[cdu][kCduGroupDepArr]; }

void marks_clear(uint32_t cdu) { fmc_clear_dep_arr_marks(static_cast<int32_t>(cdu)); }

void open_list(uint32_t cdu, int32_t mode, int32_t sub) {
    // The mode goes in before the count and the page call, so both run with the new list already
    // chosen. The sub-page turns last.
    g_dep_arr_mode[cdu] = mode;
    dep_arr_count_lines(static_cast<int32_t>(cdu));
    fmc_show_dep_arr_page(static_cast<int32_t>(cdu), 1);
    subpage(cdu) = sub;
}

// The other airport's departures (6L) or arrivals (6R): its runways first, so that the loader's recount at
// the end of its load finds them.
void other_airport(uint32_t cdu, bool arrivals) {
    if (pad_empty(cdu)) return;
    const char* entry = pad_of(cdu);
    // A well-formed ident is exactly four letters or digits: "KSEA" goes on to the airport lookup,
    // while "SEA" is an invalid entry. Both refusals return before anything is stored, so the list
    // shown before keeps its mode and airport.
    if (std::strlen(entry) != kIdentLength || !letters_and_digits(entry)) return invalid_entry(cdu);
    if (!airport_find(entry)) return entry_error(cdu, "NOT IN DATA BASE");
    // Each CDU owns two neighbouring slots, departures first and arrivals second. CDU 1's arrivals
    // go to 1 * 2 + 1 = slot 3, so the two CDUs and the two directions never overwrite one
    // another's airport.
    char* slot = g_other_airport_idents[cdu * 2 + (arrivals ? 1 : 0)];
    std::snprintf(slot, sizeof g_other_airport_idents[0], "%s", entry);
    fmc_enter_other_airport(slot);
    marks_clear(cdu);
    g_dep_arr_mode[cdu] = arrivals ? kArrOther : kDepOther;
    dep_arr_count_lines(static_cast<int32_t>(cdu));
    subpage(cdu) = arrivals ? kArrivals : kDepartures;
    pad_clear(cdu);
    // Each pairing of CDU and direction has a request of its own: CDU 0's arrivals ask with
    // kRequestArr1, CDU 1's with kRequestArr2. It goes out last, when slot, runways, mode and
    // sub-page are already in place.
    const int32_t request = cdu == 0 ? (arrivals ? kRequestArr1 : kRequestDep1) : (arrivals ? kRequestArr2 : kRequestDep2);
    procedure_request(request);
}

void index_page(uint32_t cdu, int32_t key) {
    // Key n of a side reads screen row 2n, so 3L looks at row 6. A list prompt opens only when its
    // text stands on that row; 6L and 6R look at the scratchpad instead and do nothing when it is
    // empty.
    switch (key) {
    case kLsk1L:
        if (row_begins(cdu, 2, "<D")) open_list(cdu, kDepRte1, kDepartures);
        break;
    case kLsk3L:
        if (row_begins(cdu, 6, "<D")) open_list(cdu, kDepRte2, kDepartures);
        break;
    case kLsk1R:
        if (row_ends(cdu, 2, "R>")) open_list(cdu, kArrRte1Origin, kArrivals);
        break;
    case kLsk2R:
        if (row_ends(cdu, 4, "R>")) open_list(cdu, kArrRte1Dest, kArrivals);
        break;
    case kLsk3R:
        if (row_ends(cdu, 6, "R>")) open_list(cdu, kArrRte2Origin, kArrivals);
        break;
    case kLsk4R:
        if (row_ends(cdu, 8, "R>")) open_list(cdu, kArrRte2Dest, kArrivals);
        break;
    case kLsk6L: other_airport(cdu, false); break;
    case kLsk6R: other_airport(cdu, true); break;
    default: break;
    }
}

void erase(uint32_t cdu) {
    // Both routes are gone through, not just the one listed: a pending modification of either is
    // dropped (the 0 means erase, not execute), and so is a pending direct-to. The recount comes
    // last because the selections it counts may have gone with them.
    for (int32_t route = 1; route <= 2; ++route)
        if (route_mod_pending(route) != 0) route_execute_mod(route, 0);
    if (g_direct_to_pending) fmc_direct_to_cancel();
    marks_clear(cdu);
    dep_arr_count_lines(static_cast<int32_t>(cdu));
}

// A route's list takes its selections; the other airport's lists are only shown.
void list_page(uint32_t cdu, int32_t key, bool departures) {
    if (key == kLsk6L) {
        // 6L carries one of two prompts, and the text on row 12 decides. INDEX leaves the list and
        // drops this CDU's marks, but no modification; ERASE drops the modification and stays on
        // the list.
        if (row_begins(cdu, 12, "<IN")) {
            marks_clear(cdu);
            subpage(cdu) = kIndex;
        } else if (row_begins(cdu, 12, "<ERA")) {
            erase(cdu);
        }
        return;
    }
    if (key == kLsk6R) {
        if (row_ends(cdu, 12, "TE>")) {
            g_cdu_page_group[cdu] = kCduGroupRte;
            g_cdu_subpage[cdu][kCduGroupRte] = 0;
        }
        return;
    }
    // The mode must belong to the page shown: a departures page takes only the two departure
    // modes, an arrivals page the four arrival modes. kDepOther and kArrOther fail here, so keys
    // on another airport's list change nothing.
    const int32_t mode = g_dep_arr_mode[cdu];
    const bool route_list = departures ? mode == kDepRte1 || mode == kDepRte2
                                       : mode == kArrRte1Origin || mode == kArrRte1Dest || mode == kArrRte2Origin ||
                                             mode == kArrRte2Dest;
    if (!route_list) return;
    const bool left = key <= kLsk5L;
    const int32_t line = left ? key - kLsk1L : 6 + key - kLsk1R;
    // The four flag bytes are copied before the key acts, as they are the only sign here of
    // whether it changed a choice. Without the comparison below, a key on an empty line would also
    // throw the pilot back to page 1.
    uint8_t before[4];
    std::memcpy(before, g_dep_arr_flags[cdu], sizeof before);
    const int32_t c = static_cast<int32_t>(cdu);
    if (departures) left ? departures_lsk_left(c, line) : departures_lsk_right(c, line);
    else left ? arrivals_lsk_left(c, line) : arrivals_lsk_right(c, line);
    dep_arr_count_lines(c);
    if (std::memcmp(before, g_dep_arr_flags[cdu], sizeof before) != 0) fmc_show_dep_arr_page(c, 1);
}

}  // namespace

void dep_arr_line_select(uint32_t cdu, int32_t key) {
    // This must precede subpage(), which indexes the per-CDU arrays unchecked. The number is
    // unsigned, so a negative one cast to it is turned away too.
    if (cdu > 1) return;
    switch (subpage(cdu)) {
    case kIndex: index_page(cdu, key); break;
    case kDepartures: list_page(cdu, key, true); break;
    case kArrivals: list_page(cdu, key, false); break;
    default: break;
    }
}
