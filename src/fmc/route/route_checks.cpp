/*
 * Tests typed characters, turns altitudes into display text, and builds two CDU readouts from
 * tables and route legs. A summary request walks the fixes, navaids and airports once per source
 * mark. The walk counts every line for the page totals but stores only those on the requested
 * mark's current page. The cruise altitude message scans a route's legs for the highest constraint
 * above the cruise altitude. Results go to the shared summary arrays or to the scratchpads.
 */
#include "fmc/route/route_checks.h"
#include "base/load_values.h"
#include "cdu/keys/cdu_selections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "navdb/nav_tables.h"
#include "navdb/procedures.h"

NavdbSummaryLine g_navdb_summary_lines[2][11];
int32_t g_navdb_summary_line_count[2];
uint8_t g_navdb_summary_pages[3] = {1, 1, 1};

namespace {

// Must equal the second dimension of g_navdb_summary_lines and agree with the 11 and 12 in
// page_count.
constexpr int kSummaryLines = 11;

struct SummaryWalk {
    int32_t cdu;
    int32_t page;
    bool listed;     // this mark's lines are written
    int32_t line;    // lines counted so far
    int32_t written;
};

void summary_line(SummaryWalk& w, const char* text, const LatLon* position) {
    int32_t first = (w.page - 1) * kSummaryLines;
    if (w.listed && w.line >= first && w.line < first + kSummaryLines && w.written < kSummaryLines) {
        NavdbSummaryLine& out = g_navdb_summary_lines[w.cdu][w.written++];
        std::snprintf(out.text, sizeof out.text, "%s", text);
        // Headers pass no position and get the unset coordinate, which tells them apart from lines
        // that have a place.
        out.lat = position ? position->lat : kUnsetCoord;
        out.lon = position ? position->lon : kUnsetCoord;
    }
    ++w.line;
}

// The header is written just before the first matching record, so a table with none for this mark
// adds no lines. Headers count as lines and can fall at the foot of a page.
template <typename Record>
void summary_table(SummaryWalk& w, const Record* table, int32_t count, int32_t mark, const char* header) {
    bool first = true;
    for (int32_t i = 0; i < count; ++i) {
        if (table[i].source != mark) continue;
        if (first) summary_line(w, header, nullptr);
        first = false;
        summary_line(w, table[i].ident, &table[i].position);
    }
}

// Eleven lines to a page, and an empty list still has one page: 11 lines give 1, 12 give (0 / 11)
// + 2 = 2, 22 give 2 and 23 give 3.
uint8_t page_count(int32_t lines) { return static_cast<uint8_t>(lines < 12 ? 1 : (lines - 12) / 11 + 2); }

}  // namespace

bool is_digit_char(char c) { return c >= '0' && c <= '9'; }

// An empty entry (n = 0) passes, so a caller that needs at least one digit must check the length
// itself.
bool entry_all_digits(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!is_digit_char(s[i])) return false;
    return true;
}

// Expects characters that entry_all_digits has accepted; "045" gives 45 and n = 0 gives 0. Nine
// digits fit in an int32_t, but ten may not.
int32_t entry_digits_value(const char* s, size_t n) {
    int32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}
bool is_upper_char(char c) { return c >= 'A' && c <= 'Z'; }

void format_altitude_fl(int32_t altitude, char* text, size_t size, int32_t use_level) {
    if (text == nullptr || size == 0) return;
    // At exactly the transition altitude the text stays in feet, while at exactly the transition
    // level it is already a flight level.
    bool level = use_level ? altitude >= g_transition_level : altitude > g_transition_altitude;
    if (level) {
        // Adding 0.5 before the cast rounds positive altitudes to the nearest hundred: 18049 gives
        // FL180 and 18050 gives FL181.
        int32_t n = static_cast<int32_t>(altitude / 100.0 + 0.5);
        if (altitude < 0)
            std::snprintf(text, size, "-FL%03d", std::abs(n));
        else
            std::snprintf(text, size, "FL%03d", n);
        return;
    }
    // Rounds through tens of feet: 4994 gives 4990 and 4995 gives 5000.
    std::snprintf(text, size, "%d", static_cast<int32_t>(std::lround(altitude / 10.0)) * 10);
}

void navdb_summary_text(int32_t cdu, int32_t mark) {
    if (cdu < 0 || cdu > 1) return;
    // The whole page is blanked first, so a shorter list leaves no lines of the previous one
    // behind.
    for (NavdbSummaryLine& line : g_navdb_summary_lines[cdu]) line = {{}, kUnsetCoord, kUnsetCoord};
    int32_t written = 0;
    // Both marks are walked even though one is shown, which keeps both page totals current. Only
    // the walk whose mark matches stores lines.
    for (int32_t d = 1; d <= 2; ++d) {
        SummaryWalk w{cdu, g_navdb_summary_page[cdu][d], d == mark, 0, 0};
        summary_table(w, g_fixes, g_fix_count, d, " WAYPOINTS");
        summary_table(w, g_navaids, g_navaid_count, d, " NAVAID");
        summary_table(w, g_airports, g_airport_count, d, " AIRPORTS");
        g_navdb_summary_pages[d] = page_count(w.line);
        if (d == mark) written = w.written;
    }
    if (mark == 1 || mark == 2) g_navdb_summary_line_count[cdu] = written;
}

void crz_alt_changed_message(int32_t cdu) {
    // Relies on the order of FlightPhase: phases after cruise post nothing.
    if (g_flight_phase > FlightPhase::Cruise) return;
    int32_t list;
    int32_t cruise;
    if (route_active()) {
        // With a modification pending, the MOD list is compared with the MOD cruise altitude, so
        // that legs and altitude belong to the same plan.
        bool mod = route_mod_pending(g_active_route);
        list = route_list_of(g_active_route, mod);
        cruise = mod ? g_cruise_alt_mod : g_cruise_alt;
    } else {
        // The CDU index is checked only when no route is active; RTE 1 is then examined.
        if (cdu < 0 || cdu > 1) return;
        list = kRte1;
        cruise = g_cruise_alt;
    }
    const FlightPlanLeg* head = g_route_heads[list];
    if (cruise <= 0 || head == nullptr) return;
    // Starting from the cruise altitude means that only a higher constraint can raise c. With
    // cruise 33000, an at-or-above floor of 35000 gives 35000, while one of 31000 leaves 33000 and
    // posts nothing.
    int32_t c = cruise;
    for (const FlightPlanLeg* leg = head; leg; leg = leg->next) {
        // The floor is in alt2 for at-or-above and window constraints, while an exact altitude is
        // in alt1. Upper limits are not looked at, since they never demand a climb.
        if (leg->alt_kind == AltitudeConstraint::kAtOrAbove || leg->alt_kind == AltitudeConstraint::kWindow) c = std::max(c, leg->alt2);
        if (leg->alt_kind == AltitudeConstraint::kAt) c = std::max(c, leg->alt1);
    }
    if (c <= cruise) return;
    char alt[16];
    format_altitude_fl(c, alt, sizeof alt, 0);
    // Sized from the literal without its terminator plus the whole altitude buffer, so the longest
    // altitude text still fits.
    char text[sizeof "CRZ ALT CHANGED TO " - 1 + sizeof alt];
    std::snprintf(text, sizeof text, "CRZ ALT CHANGED TO %s", alt);
    scratchpad_message_add(0, 0, text);
    scratchpad_message_add(1, 0, text);
}

LOAD_VALUES(g_navdb_summary_line_count, g_navdb_summary_lines, g_navdb_summary_pages)
