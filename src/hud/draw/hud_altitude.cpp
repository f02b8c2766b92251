/*
 * Draws the altitude column of the HUD: a moving tape with its bugs, a rolling drum readout, and
 * the related texts and failure flags. draw_hud_altitude takes one cleaned set of inputs and
 * passes it to the parts in turn; with mode 1 and a stop distance available, a rollout scale
 * replaces all of them. The tape is clipped around the readout box, and the drum is then clipped
 * to the inside of the same box, so each clip must be reset before the next part. All coordinates
 * are design units, and the caller supplies the transform.
 */
#include <algorithm>
#include <cmath>

#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/draw/hud_shapes.h"
#include "hud/hgs_cues.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"

namespace gfx = plat::gfx;

namespace {

// The height of the aircraft's own altitude. Tape marks, bugs and drum rows are all offsets from
// it, so it must agree with the tip of kReadoutBox.
constexpr double kCentreY = 298.0;
constexpr double kPerFoot = 0.33;   // 33 units per 100 ft, higher above
// Sentinels of the record's invalid values.
constexpr float kAltInvalid = -131072.0f, kVsInvalid = -32768.0f, kRaInvalid = -4096.0f;
constexpr int32_t kMinimumsNone = -16384;
// The readout's box, pointing at the tape; the tape's marks stop at its edge.
constexpr gfx::PointF kReadoutBox[7] = {{673, 298}, {681, 290}, {681, 278}, {746, 278},
                                        {746, 318}, {681, 318}, {681, 306}};

// On for the first half of each 400 ms: a tick of 900 leaves 100 and shows, a tick of 1000 leaves
// 200 and hides. Everything flashing here shares the phase.
bool flashing() { return g_hgs_tick_ms % 400 < 200; }

// The inputs as this part reads them: a value that is no finite number counts as the invalid value it stands in
// for.
struct AltitudeInputs {
    double alt;
    bool alt_valid;
    double vs;
    double ra;
};

AltitudeInputs inputs() {
    const HgsData& d = g_hgs;
    AltitudeInputs in{};
    in.alt_valid = d.baro_alt_ft > kAltInvalid && std::isfinite(d.baro_alt_ft);
    in.alt = in.alt_valid ? d.baro_alt_ft : kAltInvalid;
    // One below the sentinel, giving -32769, because the tests for a failed value in texts() can
    // be strict. The radio altitude gets the same treatment with -4097.
    in.vs = std::isfinite(d.vertical_speed_fpm) ? d.vertical_speed_fpm : kVsInvalid - 1.0;
    in.ra = std::isfinite(d.radio_alt_ft) ? d.radio_alt_ft : kRaInvalid - 1.0;
    return in;
}

// The rollout scale in the tape's place: where the computer expects the aircraft to stop, up to 8000 ft.
void rollout_scale(gfx::Graphics g, HudTools& t, double stop_ft) {
    gfx::draw_rectangle(g, t.pen, 660, 166, 90, 264);
    for (int i = 0; i <= 6; ++i) {
        hud_line(g, t.pen, 660.0f + 15.0f * i, 166, 670.0f + 15.0f * i, 150);
        hud_line(g, t.pen, 660, 199.0f + 33.0f * i, 700, 199.0f + 33.0f * i);
    }
    // Beyond the scale's end the pointer parks at the top and flashes.
    if ((stop_ft >= 0.0 && stop_ft <= 8000.0) || (stop_ft > 8000.0 && flashing())) {
        // Zero feet is at the bottom edge, y 430, and 8000 ft at the top, y 166. A stop at 4000 ft
        // points at 298, and the rungs 33 units apart mark 1000 ft each.
        const float y = float(430.0 - std::min(stop_ft, 8000.0) / 8000.0 * 264.0);
        hud_polygon(g, t.pen, {{660, y}, {645, y - 10}, {645, y + 10}});
    }
}

void ticks(gfx::Graphics g, HudTools& t, double alt) {
    // The nearest hundred towards zero: 1234 gives 1200. fmod is exact, so the marks are true
    // multiples of 100 and the equality tests below can be relied on.
    const double hundreds = alt - std::fmod(alt, 100.0);
    // Eleven marks reach about 500 ft each way, while the window holds 400. The surplus keeps the
    // ends filled as the tape moves, and the clip cuts it off.
    for (int i = 5; i >= -5; --i) {
        const double v = hundreds + 100.0 * i;
        // A mark above the aircraft has the smaller y. At 1234 ft the 1200 mark sits at 298 + 34 *
        // 0.33, about 309.
        const float y = float(kCentreY + (alt - v) * kPerFoot);
        if (std::fmod(v, 500.0) == 0.0)
            gfx::draw_rectangle(g, t.pen, 657, y - 2, 14, 4);
        else
            hud_line(g, t.pen, 660, y, 671, y);
        if (std::fmod(v, 200.0) != 0.0) continue;
        const double thousands = std::trunc(v / 1000.0);
        if (thousands != 0.0)
            hud_draw_textf(g, t.brush, t.font(22), HudAnchor::RightMiddle, 714, y, "%.0f", thousands);
        // Labels are split in two sizes: 1200 is drawn as a large 1 and a small 200, and the
        // precision in the format pads a whole thousand to 000.
        const int32_t rest = int32_t(v - 1000.0 * thousands);
        if (rest == 0) {
            hud_line(g, t.pen, 670, y - 12, 740, y - 12);
            hud_line(g, t.pen, 670, y + 11, 740, y + 11);
        }
        // Below zero without a thousands digit the label moves left to make room for its minus
        // sign, as in -200.
        const float x = rest < 0 && thousands == 0.0 ? 699.0f : 708.0f;
        hud_draw_textf(g, t.brush, t.font(14), HudAnchor::LeftMiddle, x, y + 3, "%.3d", rest);
    }
}

void bugs(gfx::Graphics g, HudTools& t, const AltitudeInputs& in) {
    const HgsData& d = g_hgs;
    if (!g_hgs_declutter && d.mcp_altitude_ft >= 0) {
        // 132 units is half the window, so a selected altitude over 400 ft away parks at the edge
        // with part of the bug still visible. At 5000 ft with 5200 selected the offset is -66,
        // upwards.
        const float e = float(std::clamp((in.alt - d.mcp_altitude_ft) * kPerFoot, -132.0, 132.0));
        hud_polygon(g, t.pen, {{656, 282 + e}, {680, 282 + e}, {680, 314 + e}, {656, 314 + e}, {656, 303 + e},
                               {661, 298 + e}, {656, 293 + e}});
    }
    if (in.vs > kVsInvalid && g_hgs_vs_shown) {
        // 33 units per 1000 ft/min, up for a climb.
        const float y2 = float(kCentreY + std::clamp(-in.vs * 0.033, -132.0, 132.0));
        // The arrow head is 6 units long and its shaft ends at the head's base. For 2000 ft/min
        // the tip is at 232 and the base at 238.
        const float y1 = in.vs >= 0.0 ? y2 + 6.0f : y2 - 6.0f;
        hud_line(g, t.pen, 673, 298, 673, y1);
        hud_line(g, t.pen, 670, y1, 676, y1);
        hud_line(g, t.pen, 670, y1, 673, y2);
        hud_line(g, t.pen, 676, y1, 673, y2);
    }
    if (d.baro_minimums_ft > kMinimumsNone) {
        // The limit is wider than the 132 units of the window on purpose of arithmetic: at 150 the
        // marker's nearest corner is still 139 away, so minimums far off disappear instead of
        // parking.
        const float m = float(std::clamp((in.alt - d.baro_minimums_ft) * kPerFoot, -150.0, 150.0));
        hud_polygon(g, t.pen, {{740, 298 + m}, {660, 298 + m}, {650, 287 + m}, {650, 309 + m}, {660, 298 + m},
                               {740, 298 + m}});
    }
}

void hatched_box(gfx::Graphics g, gfx::Pen pen, float y, float right) {
    hud_line(g, pen, 685, y - 8, right, y + 8);
    hud_line(g, pen, 685, y + 8, right, y - 8);
    gfx::draw_rectangle(g, pen, 685, y - 8, 10, 16);
}

// Two rows of a drum turning over: `upper` (10 reads 0) above the digit below it.
void rolling_pair(gfx::Graphics g, HudTools& t, float x, double upper, double roll, int32_t font) {
    if (upper >= 10.0) upper -= 10.0;
    const double lower = upper == 0.0 ? 9.0 : upper - 1.0;
    hud_draw_textf(g, t.brush, t.font(font), HudAnchor::CentreMiddle, x, float(kCentreY - 18.0 + roll), "%.0f",
                   std::fabs(upper));
    hud_draw_textf(g, t.brush, t.font(font), HudAnchor::CentreMiddle, x, float(kCentreY + roll), "%.0f",
                   std::fabs(lower));
}

// Twenty-foot steps of the altitude within `span` feet.
double steps_of_20(double alt, double span) { return std::trunc(std::fmod(alt, span) / 20.0) * 20.0; }

// The drum: tens in 20 ft steps that turn with the altitude, and the hundreds, thousands and ten thousands that
// turn with them over the last 20 ft before they change.
void drum(gfx::Graphics g, HudTools& t, double alt) {
    hud_polygon(g, t.pen, kReadoutBox, 7);
    gfx::Path box = hud_polygon_path(kReadoutBox, 7);
    gfx::set_clip_path(g, box);
    gfx::path_delete(box);
    const double m = std::fmod(alt, 100.0);
    const double q = std::trunc(m / 20.0) * 20.0;
    // The tens move 12 units in 20 ft, the spacing of their rows, and the larger digits 18 units,
    // the spacing in rolling_pair. At 9990 ft, m is 90, q is 80, p is 6 and roll is 9: half a
    // step.
    const double p = (m - q) * 12.0 / 20.0;
    const double roll = 1.5 * p;

    // The top row is two steps above the current one. At 9990 ft it is 120, wrapped to 20, and the
    // rows below read 00, 80 and 60.
    int32_t r = int32_t(q) + 40;
    if (r > 99) r -= 100;
    if (r < 0) r += 100;
    for (int i = -2; i <= 1; ++i) {
        hud_draw_textf(g, t.brush, t.font(14), HudAnchor::CentreMiddle, 733, float(kCentreY + 12.0 * i + p), "%.2d",
                       std::abs(r));
        r = r == 0 ? 80 : r - 20;
    }

    // Removes the thousands to leave the hundreds digit: 12345 gives 123 - 120 = 3.
    double h = std::trunc(alt / 100.0) + 10.0 * std::trunc(alt / -1000.0);
    if (h >= 10.0) h -= 10.0;
    if (q == 80.0 || q == -80.0)
        rolling_pair(g, t, 718, h + 1.0, roll, 14);
    else
        hud_draw_textf(g, t.brush, t.font(14), HudAnchor::CentreMiddle, 718, 298, "%.0f", std::fabs(h));

    double k = std::trunc(std::fmod(alt, 10000.0) / 1000.0);
    if (k == 10.0) k = 0.0;
    if (steps_of_20(alt, 1000.0) == 980.0)
        rolling_pair(g, t, 706, k + 1.0, roll, 22);
    else
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::CentreMiddle, 706, 298, "%.0f", std::fabs(k));

    double ten = std::trunc(alt / 10000.0);
    if (ten == 10.0) ten = 0.0;
    // At 9990 ft the ten thousands turn as well: a 1 comes in at y 289 while the hatched box for
    // no digit moves down to 307.
    if (steps_of_20(alt, 10000.0) == 9980.0) {
        // No digit shows as the hatched box; a 9 rolling in is left blank.
        double row = ten + 1.0 >= 10.0 ? ten + 1.0 - 10.0 : ten + 1.0;
        for (int j = -1; j <= 0; ++j) {
            const float y = float(kCentreY + 18.0 * j + roll);
            if (row == 0.0)
                hatched_box(g, t.pen, y, 694);
            else if (row != 9.0)
                hud_draw_textf(g, t.brush, t.font(22), HudAnchor::CentreMiddle, 691, y, "%.0f", row);
            row = ten;
        }
    } else if (ten != 0.0) {
        hud_draw_textf(g, t.brush, t.font(22), HudAnchor::CentreMiddle, 691, 298, "%.0f", std::fabs(ten));
    } else if (alt >= 0.0) {
        hatched_box(g, t.pen, 298, 695);
    } else {
        hud_draw_text(g, t.brush, "-", t.font(22), HudAnchor::CentreMiddle, 691, 298);
    }
    // Without this, everything drawn later would be confined to the readout box.
    gfx::reset_clip(g);
}

void texts(gfx::Graphics g, HudTools& t, const AltitudeInputs& in) {
    const HgsData& d = g_hgs;
    gfx::Font small = t.font(14), large = t.font(22);
    const bool pri = d.mode == 0 || d.mode == 1;
    const int32_t selected = d.mcp_altitude_ft;
    if (selected >= 0 && pri) {
        hud_draw_textf(g, t.brush, small, HudAnchor::RightMiddle, 727, 152, "%.3d", selected % 1000);
        hud_draw_textf(g, t.brush, large, HudAnchor::RightMiddle, 700, 149, "%d", selected / 1000);
    }
    if (pri && d.baro_minimums_ft > kMinimumsNone) {
        hud_draw_text(g, t.brush, d.mins_selector == 0 ? "RADIO" : "BARO", small, HudAnchor::RightMiddle, 639, 398);
        hud_draw_textf(g, t.brush, small, HudAnchor::RightMiddle, 639, 413, "%d", d.baro_minimums_ft);
    }
    if (d.stop_scale_enable && in.alt_valid && pri) {
        // A setting that is not finite is shown as zero. In inches, 1013.25 hPa gives 29.92.
        const double hpa = std::isfinite(d.baro_setting_hpa) ? d.baro_setting_hpa : 0.0;
        if (d.baro_display == 1)
            hud_draw_textf(g, t.brush, small, HudAnchor::CentreMiddle, 698, 448, "%.0f HPA", hpa);
        else if (d.baro_display == 2)
            hud_draw_textf(g, t.brush, small, HudAnchor::CentreMiddle, 698, 448, "%.2f IN", hpa * 0.02952999);
        else if (d.baro_display == 3)
            hud_draw_text(g, t.brush, "STD", small, HudAnchor::CentreMiddle, 698, 448);
    }
    if (!d.stop_scale_enable && g_hgs_decel_state != HgsDecelState::kIdle && pri) {
        hud_draw_text(g, t.brush, "ACB", small, HudAnchor::CentreMiddle, 698, 448);
        gfx::draw_rectangle(g, t.pen, 680, 438, 35, 18);
    }
    // Flashing while the comparator's countdown runs, steady once it has run out.
    const int32_t cd = g_hgs_alt_disagree_countdown;
    // Steady text needs a countdown below 0; at exactly 0 nothing is drawn.
    if (d.alt_disagree && (cd < 0 || (cd > 0 && flashing()))) {
        hud_draw_text(g, t.brush, "ALT", small, HudAnchor::LeftMiddle, 663, 407);
        hud_draw_text(g, t.brush, "DISAGREE", small, HudAnchor::LeftMiddle, 663, 421);
    }
    if (!in.alt_valid) {
        if (pri) {
            gfx::draw_rectangle(g, t.pen, 693, 266, 21, 67);
            hud_draw_text(g, t.brush, "A", large, HudAnchor::CentreMiddle, 704, 279);
            hud_draw_text(g, t.brush, "L", large, HudAnchor::CentreMiddle, 704, 300);
            hud_draw_text(g, t.brush, "T", large, HudAnchor::CentreMiddle, 704, 321);
        } else {
            gfx::draw_rectangle(g, t.pen, 678, 288, 50, 22);
            hud_draw_text(g, t.brush, "ALT", large, HudAnchor::CentreMiddle, 704, 300);
        }
    }
    if (in.ra < kRaInvalid) {
        gfx::draw_rectangle(g, t.pen, 382, 201, 34, 22);
        hud_draw_text(g, t.brush, "RA", large, HudAnchor::CentreMiddle, 400, 213);
    }
    // Needs a usable radio altitude below 1500 ft, so the flag stays away at height and while the
    // radio altitude itself has failed.
    if (d.radio_minimums_ft < kMinimumsNone && in.ra > kRaInvalid && in.ra < 1500.0) {
        gfx::draw_rectangle(g, t.pen, 332, 201, 34, 22);
        hud_draw_text(g, t.brush, "DH", large, HudAnchor::CentreMiddle, 350, 213);
    }
    if (selected < 0 && pri) hud_draw_text(g, t.brush, "SEL ALT", small, HudAnchor::CentreMiddle, 702, 150);
    if (pri ? in.vs < kVsInvalid : in.vs <= kVsInvalid) {
        gfx::draw_rectangle(g, t.pen, 530, 445, 35, 22);
        hud_draw_text(g, t.brush, "VS", large, HudAnchor::CentreMiddle, 548, 457);
    }
}

}  // namespace

void draw_hud_altitude(gfx::Graphics g) {
    HudTools t;
    const HgsData& d = g_hgs;
    const AltitudeInputs in = inputs();
    // On the ground in PRI, while the computer offers a stop margin, the rollout scale takes the whole column.
    if (d.mode == 1 && d.stop_scale_ft >= -1.0) {
        rollout_scale(g, t, d.stop_scale_ft);
        return;
    }
    if (in.alt_valid) {
        hud_polyline(g, t.pen, {{750, 166}, {660, 166}, {660, 430}, {750, 430}});
        hud_clip_window_less(g, 648, 166, 102, 264, kReadoutBox, 7);
        ticks(g, t, in.alt);
        bugs(g, t, in);
        // The clip in force leaves out the readout box, so the drum would be invisible if it were
        // drawn before this reset.
        gfx::reset_clip(g);
        drum(g, t, in.alt);
    }
    // Decluttering removes the texts and flags but keeps the tape and the drum, so an invalid
    // altitude then leaves the column empty.
    if (g_hgs_declutter) return;
    texts(g, t, in);
}
