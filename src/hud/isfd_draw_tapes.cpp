/*
 * Paints the speed and altitude tapes with their rolling-drum readouts, the heading arc and the
 * pressure setting. A value that is not live is replaced by an amber lettered flag, and no number
 * is computed from it. Each drum splits its value into digits and a roll, the distance its rows
 * have moved down, and a higher place turns with that same roll only while the places below it are
 * about to carry. Tapes are drawn before their readouts because the readout boxes lie over them.
 * Parts that set a clip or move the transform put it back, apart from heading_clip, whose callers
 * do so.
 */
#include <cmath>
#include <cstdio>

#include "hud/isfd_draw_parts.h"
#include "hud/isfd_state.h"

namespace gfx = plat::gfx;
using gfx::PointF;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The drums' rows above, on and below the window's line, in design units before doubling.
constexpr double kSpeedRows[4] = {-40, -20, 0, 20};
// The spacing must equal the full travel of the roll, 18 here and 20 for speed, or the digits
// would jump when a row is handed over.
constexpr double kAltitudeRows[4] = {-36, -18, 0, 18};

float f(double v) { return static_cast<float>(v); }
// The remainder in C++ takes the sign of a, so -1 % 10 is -1; adding m brings it to 9, the digit
// below 0 on a drum.
int32_t mod(int32_t a, int32_t m) { return ((a % m) + m) % m; }
// Offset and roll 0 give 248, the height at which the digits that stand still are drawn.
float row_y(double offset, double roll) { return f(2 * (offset + roll + 124)); }

// The states are compared as a range, so this depends on the order of their enumerators. Plain
// alignment lies outside it and is handled earlier by the callers.
bool live(const IsfdView& v, bool valid) {
    return v.state >= kIsfdAligningLate && v.state <= kIsfdReinitFailed && v.data_valid && valid;
}

void digit(IsfdTools& t, int32_t d, gfx::Font font, float x, float y, int32_t align) {
    char s[16];
    std::snprintf(s, sizeof s, "%d", d);
    t.text(s, font, x, y, align, t.fill_white);
}

// Expects at least three letters and stacks the first three, one to a line.
void letters_flag(IsfdTools& t, const char* letters, float x, float y, float w, float h, float tx) {
    t.box(t.amber, x, y, w, h);
    const float ys[3] = {80, 118, 156};
    for (int i = 0; i < 3; ++i) {
        const char s[2] = {letters[i], 0};
        t.text(s, t.f4, tx, ys[i], gfx::kAlignCentre, t.fill_amber);
    }
}

void speed_tape(IsfdTools& t, double speed) {
    gfx::set_clip_rect(t.g, 4, 4, 58, 460);
    gfx::fill_rectangle(t.g, t.grey, 4, 4, 58, 460);
    // Five units make a knot. At 143 the roll is 7.5 and n starts at 210; the 140 mark comes out
    // at 265 and the 150 mark at 215, so 143 itself falls at 250, behind the readout box.
    const double roll = 2.5 * std::fmod(speed, 10.0);
    int32_t n = 70 + 10 * static_cast<int32_t>(std::trunc(speed / 10.0));
    for (int32_t j = 0; j < 14; ++j, n -= 10) {
        // The tape is blank below 30, the lowest speed the view delivers.
        if (n < 30) continue;
        const float y = f(2 * (25 * j + roll - 50));
        if (n % 20 == 0) {
            digit(t, n, t.f1, 60, y, gfx::kAlignRightMiddle);
            gfx::draw_line(t.g, t.white, 54, y, 62, y);
        } else {
            gfx::draw_line(t.g, t.white, 44, y, 62, y);
        }
    }
    gfx::reset_clip(t.g);
}

void speed_readout(IsfdTools& t, const IsfdView& v, bool digits) {
    gfx::fill_rectangle(t.g, t.background, 4, 208, 72, 74);
    const PointF edge[] = {{4, 208}, {76, 208}, {76, 282}, {4, 282}};
    gfx::draw_lines(t.g, t.white, edge, 4);
    if (!digits) return;
    gfx::set_clip_rect(t.g, 4, 212, 72, 66);
    const double units = std::fmod(v.speed, 10.0);
    const int32_t d = static_cast<int32_t>(units);
    // The units turn continuously: 143.5 gives d = 3 and roll 10, so 3 has moved half a row down
    // and 4 is half a row above the line.
    const double roll = 20 * (units - d);
    const int32_t tens = static_cast<int32_t>(v.speed / 10.0) % 10, hundreds = static_cast<int32_t>(v.speed / 100.0);
    for (int32_t i = 0; i < 4; ++i) digit(t, mod(d + 2 - i, 10), t.f4, 44, row_y(kSpeedRows[i], roll), gfx::kAlignLeftMiddle);
    // Tens turn only while the units pass from 9 to 0, and hundreds only if the tens are 9 as
    // well. At 199.5 all three places stand halfway, between 199 and 200.
    const bool tens_roll = d == 9, hundreds_roll = tens_roll && tens == 9;
    if (tens_roll) {
        digit(t, (tens + 1) % 10, t.f4, 22, row_y(-20, roll), gfx::kAlignLeftMiddle);
        digit(t, tens, t.f4, 22, row_y(0, roll), gfx::kAlignLeftMiddle);
    } else {
        digit(t, tens, t.f4, 22, 248, gfx::kAlignLeftMiddle);
    }
    if (hundreds_roll) {
        digit(t, (hundreds + 1) % 10, t.f4, 0, row_y(-20, roll), gfx::kAlignLeftMiddle);
        digit(t, hundreds, t.f4, 0, row_y(0, roll), gfx::kAlignLeftMiddle);
    } else {
        digit(t, hundreds, t.f4, 0, 248, gfx::kAlignLeftMiddle);
    }
    gfx::reset_clip(t.g);
}

void altitude_tape(IsfdTools& t, double a) {
    gfx::set_clip_rect(t.g, 364, 4, 96, 460);
    gfx::fill_rectangle(t.g, t.grey, 364, 4, 96, 460);
    const int32_t hundreds = static_cast<int32_t>(std::trunc(a / 100.0));
    // The remainder keeps the altitude's sign, which makes one formula serve both sides of sea
    // level. At 1250 the 1200 mark is at 266 and the 1300 mark at 226; at -150, r is -50 and the
    // -100 and -200 marks take those same two heights. The altitude itself thus falls at 246.
    const double r = a - 100.0 * hundreds;
    const int32_t base = 100 * hundreds + 600;
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t w = base - 100 * (i + 1);
        const float y = f(2 * (0.2 * r + 23 + 20 * i));
        if (w % 200 == 0) {
            char s[16];
            // Zero is spelled out because %d would print a single 0.
            std::snprintf(s, sizeof s, w == 0 ? "000" : "%d", w);
            t.text(s, t.f2, 464, y, gfx::kAlignRightMiddle, t.fill_white);
        } else {
            gfx::draw_line(t.g, t.white, 364, y, 380, y);
        }
    }
    gfx::reset_clip(t.g);
}

// A drum of four rows: the digit two and one above, the digit, the one below; `blank_ends` leaves 0 and 9 out,
// as the leading place's drum does.
void rolling_digit(IsfdTools& t, int32_t value, gfx::Font font, float x, double roll, bool blank_ends) {
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t shown = mod(value + 2 - i, 10);
        // For a value of 0 the rows are 2, 1, 0 and 9; leaving out the last two lets the 1 roll
        // into an empty place without a leading zero.
        if (blank_ends && (shown == 0 || shown == 9)) continue;
        digit(t, shown, font, x, row_y(kAltitudeRows[i], roll), gfx::kAlignRightMiddle);
    }
}

// Where the ten-thousands place is empty above sea level.
void hatch(IsfdTools& t) {
    static constexpr float kLines[8][4] = {{360, 226, 366, 232}, {354, 226, 366, 238}, {350, 228, 366, 244},
                                           {350, 234, 366, 250}, {350, 240, 366, 256}, {350, 246, 366, 262},
                                           {350, 252, 360, 262}, {350, 258, 354, 262}};
    for (const auto& l : kLines) gfx::draw_line(t.g, t.green, l[0], l[1], l[2], l[3]);
}

void altitude_readout(IsfdTools& t, const IsfdView& v, bool digits) {
    gfx::fill_rectangle(t.g, t.background, 342, 208, 118, 74);
    const PointF edge[] = {{458, 208}, {342, 208}, {342, 282}, {458, 282}};
    gfx::draw_lines(t.g, t.white, edge, 4);
    if (!digits) return;
    gfx::set_clip_rect(t.g, 342, 212, 118, 66);
    // Below sea level the drums show the magnitude and the sign stands in the ten-thousands place.
    const double a = v.altitude, m = std::fabs(a);
    // The last two figures turn in steps of 20 feet. At 1285, r is 85, q is 80 and roll is 4.5,
    // and the rows read 20, 00, 80 and 60 from the top.
    const double r = m - 100.0 * std::trunc(m / 100.0);
    const int32_t q = 20 * static_cast<int32_t>(std::trunc(r / 20.0));
    const double roll = 18.0 * (r - q) / 20.0;
    for (int32_t i = 0; i < 4; ++i) {
        char s[16];
        std::snprintf(s, sizeof s, "%02d", mod(q + 40 - 20 * i, 100));
        t.text(s, t.f3, 464, row_y(kAltitudeRows[i], roll), gfx::kAlignRightMiddle, t.fill_white);
    }
    const int32_t whole = static_cast<int32_t>(std::trunc(m));
    const int32_t hundreds = whole / 100 % 10, thousands = whole / 1000 % 10, ten_thousands = whole / 10000 % 10;
    // A higher drum turns during the last 20 feet before its carry: hundreds from 80, thousands
    // from 980, ten-thousands from 9980. All use the one roll, so at 9990 every place is halfway
    // to 10000 together.
    if (q == 80)
        rolling_digit(t, hundreds, t.f3, 420, roll, false);
    else
        digit(t, hundreds, t.f3, 420, 248, gfx::kAlignRightMiddle);
    const bool thousands_roll = 20 * (whole % 1000 / 20) == 980;
    const bool ten_thousands_roll = 20 * (whole % 10000 / 20) == 9980;
    if (thousands_roll)
        rolling_digit(t, thousands, t.f4, 400, roll, false);
    else
        digit(t, thousands, t.f4, 400, 248, gfx::kAlignRightMiddle);
    if (ten_thousands_roll)
        rolling_digit(t, ten_thousands, t.f4, 376, roll, true);
    else if (ten_thousands != 0)
        digit(t, ten_thousands, t.f4, 376, 248, gfx::kAlignRightMiddle);
    else if (a >= 0)
        hatch(t);
    else
        t.text("-", t.f4, 374, 248, gfx::kAlignRightMiddle, t.fill_white);
    gfx::reset_clip(t.g);
}

// The arc belongs to a circle of radius 300 about (214, 700), the centre the ticks and labels also
// use. The clip is still set on return, and the caller has to reset it.
void heading_clip(IsfdTools& t) {
    gfx::Path clip = gfx::path_create();
    gfx::path_add_line(clip, 68, 464, 68, 438);
    gfx::path_add_arc(clip, -86, 400, 600, 600, 245, 50);
    gfx::path_add_line(clip, 358, 438, 358, 464);
    gfx::path_close_figure(clip);
    gfx::set_clip_path(t.g, clip);
    gfx::path_delete(clip);
    gfx::fill_rectangle(t.g, t.grey, 0, 0, 800, 800);
}

void heading_tick(IsfdTools& t, double angle_deg, float r1, float r2) {
    const double a = angle_deg * kPi / 180.0;
    const float s = f(std::sin(a)), c = f(std::cos(a));
    gfx::draw_line(t.g, t.white, 214 + r1 * s, 700 - r1 * c, 214 + r2 * s, 700 - r2 * c);
}

void heading_arc(IsfdTools& t, double heading) {
    heading_clip(t);
    double r = heading + 40;
    if (r >= 360) r -= 360;
    // The labels are whole tens, so the whole arc is turned by the odd degrees. At heading 93, r
    // starts at 133 and frac is 3; the label 9 is reached at n = 0 and stands 3 degrees left of
    // the middle.
    const double frac = std::fmod(r, 10.0);
    for (int32_t n = 40; n >= -30; n -= 10) {
        const double a = n - frac;
        const double rad = a * kPi / 180.0;
        const int32_t label = static_cast<int32_t>(r / 10.0);
        gfx::translate_transform(t.g, f(2 * (107 + 128 * std::sin(rad))), f(2 * (350 - 128 * std::cos(rad))));
        gfx::rotate_transform(t.g, f(a));
        char s[16];
        std::snprintf(s, sizeof s, "%d", label);
        if (label % 3 == 0)
            t.text(s, t.f4, 0, 0, gfx::kAlignCentre, t.fill_white);
        else
            t.text(s, t.f2, 0, -2, gfx::kAlignCentre, t.fill_white);
        // The label moved and turned the transform; without this the ticks, given in absolute
        // units, and the next label would be displaced.
        t.rescale();
        heading_tick(t, a, 300, 280);
        // The shorter tick marks the five degrees between two labels.
        heading_tick(t, a - 5, 300, 288);
        r -= 10;
        // Keeps the labels within 0 to 35: at heading 0 the step below 0 becomes 350, shown as 35.
        if (r < 0) r += 360;
    }
    gfx::reset_clip(t.g);
    // Drawn after the clip is gone, since the base at 392 lies above the arc's top at 400 and
    // would be cut off.
    const PointF lubber[] = {{214, 412}, {198, 392}, {230, 392}};
    gfx::draw_polygon(t.g, t.white, lubber, 3);
}

void heading_flag(IsfdTools& t) {
    heading_clip(t);
    // The box starts at 390, above the arc, so the clip must go before it is drawn.
    gfx::reset_clip(t.g);
    t.box(t.amber, 172, 390, 84, 44);
    t.text("HDG", t.f4, 216, 416, gfx::kAlignCentre, t.fill_amber);
}

void baro_text(char* s, size_t size, bool hpa, double hectopascals, double inches) {
    if (hpa)
        std::snprintf(s, size, "%.0f HPA", hectopascals);
    else
        std::snprintf(s, size, "%.2f IN", inches);
}

void baro(IsfdTools& t, const IsfdView& v) {
    char s[32];
    if (v.std_shown) {
        t.text("STD", t.f4, 364, 4, gfx::kAlignRightTop, t.fill_green);
        if (!v.preset_shown || !std::isfinite(v.preset_inhg)) return;
        // The preset is held in inches and converted for display: 29.92 / 0.02953 is about 1013.2,
        // shown as 1013 HPA.
        baro_text(s, sizeof s, v.hpa, v.preset_inhg / 0.02953, v.preset_inhg);
        t.text(s, t.f1, 290, 14, gfx::kAlignRightTop, t.fill_white);
        return;
    }
    // Only the unit being shown is tested, so a bad value in the other one does not blank the
    // setting.
    if (!std::isfinite(v.hpa ? v.baro_hpa : v.baro_inhg)) return;
    baro_text(s, sizeof s, v.hpa, v.baro_hpa, v.baro_inhg);
    t.text(s, t.f3, 364, 8, gfx::kAlignRightTop, t.fill_green);
}

}  // namespace

void isfd_draw_speed(IsfdTools& t, const IsfdView& v) {
    // While aligning, the flag stands on a grey strip beside an empty readout box; in later states
    // a value that is not live leaves the flag alone.
    if (v.state == kIsfdAligning) {
        gfx::fill_rectangle(t.g, t.grey, 4, 4, 58, 460);
        letters_flag(t, "SPD", 14, 52, 36, 124, 34);
        speed_readout(t, v, false);
        return;
    }
    const bool shown = live(v, v.speed_valid);
    if (shown)
        speed_tape(t, v.speed);
    else
        letters_flag(t, "SPD", 14, 52, 36, 124, 34);
    if (shown) speed_readout(t, v, true);
}

void isfd_draw_altitude(IsfdTools& t, const IsfdView& v) {
    if (v.state == kIsfdAligning) {
        gfx::fill_rectangle(t.g, t.grey, 364, 4, 96, 460);
        letters_flag(t, "ALT", 396, 52, 38, 124, 416);
        altitude_readout(t, v, false);
        return;
    }
    const bool shown = live(v, v.altitude_valid);
    if (shown)
        altitude_tape(t, v.altitude);
    else
        letters_flag(t, "ALT", 396, 52, 38, 124, 416);
    if (shown) altitude_readout(t, v, true);
}

// The flag replaces the arc only, and the pressure setting is drawn whether or not the heading is
// shown.
void isfd_draw_heading_baro(IsfdTools& t, const IsfdView& v) {
    if (v.state != kIsfdOperating) return;
    if (v.heading_shown)
        heading_arc(t, v.heading);
    else
        heading_flag(t);
    baro(t, v);
}
