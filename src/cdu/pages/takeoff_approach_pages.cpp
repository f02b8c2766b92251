// TAKEOFF REF 1/2 and 2/2 and APPROACH REF: the takeoff entries and speeds with the pre-flight check, the
// runway, heights and temperatures, and the landing weight, runway, approach aid and VREFs.
#include <cstdio>
#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "base/units.h"
#include "cdu/keys/pages/approach_ref_actions.h"
#include "cdu/keys/runway_condition.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/init_ref_subpages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_entries.h"
#include "cdu/pages/page_route.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace {

constexpr double kFeetToMetres = 0.3048;

// Fahrenheit needs both options: UNIT set and UNIT_OAT zero. Stored temperatures are Celsius and
// are converted only for display, so 15 is shown as 59.
bool fahrenheit() { return g_options.UNIT != 0 && g_options.UNIT_OAT == 0; }
double shown_temperature(double c) { return fahrenheit() ? c * 9.0 / 5.0 + 32.0 : c; }

// The exact opposite of perf_init_complete on the RTE page. Change both together, or one page will
// ask for PERF INIT while the other treats it as done.
bool perf_init_incomplete() {
    return g_gross_weight <= 0.0 || g_zfw <= 0.0 || g_fuel_reserves < 0.0 || g_cost_index < 0 || g_cruise_alt < 1;
}

// The V speed right-aligned to column 23: entered large, computed small, "---" while neither.
void v_speed(int32_t cdu, const char* label, int32_t row, double value, uint8_t entered) {
    page_put_right(cdu, label, row - 1, 23, kSmall);
    // An entered speed is shown regardless of weight and flaps. A computed one also needs both of
    // those, and -1 means that there is no speed at all.
    if (value != -1.0 && (entered || (g_gross_weight != -1.0 && TO_FLAP != -1)))
        page_putf_right(cdu, row, 23, entered ? kLarge : kSmall, kCduWhite, "%.0f", value);
    else
        page_put_right(cdu, "---", row, 23);
}

// Asks for a departure while the shown copy still contains an unset leg, or while it has an origin
// but no runway. Without an origin, only an unset leg raises the prompt.
bool departure_prompt(int32_t cdu) {
    int32_t route = page_shown_route(cdu);
    for (const FlightPlanLeg* leg = g_route_heads[page_shown_list(route)]; leg; leg = leg->next)
        if (leg->type == LegType::kUnset) return true;
    int32_t slot = page_shown_slot(route);
    return g_origin_idents[slot][0] && !g_dep_runway[slot][0];
}

// A height as text (small while it is the FMC's default) ending at `last`, "AGL" small after it.
void height(int32_t cdu, int32_t row, int32_t last, int32_t feet, bool entered, bool agl_at_23) {
    // The text ends at `last` whatever its length. "AGL" then either follows directly or is fixed
    // to end at column 23, to suit the left and right sides of the page.
    char text[16];
    format_altitude_fl(feet, text, sizeof text, 0);
    page_put_right(cdu, text, row, last, entered ? kLarge : kSmall);
    if (agl_at_23) page_put_right(cdu, "AGL", row, 23, kSmall);
    else page_put(cdu, "AGL", row, last + 1, kSmall);
}

// The departure runway's heading from the active copy's origin runway list; -1 when it is not known.
int32_t departure_runway_heading(int32_t route) {
    // Reads slot 0 or 2, the route's own copy, so a runway changed only in a pending modification
    // has no effect here yet.
    int32_t own = route == 1 ? 0 : 2;
    if (!g_origin_idents[own][0] || !g_dep_runway[own][0]) return -1;
    // The designator must match exactly. A runway missing from the list falls through to -1, which
    // the caller shows as dashes.
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i)
        if (std::strcmp(g_origin_runways[own][i].designator, g_dep_runway[own]) == 0)
            return g_origin_runways[own][i].heading;
    return -1;
}

// The words end at columns 13, 17 and 22 so that the separators fit between them: DRY on 11 to 13,
// a slash on 14, WET on 15 to 17, a slash on 18, SK-R on 19 to 22 and the arrow on 23.
void runway_condition_choice(int32_t cdu) {
    static constexpr const char* kWords[3] = {"DRY", "WET", "SK-R"};
    static constexpr int32_t kEnds[3] = {13, 17, 22};
    // With a condition outside 0 to 2 none of the words is drawn, just the separators and the
    // arrow.
    if (g_rw_cond >= 0 && g_rw_cond <= 2)
        for (int32_t i = 0; i < 3; ++i) {
            bool sel = g_rw_cond == i;
            page_put_right(cdu, kWords[i], 2, kEnds[i], sel ? kLarge : kSmall, sel ? kCduGreen : kCduWhite);
        }
    page_put(cdu, "/", 2, 14);
    page_put(cdu, "/", 2, 18);
    page_put(cdu, ">", 2, 23);
}

// An assumed temperature of exactly -100 means that none is selected. For the outside temperature,
// anything at or below -1000 means missing and draws entry boxes, as the page needs that value.
void sel_oat_line(int32_t cdu) {
    page_put_right(cdu, " SEL/OAT", 3, 23, kSmall);
    if (g_assumed_temp == -100.0) page_put_right(cdu, "---", 4, 15);
    else page_putf_right(cdu, 4, 15, kLarge, kCduWhite, "%.0f", shown_temperature(g_assumed_temp));
    page_degree(cdu, 4, 16);
    page_put(cdu, "/", 4, 17);
    if (g_takeoff_oat <= -1000.0) {
        page_boxes(cdu, 4, 18, 4);
    } else {
        double t = shown_temperature(g_takeoff_oat);
        // An automatic temperature is drawn small to tell it from an entered one, unless OATstyle
        // is 1, which draws both large.
        int32_t size = g_takeoff_oat_auto == 1 && g_options.OATstyle != 1 ? kSmall : kLarge;
        // Only values from zero up need a plus in the format, since a negative number prints its
        // own minus: 7 gives "+7" and -7 gives "-7". The sign is chosen after conversion, so -5 C
        // reads "+23" in Fahrenheit.
        page_putf_right(cdu, 4, 21, size, kCduWhite, t >= 0.0 ? "+%.0f" : "%.0f", t);
    }
    page_degree(cdu, 4, 22);
    page_put(cdu, fahrenheit() ? "F" : "C", 4, 23, kSmall);
}

// The ON/OFF choice in row 12 is always drawn, so that the cutback can be armed from here. The N1
// and restore lines appear only while it is armed.
void quiet_climb_lines(int32_t cdu) {
    if (g_cutback_armed) {
        page_put_right(cdu, "CUTBACK N1", 5, 23, kSmall);
        if (g_cutback_n1 > 0.0) {
            page_putf_right(cdu, 6, 17, kLarge, kCduWhite, "%.1f", g_cutback_n1);
            page_put(cdu, "/", 6, 18);
            page_putf_right(cdu, 6, 23, kLarge, kCduWhite, "%.1f", g_cutback_n1);
        }
        page_put_right(cdu, "RESTORE", 9, 23, kSmall);
        // Zero counts as a restore height; only a negative value leaves the line empty.
        if (RESTORE_ALT >= 0) height(cdu, 10, 20, RESTORE_ALT, true, true);
    }
    page_put(cdu, "-----------------", 11, 0);
    page_put_right(cdu, "CUTBACK", 11, 23, kSmall);
    page_on_off(cdu, 12, 18, 21, g_cutback_armed != 0);
    page_put(cdu, "/", 12, 20);
}

// Localizer or GLS family: I, G, L, X, J or B with two digits, or ILS, IGS, LOC, LDA, GLS.
bool localizer_kind(const char* name) {
    // The length check comes first because the characters at 1 and 2 are read below. It also keeps
    // strchr from being given a terminator, which it would find in any string.
    if (std::strlen(name) < 3) return false;
    static constexpr const char* kWords[] = {"ILS", "IGS", "LOC", "LDA", "GLS"};
    for (const char* w : kWords)
        if (std::strncmp(name, w, 3) == 0) return true;
    // The form is a letter and then two digits, so "I27" passes and "R27" does not. Anything after
    // the third character is ignored, such as a side letter.
    bool digits = name[1] >= '0' && name[1] <= '9' && name[2] >= '0' && name[2] <= '9';
    return digits && std::strchr("IGLXJB", name[0]) != nullptr;
}

// Returns a pointer into the caller's list, or null when no designator matches exactly.
// runway_rows accepts the null.
const RunwayRecord* runway_named(const RunwayRecord* list, const char* designator) {
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i)
        if (std::strcmp(list[i].designator, designator) == 0) return &list[i];
    return nullptr;
}

// The airport and designator are drawn even when the runway record is unknown; only the lengths
// are left out. A 10000 ft runway also reads 3048 M.
void runway_rows(int32_t cdu, const char* airport, const char* designator, const RunwayRecord* runway) {
    page_putf(cdu, 5, 0, kSmall, kCduWhite, " %s%s", airport, designator);
    if (!runway) return;
    page_putf_right(cdu, 6, 4, kLarge, kCduWhite, "%d", runway->length_ft);
    page_put(cdu, "FT", 6, 5, kSmall);
    page_putf_right(cdu, 6, 10, kLarge, kCduWhite, "%.0f", runway->length_ft * kFeetToMetres);
    page_put(cdu, "M", 6, 11, kSmall);
}

bool no_frequency() { return g_approach_freq_text[0] == '\0' || std::strcmp(g_approach_freq_text, "000.00") == 0; }

// Separates a five-digit channel number from a frequency: "21034" passes, while "110.30" has six
// characters and a point.
bool five_digits(const char* t) {
    if (std::strlen(t) != 5) return false;
    for (int32_t i = 0; i < 5; ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

void approach_line(int32_t cdu, const char* designator) {
    // The frequency text itself picks the label: five digits give GLS, a missing frequency gives
    // the plain runway label, and the rest gives ILS. With no frequency just the labels in row 7
    // are drawn.
    const char* form = five_digits(g_approach_freq_text) ? " GLS %s" : no_frequency() ? "  RW %s" : " ILS %s";
    page_putf(cdu, 7, 0, kSmall, kCduWhite, form, designator);
    page_put(cdu, "/CRS", 7, 8, kSmall);
    if (no_frequency()) return;
    // The fields are packed with no gaps, so each column comes from the lengths before it. For
    // "110.30" and a four-letter ident, the ident starts at 6, the course "/090" at 10 and the
    // degree sign at 14.
    int32_t col = static_cast<int32_t>(std::strlen(g_approach_freq_text));
    page_put(cdu, g_approach_freq_text, 8, 0);
    page_put(cdu, g_approach_ident, 8, col, kSmall);
    col += static_cast<int32_t>(std::strlen(g_approach_ident));
    // North is written as 360, so a stored course of 0 is shown as /360.
    int32_t course = g_approach_course == 0 ? 360 : g_approach_course;
    page_putf(cdu, 8, col, kLarge, kCduWhite, "/%03d", course);
    page_degree(cdu, 8, col + 4);
}

// The arrival of the route's origin, else of its destination: an approach record first, then a runway
// chosen without one.
void runway_and_approach(int32_t cdu, int32_t route) {
    int32_t own = route == 1 ? 0 : 2;
    // Route 1's procedures start at index 0 and route 2's at 10. Within each, 4 is the origin's
    // approach and 8 the destination's, so route 2 reads 14 and 18.
    int32_t base = route == 1 ? 0 : 10;
    // The origin is tried first, and the first end with an approach or a chosen runway is drawn
    // and ends the search. Both ends write to the same rows, so without the returns the
    // destination would overwrite the origin.
    for (int32_t end = 0; end < 2; ++end) {
        const char* airport = end == 0 ? g_origin_idents[own] : g_dest_idents[own];
        const RunwayRecord* list = end == 0 ? g_origin_runways[own] : g_dest_runways[own];
        const ProcedureLeg* approach = g_selected_procedures[base + (end == 0 ? 4 : 8)][0];
        int32_t index = g_vfr_runway_index[route - 1][end][0];
        if (!airport[0]) continue;
        // An approach record names its runway in the transition field. The frequency line is added
        // only for the localizer and GLS kinds, so other approaches show just the runway rows.
        if (approach) {
            runway_rows(cdu, airport, approach->transition, runway_named(list, approach->transition));
            if (localizer_kind(approach->name)) approach_line(cdu, approach->transition);
            return;
        }
        // An index outside the list means that no runway was chosen, and the search goes on to the
        // other end.
        if (index >= 0 && index < kRouteRunwayListSize) {
            runway_rows(cdu, airport, list[index].designator, &list[index]);
            return;
        }
    }
}

// One suitable approach at either end is enough, whichever end runway_and_approach ends up
// drawing.
bool glide_slope_line_applies(int32_t route) {
    int32_t base = route == 1 ? 0 : 10;
    const ProcedureLeg* a = g_selected_procedures[base + 4][0];
    const ProcedureLeg* b = g_selected_procedures[base + 8][0];
    return (a && localizer_kind(a->name)) || (b && localizer_kind(b->name));
}

void approach_page_1(int32_t cdu) {
    page_put(cdu, " GROSS WT", 1, 0, kSmall);
    // The FMC's own weight is drawn small, an entered one large.
    double gw = g_approach_gross_weight;
    // The weight is held in kilograms and shown in thousands: 60000 reads 60.0, or about 132.3 in
    // pounds with UNIT set. Without a weight, boxes are drawn around a fixed decimal point.
    if (gw > 0.0) {
        page_putf(cdu, 2, 0, g_approach_gw_follow ? kSmall : kLarge, kCduWhite, "%.1f",
                  g_options.UNIT != 0 ? gw / 1000.0 / kKgPerPound : gw / 1000.0);
    } else {
        page_boxes(cdu, 2, 0, 3);
        page_put(cdu, ".", 2, 3);
        page_boxes(cdu, 2, 4, 1);
    }
    int32_t route = page_shown_route(cdu);
    if (g_active_route != 0) runway_and_approach(cdu, route);
    // The choice has two stored copies, index 0 for the active route and 1 while that route is
    // being modified, so a pending change shows at once.
    if (g_options.WithIAN && g_active_route != 0 && glide_slope_line_applies(route)) {
        page_put(cdu, "G/S", 9, 1, kSmall);
        page_put(cdu, "<", 10, 0);
        page_on_off(cdu, 10, 1, 4, g_approach_gs[page_route_modified(g_active_route) ? 1 : 0] != 0);
        page_put(cdu, "/", 10, 3);
    }
    page_dashes(cdu, 11);
    page_put(cdu, "<INDEX", 12, 0);
    page_put_right(cdu, "FLAPS", 1, 16, kSmall);
    page_put_right(cdu, "VREF", 1, 23, kSmall);
    // VREF depends on weight, so the whole table stays empty until there is one. Flaps 15, 30 and
    // 40 take rows 2, 4 and 6, and a marked flap setting has its speed drawn large.
    if (gw > 0.0) {
        static constexpr int32_t kFlaps[3] = {15, 30, 40};
        for (int32_t i = 0; i < 3; ++i) {
            int32_t row = 2 + 2 * i;
            int32_t vref = approach_vref(kFlaps[i]);
            int32_t size = g_approach_flap_marks[i] ? kLarge : kSmall;
            page_putf_right(cdu, row, 14, kLarge, kCduWhite, "%d", kFlaps[i]);
            page_degree(cdu, row, 15);
            page_putf_right(cdu, row, 21, size, kCduWhite, "%d", vref);
            page_put_right(cdu, "KT", row, 23, size);
        }
    }
    page_put_right(cdu, "FLAP/SPD", 7, 23, kSmall);
    // Flap and speed are shown only as a pair; if either is negative the dashes stand for both.
    // The blank in "-- ---" falls on column 20, where the slash goes.
    if (g_landing_flap >= 0 && g_approach_vref >= 0) {
        page_putf_right(cdu, 8, 19, kLarge, kCduWhite, "%d", g_landing_flap);
        page_put(cdu, "/", 8, 20);
        page_putf_right(cdu, 8, 23, kLarge, kCduWhite, "%d", g_approach_vref);
    } else {
        page_put(cdu, "-- ---", 8, 18);
        page_put(cdu, "/", 8, 20);
    }
    page_put_right(cdu, "WIND CORR", 9, 23, kSmall);
    // The sign is in the format and the value is passed as a magnitude, so that the padding covers
    // two digits: -5 gives "-05KT" and 0 gives "+00KT".
    page_putf_right(cdu, 10, 23, g_wind_corr_entered ? kLarge : kSmall, kCduWhite,
                    g_wind_corr >= 0 ? "+%02dKT" : "-%02dKT", g_wind_corr >= 0 ? g_wind_corr : -g_wind_corr);
}

void approach_page_2(int32_t cdu) {
    page_put_right(cdu, "RWY COND", 1, 23, kSmall);   // the label over its prompts, clear of the title
    static constexpr const char* kPrompts[6] = {"DRY>", "GOOD>", "GOOD-MED>", "MED>", "MED-POOR>", "POOR>"};
    // Condition i is on row 2 + 2 * i, from 2 to 12, and the <ACT> marker below uses the same
    // formula. The two must change together, as must the order of the prompts, because
    // g_runway_condition is the index into it.
    for (int32_t i = 0; i < 6; ++i) page_put_right(cdu, kPrompts[i], 2 + 2 * i, 23);
    if (g_runway_condition >= 0 && g_runway_condition <= 5)
        page_put_right(cdu, "<ACT>", 2 + 2 * g_runway_condition, 14);
    page_put(cdu, "-----------", 11, 0);
    page_put(cdu, "<INDEX", 12, 0);
}

}  // namespace

// The left and right prompts are drawn before the status line, which is worked out from what is
// then on the screen. Keep that order when adding to this page.
void takeoff_ref_page_1(int32_t cdu) {
    page_put(cdu, "TAKEOFF REF", 0, 6);
    page_put_right(cdu, "1/2", 0, 22, kSmall);
    page_put(cdu, " FLAPS", 1, 0, kSmall);
    if (TO_FLAP != -1) page_putf_right(cdu, 2, 1, kLarge, kCduWhite, "%d", TO_FLAP);
    else page_boxes(cdu, 2, 0, 2);
    page_degree(cdu, 2, 2);
    // The title depends on whether an assumed temperature is selected as well as on the N1
    // selection. A null title leaves row 3 empty.
    if (const char* label = takeoff_n1_title(g_to_n1_select, g_assumed_temp != -100.0)) page_putf(cdu, 3, 0, kSmall, kCduWhite, " %s", label);
    if (g_n1_limit[0] > 0.0 && g_n1_limit[1] > 0.0) {
        page_putf_right(cdu, 4, 4, kLarge, kCduWhite, "%.1f", g_n1_limit[0]);
        page_putf_right(cdu, 4, 10, kLarge, kCduWhite, "%.1f", g_n1_limit[1]);
    }
    page_put(cdu, "/", 4, 5);
    page_put(cdu, "%", 4, 11);
    page_put(cdu, " CG    TRIM", 5, 0, kSmall);
    if (g_takeoff_cg != -1.0) {
        page_putf_right(cdu, 6, 4, kLarge, kCduWhite, "%.1f%%", g_takeoff_cg);
        // Trim needs more than the CG: weight, flaps and outside temperature must all be present,
        // or its column stays blank.
        if (g_gross_weight != -1.0 && TO_FLAP != -1 && g_takeoff_oat > -1000.0)
            page_putf_right(cdu, 6, 10, kLarge, kCduWhite, "%.2f", g_takeoff_trim);
    } else {
        page_put(cdu, "--.-%", 6, 0);
    }
    bool irs_missing = false;
    // Both sides must be on and hold a valid position; one failing side is enough to bring up POS
    // INIT.
    for (int32_t side = 0; side < 2; ++side)
        if (g_irs_state[side] == IrsState::kOff || !latlon_valid(&g_irs_position[side])) irs_missing = true;
    if (irs_missing) page_put(cdu, "<POS INIT", 8, 0);
    if (perf_init_incomplete()) page_put(cdu, "<PERF INIT", 10, 0);
    v_speed(cdu, "V1", 2, g_v1, g_v1_set);
    v_speed(cdu, "VR", 4, g_vr, g_vr_set);
    v_speed(cdu, "V2", 6, g_v2, g_v2_set);
    if (g_active_route == 0) page_put_right(cdu, "ROUTE>", 8, 23);
    if (departure_prompt(cdu)) page_put_right(cdu, "DEPARTURE>", 10, 23);
    // The check reads back the prompts just drawn.
    bool open = page_cell(cdu, 8, 0) == '<' || page_cell(cdu, 10, 0) == '<' || page_cell(cdu, 8, 23) == '>' ||
                page_cell(cdu, 10, 23) == '>';
    if (open) {
        // The gap in the dashes matches the words put into it: 14 columns for PRE-FLT STATUS and
        // 16 for PRE-FLT COMPLETE, both from column 5.
        page_put(cdu, "-----              -----", 7, 0);
        page_put(cdu, "PRE-FLT STATUS", 7, 5, kSmall);
    } else {
        page_put(cdu, "-----                ---", 7, 0);
        page_put(cdu, "PRE-FLT COMPLETE", 7, 5, kSmall);
    }
    page_dashes(cdu, 11);
    page_put(cdu, "<INDEX", 12, 0);
}

// Left and right halves are drawn separately, and the bottom rows come last, as they depend on the
// QuietClimb option.
void takeoff_ref_page_2(int32_t cdu) {
    page_put(cdu, "TAKEOFF REF", 0, 6);
    page_put_right(cdu, "2/2", 0, 22, kSmall);
    page_put(cdu, " RW WIND", 1, 0, kSmall);
    // A direction of -1 means no wind entry, for the speed as well. Both forms leave column 3 free
    // for the degree sign below.
    if (g_rw_wind_dir != -1) {
        page_putf_right(cdu, 2, 2, kLarge, kCduWhite, "%03d", g_rw_wind_dir);
        page_put(cdu, "/", 2, 4);
        page_putf_right(cdu, 2, 7, kLarge, kCduWhite, "%d", g_rw_wind_speed);
    } else {
        page_put(cdu, "--- /---", 2, 0);
    }
    page_degree(cdu, 2, 3);
    page_put(cdu, " RW SLOPE/HDG", 3, 0, kSmall);
    // The sign is turned into a letter, so -1.2 reads D1.2 and 1.2 reads U1.2. A slope of exactly
    // zero is drawn as dashes, the same as no entry.
    if (g_rw_slope != 0.0) {
        page_putf_right(cdu, 4, 3, kLarge, kCduWhite, g_rw_slope > 0.0 ? "U%.1f" : "D%.1f",
                        g_rw_slope > 0.0 ? g_rw_slope : -g_rw_slope);
        page_put(cdu, "%/", 4, 4);
    } else {
        page_put(cdu, "--.-%/", 4, 0);
    }
    // An entered heading wins. An automatic or negative one is replaced by the heading of the
    // shown route's departure runway, and dashes appear when that is unknown too.
    bool entered = g_rw_heading_auto == 0 && g_rw_heading >= 0;
    int32_t heading = entered ? g_rw_heading : departure_runway_heading(page_shown_route(cdu));
    if (heading >= 0) page_putf_right(cdu, 4, 8, kLarge, kCduWhite, "%03d", heading);
    else page_put_right(cdu, "---", 4, 8);
    page_degree(cdu, 4, 9);
    page_put(cdu, " ACCEL HT", 7, 0, kSmall);
    // The entered flags are indexed 0 for acceleration height, 1 for thrust reduction and 2 for
    // the engine-out height, and they decide between large and small text.
    height(cdu, 8, 3, g_accel_ht, g_takeoff_heights_entered[0], false);
    page_put(cdu, "REDUCTION  THR", 9, 0, kSmall);
    height(cdu, 10, 3, THR_REDUCTION, g_takeoff_heights_entered[1], false);
    if (CLB_N1_Reduces_select_SEL == 0) page_put(cdu, "CLB", 10, 11);
    else if (CLB_N1_Reduces_select_SEL == 1) page_put(cdu, "CLB-1", 10, 10);
    else if (CLB_N1_Reduces_select_SEL == 2) page_put(cdu, "CLB-2", 10, 10);
    page_put(cdu, "<INDEX", 12, 0);
    page_put_right(cdu, "RW COND ", 1, 23, kSmall);
    runway_condition_choice(cdu);
    sel_oat_line(cdu);
    page_put_right(cdu, "EO ACCEL HT", 7, 23, kSmall);
    height(cdu, 8, 20, static_cast<int32_t>(ACCEL_HT_EO), g_takeoff_heights_entered[2], true);
    // quiet_climb_lines draws its own shorter divider with a label in row 11, so the full dashed
    // line is used only without that option.
    if (g_options.QuietClimb) quiet_climb_lines(cdu);
    else page_dashes(cdu, 11);
}

void approach_ref_page(int32_t cdu) {
    page_put(cdu, "APPROACH REF", 0, 6);
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/2", g_approach_ref_page[cdu]);
    // Any page number other than 1 draws the runway condition page.
    if (g_approach_ref_page[cdu] == 1) approach_page_1(cdu);
    else approach_page_2(cdu);
}
