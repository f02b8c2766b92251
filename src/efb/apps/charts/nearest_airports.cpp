/*
 * Finds the runways nearest the aircraft, one per airport, and draws them five to a page.
 * find_nearest_airports walks the runway table, passes each entry through nearest_airport_filter
 * and inserts it by distance into the unit's fixed-size result list. The filter reads that same
 * list to refuse airports already in it, so the two depend on the count being reset at the start
 * and kept current. chart_draw_nearest only shows the stored results; it does not search again.
 */
#include "efb/apps/charts/nearest_airports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/geodesy.h"
#include "base/numeric.h"
#include "efb/apps/charts/chart_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"

namespace gfx = plat::gfx;

namespace {

constexpr double kFeetPerMetre = 3.2808399;
constexpr int32_t kRowsPerPage = 5;
constexpr int32_t kIdChartClip = 307, kIdCriteria = 308;

// Holds the count to the table's capacity, so an index below it always lies within g_runways.
int32_t table_size() { return std::clamp(g_runway_count, 0, kRunwayCapacity); }

}  // namespace

bool nearest_airport_filter(const EfbUnit* unit, int32_t i) {
    if (!unit || i < 0 || i >= table_size()) return false;
    const EfbUnit& u = *unit;
    const RunwayRecord& r = g_runways[i];
    if (u.nearest_filter) {
        // The setting is in metres and the table in feet: 1500 m is 4921.26 ft, so a runway of
        // 4921 ft is refused and one of 4922 ft passes.
        if (r.length_ft < u.settings.nearest_runway_length * kFeetPerMetre) return false;
        if (u.settings.need_ils && !r.ils_freq[0]) return false;
    }
    const int32_t n = std::clamp(u.nearest_count, 0, kEfbNearestResults);
    // An airport with several runways is listed once, by the runway that entered first. The
    // comparison is bounded by the field's size, so an ident that fills it without a terminator is
    // still compared correctly.
    for (int32_t k = 0; k < n; ++k)
        if (std::strncmp(u.nearest_results[k].runway.airport_ident, r.airport_ident, sizeof r.airport_ident) == 0)
            return false;
    return true;
}

void find_nearest_airports(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    // Must come before the loop, or the filter would refuse the airports left from the last
    // search.
    u.nearest_count = 0;
    const LatLon p = g_efb_aircraft.position;
    // The aircraft's end of the great circle and the variation there are the same for all runways,
    // so they are worked out once.
    const GcEnd from = gc_end(&p);
    const double variation = magvar_at(&p);
    const int32_t size = table_size();
    for (int32_t i = 0; i < size; ++i) {
        if (!nearest_airport_filter(&u, i)) continue;
        const RunwayRecord& r = g_runways[i];
        const double d = gc_distance_nm(from, &r.threshold);
        // A reference to the unit's own count: raising it below is what lets the filter see the
        // new entry on the next pass.
        int32_t& n = u.nearest_count;
        // By distance alone: the filter has tested the length, and a runway equal to the limit or of no recorded
        // length must not fall behind farther ones. An equal distance goes after the last, before any other.
        int32_t at = n;
        // With distances 5, 8, 8 in the list, a new 8 goes last, to place 3, and a new 5 goes to
        // place 0, before its equal.
        if (n > 0 && d < u.nearest_results[n - 1].distance)
            while (at > 0 && d <= u.nearest_results[at - 1].distance) --at;
        // The list is full and this runway is no nearer than its last entry, so it is dropped
        // before the course is computed.
        if (at >= kEfbNearestResults) continue;
        const double course = gc_initial_course(from, &r.threshold);
        // While there is room the entries shift into the free place n; once the list is full the
        // shift stops at its last place and the farthest entry is overwritten.
        const int32_t last = std::min(n, kEfbNearestResults - 1);
        for (int32_t k = last; k > at; --k) u.nearest_results[k] = u.nearest_results[k - 1];
        EfbNearestAirport& e = u.nearest_results[at];
        e.runway = r;
        e.distance = d;
        // The sum can pass 360: a course of 350 with a variation of 15 gives a bearing of 5.
        e.bearing = normalise_angle_360(course + variation);
        if (n < kEfbNearestResults) ++n;
    }
    // Rounds up, with at least one page even for no results: 5 entries give 1, 6 and 10 give 2, 11
    // give 3.
    u.nearest_page_count = u.nearest_count > kRowsPerPage ? 2 + (u.nearest_count - kRowsPerPage - 1) / kRowsPerPage : 1;
}

void chart_draw_nearest(const ChartTools& t) {
    EfbUnit& u = *t.u;
    char text[96];
    std::snprintf(text, sizeof text, "%d / %d", u.nearest_page, u.nearest_page_count);
    chart_text(t, text, t.f16, 417, 10, kChartRight, t.white);
    chart_text(t, "TERMINAL CHARTS", t.f16, 223.5f, 10, kChartCentre, t.white);
    chart_text(t, "NEAREST AIRPORTS", t.font18, 223.5f, 27, kChartCentre, t.white);
    const int32_t count = std::clamp(u.nearest_count, 0, kEfbNearestResults);
    for (int32_t k = 0; k < kRowsPerPage; ++k) {
        const int32_t i = (u.nearest_page - 1) * kRowsPerPage + k;
        // Pages count from 1, so a page of 0 gives negative indices; those and the empty rows of
        // the last page are passed over.
        if (i < 0 || i >= count) continue;
        const EfbNearestAirport& e = u.nearest_results[i];
        const float y = 70.0f * float(k + 1);
        gfx::fill_rectangle(t.g, t.grey, 2, y + 43, 443, 57);
        char ident[8], name[32];
        // The precision stops the read at the field's end even where the text has no terminator;
        // the result is cut to 7 characters, the name to 31.
        std::snprintf(ident, sizeof ident, "%.*s", int(sizeof e.runway.airport_ident), e.runway.airport_ident);
        std::snprintf(name, sizeof name, "%.*s", int(sizeof e.runway.airport_name), e.runway.airport_name);
        chart_text(t, ident, t.f16, 7, y + 59, kChartLeft, t.white);
        chart_text(t, name, t.f16, 7, y + 85, kChartLeft, t.white);
        char whole[32];
        std::snprintf(whole, sizeof whole, "%.0f", e.distance);
        // The rounded text decides the format, so a distance shown with one digit gets a decimal:
        // 7.3 prints as 7.3, while 9.6 rounds to 10 and prints as 10.
        std::snprintf(text, sizeof text, std::strlen(whole) == 1 ? "%03.0f /%.1f NM" : "%03.0f /%.0f NM", e.bearing,
                      e.distance);
        chart_text(t, text, t.f16, 440, y + 59, kChartRight, t.white);
        const float n = float(std::strlen(text));
        // Draws the degree sign as a small ring after the bearing's three digits. The text ends at
        // 440 and is taken as 7.5 units a character: "045 /12 NM" has 10, so the ring stands at
        // 440 - 7 * 7.5 - 2 = 385.5.
        gfx::draw_ellipse(t.g, t.white1, 440 - (n - 3) * 7.5f - 2, y + 53, 4, 4);
        std::snprintf(text, sizeof text, "%d FT (%.0f M)", e.runway.length_ft, e.runway.length_ft / kFeetPerMetre);
        chart_text(t, text, t.f16, 440, y + 85, kChartRight, t.white);
    }
    if (u.nearest_filter) {
        chart_text(t, "Current Airport Criteria", t.f16, 223.5f, 466, kChartCentre, t.white);
        gfx::draw_rectangle(t.g, t.cyan_pen, 123.5f, 476, 200, 100);
        chart_text(t, "Min Runway Length", t.font15, 128.5f, 496, kChartLeft, t.white);
        chart_text(t, "Precision Approach", t.font15, 128.5f, 526, kChartLeft, t.white);
        chart_text(t, "Jet Fuel", t.font15, 128.5f, 556, kChartLeft, t.white);
        const double m = u.settings.nearest_runway_length;
        // The limit is kept in metres and converted for display alone when the unit setting asks
        // for feet.
        if (u.settings.distance_unit)
            std::snprintf(text, sizeof text, "%.0f ft", m * kFeetPerMetre);
        else
            std::snprintf(text, sizeof text, "%.0f m", m);
        chart_text(t, text, t.font15, 268.5f, 496, kChartLeft, t.white);
        chart_text(t, u.settings.need_ils ? "YES" : "NO", t.font15, 268.5f, 526, kChartLeft, t.white);
        chart_text(t, u.settings.need_jet_fuel ? "YES" : "NO", t.font15, 268.5f, 556, kChartLeft, t.white);
    }
    u.button_state[kIdChartClip] = kStateUsable;
    u.button_state[kIdCriteria] = kStateUsable;
}
