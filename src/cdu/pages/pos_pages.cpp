// POS INIT, POS REF and POS SHIFT: the alignment entries and clock, the sensor positions, and each
// sensor's offset from the FMC position with the RNP and ANP.
#include <cstdio>
#include <cstring>

#include "base/calendar.h"
#include "cdu/pages/init_ref_subpages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_entries.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/route_rnp.h"
#include "cdu/keys/nav_options.h"
#include "sim/sim_mirror.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

// Draws the three position pages from the FMC, IRS, GPS and radio globals, placing text at fixed
// rows and columns through the page_* helpers and assigning none of those globals itself. The
// small predicates turn the two IRS states into the questions the pages ask, and the row helpers
// hold the column layout that both sides share. POS INIT chooses between entry boxes and a held
// position, POS REF lists positions, and POS SHIFT lists offsets. The offsets appear in the air,
// which in_air() reports as soon as either air/ground flag is off the ground.
bool in_air() { return !(g_on_ground[0] && g_on_ground[1]); }
bool irs_state_in(int32_t side, IrsState a, IrsState b) { return g_irs_state[side] == a || g_irs_state[side] == b; }
bool either_irs(IrsState state) { return g_irs_state[0] == state || g_irs_state[1] == state; }
// A range test on the enumeration, so it depends on the order in which IrsState is declared: a
// state inserted between kAligning and kRealigningWithPosition counts as aligning here as well.
bool aligning(int32_t side) {
    return g_irs_state[side] >= IrsState::kAligning && g_irs_state[side] <= IrsState::kRealigningWithPosition;
}
// These are the states in which the unit still lacks a position entry; pos_init_page answers them
// with empty boxes.
bool irs_wants_position(int32_t side) {
    return irs_state_in(side, IrsState::kAligning, IrsState::kAlignedWaitingPosition) ||
           g_irs_state[side] == IrsState::kRealigning;
}
bool irs_holds_position(int32_t side) {
    return irs_state_in(side, IrsState::kAligningWithPosition, IrsState::kRealigningWithPosition);
}

// Lays out latitude in columns 6 to 13 and longitude in 15 to 23, each box run starting with one
// cell for the hemisphere letter. That is why latitude opens with three boxes (letter and two
// degree digits) and longitude with four (letter and three digits). Column 14 stays blank between
// them.
void set_irs_pos_boxes(int32_t cdu) {
    page_boxes(cdu, 8, 6, 3);
    page_degree(cdu, 8, 9);
    page_boxes(cdu, 8, 10, 2);
    page_put(cdu, ".", 8, 12);
    page_boxes(cdu, 8, 13, 1);
    page_boxes(cdu, 8, 15, 4);
    page_degree(cdu, 8, 19);
    page_boxes(cdu, 8, 20, 2);
    page_put(cdu, ".", 8, 22);
    page_boxes(cdu, 8, 23, 1);
}

// An empty ident gives dashes and leaves the position out, so text left over in position_text is
// not shown without its ident.
void ident_line(int32_t cdu, int32_t row, const char* ident, const char* position_text) {
    if (!ident[0]) {
        page_put(cdu, "----", row, 0);
        return;
    }
    page_put(cdu, ident, row, 0);
    page_position_text_right(cdu, position_text, row);
}

void clock_rows(int32_t cdu) {
    // The || binds tighter than the conditional, so either a manual offset or the loss of both GPS
    // units selects UTC(MAN); one valid GPS is enough for UTC(GPS) when there is no manual offset.
    page_put(cdu, g_manual_utc_offset || (g_gps_invalid[0] && g_gps_invalid[1]) ? "UTC(MAN)" : "UTC(GPS)", 9, 0, kSmall);
    // The digit after the point is tenths of a minute, truncated: 45 seconds gives 45 / 6 = 7.5,
    // shown as 7. The text fills columns 0 to 5, leaving column 6 for the Z.
    page_putf(cdu, 10, 0, kLarge, kCduWhite, "%02.0f%02.0f.%d", tok(kTokZuluHour), tok(kTokZuluMinute),
              static_cast<int>(tok(kTokZuluSecond) / 6.0));
    page_put(cdu, "Z", 10, 6, kSmall);
    page_put(cdu, "MMMDD/YY", 9, 16, kSmall);
    static constexpr const char* kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    double year = tok(kTokZuluYear);
    int32_t month = 0, day = 0;
    month_and_day(static_cast<int32_t>(year), static_cast<int32_t>(tok(kTokZuluDayOfYear)), &month, &day);
    // The range check guards the table index; with a month outside 1 to 12 the name stays blank
    // while the day and year are still drawn.
    if (month >= 1 && month <= 12) page_put(cdu, kMonths[month - 1], 10, 16);
    page_putf(cdu, 10, 19, kLarge, kCduWhite, "%02.0f/", static_cast<double>(day));
    // Keeps the last two digits of the year: 2024 - 100 * 20 = 24.
    page_putf_right(cdu, 10, 23, kLarge, kCduWhite, "%02.0f", year - 100.0 * static_cast<int32_t>(year / 100.0));
}

void ground_speed(int32_t cdu, int32_t row) {
    page_putf_right(cdu, row, 21, kLarge, kCduWhite, "%.0f", g_tok_ground_speed.value.n);
    page_put(cdu, "KT", row, 22, kSmall);
}

// "%.1f", or "%.0f" once the tenths make it longer than three characters.
void distance_text(double nm, char* out, size_t size) {
    // 9.9 stays "9.9", while 9.96 rounds to "10.0", four characters, and is printed again as "10".
    // The test is on the printed text, not the number, so rounding cannot push the result over
    // three columns there.
    std::snprintf(out, size, "%.1f", nm);
    if (std::strlen(out) > 3) std::snprintf(out, size, "%.0f", nm);
}

// The format leaves a blank in column 4 for the degree sign, between the bearing in 1 to 3 and the
// slash in 5. The distance ends at column 8, so its three characters fit exactly between slash and
// unit.
void shift_left(int32_t cdu, int32_t row, double bearing, double distance) {
    char d[32];
    page_putf(cdu, row, 0, kLarge, kCduWhite, "<%03.0f /", bearing);
    page_degree(cdu, row, 4);
    distance_text(distance, d, sizeof d);
    page_put_right(cdu, d, row, 8);
    page_put(cdu, "NM", row, 9, kSmall);
}

// Mirrors shift_left with the prompt at the right edge: bearing in columns 13 to 15, degree sign
// in the blank at 16, slash at 17, distance in 18 to 20.
void shift_right(int32_t cdu, int32_t row, double bearing, double distance) {
    char d[32];
    page_putf_right(cdu, row, 17, kLarge, kCduWhite, "%03.0f /", bearing);
    page_degree(cdu, row, 16);
    distance_text(distance, d, sizeof d);
    page_put_right(cdu, d, row, 20);
    page_put(cdu, "NM", row, 21, kSmall);
    page_put(cdu, ">", row, 23);
}

}  // namespace

void pos_init_page(int32_t cdu) {
    page_put(cdu, "POS INIT", 0, 6);
    page_put_right(cdu, "1/3", 0, 22, kSmall);
    page_put_right(cdu, "LAST POS", 1, 23, kSmall);
    page_position(cdu, g_position_last, 2, true);
    page_put(cdu, " REF AIRPORT", 3, 0, kSmall);
    page_put(cdu, " GATE", 5, 0, kSmall);
    if (g_on_ground[0]) {
        ident_line(cdu, 4, g_ref_airport, g_ref_airport_pos_text);
        ident_line(cdu, 6, g_gate, g_gate_pos_text);
    }
    if (either_irs(IrsState::kAttitude)) {
        page_put(cdu, " SET HDG", 7, 0, kSmall);
        // A heading needs both a running entry timer on either side and a value other than -1.0,
        // which marks no heading; otherwise dashes stand in.
        if ((g_irs_heading_entry_timer[0] > 0 || g_irs_heading_entry_timer[1] > 0) && g_irs_att_heading != -1.0)
            page_putf(cdu, 8, 0, kLarge, kCduWhite, "%03.0f", g_irs_att_heading);
        else
            page_put(cdu, "---", 8, 0);
        page_degree(cdu, 8, 3);
    }
    if (aligning(0) || aligning(1)) {
        page_put_right(cdu, "SET IRS POS", 7, 23, kSmall);
        // One unit that still needs a position outranks another that already has one, so the boxes
        // stay until neither is waiting. After that the left unit's held position is preferred to
        // the right's.
        if (irs_wants_position(0) || irs_wants_position(1)) {
            set_irs_pos_boxes(cdu);
        } else if (irs_holds_position(0)) {
            page_position(cdu, g_irs_position[0], 8, true);
        } else if (irs_holds_position(1)) {
            page_position(cdu, g_irs_position[1], 8, true);
        }
    }
    clock_rows(cdu);
    page_dashes(cdu, 11);
    page_put(cdu, "<INDEX", 12, 0);
    page_put_right(cdu, "ROUTE>", 12, 23);
}

void pos_ref_page(int32_t cdu) {
    page_put(cdu, "POS REF", 0, 6);
    page_put_right(cdu, "2/3", 0, 22, kSmall);
    page_put(cdu, " FMC POS", 1, 0, kSmall);
    page_put(cdu, "GS", 1, 22, kSmall);
    if (latlon_valid(&g_position)) {
        page_position(cdu, g_position, 2, false);
        // The FMC line needs one navigating IRS on either side, whereas each IRS line below asks
        // for its own unit to be navigating. All of them print the same ground speed value.
        if (either_irs(IrsState::kNavigating)) ground_speed(cdu, 2);
    }
    static constexpr const char* kIrsLabels[2] = {" IRS L", " IRS R"};
    static constexpr const char* kGpsLabels[2] = {" GPS L", " GPS R"};
    for (int32_t side = 0; side < 2; ++side) {
        // Side 0 uses row 4 for its IRS and row 8 for its GPS, side 1 uses rows 6 and 10; each
        // label sits one row above its data.
        int32_t row = 4 + 2 * side;
        page_put(cdu, kIrsLabels[side], row - 1, 0, kSmall);
        if (g_irs_state[side] != IrsState::kOff && latlon_valid(&g_irs_position[side])) {
            page_position(cdu, g_irs_position[side], row, false);
            if (g_irs_state[side] == IrsState::kNavigating) ground_speed(cdu, row);
        }
        page_put(cdu, kGpsLabels[side], row + 3, 0, kSmall);
        page_position(cdu, g_gps_position[side], row + 4, false);
    }
    page_put(cdu, " RADIO", 11, 0, kSmall);
    if (in_air()) page_position(cdu, g_radio_position, 12, false);
}

void pos_shift_page(int32_t cdu) {
    page_put(cdu, "POS SHIFT", 0, 6);
    page_put_right(cdu, "3/3", 0, 22, kSmall);
    page_put(cdu, " FMC-L", 1, 0, kSmall);
    page_put_right(cdu, " FMC-R", 1, 23, kSmall);
    page_put(cdu, " GPS-L", 3, 0, kSmall);
    page_put_right(cdu, " GPS-R", 3, 23, kSmall);
    page_put(cdu, " IRS-L", 5, 0, kSmall);
    page_put_right(cdu, " IRS-R", 5, 23, kSmall);
    page_put(cdu, " RNP/ACTUAL", 7, 0, kSmall);
    page_put_right(cdu, " RADIO", 7, 23, kSmall);
    if (in_air()) {
        bool fmc_pos = latlon_valid(&g_position);
        // Both FMC sides show the same bearing and ANP; a failed side simply loses its own half of
        // the row.
        if (fmc_pos && !g_fmc_failed[0]) shift_left(cdu, 2, g_anp_bearing, g_anp);
        if (fmc_pos && !g_fmc_failed[1]) shift_right(cdu, 2, g_anp_bearing, g_anp);
        bool gps[2], irs[2];
        for (int32_t side = 0; side < 2; ++side) {
            gps[side] = !g_gps_invalid[side];
            irs[side] = g_irs_state[side] == IrsState::kNavigating;
        }
        // The GPS units share one bearing and distance, so validity decides which halves appear,
        // not two separate offsets. The IRS units further down have an entry each.
        const double gps_brg = g_sensor_bearing[kSensorGps], gps_dist = g_sensor_distance[kSensorGps];
        if (gps[0] && latlon_valid(&g_gps_position[0])) shift_left(cdu, 4, gps_brg, gps_dist);
        if (gps[1] && latlon_valid(&g_gps_position[1])) shift_right(cdu, 4, gps_brg, gps_dist);
        if (irs[0] && latlon_valid(&g_irs_position[0]))
            shift_left(cdu, 6, g_sensor_bearing[kSensorIrs1], g_sensor_distance[kSensorIrs1]);
        if (irs[1] && latlon_valid(&g_irs_position[1]))
            shift_right(cdu, 6, g_sensor_bearing[kSensorIrs2], g_sensor_distance[kSensorIrs2]);
        if (latlon_valid(&g_radio_position))
            shift_right(cdu, 8, g_sensor_bearing[kSensorRadio], g_sensor_distance[kSensorRadio]);
        // page_pair_label may return null, in which case no label is drawn over the dashless gap
        // between the two halves.
        if (const char* t = page_pair_label(gps[0], gps[1], "GPS(2)", "GPS(L)", "GPS(R)")) page_put(cdu, t, 3, 9, kSmall);
        if (const char* t = page_pair_label(irs[0], irs[1], "IRS(2)", "IRS(L)", "IRS(R)")) page_put(cdu, t, 5, 9, kSmall);
    }
    // Large type marks a manually entered RNP, small type any other. The slash ends at column 5 so
    // that the ANP can start at 6.
    page_putf_right(cdu, 8, 5, g_rnp_manual ? kLarge : kSmall, kCduWhite, "%.2f/", g_rnp);
    // The IRS step holds the ANP only while the FMC has a position.
    if (latlon_valid(&g_position)) page_putf(cdu, 8, 6, kSmall, kCduWhite, "%.2fNM", g_anp);
    page_dashes(cdu, 9);
    page_put_right(cdu, "NAV STATUS>", 10, 23);
    page_put(cdu, "<INDEX", 12, 0);
}
