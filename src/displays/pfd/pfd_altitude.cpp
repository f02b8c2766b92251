/*
 * Draws the altitude side of the primary flight display: a moving tape with its bugs, a window of
 * rolling digits over it, text readouts around it and a vertical speed scale to its right. Values
 * come from the kit's inputs, with the indexes in the sources record choosing the side.
 * pfd_draw_altitude sets the order: the tape goes down first under a clip, then the readouts, so
 * the digit window can cover the tape's middle. Without a valid altitude an amber flag replaces
 * tape and window, while vertical speed and selected altitude still draw on their own conditions.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "autoflight/autoflight.h"
#include "base/numeric.h"
#include "controls/mcp/efis_panel_records.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "sim/altimeter_mirror.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/attitude_alert_records.h"
#include "systems/irs_model.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/pfd_source_records.h"
#include "systems/radio_panels.h"

namespace gfx = plat::gfx;

namespace {

constexpr double kFeetPerMetre = 3.28084;

// Bundles what the tape's parts share, so that scale, landing altitude and minimums pointer place
// an altitude through the same mapping. It holds references and must not outlive the kit and
// sources it was built from.
struct Tape {
    PfdKit& k;
    const PfdSources& p;
    float y(double h) const { return static_cast<float>(pfd_altitude_tape_y(h, p.altitude, k.y0)); }
};

bool panel_ok(const PfdInputs& in, const PfdSources& p) { return in.g_efis_panel_ok[p.s1] != 0; }
bool mtrs(const PfdInputs& in, const PfdSources& p) { return (p.s1 == 0 ? in.EFIS_1_MTRS : in.EFIS_2_MTRS) != 0; }
// A minimum counts as set by its own shown flag, separately for baro and radio, whichever of the
// two the mode selects.
bool baro_mins_set(const PfdInputs& in, const PfdSources& p) { return in.g_efis_baro_mins_shown[p.s1] != 0; }
bool radio_mins_set(const PfdInputs& in, const PfdSources& p) { return in.g_efis_radio_mins_shown[p.s1] != 0; }

void scale(const Tape& t) {
    PfdKit& k = t.k;
    const float x0 = k.x0;
    // The marks start six hundreds above the truncated altitude and step down 100 ft. At 12,340 ft
    // the first is 12,900 and the eleventh 11,900; the clip set by the caller trims what lies
    // beyond the tape.
    int32_t m = (6 + saturate_to_i32(std::trunc(t.p.altitude / 100.0))) * 100;
    for (int32_t i = 0; i < 11; ++i, m -= 100) {
        const float y = t.y(m);
        k.line(kPenWhite, x0 + 345, y, x0 + 355, y);
        if (m % 1000 == 0) {
            k.line(kPenWhiteMedium, x0 + 342, y, x0 + 355, y);
            // Two rules above and below the label set the whole thousands apart.
            k.line(kPenWhite, x0 + 355, y - 11, x0 + 388, y - 11);
            k.line(kPenWhite, x0 + 355, y + 10, x0 + 388, y + 10);
        } else if (m % 500 == 0) {
            k.line(kPenWhiteMedium, x0 + 345, y, x0 + 355, y);
        }
        // Marks at odd hundreds get no number.
        if (m % 200 != 0) continue;
        const int32_t thousands = m / 1000;
        char s[16];
        // Thousands and hundreds are separate texts in different sizes: 12,800 is drawn as "12"
        // and "800". The sign goes with the thousands when there are any, hence the abs on the
        // remainder.
        if (thousands != 0) {
            std::snprintf(s, sizeof s, "%d", thousands);
            k.text(s, kFont10_8, x0 + 373, y + 1, gfx::kAlignRightMiddle, kBrushWhite);
            std::snprintf(s, sizeof s, "%03d", std::abs(m % 1000));
        } else {
            // Under a thousand feet the sign stays in this text: 0 gives "000" and -200 gives
            // "-200".
            std::snprintf(s, sizeof s, "%03d", m % 1000);
        }
        // A leading minus moves the text 6 units left, so its digits stay close to the column of
        // the unsigned labels.
        const float x = thousands == 0 && s[0] == '-' ? x0 + 364 : x0 + 370;
        k.text(s, kFont9_5, x, y + 2, gfx::kAlignLeftMiddle, kBrushWhite);
    }
}

void landing_altitude(const Tape& t) {
    const PfdInputs& in = t.k.in;
    // An elevation of -1000 means that none is set; pfd_draw_altitude shows the amber LDG ALT text
    // for the same value.
    if (in.g_landing_field_elevation == -1000.0 || !std::isfinite(in.g_landing_field_elevation)) return;
    PfdKit& k = t.k;
    const float x0 = k.x0, yl = t.y(in.g_landing_field_elevation);
    k.line(kPenAmber, x0 + 345, yl, x0 + 391, yl);
    // The hatching below the line is made of 45 degree strokes. The first three and the last three
    // are shortened so that they end at the tape's left and right edges.
    k.line(kPenAmber, x0 + 345, yl + 16, x0 + 348, yl + 19);
    k.line(kPenAmber, x0 + 345, yl + 11, x0 + 353, yl + 19);
    k.line(kPenAmber, x0 + 345, yl + 6, x0 + 358, yl + 19);
    for (int i = 0; i <= 5; ++i) k.line(kPenAmber, x0 + 345 + 5.0f * i, yl + 1, x0 + 363 + 5.0f * i, yl + 19);
    k.line(kPenAmber, x0 + 375, yl + 1, x0 + 390, yl + 16);
    k.line(kPenAmber, x0 + 380, yl + 1, x0 + 390, yl + 11);
    k.line(kPenAmber, x0 + 385, yl + 1, x0 + 390, yl + 6);
    // The reference bar runs up the tape's edge from the field: amber for the first 500 ft, white
    // from there to 1000 ft.
    if (in.g_options.LandingAltitudeReferenceBar) {
        const float y500 = t.y(in.g_landing_field_elevation + 500), y1000 = t.y(in.g_landing_field_elevation + 1000);
        k.line(kPenAmber, x0 + 345, yl, x0 + 345, y500);
        k.line(kPenWhite, x0 + 345, y500, x0 + 345, y1000);
    }
}

void baro_minimums_pointer(const Tape& t) {
    const PfdInputs& in = t.k.in;
    const PfdSources& p = t.p;
    if (!baro_mins_set(in, p)) return;
    PfdKit& k = t.k;
    const float x0 = k.x0, ym = t.y(in.g_efis_baro_mins[p.s1]);
    // The alert is looked up by two indexes, s2 and then s1, while the minimum itself depends on
    // s1 alone.
    const PfdPen pen = in.g_baro_mins_alert[p.s2][p.s1] ? kPenAmber : kPenGreen;
    const gfx::PointF tri[3] = {{x0 + 345, ym}, {x0 + 340, ym - 5}, {x0 + 340, ym + 5}};
    k.outline(pen, tri, 3);
    // The triangle stays on the tape with the mode on radio; the line across the tape needs the
    // baro mode.
    if (in.g_efis_mins_mode[p.s1] == MinsMode::kBaro) k.line(pen, x0 + 345, ym, x0 + 391, ym);
}

void selected_altitude_bug(const Tape& t) {
    const PfdInputs& in = t.k.in;
    if (!in.g_mcp_powered) return;
    PfdKit& k = t.k;
    const float x0 = k.x0;
    // The tape moves 0.3 units per foot here, so with 10,000 ft flown and 10,200 ft selected the
    // bug sits at 168 - 60 = 108. Past 410 ft of difference it parks at 45 or 291, the edges of
    // the tape's clip, where half of it remains visible to show the direction.
    const float yb = static_cast<float>(std::clamp(168.0 + (t.p.altitude - in.g_mcp_altitude) * 0.3, 45.0, 291.0)) + k.y0;
    const gfx::PointF bug[8] = {{x0 + 345, yb}, {x0 + 341, yb - 4}, {x0 + 341, yb - 17}, {x0 + 363, yb - 17},
                                {x0 + 363, yb + 17}, {x0 + 341, yb + 17}, {x0 + 341, yb + 4}, {x0 + 345, yb}};
    k.outline(kPenMagenta, bug, 8);
}

// Draws a vertical amber flag, one letter per row. Just the first character of each string is
// used, tx is the letters' centre and step the distance between rows.
void letter_flag(PfdKit& k, float x, float y, float w, float h, float tx, const char* const* letters, int n,
                 float ty, float step) {
    k.flag_box(x, y, w, h);
    for (int i = 0; i < n; ++i) {
        const char s[2] = {letters[i][0], 0};
        k.text(s, kFont12_6, tx, ty + step * i, gfx::kAlignCentre, kBrushAmber);
    }
}

void selected_altitude_readout(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    if (!in.g_mcp_powered) return;
    const float x0 = k.x0, y0 = k.y0;
    k.fill_rect(kBrushBackground, x0 + 345, y0 + 18, 46, 20.5f);
    char s[24];
    // The hundreds are padded to three digits and drawn apart from the larger thousands, so 10,000
    // reads "10" and "000", not "10" and "0".
    std::snprintf(s, sizeof s, "%03d", std::abs(in.g_mcp_altitude % 1000));
    k.text(s, kFont14_4, x0 + 363, y0 + 38.5f, gfx::kAlignLeftBottom, kBrushMagenta);
    std::snprintf(s, sizeof s, "%d", in.g_mcp_altitude / 1000);
    k.text(s, kFont16_2, x0 + 368, y0 + 39, gfx::kAlignRightBottom, kBrushMagenta);
    if (!mtrs(in, p)) return;
    k.fill_rect(kBrushBackground, x0 + 345, y0 + 3, 46, 15);
    // Metres are rounded to the nearest ten: 10,000 ft is 3048 m, and trunc(304.8 + 0.5) * 10
    // shows 3050.
    std::snprintf(s, sizeof s, "%.0f", std::trunc(in.g_mcp_altitude / kFeetPerMetre / 10.0 + 0.5) * 10.0);
    k.text(s, kFont10_8, x0 + 380, y0 + 19, gfx::kAlignRightBottom, kBrushMagenta);
    k.text("M", kFont10_8, x0 + 379, y0 + 19, gfx::kAlignLeftBottom, kBrushCyan);
}

void minimums_readout(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const bool baro = in.g_efis_mins_mode[p.s1] == MinsMode::kBaro;
    // The mode picks which minimum is shown, and that one must be set; the other is not used as a
    // substitute.
    if (baro ? !baro_mins_set(in, p) : !radio_mins_set(in, p)) return;
    const bool reached = baro ? in.g_baro_mins_alert[p.s2][p.s1] : in.g_radio_mins_alert[p.s2][p.s1];
    const int32_t flash = baro ? in.g_baro_mins_alert_timer[p.s2][p.s1] : in.g_radio_mins_alert_timer[p.s2][p.s1];
    const float x0 = k.x0, y0 = k.y0;
    PfdBrush colour = kBrushGreen;
    if (reached) {
        k.fill_rect(kBrushBackground, x0 + 285, y0 + 273, 32, 26);
        // While the timer is at 1 or more, the text is left out for four counts of eight: at 8 to
        // 11 it is hidden, at 12 to 15 amber. Below 1 it is steady amber. The background was
        // filled before this return, so the off phase leaves an empty box.
        if (!(flash < 1 || flash % 8 < 4)) return;
        colour = kBrushAmber;
    }
    char s[16];
    std::snprintf(s, sizeof s, "%d", baro ? in.g_efis_baro_mins[p.s1] : in.g_efis_radio_mins[p.s1]);
    k.text(baro ? "BARO" : "RADIO", kFont9_5, x0 + 317, y0 + 286, gfx::kAlignRightBottom, colour);
    k.text(s, kFont10_8, x0 + 317, y0 + 300, gfx::kAlignRightBottom, colour);
}

// The rolling digits of the altitude readout, inside its window.
void altitude_drums(PfdKit& k, const PfdSources& p) {
    const double a = p.altitude;
    const float x0 = k.x0, y0 = k.y0, yc = k.yc;
    // The tens drum moves in steps of 20 ft, 14 units apart. At 12,345 ft r is 45, t is 40 and d
    // is 5 * 14 / 20 = 3.5, so the 40 has sunk 3.5 units below its rest position and the 60
    // follows from above.
    const double r = a - 100.0 * std::trunc(a / 100.0);
    const int32_t t = saturate_to_i32(std::trunc(r / 20.0)) * 20;
    const float d = static_cast<float>((r - t) * 14.0 / 20.0);
    // The topmost row is two steps ahead of the current one, and the loop takes off 20 per row:
    // for t = 40 the rows read 80, 60, 40 and 20. Wrapping at 100 turns the step after 80 into 00.
    int32_t v = t + 40;
    for (int32_t row = -2; row <= 1; ++row) {
        while (v > 99) v -= 100;
        while (v < 0) v += 100;
        char s[8];
        if (v == 0)
            std::snprintf(s, sizeof s, "00");
        else
            std::snprintf(s, sizeof s, "%d", std::abs(v));
        const float y = yc + 2 + d + 14.0f * row;
        // The two digits are drawn one at a time at a fixed pitch of 8 units, so the column does
        // not shift with the width of a digit.
        for (int c = 0; c < 2 && s[c]; ++c) {
            const char ch[2] = {s[c], 0};
            k.text(ch, kFontPfdSmall14_4, x0 + 393 + 8.0f * c, y, gfx::kAlignCentre, kBrushWhite);
        }
        v -= 20;
    }
    char s[12];
    auto draw = [&](int32_t digit, float x, float y, PfdFont f) {
        std::snprintf(s, sizeof s, "%d", digit);
        k.text(s, f, x, y, gfx::kAlignCentre, kBrushWhite);
    };
    const double mag = std::fabs(a);
    const int32_t h = saturate_to_i32(std::trunc(mag / 100.0)) % 10;
    // The larger drums have rows 21 units apart. The factor 1.5 stretches the 14 units of the tens
    // drum to 21, so both complete a step over the same 20 ft.
    const float roll_y = yc + 2 + 1.5f * d;
    // The hundreds digit rolls during the last 20 ft before it changes. At 12,390 ft d is 7 and
    // the roll 10.5, so the 4 and the 3 stand halfway, equally far from the centre.
    if (t == 80 || t == -80) {
        draw((h + 1) % 10, x0 + 385, roll_y - 21, kFontPfdSmall14_4);
        draw(h, x0 + 385, roll_y, kFontPfdSmall14_4);
    } else {
        draw(h, x0 + 385, y0 + 170, kFontPfdSmall14_4);
    }
    const int32_t th = saturate_to_i32(std::trunc(mag / 1000.0)) % 10;
    // The thousands roll when the last three digits are 980 or more, as 980 / 20 = 49. The
    // remainder keeps the sign of the altitude, so below zero this digit does not roll.
    if (saturate_to_i32(std::trunc((a - 1000.0 * std::trunc(a / 1000.0)) / 20.0)) == 49) {
        draw((th + 1) % 10, x0 + 376, roll_y - 21, kFontPfdLarge17_1);
        draw(th, x0 + 376, roll_y, kFontPfdLarge17_1);
    } else {
        draw(th, x0 + 376, y0 + 170, kFontPfdLarge17_1);
    }
    const int32_t tt = saturate_to_i32(std::trunc(mag / 10000.0));
    // The ten-thousands use the same test on the last four digits, from 9980 on, as 9980 / 20 =
    // 499.
    if (saturate_to_i32(std::trunc((a - 10000.0 * std::trunc(a / 10000.0)) / 20.0)) == 499) {
        // Zero and nine read blank on the ten-thousands drum; ten is zero, so blank too.
        for (int32_t row : {-1, 0}) {
            // At 9,990 ft tt is 0: the 1 rolls in and the row below it stays blank. At 19,990 ft
            // the 2 follows the 1.
            const int32_t n = row == -1 ? tt + 1 : tt;
            if (n % 10 != 0 && n != 9) draw(n, x0 + 367, roll_y + 21.0f * row, kFontPfdLarge17_1);
        }
    } else if (tt != 0) {
        draw(tt, x0 + 367, y0 + 170, kFontPfdLarge17_1);
    } else if (a >= 0) {
        // From zero up to 10,000 ft a green hatch fills the empty ten-thousands place; below zero
        // a minus sign takes it.
        k.line(kPenGreen, x0 + 366, y0 + 159, x0 + 369, y0 + 162);
        k.line(kPenGreen, x0 + 363, y0 + 159, x0 + 369, y0 + 165);
        k.line(kPenGreen, x0 + 361, y0 + 160, x0 + 369, yc);
        for (int i = 0; i <= 2; ++i) k.line(kPenGreen, x0 + 361, y0 + 163 + 3.0f * i, x0 + 369, y0 + 171 + 3.0f * i);
        k.line(kPenGreen, x0 + 361, y0 + 172, x0 + 366, y0 + 177);
        k.line(kPenGreen, x0 + 361, y0 + 175, x0 + 363, y0 + 177);
    } else {
        k.text("-", kFontPfdLarge17_1, x0 + 367, y0 + 170, gfx::kAlignCentre, kBrushWhite);
    }
}

void altitude_readout(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float x0 = k.x0, y0 = k.y0;
    const gfx::PointF box[8] = {{x0 + 406, y0 + 151}, {x0 + 359, y0 + 151}, {x0 + 359, y0 + 161}, {x0 + 353, k.yc},
                                {x0 + 359, y0 + 175}, {x0 + 359, y0 + 185}, {x0 + 406, y0 + 185}, {x0 + 406, y0 + 151}};
    k.fill(kBrushBackground, box, 8);
    const AltAlert alert = in.g_alt_alert_state[p.s3];
    if (alert == AltAlert::kAboveAfterCapture || alert == AltAlert::kBelowAfterCapture) {
        // The amber frames around the digit window and the selected altitude show for six ticks of
        // twelve. In the other six neither has an outline.
        if (saturate_to_i32(std::trunc(in.g_tok_tick18.value.n)) % 12 > 5) {
            k.outline(kPenAmberThick, box, 8);
            k.rect(kPenAmberThick, x0 + 343, y0 + 17, 50, 22.5f);
        }
    } else if (alert == AltAlert::kNearingFromAbove || alert == AltAlert::kNearingFromBelow) {
        k.outline(kPenWhiteThick, box, 8);
        k.rect(kPenWhiteThick, x0 + 343, y0 + 17, 50, 22.5f);
    } else {
        k.outline(kPenWhite, box, 8);
    }
    // The rolling rows reach above and below the window, so the digits are cut to the box. The
    // clip must be reset before the metric box, which lies above the window.
    k.clip_readout_window(box);
    altitude_drums(k, p);
    gfx::reset_clip(k.g);
    if (!mtrs(in, p)) return;
    k.fill_rect(kBrushBackground, x0 + 360, y0 + 133, 43, 17);
    k.rect(kPenWhite, x0 + 360, y0 + 133, 43, 17);
    char s[24];
    // The metric altitude is rounded to the metre, unlike the selected one: 12,345 ft reads 3763.
    std::snprintf(s, sizeof s, "%.0f", p.altitude / kFeetPerMetre);
    k.text(s, kFont10_8, x0 + 395, y0 + 149, gfx::kAlignRightBottom, kBrushWhite);
    k.text("M", kFont9_5, x0 + 393, y0 + 149, gfx::kAlignLeftBottom, kBrushCyan);
}

void baro_setting(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float x0 = k.x0, y0 = k.y0;
    const bool alert = in.g_transition_reminder[p.s1] != 0, hpa = in.g_efis_baro_units[p.s1] != 0;
    const PfdBrush colour = alert ? kBrushAmber : kBrushGreen;
    char s[24];
    // On standard pressure "STD" replaces the setting, and a preselected value, if there is one,
    // appears below in white.
    if (in.g_efis_baro_std[p.s1]) {
        k.text("STD", kFont16_2, x0 + 368, y0 + 311, gfx::kAlignCentre, colour);
        if (alert) k.rect(kPenAmber, x0 + 351, y0 + 300, 32.5f, 19);
        if (!in.g_efis_baro_preselect_on[p.s1]) return;
        const double pre = in.g_efis_baro_preselect[p.s1];
        if (hpa) {
            // The preselect is kept in inches of mercury for both units and converted here: 29.92
            // / 0.02953 gives 1013.
            std::snprintf(s, sizeof s, "%.0f", pre / 0.02953);
            k.text(s, kFont9_5, x0 + 375, y0 + 326, gfx::kAlignRightMiddle, kBrushWhite);
            k.text("HPA", kFont9_5, x0 + 378, y0 + 326, gfx::kAlignLeftMiddle, kBrushWhite);
        } else {
            std::snprintf(s, sizeof s, "%.2f", pre);
            k.text(s, kFont9_5, x0 + 379, y0 + 326, gfx::kAlignRightMiddle, kBrushWhite);
            k.text("IN", kFont9_5, x0 + 382, y0 + 326, gfx::kAlignLeftMiddle, kBrushWhite);
        }
        return;
    }
    if (hpa) {
        // The altimeter arrays are read one entry above the panel index, so s1 = 0 takes entry 1.
        std::snprintf(s, sizeof s, "%.0f", in.g_altimeter_mb[p.s1 + 1]);
        k.text(s, kFont10_8, x0 + 379, y0 + 313, gfx::kAlignRightMiddle, colour);
        k.text("HPA", kFont9_5, x0 + 378, y0 + 314, gfx::kAlignLeftMiddle, colour);
    } else {
        std::snprintf(s, sizeof s, "%.2f", in.g_altimeter_inhg[p.s1 + 1]);
        k.text(s, kFont10_8, x0 + 385, y0 + 313, gfx::kAlignRightMiddle, colour);
        k.text("IN", kFont9_5, x0 + 383, y0 + 314, gfx::kAlignLeftMiddle, colour);
    }
    if (alert) k.rect(kPenAmber, x0 + 347, y0 + 305, 52, 15);
}

// ---- Vertical speed.

void vertical_speed(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float x0 = k.x0, y0 = k.y0, yc = k.yc;
    const double v = in.g_total_vertical_speed;
    if (!in.g_irs_vs_valid[p.s3] || !std::isfinite(v)) {
        k.flag_box(x0 + 410, y0 + 138.5f, 15, 57);
        const char* letters[4] = {"V", "E", "R", "T"};
        for (int i = 0; i < 4; ++i)
            k.text(letters[i], kFont12_6, x0 + 418, y0 + 148.5f + 13.0f * i, gfx::kAlignCentre, kBrushAmber);
        return;
    }
    // The outline serves both as background and as clip, so the needle and the scale marks cannot
    // spill over its slanted edges.
    const gfx::PointF frame[12] = {{x0 + 410, yc}, {x0 + 410, y0 + 144}, {x0 + 400, y0 + 137}, {x0 + 400, y0 + 81},
                                   {x0 + 415, y0 + 81}, {x0 + 428, y0 + 118}, {x0 + 428, y0 + 218},
                                   {x0 + 415, y0 + 255}, {x0 + 400, y0 + 255}, {x0 + 400, y0 + 199},
                                   {x0 + 410, y0 + 192}, {x0 + 410, yc}};
    k.fill(kBrushDarkGreyHalf, frame, 12);
    k.clip_polygon(frame, 12);
    k.line(kPenWhite, x0 + 410, yc, x0 + 419, yc);
    for (float y : {150.0f, 132.0f, 119.0f, 106.0f, 97.0f, 88.0f, 186.0f, 204.0f, 217.0f, 230.0f, 239.0f, 248.0f})
        k.line(kPenWhite, x0 + 410, y0 + y, x0 + 414, y0 + y);
    const struct {
        const char* text;
        float y;
    } labels[6] = {{"1", 132}, {"1", 204}, {"2", 106}, {"2", 230}, {"6", 88}, {"6", 248}};
    for (const auto& l : labels) k.text(l.text, kFont9_5, x0 + 411, y0 + l.y, gfx::kAlignRightMiddle, kBrushWhite);

    const bool upset = in.g_bank_upset != 0;
    double upper = in.g_ra_descend_vs, lower = in.g_ra_climb_vs;
    // A running test replaces the advisory limits with 2000 and 0. The failure and bank checks
    // come after it and remove both limits, so they win over the test.
    if (in.g_tcas_test_timer >= 0) {
        upper = 2000;
        lower = 0;
    }
    if (in.g_tcas_failed || upset) upper = lower = kNoVsLimit;
    const double vc = std::clamp(v, -6000.0, 6000.0);
    // With limits of 2000 and 0, both 2500 and -300 count as outside; a missing limit excludes
    // nothing. The needle then turns red if the option is on.
    const bool outside = (upper != kNoVsLimit && vc > upper) || (lower != kNoVsLimit && vc < lower);
    if (in.g_options.VSI_TCAS && outside)
        k.line(kPenRedThick, x0 + 413, y0 + static_cast<float>(pfd_vsi_y(vc)), x0 + 451, yc);
    else
        k.line(kPenWhiteMedium, x0 + 413, y0 + static_cast<float>(pfd_vsi_y(vc)), x0 + 451, yc);
    if (in.g_mcp_vs_window_open && std::isfinite(in.g_mcp_vs)) {
        const float yb = std::fabs(in.g_mcp_vs) > 6000 ? 0.0f : y0 + static_cast<float>(pfd_vsi_y(in.g_mcp_vs));
        k.line(kPenMagentaMedium, x0 + 410, yb, x0 + 417, yb);
    }
    if (in.g_options.VSI_TCAS && !upset) {
        // The red bands run from the top of the scale down to the upper limit and from the bottom
        // up to the lower one, marking the speeds to keep out of.
        if (std::fabs(upper) <= 6000) k.line(kPenRedThick, x0 + 415, y0 + 81, x0 + 415, y0 + static_cast<float>(pfd_vsi_y(upper)));
        if (std::fabs(lower) <= 6000) k.line(kPenRedThick, x0 + 415, y0 + 255, x0 + 415, y0 + static_cast<float>(pfd_vsi_y(lower)));
    }
    gfx::reset_clip(k.g);
    // The number appears above 400 ft/min in either direction, and the clip is lifted first
    // because it sits above or below the frame.
    if (std::fabs(v) <= 400) return;
    // A climb reads at most 6000 and a descent at most 8000, rounded to 50: -1230 gives trunc(24.6
    // + 0.5) * 50 = 1250. The sign shows through the position, above the scale for a climb and
    // below it for a descent.
    double w = std::min(v, 6000.0);
    w = w < -8000.0 ? 8000.0 : std::fabs(w);
    char s[16];
    std::snprintf(s, sizeof s, "%.0f", std::fabs(std::trunc(w / 50.0 + 0.5) * 50.0));
    k.text(s, kFont10_8, x0 + 425, y0 + (v > 400 ? 70.0f : 266.0f), gfx::kAlignRightMiddle, kBrushWhite);
}

}  // namespace

void pfd_draw_altitude(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const Tape t{k, p};
    const float x0 = k.x0, y0 = k.y0;
    // The tape and digit window need both a working panel and a valid altitude, whereas minimums
    // and altimeter setting need the panel alone.
    const bool panel = panel_ok(in, p), shown = panel && p.altitude_valid;
    if (shown) {
        // The clip starts 6 units left of the tape, leaving room for the minimums triangle and the
        // bug's edge to stick out.
        gfx::set_clip_rect(k.g, x0 + 339, y0 + 45, 50, 246);
        const gfx::PointF back[4] = {{x0 + 345, y0 + 45}, {x0 + 393, y0 + 45}, {x0 + 393, y0 + 291}, {x0 + 345, y0 + 291}};
        k.fill(kBrushDarkGreyHalf, back, 4);
        scale(t);
        landing_altitude(t);
        baro_minimums_pointer(t);
        selected_altitude_bug(t);
        gfx::reset_clip(k.g);
    } else {
        static const char* const kAlt[3] = {"A", "L", "T"};
        letter_flag(k, x0 + 361, y0 + 145, 15, 44, x0 + 369, kAlt, 3, y0 + 155, 13);
    }
    if (in.g_landing_field_elevation == -1000.0) {
        k.text("LDG", kFont9_5, x0 + 407, y0 + 280, gfx::kAlignCentre, kBrushAmber);
        k.text("ALT", kFont9_5, x0 + 407, y0 + 290, gfx::kAlignCentre, kBrushAmber);
    }
    selected_altitude_readout(k, p);
    if (panel) minimums_readout(k, p);
    vertical_speed(k, p);
    if (shown) altitude_readout(k, p);
    if (panel) baro_setting(k, p);
}
