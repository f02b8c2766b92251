// N1 LIMIT: before the thrust reduction height the takeoff ratings with the assumed temperature and OAT and
// the climb derates; above it, in the air, the N1 limit in use and the climb derate.
#include "cdu/pages/cdu_pages.h"

#include "cdu/pages/page_draw.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/n1_limits.h"
#include "sim/aircraft_config.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"

namespace {

// Fahrenheit needs both options: UNIT non-zero and UNIT_OAT zero.
bool fahrenheit() { return g_options.UNIT != 0 && g_options.UNIT_OAT == 0; }
// Temperatures are held in Celsius and converted only for display: 15 reads as 59 in Fahrenheit.
double shown_temperature(double c) { return fahrenheit() ? c * 9.0 / 5.0 + 32.0 : c; }

bool in_flight_layout() {
    // Both radio altitudes must have reached the reduction height and both air/ground flags must
    // be clear; a single one that disagrees keeps the takeoff layout.
    return g_radio_altitude[0] >= THR_REDUCTION && g_radio_altitude[1] >= THR_REDUCTION && !g_on_ground[0] &&
           !g_on_ground[1];
}

// Left engine ending column 17, "/", right engine ending column 23; a value only when above 0.
void limit_pair(int32_t cdu, int32_t row, const double n1[2]) {
    if (n1[0] > 0.0) page_putf_right(cdu, row, 17, kLarge, kCduWhite, "%.1f", n1[0]);
    page_put(cdu, "/", row, 18);
    if (n1[1] > 0.0) page_putf_right(cdu, row, 23, kLarge, kCduWhite, "%.1f", n1[1]);
}

void in_flight(int32_t cdu) {
    page_put(cdu, "<AUTO", 2, 0);
    static constexpr const char* kPrompts[4] = {"<GA", "<CON", "<CLB", "<CRZ"};
    // The cruise limit is one value for both engines, doubled here so that limit_pair can draw it
    // like the others.
    const double crz[2] = {g_n1_level, g_n1_level};
    const double* limits[4] = {static_cast<const double*>(g_n1_ga), static_cast<const double*>(g_n1_con),
                               static_cast<const double*>(g_n1_climb), crz};
    for (int32_t i = 0; i < 4; ++i) {
        int32_t row = 4 + 2 * i;
        page_put(cdu, kPrompts[i], row, 0);
        limit_pair(cdu, row, limits[i]);
    }
    // 0 stands for AUTO in row 2, and 1 to 4 for the limits in rows 4 to 10, so 3 marks CLB in row
    // 8. A value outside the range marks nothing.
    if (g_n1_limit_manual >= 0 && g_n1_limit_manual <= 4) page_put(cdu, "<ACT>", 2 + 2 * g_n1_limit_manual, 6);
    page_put(cdu, "------           -------", 11, 0);
    page_put(cdu, "REDUCED CLB", 11, 6, kSmall);
    page_put(cdu, "<CLB-1", 12, 0);
    page_put_right(cdu, "CLB-2>", 12, 23);
    // The mark sits next to the chosen derate, left for 1 and right for 2; with 0, full climb
    // thrust, there is none.
    if (CLB_N1_Reduces_select_SEL == 1) page_put(cdu, "<SEL>", 12, 7);
    else if (CLB_N1_Reduces_select_SEL == 2) page_put(cdu, "<SEL>", 12, 12);
}

void sel_oat_row(int32_t cdu) {
    // Both temperatures use a marker value for not set: kNoTemperature gives dashes for the
    // optional SEL, and an OAT of -1000 or less gives entry boxes.
    bool sel_set = g_assumed_temp != kNoTemperature;
    if (sel_set) page_putf_right(cdu, 2, 3, kLarge, kCduWhite, "%.0f", shown_temperature(g_assumed_temp));
    else page_put(cdu, "----", 2, 0);
    bool oat_auto = g_takeoff_oat_auto == 1;
    // The slash is small only when no SEL is set, the OAT is automatic and OATstyle is not 1.
    page_put(cdu, "/", 2, 4, !sel_set && oat_auto && g_options.OATstyle != 1 ? kSmall : kLarge);
    if (g_takeoff_oat > -1000.0) {
        double t = shown_temperature(g_takeoff_oat);
        // Values from zero up get an explicit plus sign: 15 reads "+15" and -5 reads "-5".
        page_putf_right(cdu, 2, 8, oat_auto ? kSmall : kLarge, kCduWhite, t < 0.0 ? "%.0f" : "+%.0f", t);
    } else {
        page_boxes(cdu, 2, 5, 4);
    }
    page_degree(cdu, 2, 9);
    page_put(cdu, fahrenheit() ? "F" : "C", 2, 10, kSmall);
}

void preflight(int32_t cdu) {
    page_put(cdu, " SEL/OAT", 1, 0, kSmall);
    // The title function returns null for an unknown selection, and the label is then left out.
    if (const char* title = takeoff_n1_title(g_to_n1_select, g_assumed_temp != kNoTemperature)) page_put_right(cdu, title, 1, 23, kSmall);
    sel_oat_row(cdu);
    limit_pair(cdu, 2, g_n1_limit);
    // An unknown rating falls back to the first column, which keeps the four tables below within
    // bounds.
    int32_t rating = g_engine_rating >= 0 && g_engine_rating <= 2 ? g_engine_rating : 0;
    // The tables run in parallel, one column per rating: rating 1 reads 27K, with derates of 25K
    // and 24K and a bump to 28K.
    static constexpr const char* kFull[3] = {" 25K", " 27K", " 28K"};
    static constexpr const char* kDerate1[3] = {" 24K DERATE", " 25K DERATE", " 27K DERATE"};
    static constexpr const char* kDerate2[3] = {" 22K DERATE", " 24K DERATE", " 25K DERATE"};
    static constexpr const char* kBump[3] = {" 27K BUMP", " 28K BUMP", " 29K BUMP"};
    page_put(cdu, kFull[rating], 3, 0, kSmall);
    page_put(cdu, "<TO", 4, 0);
    page_put_right(cdu, "CLB>", 4, 23);
    page_put(cdu, kDerate1[rating], 5, 0, kSmall);
    page_put(cdu, "<TO-1", 6, 0);
    page_put_right(cdu, "CLB-1>", 6, 23);
    page_put(cdu, kDerate2[rating], 7, 0, kSmall);
    page_put(cdu, "<TO-2", 8, 0);
    page_put_right(cdu, "CLB-2>", 8, 23);
    if (g_options.EngineBump) {
        page_put(cdu, kBump[rating], 9, 0, kSmall);
        page_put(cdu, "<TO-B", 10, 0);
    }
    // Selections 0 to 3 fall on rows 4, 6, 8 and 10, matching TO, TO-1, TO-2 and TO-B.
    if (g_to_n1_select >= 0 && g_to_n1_select <= 3) page_put(cdu, "<ACT>", 4 + 2 * g_to_n1_select, 6);
    // Here 0 is marked as well, beside CLB in row 4, with 1 and 2 in the rows below.
    if (CLB_N1_Reduces_select_SEL <= 2) page_put(cdu, "<SEL>", 4 + 2 * CLB_N1_Reduces_select_SEL, 12);
    page_dashes(cdu, 11);
    page_put(cdu, "<PERF INIT", 12, 0);
    page_put_right(cdu, "TAKEOFF>", 12, 23);
}

}  // namespace

const char* takeoff_n1_title(int32_t selection, bool reduced) {
    switch (selection) {
    case 0: return reduced ? "RED TO N1" : "TO N1";
    case 1: return reduced ? "RED TO-1 N1" : "TO-1 N1";
    case 2: return reduced ? "RED TO-2 N1" : "TO-2 N1";
    // The bump rating has the same title with or without an assumed temperature.
    case 3: return "TO-B N1";
    default: return nullptr;
    }
}

void cdu_page_n1_limit(int32_t cdu) {
    if (g_cdu_subpage[cdu][kCduGroupN1Limit] != 0) return;
    page_put(cdu, "N1 LIMIT", 0, 6);
    page_put(cdu, "1/1", 0, 20, kSmall);
    // Decided anew at each draw, so the page changes its layout by itself once the aircraft passes
    // the reduction height.
    if (in_flight_layout()) in_flight(cdu);
    else preflight(cdu);
}
