// RTE DATA: five legs of the shown route a page with their ETA and, on cruise legs, the cruise wind (own
// winds large, winds carried from an earlier leg small), and the cruise-wind uplink prompts.
#include <cstdio>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/pages/legs_columns.h"
#include "cdu/pages/legs_pages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_list.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"

namespace {

// Five lines fill rows 2, 4, 6, 8 and 10, which leaves rows 11 and 12 free for bottom_rows.
constexpr int32_t kDataLinesPerPage = 5;
constexpr int32_t kDay = 86400;

// Seconds since midnight Zulu, so 13:05:10 gives 46800 + 300 + 10 = 47110.
int32_t time_of_day() {
    return static_cast<int32_t>(tok(kTokZuluHour)) * 3600 + static_cast<int32_t>(tok(kTokZuluMinute)) * 60 +
           static_cast<int32_t>(tok(kTokZuluSecond));
}

// Treats pred_time as seconds from now and adds the clock to get a time of arrival. A value below
// 1 counts as no prediction and draws dashes.
void eta(int32_t cdu, const FlightPlanLeg* leg, int32_t row) {
    if (leg->pred_time < 1) {
        page_put(cdu, "----", row, 9);
        return;
    }
    // At 23:30:00 (84600) a leg 3600 s ahead sums to 88200, and the remainder 1800 shows as 0030Z.
    // The sum is 64-bit so that a large pred_time can't overflow before the remainder is taken.
    // Leftover seconds are dropped, not rounded.
    int64_t t = int64_t{leg->pred_time} + time_of_day();
    t %= kDay;   // a long time to go still reads as a time of day
    int32_t h = static_cast<int32_t>(t / 3600);
    int32_t m = static_cast<int32_t>((t - h * 3600) / 60);
    page_putf_right(cdu, row, 12, kLarge, kCduWhite, "%02d%02d", h, m);
    page_put(cdu, "Z", row, 13, kSmall);
}

// Only manual == 1 marks a wind entered on this leg. Any other value takes the small, plain form
// without modification highlighting.
void wind(int32_t cdu, const FlightPlanLeg* leg, int32_t row) {
    const LegWeather& w = leg->weather[0];
    if (w.manual != 1) {
        if (w.wind_dir == -1) {
            page_put(cdu, "--- /---", row, 16, kSmall);
        } else {
            page_putf_right(cdu, row, 18, kSmall, kCduWhite, "%03d", w.wind_dir);
            page_put(cdu, "/", row, 20, kSmall);
            page_putf_right(cdu, row, 23, kSmall, kCduWhite, "%d", w.wind_speed);
        }
        // Column 19 is the blank inside "--- /---" and the gap between direction and slash, so one
        // degree call serves both branches above.
        page_degree(cdu, row, 19, kSmall);
        return;
    }
    // Direction and speed carry separate modified flags, so that changing one half highlights only
    // that half.
    bool dir_mod = leg->mod_weather[0][0] != 0, speed_mod = leg->mod_weather[0][1] != 0;
    int32_t size = w.wind_dir == -1 ? kSmall : kLarge;
    int32_t dir_colour = dir_mod ? kCduReverse : kCduWhite;
    int32_t speed_colour = speed_mod ? kCduReverse : kCduWhite;
    if (w.wind_dir == -1) {
        page_put(cdu, "---", row, 16, size, dir_colour);
        page_put(cdu, "--", row, 22, size, speed_colour);
    } else {
        page_putf_right(cdu, row, 18, size, dir_colour, "%03d", w.wind_dir);
        page_putf_right(cdu, row, 23, size, speed_colour, "%d", w.wind_speed);
    }
    // The degree sign is a colour variant put on a blank cell, which lets it follow the
    // direction's highlight. The slash is reversed only when both halves are, so it never extends
    // a highlight into an unchanged half.
    page_put(cdu, " ", row, 19, size, dir_mod ? kCduReverseDegree : kCduDegree);
    page_put(cdu, "/", row, 20, size, dir_mod && speed_mod ? kCduReverse : kCduWhite);
}

// Without the ACARS option the row 12 prompts are the LEGS links or ERASE. With it they depend on
// this CDU's wind request state.
void bottom_rows(int32_t cdu, int32_t route, bool active, bool modified) {
    if (!g_options.ACARS) {
        page_dashes(cdu, 11);
        if (modified) page_put(cdu, "<ERASE", 12, 0);
        else page_putf(cdu, 12, 0, kLarge, kCduWhite, "<RTE %d LEGS", 3 - route);
        page_put(cdu, "LEGS>", 12, 19);
        return;
    }
    int32_t state = g_crz_wind_status[cdu];
    page_put(cdu, "-------------------", 11, 0);
    page_put(cdu, "WINDS", 11, 19, kSmall);
    // The order decides: a state of 4 offers LOAD even while the route is modified, and ERASE
    // comes back once the state is no longer 4.
    page_put(cdu, state == 4 ? "<LOAD" : modified ? "<ERASE" : "<LEGS", 12, 0);
    // States 1 to 4 show REQUEST highlighted and without its arrow. Otherwise the prompt appears
    // only before descent, and only for an active route that has a leg in its own list.
    if (state >= 1 && state <= 4)
        page_put(cdu, "REQUEST", 12, 16, kLarge, kCduReverse);
    else if (g_flight_phase < FlightPhase::Descent && active && g_route_heads[route == 1 ? kRte1 : kRte2])
        page_put(cdu, "REQUEST>", 12, 16);
}

}  // namespace

// The page count is refreshed first because the title prints it. Each CDU has its own page number
// and count, so the two can show different pages.
void rte_data_page_draw(int32_t cdu) {
    rte_data_page_count(cdu);
    int32_t route = page_shown_route(cdu);
    int32_t list = page_shown_list(route);
    bool active = page_route_active(route), modified = page_route_modified(route);
    page_putf(cdu, 0, 6, kLarge, active ? kCduWhite : kCduCyan, "RTE %d DATA", route);
    if (modified) page_put(cdu, "MOD", 0, 2, kLarge, kCduReverse);
    else if (active) page_put(cdu, "ACT", 0, 2);
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/%d", g_legs_data_page[cdu], g_rte_data_page_count[cdu]);
    page_put(cdu, " ETA", 1, 9, kSmall);
    page_put(cdu, " WIND", 1, 19, kSmall);
    int32_t page = g_legs_data_page[cdu] < 1 ? 1 : g_legs_data_page[cdu];
    // Legs are indexed from 0 over the whole list, so page 3 starts at leg 10. A page number below
    // 1 is read as 1, which keeps the index from going negative.
    const FlightPlanLeg* leg = legs_shown_leg(list, (page - 1) * kDataLinesPerPage);
    for (int32_t k = 0; k < kDataLinesPerPage && leg; ++k, leg = legs_next_shown(leg)) {
        int32_t row = 2 + 2 * k;
        // A discontinuity uses up one of the five lines, and the loop header still moves on to the
        // next leg after the continue.
        if (leg->type == LegType::kDiscontinuity || leg->type == LegType::kUnset) {
            page_put(cdu, "-- ROUTE DISCONTINUITY -", row, 0, kSmall);
            continue;
        }
        // An inserted leg's highlight wins over magenta, which is kept for the first leg on page 1
        // of the active route.
        int32_t colour = leg->mod_inserted ? kCduReverse : (k == 0 && page == 1 && active) ? kCduMagenta : kCduWhite;
        page_put(cdu, leg->name1, row, 0, kLarge, colour);
        eta(cdu, leg, row);
        if (leg->flt_phase == LegPhase::kCruise) wind(cdu, leg, row);
    }
    bottom_rows(cdu, route, active, modified);
}
