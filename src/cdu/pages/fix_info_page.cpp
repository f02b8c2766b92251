// FIX INFO: the record the CDU's page number selects. Entered values are large, computed ones small. The FMC
// may change the record while this draws; a value may be shown from before or after the change.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/numeric.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/page_draw.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"

namespace {

constexpr int32_t kDay = 86400;
// From this distance "%.0f" prints four digits, 999.5 becoming 1000, in columns 14 to 17. A time
// with tenths fills columns 8 to 13 and would touch it, so the tenth is dropped.
constexpr double kDtgMinutesOnly = 999.5;

int32_t clock_seconds() {
    return saturate_to_i32(tok(kTokZuluHour)) * 3600 + saturate_to_i32(tok(kTokZuluMinute)) * 60 +
           saturate_to_i32(tok(kTokZuluSecond));
}

// The time of a point eta seconds ahead, to the tenth of a minute; whole minutes from 999.5 NM out.
void time_text(int32_t eta, double dtg, char* out, size_t size) {
    // The sum is 64-bit because a large eta plus the clock could overflow 32 bits.
    int64_t t = static_cast<int64_t>(clock_seconds()) + eta;
    // The second remainder brings a negative sum back into the day: -60 becomes 86340.
    t = ((t % kDay) + kDay) % kDay;
    int32_t h = static_cast<int32_t>(t / 3600), m = static_cast<int32_t>(t % 3600 / 60);
    int32_t s = static_cast<int32_t>(t % 60);
    // Rounds to the nearest six seconds; 57 s gives 9 + 1 = 10 tenths, which carry must turn into
    // a minute.
    int32_t n = s / 6 + (s % 6 >= 3 ? 1 : 0);
    // The order matters, since each step can trigger the next: 23:59:58 ends as 0000.0.
    auto carry = [&] {
        if (n == 10) {
            n = 0;
            ++m;
        }
        if (m == 60) {
            m = 0;
            ++h;
        }
        if (h == 24) h = 0;
    };
    carry();
    if (dtg >= kDtgMinutesOnly) {
        // Whole minutes round from the tenths, and the added minute can reach 60, hence the second
        // carry.
        if (n >= 5) {
            n = 0;
            ++m;
            carry();
        }
        std::snprintf(out, size, "%02d%02d", h, m);
    } else {
        std::snprintf(out, size, "%02d%02d.%d", h, m, n);
    }
}

void altitude_text(int32_t alt, char* out, size_t size) {
    // After cruise the transition level itself already reads as a flight level; up to cruise the
    // transition altitude itself still reads in feet.
    bool level = g_flight_phase > FlightPhase::Cruise ? alt >= g_transition_level : alt > g_transition_altitude;
    if (level)
        std::snprintf(out, size, "FL%03d", static_cast<int32_t>(alt / 100.0 + 0.5));
    else
        std::snprintf(out, size, "%d", static_cast<int32_t>(std::floor(alt / 10.0 + 0.5)) * 10);
}

void results(int32_t cdu, const FixCrossing& c, int32_t row, int32_t lowest_altitude) {
    char text[16];
    if (c.eta >= 0) {
        time_text(c.eta, c.dist_to_go, text, sizeof text);
        page_put(cdu, text, row, 8);
    }
    if (c.dist_to_go >= 0.0) page_putf_right(cdu, row, 17, kLarge, kCduWhite, "%.0f", c.dist_to_go);
    // Both callers pass 1, so a predicted altitude of zero or below stays blank.
    if (c.pred_alt >= lowest_altitude) {
        altitude_text(c.pred_alt, text, sizeof text);
        page_put_right(cdu, text, row, 23, kSmall);
    }
}

void line(int32_t cdu, const FixCrossing& c, int32_t row) {
    if (c.radial >= 0.0)
        page_putf_right(cdu, row, 2, c.radial_entered ? kLarge : kSmall, kCduWhite, "%03.0f", c.radial);
    else
        page_put(cdu, "---", row, 0);
    page_put(cdu, "/", row, 3);
    if (c.distance >= 0.0)
        page_putf(cdu, row, 4, c.distance_entered == 1 ? kLarge : kSmall, kCduWhite, "%.0f", c.distance);
    else
        page_put(cdu, "---", row, 4);
    results(cdu, c, row, 1);
}

void abeam_line(int32_t cdu, int32_t record) {
    const FixCrossing& c = g_fix_info[record].abeam;
    if (!g_fix_abeam_shown[record]) {
        page_put(cdu, "<ABM", 10, 0);
        return;
    }
    page_put(cdu, " ABEAM", 9, 0, kSmall);
    // The ABEAM label stays, but the crossing is drawn only when both radial and distance are
    // known.
    if (c.radial == -1.0 || c.distance == -1.0) return;
    page_putf_right(cdu, 10, 2, kLarge, kCduWhite, "%03.0f", c.radial);
    page_putf(cdu, 10, 3, kLarge, kCduWhite, "/%.0f", c.distance);
    results(cdu, c, 10, 1);
}

}  // namespace

void cdu_page_fix_info(int32_t cdu) {
    int32_t page = g_fix_page[cdu];
    int32_t records = g_options.STDfix ? 2 : kFixInfoRecords;
    page_put(cdu, "FIX INFO", 0, 6);
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/%d", page, records);
    page_put(cdu, " FIX  RAD/DIS FR", 1, 0, kSmall);
    page_put(cdu, "RAD/ DIS ETA   DTG   ALT", 3, 0, kSmall);
    // Titles and the page number are already drawn; this test protects the page - 1 index below.
    if (page < 1 || page > records) return;
    const FixInfoRecord& r = g_fix_info[page - 1];
    if (!r.ident[0]) {
        page_boxes(cdu, 2, 0, 5);
        return;
    }
    page_putf(cdu, 2, 0, kLarge, kCduWhite, "%.9s", r.name);
    if (r.bearing >= 0.0 && r.distance >= 0.0) {
        page_putf_right(cdu, 2, 10, kLarge, kCduWhite, "%03.0f", r.bearing);
        page_putf(cdu, 2, 11, kLarge, kCduWhite, "/%.0f", r.distance);
    }
    // Entries take rows 4, 6 and 8; a fourth would land on the abeam line's row 10.
    for (int32_t k = 0; k < kFixInfoEntries; ++k) line(cdu, r.entries[k], 4 + 2 * k);
    abeam_line(cdu, page - 1);
}
