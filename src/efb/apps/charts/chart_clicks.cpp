/*
 * Acts on a click by changing the EfbUnit it is given: a row's id becomes a record through
 * listed_at, other ids go through the switch in efb_click_charts. Airports come before requests:
 * the slots of chart_airports are filled first, then request_charts or choose_result arms
 * chart_slot_requests from them and starts the request. The records arrive separately, when
 * chart_announcement adds them to the lists of slots whose request names the airport. Opening a
 * chart stores its slot and number and switches the page, leaving chart_view alone. The ids and
 * pages handled here have to agree with efb_chart_control.
 */
#include "efb/apps/charts/chart_clicks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "efb/apps/charts/chart_index.h"
#include "efb/apps/charts/chart_tools.h"
#include "efb/apps/charts/nearest_airports.h"
#include "efb/efb.h"
#include "efb/efb_charts.h"
#include "efb/efb_entry.h"
#include "efb/efb_units.h"
#include "navdb/nav_tables.h"
#include "platform/win.h"
#include "sim/module_context.h"

namespace {

// The three row ranges hold ten ids each, matching kRowsPerPage, and a row's place on the page is
// its id minus the range's first: 255 - 253 = 2, the third row. A range resized on its own would
// reach into the next page's records or leave rows out.
enum : int32_t {
    kIdCharts = 3, kIdUseFms = 243, kIdRequest = 245, kIdClipRowFirst = 253, kIdClipRowLast = 262,
    kIdEditRowFirst = 274, kIdEditRowLast = 283, kIdPreviewFirst = 284, kIdPreviewLast = 293, kIdClipToggle = 294,
    kIdMenu = 295, kIdNight = 297, kIdRotate = 298, kIdResetZoom = 299, kIdCycle = 301, kIdFmsAirports = 304,
    kIdOtherClip = 305, kIdNearest = 306, kIdCriteria = 308, kIdFirst = 243, kIdLast = 308,
    kIdSearchIdent = 65, kIdSearchAll = 66, kIdResultFirst = 68, kIdResultLast = 71,
};
enum : int32_t { kMsgInvalidEntry = 41, kMsgNoAirport = 42 };
constexpr size_t kLongestIdent = 4;   // a longer pattern is no airport ident
constexpr int32_t kAppCharts = 3;   // app_last_page's entry of the application
// Slot s is typed in entry field 37 + s, so route_setup_search gets the slot back by subtraction:
// field 38 is slot 1, the destination.
constexpr int32_t kFieldChartFirst = 37;
constexpr int32_t kRowsPerPage = 10;
constexpr int32_t kQuarterTurn = 90, kFullTurn = 360;
constexpr int32_t kOriginSlot = 0, kDestinationSlot = 1;

// For slots that may hold no valid choice, where the action is dropped; list_slot clamps instead,
// so the list page has a slot to work on.
bool valid_slot(int32_t s) { return s >= 0 && s < kEfbChartSlots; }

// COMPLETE and the airport chosen from the chart list ask for charts only of a client that can read them.
bool reader_bound() { return g_chart_client.read_icao != nullptr; }

// A fixed text field into another, cut to what the destination holds and terminated.
template <size_t N, size_t M>
void copy_field(char (&out)[N], const char (&in)[M]) {
    // Bounded by both sizes, so an input field filled to its last byte needs no terminator.
    const size_t n = strnlen(in, std::min(M, N - 1));
    std::memcpy(out, in, n);
    out[n] = '\0';
}

// The slot takes the airport's first runway record of the table: its ident, name and position.
void airport_from_table(EfbUnit& u, int32_t slot, const char* ident) {
    // An empty ident would otherwise match a record whose own ident is empty.
    if (!ident[0]) return;
    const int32_t n = std::clamp(g_runway_count, 0, kRunwayCapacity);
    for (int32_t i = 0; i < n; ++i) {
        const RunwayRecord& r = g_runways[i];
        if (std::strncmp(r.airport_ident, ident, sizeof r.airport_ident) != 0) continue;
        EfbChartAirport& a = u.chart_airports[slot];
        copy_field(a.ident, r.airport_ident);
        copy_field(a.name, r.airport_name);
        a.position = r.threshold;
        // Text typed in the box is dropped once the airport is found; with no match the slot and
        // its text stay as they were.
        u.entry_text[kFieldChartFirst + slot][0] = '\0';
        return;
    }
}

void airports_from_fms(EfbUnit& u) {
    airport_from_table(u, kOriginSlot, g_efb_aircraft.origin);
    airport_from_table(u, kDestinationSlot, g_efb_aircraft.destination);
    // Cleared here as well because airport_from_table leaves the text when the ident is empty or
    // not in the table. The slot then keeps its former airport, but what was typed is gone.
    u.entry_text[kFieldChartFirst + kOriginSlot][0] = '\0';
    u.entry_text[kFieldChartFirst + kDestinationSlot][0] = '\0';
}

// The slot's request re-armed for its airport.
void fill_request(EfbUnit& u, int32_t s, const char* ident) {
    ChartAirportSlot& r = u.chart_slot_requests[s];
    r.unit = u.unit_index;
    r.slot = s;
    // Zeroed first and filled to one byte short, so the field stays terminated and keeps nothing
    // of a longer former ident.
    std::memset(r.icao, 0, sizeof r.icao);
    std::memcpy(r.icao, ident, strnlen(ident, sizeof r.icao - 1));
    r.state = 0;
}

// Each slot with an airport asks for its charts once per airport; a list of another airport goes first.
void request_charts(EfbUnit& u) {
    if (!reader_bound()) return;
    for (int32_t s = 0; s < kEfbChartSlots; ++s) {
        const char* ident = u.chart_airports[s].ident;
        if (!ident[0]) continue;
        // Armed before the duplicate check: with KSEA in slots 0 and 1 only slot 0 starts a
        // request, but chart_announcement fills both lists because both requests name KSEA.
        fill_request(u, s, ident);
        bool earlier = false;
        for (int32_t k = 0; k < s; ++k) earlier = earlier || std::strcmp(u.chart_airports[k].ident, ident) == 0;
        if (earlier) continue;
        const ChartRecord* head = u.chart_lists[s];
        if (head && std::strcmp(head->airport, ident) != 0) chart_list_free(u, s);
        // A list already held for this airport is kept and starts nothing, so pressing the button
        // again does not repeat the request.
        if (!u.chart_lists[s]) chart_request_start(&u, s);
    }
}

int32_t list_slot(const EfbUnit& u) { return std::clamp(u.chart_slot, 0, kEfbChartSlots - 1); }

// The n-th record the list page shows (its page and mode); null past its end.
ChartRecord* listed_at(EfbUnit& u, int32_t n) {
    const int32_t page = std::max(chart_by_category(u) ? u.chart_type_page : u.chart_list_page, 1);
    // Counts listed records, not all records: row 3 of page 2 skips 13 and returns the fourteenth
    // that chart_listed accepts. A page number below 1 reads as page 1.
    int32_t skip = (page - 1) * kRowsPerPage + n;
    for (ChartRecord* c = u.chart_lists[list_slot(u)]; c; c = c->next) {
        if (!chart_listed(u, *c)) continue;
        if (skip-- == 0) return c;
    }
    return nullptr;
}

// A chart whose day picture is not on disk is asked for: its section marked for download, the slot's request.
void fetch_if_missing(EfbUnit& u, int32_t slot, const ChartRecord& c) {
    // A decoded picture or a file waiting to be decoded is enough. The ident is checked because it
    // becomes a folder name in the index path.
    if (c.day_image || c.day_file || !chart_ident_ok(c.airport)) return;
    char path[kChartIndexPathSize], section[32];
    if (!chart_index_path(path, c.airport)) return;
    std::snprintf(section, sizeof section, "Charts.%d", c.number);
    // The chart's number is the index section read_section took it from, so chart 12 is marked in
    // Charts.12. The mark is written before the request starts, and stays in the index when no
    // client library is loaded.
    plat::write_private_profile_string(section, "download", "1", path);
    if (g_chart_client.library) chart_request_start(&u, slot);
}

void show_chart(EfbUnit& u, int32_t slot, ChartRecord* c) {
    // An empty row, or a clip without charts, leaves the page and the view as they are.
    if (!c) return;
    u.chart_view_slot = slot;
    u.chart_view_number = c->number;
    u.chart_rotation = 0;
    u.chart_menu_shown = 0;
    u.chart_redraw = 1;
    u.page_id = kEfbPageChartView;
    fetch_if_missing(u, slot, *c);
}

void cycle(EfbUnit& u) {
    const int32_t slot = u.chart_view_slot;
    if (!valid_slot(slot)) return;
    ChartRecord* shown = chart_by_order(u, slot, u.chart_view_number);
    ChartRecord* next = nullptr;
    // Searches from the record after the shown one, then from the head, so the cycle wraps: with A
    // and C of A, B, C, D in the clip and C shown, D is passed over and A comes next. A shown
    // number that is not found starts at the head.
    for (ChartRecord* c = shown ? shown->next : nullptr; c && !next; c = c->next)
        if (c->in_clip) next = c;
    // This pass runs over the shown chart too, so a clip of one chart shows that chart again, with
    // its rotation back at 0.
    for (ChartRecord* c = u.chart_lists[slot]; c && !next; c = c->next)
        if (c->in_clip) next = c;
    show_chart(u, slot, next);
}

// The other unit's chart airports and lists become this unit's: copies, each with pictures of its own.
void copy_other_clip(EfbUnit& u) {
    const int32_t other = u.unit_index == 0 ? 1 : 0;
    if (u.unit_index < 0 || u.unit_index >= kEfbUnitCount) return;
    const EfbUnit& o = g_efb_units[other];
    // Freed through chart_list_free before anything is copied, so the view pointers into the old
    // records are cleared and their pictures deleted.
    for (int32_t s = 0; s < kEfbChartSlots; ++s) chart_list_free(u, s);
    std::memcpy(u.chart_airports, o.chart_airports, sizeof u.chart_airports);
    for (int32_t s = 0; s < kEfbChartSlots; ++s) {
        ChartAirportSlot& r = u.chart_slot_requests[s];
        // With the idents copied, a later announcement for these airports fills this unit's lists
        // as well as the other's.
        std::memcpy(r.icao, o.chart_slot_requests[s].icao, sizeof r.icao);
        r.unit = u.unit_index;
        r.slot = s;
        ChartRecord* last = nullptr;
        for (const ChartRecord* c = o.chart_lists[s]; c; c = c->next) {
            auto* copy = new (std::nothrow) ChartRecord{};
            // Out of memory cuts the list short; the records linked so far stay a proper list,
            // because each copy starts with null links and chart_record_load_images keeps them.
            if (!copy) break;
            chart_record_load_images(copy, c);
            copy->previous = last;
            (last ? last->next : u.chart_lists[s]) = copy;
            last = copy;
        }
    }
}

void view_changed(EfbUnit& u) { u.chart_redraw = 1; }

// ROUTE SETUP's search looks for what the box being typed holds; with airports found, the search page opens
// for that box. A pattern too long for an ident still searches, but is refused.
void route_setup_search(EfbUnit& u, bool names) {
    const int32_t slot = u.entry_field - kFieldChartFirst;
    if (!valid_slot(slot)) return;
    const char* pattern = u.entry_text[u.entry_field];
    const size_t n = strnlen(pattern, kEfbEntryTextSize);
    // Text that fills the buffer has no terminator, and the search below takes a plain string.
    if (n == 0 || n == size_t(kEfbEntryTextSize)) return;
    efb_airport_search(&u, names, pattern);
    u.search_page = 0;
    if (n > kLongestIdent) {
        u.message_id = kMsgInvalidEntry;
    } else if (u.search_count == 0) {
        u.message_id = kMsgNoAirport;
    } else {
        u.chart_search_slot = slot;
        u.page_id = kEfbPageChartSearch;
    }
}

// The result row under the pointer fills its slot: ROUTE SETUP's box on page 10; on page 12 the chart list's
// slot, whose charts are asked for afresh.
void choose_result(EfbUnit& u) {
    const int32_t i = u.search_hover;
    // The hover index can outlast the results it pointed into, so it is checked against both the
    // count and the array.
    if (i < 0 || i >= std::min(u.search_count, kEfbSearchResults)) return;
    const char* ident = u.search_results[i].ident;
    if (u.page_id == kEfbPageChartSearch) {
        if (valid_slot(u.chart_search_slot)) airport_from_table(u, u.chart_search_slot, ident);
        return;
    }
    const int32_t slot = list_slot(u);
    airport_from_table(u, slot, ident);
    if (!reader_bound()) return;
    chart_list_free(u, slot);
    // Read back from the slot, not from the result: an ident without a runway record leaves the
    // former airport there, and that airport's charts are then asked for.
    const char* chosen = u.chart_airports[slot].ident;
    if (!chosen[0]) return;
    fill_request(u, slot, chosen);
    chart_request_start(&u, slot);
}

bool search_page(int32_t page) { return page == kEfbPageChartSearch || page == kEfbPageChartSearch2; }

}  // namespace

bool efb_chart_control(const EfbUnit& u, int32_t button) {
    // These ids and the result rows also serve the airport search, so they are claimed only on the
    // pages the charts use; efb_click_charts repeats the same page tests.
    if (button == kIdSearchIdent || button == kIdSearchAll) return u.page_id == kChartPageRouteSetup;
    if (button >= kIdResultFirst && button <= kIdResultLast) return search_page(u.page_id);
    // The whole block is claimed, including ids that do nothing at once, such as 244, which end in
    // the switch's default.
    return button == kIdCharts || (button >= kIdFirst && button <= kIdLast);
}

void efb_click_charts(EfbUnit* unit, int32_t button, EfbClickOutcome*) {
    if (!unit) return;
    EfbUnit& u = *unit;
    if (button >= kIdClipRowFirst && button <= kIdClipRowLast) {
        show_chart(u, list_slot(u), listed_at(u, button - kIdClipRowFirst));
        return;
    }
    if (button >= kIdEditRowFirst && button <= kIdEditRowLast) {
        // Changes clip_mark only; cycle follows in_clip, which a click here leaves alone.
        if (ChartRecord* c = listed_at(u, button - kIdEditRowFirst)) c->clip_mark = !c->clip_mark;
        return;
    }
    if (button >= kIdPreviewFirst && button <= kIdPreviewLast) {
        show_chart(u, list_slot(u), listed_at(u, button - kIdPreviewFirst));
        return;
    }
    if (button >= kIdResultFirst && button <= kIdResultLast) {
        if (search_page(u.page_id)) choose_result(u);
        return;
    }
    ChartRecord* shown = u.chart_view;
    switch (button) {
    case kIdSearchIdent:
    case kIdSearchAll:
        if (u.page_id == kChartPageRouteSetup) route_setup_search(u, button == kIdSearchAll);
        return;
    case kIdCharts: {
        if (u.app_last_page[kAppCharts]) return;   // the main update reopens the remembered page
        if (!g_chart_client.library) {
            u.chart_state = kChartNoClient;
            return;
        }
        bool connected = false;
        // One unit's connection serves all units: if any is connected, this one takes the state
        // over and opens ROUTE SETUP without signing in again.
        for (const EfbUnit& each : g_efb_units) connected = connected || each.chart_state == kChartConnected;
        if (connected) {
            u.chart_state = kChartConnected;
            u.page_id = kChartPageRouteSetup;
            u.chart_page_mode = 1;
        } else if (u.chart_state != kChartConnecting) {
            // Not reached while this unit is connecting, so repeated clicks do not start a second
            // sign-in.
            chart_connect_start(&u);
        }
        return;
    }
    case kIdUseFms: airports_from_fms(u); return;
    case kIdRequest: request_charts(u); return;
    case kIdFmsAirports:
        airports_from_fms(u);
        request_charts(u);
        return;
    case kIdClipToggle:
        if (u.chart_current) u.chart_current->clip_mark = !u.chart_current->clip_mark;
        return;
    case kIdMenu: u.chart_menu_shown = !u.chart_menu_shown; return;
    case kIdNight:
        u.chart_night = !u.chart_night;
        view_changed(u);
        return;
    case kIdRotate:
        // The remainder keeps the angle at 0, 90, 180 or 270: 270 + 90 gives 0.
        u.chart_rotation = (u.chart_rotation + kQuarterTurn) % kFullTurn;
        view_changed(u);
        return;
    case kIdResetZoom:
        if (!shown) return;
        shown->zoom = shown->fit_zoom;
        shown->pan_x = shown->pan_y = 0.0;
        view_changed(u);
        return;
    case kIdCycle: cycle(u); return;
    case kIdOtherClip: copy_other_clip(u); return;
    case kIdNearest:
        find_nearest_airports(&u);
        u.nearest_page = 1;
        return;
    case kIdCriteria:
        u.nearest_filter = !u.nearest_filter;
        // The list is rebuilt under the changed filter and reopened at page 1, since the page
        // shown before may not exist in the new result.
        find_nearest_airports(&u);
        u.nearest_page = 1;
        return;
    default: return;
    }
}
