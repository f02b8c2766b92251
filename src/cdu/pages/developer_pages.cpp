/*
 * Draws the seven developer sub-pages as white text on one CDU's screen. developer_page checks the
 * CDU index and picks the drawing function by page number; index pages print fixed prompts, while
 * test and variable pages read shared tuning and simulator values at the moment of drawing.
 * Numbers pass through field and format_field, which cut them to half a row, and then through
 * left_value or right_value, which place them under a label. The code reads the tuning values and
 * does not set them, so it can be called again for each redraw.
 */
#include "cdu/pages/developer_pages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "animation/vc_tuning.h"
#include "autoflight/autoflight.h"
#include "autoflight/course_laws.h"
#include "autoflight/tuning_values.h"
#include "base/geodesy.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "displays/display_unit.h"
#include "fmc/core/fix_info_records.h"
#include "hud/hgs_data.h"
#include "hud/hud_tuning.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

// Half a row: a value on one side never reaches into the other side's field.
constexpr size_t kField = 12;

// The argument after the column picks the alignment: 0 starts the string at the column, while
// text_right passes 1 so that the string ends at column 23, the right edge.
void text(int32_t cdu, const char* s, int32_t row, int32_t column, bool small = false) {
    cdu_put_string(cdu, s, row, column, 0, small ? 1 : 0, kCduWhite);
}
void text_right(int32_t cdu, const char* s, int32_t row, bool small = false) {
    cdu_put_string(cdu, s, row, 23, 1, small ? 1 : 0, kCduWhite);
}

void index_prompt(int32_t cdu) { text(cdu, "<INDEX", 12, 0); }

// A label (small) over its value (large) on the left or right side.
void left_value(int32_t cdu, int32_t label_row, const char* label, const char* value) {
    // The value takes the row below its label, so label rows 1, 3, 5, 7 and 9 fill rows 1 to 10.
    // Labels are not cut to half a row as values are; a long one needs the right side of its row
    // free.
    text(cdu, label, label_row, 0, true);
    text(cdu, value, label_row + 1, 0);
}
void right_value(int32_t cdu, int32_t label_row, const char* label, const char* value) {
    text_right(cdu, label, label_row, true);
    text_right(cdu, value, label_row + 1);
}

// Taking the array by reference fixes its size at kField + 1, which is what format_field needs for
// the text and its terminator. The result points into the caller's buffer, so the next call with
// that buffer overwrites it. The arguments go on through a variadic call: their types must match
// the format, %d for an int and %f for a floating value.
template <typename... Args>
const char* field(char (&buf)[kField + 1], const char* format, Args... args) {
    format_field(buf, kField, format, args...);
    return buf;
}

void debug_index(int32_t cdu) {
    text(cdu, "DEBUG INDEX", 0, 4);
    text(cdu, "<VARIABLE", 2, 0);
    text(cdu, "<AUTOPILOT ROLL", 4, 0);
    text(cdu, "<AUTOPILOT PITCH", 6, 0);
    text(cdu, "<AUTOTHROTTLE", 8, 0);
    text(cdu, "<OTHERS", 10, 0);
    index_prompt(cdu);
}

void variable_page_1(int32_t cdu) {
    char v[kField + 1];
    left_value(cdu, 1, "ROLL_LIMIT", field(v, "%.2f", g_roll_base_limit));
    left_value(cdu, 7, "PitchAdjust(HUD)", field(v, "%.2f", g_hud_pitch_adjust));
    // Two numbers share one field here, and the cut can fall inside the second: 1.25 and 100.5
    // format as "1.25  (100.50)", 14 characters, and show as "1.25  (100.5".
    left_value(cdu, 9, "ViewDistTest(HUD)", field(v, "%.2f  (%.2f)", g_hud_view_distance_test, g_hgs.view_distance));
    right_value(cdu, 1, "80TON", field(v, "%.2f", g_roll_weight_factor));
    right_value(cdu, 3, "Brightness", field(v, "%.2f", g_display_units[0].vc_dim_factor));
}

void variable_page_2(int32_t cdu) {
    char v[kField + 1];
    left_value(cdu, 1, "Y_Adjust(HUD)", field(v, "%d", g_hud_y_adjust));
    right_value(cdu, 1, "X_Adjust", field(v, "%d", g_hud_x_adjust));
    left_value(cdu, 3, "SCREEN_WIDTH(HUD)", field(v, "%.0f", g_hgs.view_width));
    left_value(cdu, 5, "SCREEN_HEIGHT(HUD)", field(v, "%.0f", g_hgs.view_height));
    left_value(cdu, 7, "Alt_Adjust(HUD)", field(v, "%.2f", g_hud_alt_adjust));
    left_value(cdu, 9, "RunwayScale(HUD)", field(v, "%.2f", g_hud_runway_scale));
}

void variable_page_3(int32_t cdu) {
    char v[kField + 1];
    left_value(cdu, 1, "Pitch_AdjustTest(HUD)", field(v, "%.2f", g_hud_pitch_adjust_test));
    left_value(cdu, 3, "HUD_HEADING_Cof(HUD)", field(v, "%.2f", g_hgs.heading_coefficient));
    left_value(cdu, 5, "VC_Yoke_Damper", field(v, "%.2f", g_vc_yoke_damper));
    left_value(cdu, 7, "VC_FLAP_Lever_Command_Test", field(v, "%.1f", g_flap_lever_test));
    left_value(cdu, 9, "VC_FLAP_Lever_Detent_Command_Test", field(v, "%.1f", g_flap_detent_test));
}

void variable_index(int32_t cdu) {
    const int32_t page = g_debug_page[cdu];
    index_prompt(cdu);
    // An unknown page still gets the index prompt and its number, such as "0/3", but no title or
    // values.
    if (page < 1 || page > 3) {
        char n[kField + 1];
        cdu_put_string(cdu, field(n, "%d/%d", page, 3), 0, 22, 1, 1, kCduWhite);
        return;
    }
    text(cdu, "VARIABLE INDEX", 0, 4);
    char n[kField + 1];
    cdu_put_string(cdu, field(n, "%d/%d", page, 3), 0, 22, 1, 1, kCduWhite);
    if (page == 1) variable_page_1(cdu);
    if (page == 2) variable_page_2(cdu);
    if (page == 3) variable_page_3(cdu);
}

// "<ON/OFF": the running half large, the other small.
void test_switch(int32_t cdu, bool on) {
    // Both branches spell "<ON/OFF" over the same columns, 0 to 6; just the sizes differ. A change
    // to one piece must move the columns of the pieces after it in both branches.
    if (on) {
        text(cdu, "<ON/", 2, 0);
        text(cdu, "OFF", 2, 4, true);
    } else {
        text(cdu, "<", 2, 0);
        text(cdu, "ON", 2, 1, true);
        text(cdu, "/OFF", 2, 3);
    }
}

void roll_test_index(int32_t cdu) {
    text(cdu, "AP ROLL TEST INDEX", 0, 4);
    text(cdu, "<DME ARC", 2, 0);
    text(cdu, "<HDG HOLD", 4, 0);
    index_prompt(cdu);
}

double bank_shown() {
    // Turns a 0 to 360 angle into a signed one: 350 becomes -10, while 180 stays 180.
    double b = g_bank_deg[0].value;
    return b > 180 ? b - 360 : b;
}

void roll_test_page(int32_t cdu) {
    char v[kField + 1];
    // The mode is read once, so the switch and the values below it belong to the same test even if
    // the global changes during the draw. A mode that matches neither branch leaves just the
    // switch and the index prompt.
    const RollTest mode = g_roll_test_page_mode;
    test_switch(cdu, g_afds_tuning_mode == mode);
    index_prompt(cdu);
    if (mode == RollTest::kHoldHeading) {
        text(cdu, "HoldHeading TEST", 0, 3);
        left_value(cdu, 3, "K_Hbd", field(v, "%.2f", g_gain_roll_rate));
        left_value(cdu, 5, "K_Hbp", field(v, "%.5f", g_gain_bank));
        left_value(cdu, 7, "K_Hhp", field(v, "%.5f", g_gain_heading));
        left_value(cdu, 9, "K_Hhd", field(v, "%.5f", g_gain_turn_rate));
        // The right column can start at label row 1, but the left one starts at 3, because the
        // ON/OFF switch occupies the left of row 2.
        right_value(cdu, 1, "K_Hhi", field(v, "%.5f", g_gain_heading_integral));
        right_value(cdu, 3, "Plane_Heading", field(v, "%.2f", g_irs_heading));
        right_value(cdu, 5, "BANK", field(v, "%.2f", bank_shown()));
        right_value(cdu, 7, "K_Hbi", field(v, "%.5f", g_gain_bank_integral));
    } else if (mode == RollTest::kDmeArc) {
        text(cdu, "DME ARC TEST", 0, 3);
        left_value(cdu, 3, "K_Parc", field(v, "%.1f", g_gain_arc));
        left_value(cdu, 5, "DME", field(v, "%.1f", g_tune_dme_arc_distance));
        right_value(cdu, 1, "DMEARC_Delta", field(v, "%.2f", g_arc_offset));
        right_value(cdu, 3, "Delta_Debug", field(v, "%.3f", g_arc_offset_override));
        // The position of the first FIX INFO record is copied, so the validity check and the
        // distance use the same fix. Without a valid fix or aircraft position the field shows
        // dashes instead of a distance.
        const LatLon fix = g_fix_info[0].position;
        if (latlon_valid(&fix) && latlon_valid(&g_position))
            left_value(cdu, 7, "NOW", field(v, "%.3f", gc_distance_nm(&fix, &g_position)));
        else
            left_value(cdu, 7, "NOW", "----");
    }
}

void pitch_test_index(int32_t cdu) {
    text(cdu, "AP PITCH TEST INDEX", 0, 4);
    text(cdu, "<HoldPitch", 6, 0);
    text(cdu, "<CatchPitchSpeed", 8, 0);
    text(cdu, "------------------------", 11, 0);
    index_prompt(cdu);
}

void pitch_test_page(int32_t cdu) {
    char v[kField + 1];
    const PitchTest mode = g_pitch_test_page_mode;
    // ON is large when the running pitch test is the one this page shows; opening the page does
    // not start the test.
    test_switch(cdu, g_pitch_tuning_mode == mode);
    index_prompt(cdu);
    if (mode == PitchTest::kHoldPitch) {
        text(cdu, "HoldPitch TEST", 0, 3);
        left_value(cdu, 3, "K_Pd", field(v, "%.5f", g_k_pd));
        left_value(cdu, 5, "K_Pp", field(v, "%.5f", g_k_pp));
        left_value(cdu, 7, "K_Pi", field(v, "%.5f", g_k_pi));
        right_value(cdu, 3, "VS", field(v, "%.1f", tok(kTokVerticalSpeed)));
    } else if (mode == PitchTest::kCatchPitchSpeed) {
        text(cdu, "CatchPitchSpeed TEST", 0, 3);
        left_value(cdu, 7, "Condition", field(v, "%d", g_tune_condition));
        right_value(cdu, 1, "K_PVpd", field(v, "%.5f", g_k_pvpd));
        right_value(cdu, 3, "K_PVpp", field(v, "%.5f", g_k_pvpp));
        right_value(cdu, 5, "K_PVpi", field(v, "%.5f", g_k_pvpi));
        right_value(cdu, 7, "K_PVvp", field(v, "%.5f", g_k_pvvp));
        // This gain and the next are numbers written into the page, shown as 0.07500 and 0.00010;
        // the four above them are read from variables.
        right_value(cdu, 9, "K_PVvd", field(v, "%.5f", 0.075));
        // Label row 11 puts the value on row 12, where it shares the row with the index prompt on
        // the left.
        right_value(cdu, 11, "K_PVvi", field(v, "%.5f", 0.0001));
    }
}

void other_test_index(int32_t cdu) {
    text(cdu, "OTHER TEST INDEX", 0, 4);
    text(cdu, "<BANK ANGLE", 2, 0);
    text(cdu, "<MCAS", 4, 0);
    text(cdu, "<WXR", 6, 0);
    index_prompt(cdu);
}

}  // namespace

// Formats into the work buffer first, where vsnprintf stops at 79 characters, then copies at most
// width characters and a terminator. With width 12, "123456789.12345" becomes "123456789.12":
// digits are dropped, not rounded.
void format_field(char* out, size_t width, const char* format, ...) {
    char work[80];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(work, sizeof work, format, args);
    va_end(args);
    // A negative count means the formatting failed and the buffer cannot be relied on, so the
    // field comes out empty.
    if (n < 0) work[0] = '\0';
    std::snprintf(out, width + 1, "%s", work);
}

void developer_page(int32_t cdu, int32_t page) {
    // The page functions index per-CDU arrays without a check of their own, so this test has to
    // come before the switch.
    if (cdu < 0 || cdu > 1) return;
    switch (page) {
        case 20: debug_index(cdu); break;
        case 21: variable_index(cdu); break;
        case 22: roll_test_index(cdu); break;
        case 23: roll_test_page(cdu); break;
        case 24: pitch_test_index(cdu); break;
        case 25: pitch_test_page(cdu); break;
        case 26: other_test_index(cdu); break;
        // Other numbers draw nothing. A new page needs a case here and in the INIT/REF switch that
        // forwards these numbers.
        default: break;
    }
}
