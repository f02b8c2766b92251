/*
 * Collects the database records that bear a typed ident into a per-CDU candidate list, nearest
 * first. Both find functions reset the CDU's count, run a Search over the wanted tables and let
 * finish sort the list and set up its pages. The results live in globals, so a new search on a CDU
 * replaces the last one, and slots past the count hold old data. select_desired_open shows the
 * page and records what the choice is for; it does not search, so a find call comes first.
 */
#include "fmc/route/select_desired.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstring>

#include "base/text_field.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/screen/cdu_screen.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"

SelectCandidate g_select_candidates[2][kSelectCapacity];
int32_t g_select_count[2];
int32_t g_select_page[2] = {1, 1};
int32_t g_select_page_count[2];
int32_t g_select_origin[2];
SelectAnchor g_select_anchor[2];
char g_entered_ident[2][kEnteredIdentSize];

namespace {

// The aircraft's own position stands in for a reference that is not a position.
LatLon search_reference(LatLon reference) {
    if (latlon_valid(&reference)) return reference;
    return LatLon{tok(kTokLatitude), tok(kTokLongitude)};
}

struct Search {
    int32_t cdu;
    const char* ident;
    LatLon reference;
    int32_t supplemental;   // -1 any

    bool full() const { return g_select_count[cdu] >= kSelectCapacity; }
    bool source_ok(uint8_t source) const { return supplemental < 0 || source == supplemental; }

    // Writes without checking for room, so the loops that call it test full() first. The list is
    // thus cut off at 300 in table order, before the sort.
    SelectCandidate* append(int32_t kind, LatLon position) {
        SelectCandidate* c = &g_select_candidates[cdu][g_select_count[cdu]++];
        copy_text_field(c->ident, ident);
        c->kind = kind;
        c->position = position;
        c->magvar = magvar_at(&position);
        c->distance = gc_distance_nm(&reference, &position);
        return c;
    }

    void airports(bool with_runway_data) {
        for (int32_t i = 0; i < g_airport_count && !full(); ++i) {
            const AirportRecord& a = g_airports[i];
            if (std::strcmp(a.ident, ident) != 0 || !source_ok(a.source)) continue;
            if (!with_runway_data) {
                append(kSelectAirport, a.position);
                continue;
            }
            const RunwayRecord* first = first_runway();
            // With a runway entered, two records of that designator give two candidates at the
            // same place, and an airport without that runway gives none.
            const char* designator = page_runway();
            if (designator == nullptr) {
                set_runway_data(append(kSelectAirport, a.position), first);
                continue;
            }
            // One candidate per record of the page's runway, the airport's place and its first runway's data.
            for (int32_t r = 0; r < g_runway_count && !full(); ++r)
                if (!std::strcmp(g_runways[r].airport_ident, ident) && !std::strcmp(g_runways[r].designator, designator))
                    set_runway_data(append(kSelectAirport, a.position), first);
        }
    }

    void navaids() {
        for (int32_t i = 0; i < g_navaid_count && !full(); ++i) {
            const NavaidRecord& n = g_navaids[i];
            if (std::strcmp(n.ident, ident) != 0 || !source_ok(n.source)) continue;
            SelectCandidate* c = append(kSelectNavaid, n.position);
            copy_text_field(c->name, n.name);
            copy_text_field(c->navaid_class, n.type);
            copy_text_field(c->frequency, n.freq);
        }
    }

    void fixes() {
        for (int32_t i = 0; i < g_fix_count && !full(); ++i) {
            const FixRecord& f = g_fixes[i];
            if (std::strcmp(f.ident, ident) == 0 && source_ok(f.source)) append(kSelectFix, f.position);
        }
    }

    const RunwayRecord* first_runway() const {
        for (int32_t r = 0; r < g_runway_count; ++r)
            if (!std::strcmp(g_runways[r].airport_ident, ident)) return &g_runways[r];
        return nullptr;
    }

    // The runway designator of the REF NAV DATA or SUPP NAV DATA page the CDU shows; null without one.
    const char* page_runway() const {
        // The runway field counts while one of its two pages is shown; on other pages a leftover
        // runway must not narrow the airports.
        if (g_cdu_page_group[cdu] != kCduGroupInitRef) return nullptr;
        int32_t sub = g_cdu_subpage[cdu][kCduGroupInitRef];
        if (sub != kSubpageRefNavData && sub != kSubpageSuppNavData) return nullptr;
        const char* runway = g_nav_data_view[cdu].runway_ident;
        return runway[0] ? runway : nullptr;
    }

    static void set_runway_data(SelectCandidate* c, const RunwayRecord* first) {
        if (first == nullptr) return;
        c->elevation = first->elevation_ft;
        c->runway_length = first->length_ft;
    }

    // Nearest first; neighbours change places only when the first is strictly farther, so equal distances
    // keep the table order.
    bool finish() const {
        int32_t n = g_select_count[cdu];
        // An empty list leaves the page number and page count as they were.
        if (n == 0) return false;
        SelectCandidate* list = g_select_candidates[cdu];
        // Each pass carries the farthest remaining entry to end, so the range shrinks by one, and
        // a pass without a swap ends the sort. Distances 9, 4, 7 are in order after the first
        // pass; the second finds nothing to swap.
        for (int32_t end = n - 1; end > 0; --end) {
            bool swapped = false;
            for (int32_t i = 0; i < end; ++i)
                if (list[i].distance > list[i + 1].distance) {
                    SelectCandidate t = list[i];
                    list[i] = list[i + 1];
                    list[i + 1] = t;
                    swapped = true;
                }
            if (!swapped) break;
        }
        // Rounds up: 6 matches give 11 / 6 = 1 page, 7 give 12 / 6 = 2.
        g_select_page_count[cdu] = (n + kSelectPerPage - 1) / kSelectPerPage;
        g_select_page[cdu] = 1;
        return true;
    }
};

bool search_ok(int32_t cdu, const char* ident) { return cdu >= 0 && cdu <= 1 && ident != nullptr && ident[0] != '\0'; }

}  // namespace

bool find_waypoint_by_ident(int32_t cdu, const char* ident, LatLon reference) {
    if (!search_ok(cdu, ident)) return false;
    Search s{cdu, ident, search_reference(reference), -1};
    // append counts on from this value, so it is reset before the first table is scanned.
    g_select_count[cdu] = 0;
    // The scan order settles ties: at equal distance airports stay ahead of navaids, and navaids
    // ahead of fixes.
    s.airports(false);
    s.navaids();
    s.fixes();
    return s.finish();
}

void select_desired_open(int32_t cdu, int32_t origin) {
    if (cdu < 0 || cdu > 1) return;
    g_cdu_page_group[cdu] = kCduGroupInitRef;
    g_cdu_subpage[cdu][kCduGroupInitRef] = kSubpageSelectDesired;
    g_select_origin[cdu] = origin;
}

bool find_place_by_ident(int32_t cdu, const char* ident, LatLon reference, int32_t kinds, int32_t supplemental) {
    if (!search_ok(cdu, ident)) return false;
    Search s{cdu, ident, search_reference(reference), supplemental};
    g_select_count[cdu] = 0;
    // A value outside 1 to 4 scans no table and ends as not found, with the count at 0.
    if (kinds == kSelectAirport || kinds == 4) s.airports(true);
    if (kinds == kSelectNavaid || kinds == 4) s.navaids();
    if (kinds == kSelectFix || kinds == 4) s.fixes();
    return s.finish();
}

LOAD_VALUES(g_entered_ident, g_select_anchor, g_select_candidates, g_select_count, g_select_origin, g_select_page,
            g_select_page_count)
