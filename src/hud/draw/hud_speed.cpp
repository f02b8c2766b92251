/*
 * Draws the speed side of the head-up symbology from g_hgs: tape, rolling readout, reference
 * speeds, selected speed, mode annunciation, wind and failure flags. One SpeedScale made at the
 * start of draw_hud_speed places the tape, its limits and the reference labels, so they move
 * together. The tape is drawn under a clip that leaves out the readout box; the readout then sets
 * its own clip and resets it, so what follows is unclipped. Speeds at or below zero are left off
 * the tape, and for some of them a negative value brings up a flag instead.
 */
#include <algorithm>
#include <cmath>

#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/draw/hud_shapes.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"

namespace gfx = plat::gfx;

namespace {

constexpr double kDegToRad = 3.141592653589793 / 180.0;
constexpr double kCentreY = 298.0, kTop = 166.0, kBottom = 430.0;
// The readout's box, pointing at the scale; the tape's marks stop at its edge.
constexpr gfx::PointF kReadoutBox[7] = {{55, 274}, {104, 274}, {104, 291}, {111, 298}, {104, 305}, {104, 323}, {55, 323}};

// The tape's scale around the speed it shows, at least 45 kt: 22 design units per 10 kt, faster above.
struct SpeedScale {
    // Speed in knots at the tape's centre; y grows downwards, so with 140 shown, 150 kt lies at
    // 298 - 22 = 276. The window reaches 132 units either way, which is 60 kt above and below.
    double shown;
    double y(double v) const { return kCentreY - (v - shown) / 10.0 * 22.0; }
};

bool on_scale(double y) { return y >= kTop && y <= kBottom; }

// The first of a barber pole's 20-unit steps from `y` that can reach the window, so that a limit far off the
// scale neither loops long nor loses the stripes' phase.
double first_stripe(double y, bool upward) {
    // Whole steps of 20 are dropped and the remainder kept: a limit at y 1003 starts at 450 + 13 =
    // 463, which is 27 steps from 1003. The extra 20 units beyond the window leave room for a
    // stripe that only partly shows.
    if (upward && y > kBottom + 20.0) return kBottom + 20.0 + std::fmod(y - (kBottom + 20.0), 20.0);
    if (!upward && y < kTop - 20.0) return kTop - 20.0 - std::fmod(kTop - 20.0 - y, 20.0);
    return y;
}

void stripe(gfx::Graphics g, gfx::Pen pen, float y, float dir) {
    hud_line(g, pen, 123, y, 131, y);
    hud_line(g, pen, 123, y + 4 * dir, 131, y + 4 * dir);
    hud_line(g, pen, 123, y + 8 * dir, 131, y + 8 * dir);
    hud_line(g, pen, 127, y, 127, y + 8 * dir);
}

// Needs the tape's clip, as lines and stripes may run past the window. With 300 shown and vmax 340
// the upper pole starts at 298 - 88 = 210, with stripes at 210, 190 and 170, the last one cut off
// at 166.
void limits(gfx::Graphics g, HudTools& t, const SpeedScale& s) {
    const HgsData& d = g_hgs;
    // Without a pole the window's edge stands in, so that the manoeuvre brackets still have an end
    // to run to.
    double y1 = kTop, y3 = kBottom;
    if (d.mode == 0 && d.vmax_kt > 0.0f && std::isfinite(d.vmax_kt)) {
        y1 = s.y(d.vmax_kt);
        hud_line(g, t.pen, 131, float(y1), 131, float(kTop));
        for (double y = first_stripe(y1, true); y > kTop; y -= 20.0) stripe(g, t.pen, float(y), -1.0f);
    }
    if (d.mode == 0 && d.vmax_manoeuvre_kt > 0.0f) {
        const float y2 = float(s.y(d.vmax_manoeuvre_kt));
        hud_line(g, t.pen, 123, y2, 129, y2);
        hud_line(g, t.pen, 129, float(y1), 129, y2);
    }
    if (d.mode == 0 && d.stick_shaker_kt > 0.0f && std::isfinite(d.stick_shaker_kt)) {
        y3 = s.y(d.stick_shaker_kt);
        hud_line(g, t.pen, 131, float(y3), 131, float(kBottom));
        for (double y = first_stripe(y3, false); y < kBottom; y += 20.0) stripe(g, t.pen, float(y), 1.0f);
    }
    if (d.min_manoeuvre_kt > 0.0f) {
        const float y4 = float(s.y(d.min_manoeuvre_kt));
        hud_line(g, t.pen, 123, y4, 129, y4);
        hud_line(g, t.pen, 129, float(y3), 129, y4);
    }
}

// Where the speed will be in 10 s at this acceleration, blended from the ground speed at low speed.
void trend(gfx::Graphics g, HudTools& t, const SpeedScale& s, double ias) {
    const HgsData& d = g_hgs;
    double base = ias;
    // At 45 kt and below the ground speed alone is used, at 90 the airspeed alone, and at 67.5
    // half of each, so the base does not jump at either end.
    if (ias <= 45.0) base = d.ground_speed_kt;
    else if (ias <= 90.0) {
        const double m = (ias - 45.0) / 45.0;
        base = (1.0 - m) * d.ground_speed_kt + m * ias;
    }
    // Feet per second squared to knots per second, times 10 s: 2 ft/s2 gives about 11.85 kt. The
    // floor of 45 matches the lowest speed the tape shows.
    const double ahead = std::max(45.0, base + double(d.accel_ftps2) * 0.3048 * 3.6 / 1.852 * 10.0);
    // The sign and the projected speed must agree, as a base taken from the ground speed can lie
    // on the other side of the airspeed; otherwise no arrow is drawn.
    const bool rising = d.accel_ftps2 > 0.0f && ias < ahead, falling = d.accel_ftps2 < 0.0f && ias > ahead;
    if (!rising && !falling) return;
    const float tip = float(s.y(ahead)), e = rising ? tip + 6.0f : tip - 6.0f;
    hud_line(g, t.pen, 112, 298, 112, e);
    hud_line(g, t.pen, 109, e, 115, e);
    hud_line(g, t.pen, 109, e, 112, tip);
    hud_line(g, t.pen, 115, e, 112, tip);
}

void marker(gfx::Graphics g, gfx::Pen pen, double y) {
    const float m = float(y);
    hud_polygon(g, pen, {{119, m}, {123, m - 2}, {128, m - 2}, {128, m + 2}, {123, m + 2}});
}

// The speed the MCP selects, in knots; a Mach selection scaled by the speed over the Mach number, none while
// there is no Mach number to scale by (parked, or a fault).
double selected_knots(double ias) {
    // Values above 1 are knots already. Otherwise airspeed is taken as proportional to Mach: 0.78
    // selected at Mach 0.76 and 280 kt gives about 287 kt. The caller must test for NAN before
    // using the result as a position.
    const HgsData& d = g_hgs;
    if (d.selected_speed > 1.0f) return d.selected_speed;
    if (!(d.mach > 0.0f) || !std::isfinite(d.mach)) return NAN;
    return double(d.selected_speed) / d.mach * ias;
}

void tape(gfx::Graphics g, HudTools& t, const SpeedScale& s, double ias) {
    const HgsData& d = g_hgs;
    hud_polyline(g, t.pen, {{62, 166}, {123, 166}, {123, 430}, {62, 430}});
    // The first mark is above the window and the loop steps down 120 kt from it: 143 shown starts
    // at 210, y 150.6, and ends at 90, y 414.6. Marks below 30 or above 450 are skipped, and only
    // multiples of 20 get a number.
    const double top = 10.0 * std::trunc(s.shown / 10.0) + 70.0;
    const double top_y = s.y(top);
    for (int k = 0; k <= 12; ++k) {
        const double v = top - 10.0 * k;
        const float y = float(top_y + 22.0 * k);
        if (v < 30.0 || v > 450.0) continue;
        hud_line(g, t.pen, 112, y, 123, y);
        if (std::fmod(v, 20.0) == 0.0)
            hud_draw_textf(g, t.brush, t.font(14), HudAnchor::RightMiddle, 103, y, "%.0f", v);
    }
    limits(g, t, s);
    if (g_hgs_trend_shown) trend(g, t, s, ias);
    if (d.vref_plus20_kt > 0.0f) marker(g, t.pen, s.y(d.vref_plus20_kt));
    if (d.v2_plus15_kt > 0.0f && d.mode == 0) marker(g, t.pen, s.y(d.v2_plus15_kt));
    if (d.manual_ref_speed_kt > 0.0f) marker(g, t.pen, s.y(d.manual_ref_speed_kt));
    if (d.bug80_kt > 0 && d.mode == 1) marker(g, t.pen, s.y(d.bug80_kt));
    if (d.selected_speed > 0.0f) {
        const double v = selected_knots(ias);
        if (std::isfinite(v)) {
            // Held at the window's edge so that the selection's direction stays visible: 250 kt
            // with 140 shown would be at y 56 and is drawn at 166.
            const float y = float(std::clamp(s.y(v), kTop, kBottom));
            hud_polygon(g, t.pen, {{112, y}, {123, y - 7}, {141, y - 7}, {141, y + 7}, {123, y + 7}});
        }
    }
}

// One column of the readout: `rows` digits counting down from `first` at 20 units apart from `top`.
void digit_column(gfx::Graphics g, HudTools& t, float x, int32_t first, int32_t rows, double top) {
    // The first digit can be as high as 11: with the units at 9.4 the caller passes 11, and the
    // rows read 1, 0, 9, 8.
    int32_t digit = first >= 10 ? first - 10 : first;
    for (int32_t i = 0; i < rows; ++i) {
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::RightMiddle, x, float(top + 20.0 * i), "%d", digit);
        digit = digit == 0 ? 9 : digit - 1;
    }
}

// The rolling readout: the units drum turns with the speed, the tens and hundreds turn with it over the last
// knot before they change.
void readout(gfx::Graphics g, HudTools& t, double shown) {
    // The box is drawn unclipped, after the tape's clip is reset; the digits are then clipped to
    // it so that a turning drum is cut at its edges.
    hud_polygon(g, t.pen, kReadoutBox, 7);
    gfx::Path box = hud_polygon_path(kReadoutBox, 7);
    gfx::set_clip_path(g, box);
    gfx::path_delete(box);
    const double u = std::fmod(shown, 10.0);
    // d is how far the units drum has turned, 0 to 20 units for one knot. At 147.3 it is 6, so the
    // rows 9, 8, 7, 6 lie at y 264, 284, 304 and 324, and the 8 reaches the centre at 298 as the
    // speed reaches 148.
    const double whole = std::trunc(u), d = (u - whole) * 20.0;
    digit_column(g, t, 104, int32_t(u + 2.0), 4, kCentreY - 40.0 + d);
    const int32_t tens = int32_t(std::fmod(std::trunc(shown / 10.0), 10.0));
    // The tens move with the same d while the units are at 9, so both arrive together: at 149.5
    // the 5 is at y 288 and the 4 at 308.
    const bool tens_roll = whole == 9.0 && shown > 5.0;
    if (tens_roll)
        digit_column(g, t, 90, tens + 1, 2, kCentreY - 20.0 + d);
    else
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::RightMiddle, 90, 298, "%d", tens);
    const double hundreds = std::trunc(shown / 100.0);
    if (tens_roll && tens == 9) {
        // Two hundreds rows as the tens, the upper one's 10 reading 0.
        const double upper = hundreds + 1.0 == 10.0 ? 0.0 : hundreds + 1.0;
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::RightMiddle, 76, float(kCentreY - 20.0 + d), "%.0f", upper);
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::RightMiddle, 76, float(kCentreY + d), "%.0f",
                       upper == 0.0 ? 9.0 : upper - 1.0);
    } else {
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::RightMiddle, 76, 298, "%.0f", hundreds);
    }
    gfx::reset_clip(g);
}

void reference(gfx::Graphics g, HudTools& t, const SpeedScale& s, double v, const char* label, float label_x) {
    const double y = s.y(v);
    if (!on_scale(y)) return;
    hud_line(g, t.pen, 119, float(y), 129, float(y));
    hud_draw_text(g, t.brush, label, t.font(14), HudAnchor::LeftMiddle, label_x, float(y));
}

void references(gfx::Graphics g, HudTools& t, const SpeedScale& s) {
    const HgsData& d = g_hgs;
    gfx::Font small = t.font(14);
    // VREF and V1 off the scale are written out at fixed places instead.
    auto spelled = [&](double v, const char* label, float y) {
        if (on_scale(s.y(v)) || !std::isfinite(v)) return reference(g, t, s, v, label, 131);
        hud_draw_text(g, t.brush, label, small, HudAnchor::LeftMiddle, 131, y);
        hud_draw_textf(g, t.brush, small, HudAnchor::LeftMiddle, 131, y + 14.0f, "%.0f", v);
    };
    if (d.vref_kt > 0.0f) spelled(d.vref_kt, "REF", 433);
    if (d.mode == 1 && d.v1_kt > 0.0f) spelled(d.v1_kt, "V1", 175);
    if (d.mode == 1 && d.vr_kt > 0.0f) {
        // Within 5.5 kt the two labels would overlap, so only the R is written, moved right of
        // V1's label: V1 at 140 and VR at 143 are just 6.6 units apart.
        const bool apart = std::fabs(d.vr_kt - d.v1_kt) > 5.5f;
        reference(g, t, s, d.vr_kt, apart ? "VR" : " R", apart ? 131 : 140);
    }
    if (d.mode == 0) {
        if (d.flaps_up_speed_kt > 0.0f) reference(g, t, s, d.flaps_up_speed_kt, "UP", 131);
        // The labels follow the index order in which flap_speeds fills flap_speed_kt; hidden bugs
        // hold -1.
        static const char* const kFlaps[6] = {"1", "2", "5", "10", "15", "25"};
        for (int i = 0; i < 6; ++i)
            if (d.flap_speed_kt[i] > 0.0f) reference(g, t, s, d.flap_speed_kt[i], kFlaps[i], 131);
    }
}

bool flashing(uint32_t period, uint32_t on) { return g_hgs_tick_ms % period < on; }

void aiii(gfx::Graphics g, HudTools& t, float y) {
    hud_draw_text(g, t.brush, "A", t.font(22), HudAnchor::LeftMiddle, 223, y);
    hud_draw_text(g, t.brush, "III", t.font(18), HudAnchor::LeftMiddle, 240, y + 2.0f);
}

// The first matching case wins: a pending no-AIII replaces the rollout texts in modes 2 and 3, and
// RO CTN takes precedence over RO ARM and RO. In mode 0 an armed AIII is steady with the latch at
// 0 and flashes with it at 1; before arming it flashes while the countdown is not negative.
void mode_annunciation(gfx::Graphics g, HudTools& t) {
    const HgsData& d = g_hgs;
    gfx::Font large = t.font(22);
    if ((d.mode == 2 || d.mode == 3) && d.no_aiii_pending) {
        hud_draw_text(g, t.brush, "NO", large, HudAnchor::LeftMiddle, 235, 109);
        aiii(g, t, 129);
        gfx::draw_rectangle(g, t.pen, 223, 97, 58, 44);
    } else if (d.mode == 2 || d.mode == 3) {
        if (d.ann_ro_ctn)
            hud_draw_text(g, t.brush, "RO CTN", large, HudAnchor::LeftMiddle, 208, 90);
        else if (d.mode == 2)
            hud_draw_text(g, t.brush, "RO ARM", large, HudAnchor::LeftMiddle, 208, 90);
        else
            hud_draw_text(g, t.brush, "RO", large, HudAnchor::LeftMiddle, 223, 90);
        aiii(g, t, 109);
    } else if (d.mode == 4 || d.mode == 5) {
        hud_draw_text(g, t.brush, d.mode == 4 ? "IMC" : "VMC", large, HudAnchor::LeftMiddle, 223, 109);
    } else if (d.mode == 0 && g_aiii_conditions_ok) {
        const bool blink_on = flashing(500, 250);
        if (g_aiii_armed) {
            hud_draw_text(g, t.brush, "ARM", t.font(18), HudAnchor::LeftMiddle, 284, 131);
            if (d.aiii_arm_latch == 0 || (d.aiii_arm_latch == 1 && blink_on)) aiii(g, t, 129);
        } else if (g_aiii_engage_countdown >= 0 && blink_on) {
            aiii(g, t, 129);
        }
    }
}

void wind(gfx::Graphics g, HudTools& t) {
    const HgsData& d = g_hgs;
    hud_draw_textf(g, t.brush, t.font(14), HudAnchor::RightMiddle, 182, 139, "%.0f", double(d.wind_speed_kt));
    // The arrow points where the wind blows to, relative to the nose: a wind from ahead gives
    // angle 0 and a tip at (166, 127), below the centre; one from 90 degrees right puts the tip at
    // x 148.
    const double w = (double(d.wind_dir_deg) - d.heading_a_deg) * kDegToRad;
    auto at = [](double r, double a) {
        return gfx::PointF{float(166.0 - r * std::sin(a)), float(109.0 + r * std::cos(a))};
    };
    const gfx::PointF tip = at(18.0, w), tail = at(-18.0, w);
    const gfx::PointF left = at(14.0, w - 20.0 * kDegToRad), right = at(14.0, w + 20.0 * kDegToRad);
    hud_line(g, t.pen, tail.x, tail.y, tip.x, tip.y);
    hud_line(g, t.pen, left.x, left.y, tip.x, tip.y);
    hud_line(g, t.pen, right.x, right.y, tip.x, tip.y);
}

// The caller keeps negative and non-finite selections out. Zero shows dashes, a value under 1 is a
// Mach number in hundredths, so 0.78 reads .78, and the rest is knots.
void selected_readout(gfx::Graphics g, HudTools& t) {
    const HgsData& d = g_hgs;
    gfx::Font large = t.font(22);
    if (d.mode >= 2 && d.mode <= 5) hud_draw_text(g, t.brush, "AS ", large, HudAnchor::RightMiddle, 123, 129);
    if (d.selected_speed == 0.0f)
        hud_draw_text(g, t.brush, "---", large, HudAnchor::RightMiddle, 123, 149);
    else if (d.selected_speed < 1.0f)
        hud_draw_textf(g, t.brush, large, HudAnchor::RightMiddle, 123, 149, ".%.0f",
                       std::min(999.0, double(d.selected_speed) * 100.0));
    else
        hud_draw_textf(g, t.brush, large, HudAnchor::RightMiddle, 123, 149, "%.0f", double(d.selected_speed));
}

void flags(gfx::Graphics g, HudTools& t, bool ias_valid) {
    const HgsData& d = g_hgs;
    gfx::Font small = t.font(14), large = t.font(22);
    const bool pri = d.mode == 0 || d.mode == 1;
    if (!ias_valid) {
        if (pri) {
            gfx::draw_rectangle(g, t.pen, 80, 266, 21, 67);
            hud_draw_text(g, t.brush, "S", large, HudAnchor::CentreMiddle, 91, 279);
            hud_draw_text(g, t.brush, "P", large, HudAnchor::CentreMiddle, 91, 300);
            hud_draw_text(g, t.brush, "D", large, HudAnchor::CentreMiddle, 91, 321);
        } else {
            gfx::draw_rectangle(g, t.pen, 65, 288, 50, 22);
            hud_draw_text(g, t.brush, "SPD", large, HudAnchor::CentreMiddle, 91, 300);
        }
    }
    if (!pri) return;
    if (d.vmax_kt < 0.0f && d.vmax_manoeuvre_kt < 0.0f) {
        hud_draw_text(g, t.brush, "SPD", small, HudAnchor::LeftMiddle, 154, 213);
        hud_draw_text(g, t.brush, "LIM", small, HudAnchor::LeftMiddle, 154, 226);
    }
    if (d.mach < 0.0f) {
        gfx::draw_rectangle(g, t.pen, 58, 443, 65, 22);
        hud_draw_text(g, t.brush, "MACH", large, HudAnchor::CentreMiddle, 91, 455);
    }
    if (d.selected_speed < 0.0f) hud_draw_text(g, t.brush, "SEL SPD", small, HudAnchor::CentreMiddle, 91, 150);
    if (d.mode == 1 && (d.v1_kt < 0.0f || d.vr_kt < 0.0f)) {
        const char* const letters[5] = {"NO", "V", "S", "P", "D"};
        for (int i = 0; i < 5; ++i)
            hud_draw_text(g, t.brush, letters[i], small, HudAnchor::CentreMiddle, 141, 246.0f + 13.0f * i);
    }
}

}  // namespace

void draw_hud_speed(gfx::Graphics g) {
    HudTools t;
    const HgsData& d = g_hgs;
    // A speed that is no number, or no finite one, is shown as the invalid speed it stands for.
    const bool ias_valid = d.ias_kt >= 0.0f && std::isfinite(d.ias_kt);
    const double ias = ias_valid ? d.ias_kt : -1.0;
    // The floor of 45 holds the tape and the readout still at low speed: at 30 kt they show 45,
    // while trend still gets the true 30.
    const SpeedScale s{std::max(45.0, ias)};
    if ((d.mode == 0 || d.mode == 1) && ias_valid) {
        hud_clip_window_less(g, 62, 166, 80, 264, kReadoutBox, 7);
        tape(g, t, s, ias);
        gfx::reset_clip(g);
        readout(g, t, s.shown);
    }
    // Decluttering leaves the tape and the readout and drops the rest, the failure flags included.
    if (g_hgs_declutter) return;
    if (d.mode == 0 && g_hgs_mach_shown && d.mach >= 0.0f && std::isfinite(d.mach))
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::RightMiddle, 123, 447, ".%.0f",
                       std::min(999.0, double(d.mach) * 1000.0));
    if (ias_valid) references(g, t, s);
    if (d.mode != 3 && d.ground_speed_kt >= 0.0f && std::isfinite(d.ground_speed_kt)) {
        hud_draw_text(g, t.brush, "GS", t.font(14), HudAnchor::LeftMiddle, 166, 433);
        hud_draw_textf(g, t.brush, t.font(14), HudAnchor::LeftMiddle, 166, 447, "%.0f", double(d.ground_speed_kt));
    }
    if (d.selected_speed >= 0.0f && std::isfinite(d.selected_speed)) selected_readout(g, t);
    mode_annunciation(g, t);
    if ((d.mode == 0 || d.mode == 2 || d.mode == 4 || d.mode == 5) && g_hgs_wind_shown && d.wind_speed_kt >= 0.0f &&
        std::isfinite(d.wind_speed_kt) && d.heading_a_deg >= 0.0f)
        wind(g, t);
    // A negative countdown shows the text steadily, a positive one flashes it 200 ms in 400, and
    // zero leaves it out.
    const int32_t cd = g_hgs_ias_disagree_countdown;
    if (d.ias_disagree && (cd < 0 || (cd > 0 && flashing(400, 200)))) {
        hud_draw_text(g, t.brush, "IAS", t.font(14), HudAnchor::LeftMiddle, 40, 407);
        hud_draw_text(g, t.brush, "DISAGREE", t.font(14), HudAnchor::LeftMiddle, 40, 421);
    }
    flags(g, t, ias_valid);
}
