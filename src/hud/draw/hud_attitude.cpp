/*
 * Draws the attitude picture of the HUD, from horizon, pitch ladder and heading scale to roll
 * scale and flags, and supplies guarded drawing helpers that the other HUD parts use too.
 * draw_hud_attitude fills a HudAttitudeRun and passes it through the steps, switching between a
 * rolled frame centred on the reference point and the upright design frame. Shapes go through
 * hud_drawable, which drops those with coordinates that are not finite. Each step relies on the
 * transform and clip left by the one before, so their order matters.
 */
#include "hud/draw/hud_attitude.h"
#include "base/load_values.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "base/numeric.h"
#include "base/units.h"
#include "hud/draw/hud_flight_path.h"
#include "hud/draw/hud_parts.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "surveillance/gpws_records.h"

namespace gfx = plat::gfx;

// Offset of the horizon from the reference point, in design units with down positive. It keeps its
// last value while the attitude is invalid.
double g_hud_horizon_y = 0.0;
// Set back to zero at the start of each drawing, so unlike the horizon it never outlives an
// attitude failure.
double g_hud_clip_extension = 0.0;

// Corrects by one turn only, which is enough for the difference of two headings in 0 to 360: 10 -
// 350 = -340 becomes 20. Both 180 and -180 stay as they are.
double hud_wrap180(double a) { return a > 180.0 ? a - 360.0 : a < -180.0 ? a + 360.0 : a; }

// Halves go away from zero. The step must not be 0.
double hud_round_to(double v, double step) { return std::round(v / step) * step; }

// The step gets finer towards the ground: 1234 shows 1230 and 47 shows 45. From 10 ft down the
// value passes unchanged and the caller's format does the rounding.
double hud_radio_alt_shown(double ra) {
    if (ra > 1500.0) return hud_round_to(ra, 20.0);
    if (ra > 50.0) return hud_round_to(ra, 10.0);
    if (ra > 10.0) return hud_round_to(ra, 5.0);
    return ra;
}

bool hud_dh_shown() {
    if (!g_hgs_dh_alert) return false;
    // Flashes in 400 ms periods for the first three seconds of the alert, then stays on.
    return g_hgs_tick_ms - g_hgs_dh_alert_time >= 3000u || g_hgs_tick_ms % 400u < 200u;
}

// Rebuilds only the scaling and leaves the clip alone, so the limits set by window() still apply
// to what is drawn next.
void hud_scaled_keep_clip(const HudAttitudeRun& run) {
    gfx::reset_transform(run.g);
    gfx::scale_transform(run.g, float(run.w) / kHudDesignWidth, float(run.h) / kHudDesignHeight);
}

// Makes (rx, ry) the origin and rolls the picture around it. It starts from a fresh transform, so
// repeated calls do not add up.
void hud_attitude_frame(const HudAttitudeRun& run) {
    hud_scaled_keep_clip(run);
    gfx::translate_transform(run.g, run.rx, run.ry);
    gfx::rotate_transform(run.g, g_hgs.roll_deg);
}

// The points are tested before and after the transform, because a bad roll angle or size can spoil
// good coordinates. One bad point rejects the whole shape, which then is missing for that frame.
bool hud_drawable(gfx::Graphics g, const gfx::PointF* points, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        const gfx::PointF d = gfx::transform_point(g, points[i]);
        if (!std::isfinite(d.x) || !std::isfinite(d.y)) return false;
    }
    return true;
}

void hud_line(gfx::Graphics g, gfx::Pen pen, float x1, float y1, float x2, float y2) {
    const gfx::PointF p[2] = {{x1, y1}, {x2, y2}};
    if (hud_drawable(g, p, 2)) gfx::draw_line(g, pen, x1, y1, x2, y2);
}

void hud_polyline(gfx::Graphics g, gfx::Pen pen, const gfx::PointF* points, int32_t count) {
    if (hud_drawable(g, points, count)) gfx::draw_lines(g, pen, points, count);
}

void hud_polygon(gfx::Graphics g, gfx::Pen pen, const gfx::PointF* points, int32_t count) {
    if (hud_drawable(g, points, count)) gfx::draw_polygon(g, pen, points, count);
}

namespace {

// All four corners are tested because under a rolled transform each of them depends on both
// coordinates.
bool box_drawable(gfx::Graphics g, float x, float y, float w, float h) {
    const gfx::PointF p[4] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    return hud_drawable(g, p, 4);
}

}  // namespace

void hud_ellipse(gfx::Graphics g, gfx::Pen pen, float x, float y, float w, float h) {
    if (box_drawable(g, x, y, w, h)) gfx::draw_ellipse(g, pen, x, y, w, h);
}

void hud_fill_ellipse(gfx::Graphics g, gfx::Brush brush, float x, float y, float w, float h) {
    if (box_drawable(g, x, y, w, h)) gfx::fill_ellipse(g, brush, x, y, w, h);
}

void hud_arc(gfx::Graphics g, gfx::Pen pen, float x, float y, float w, float h, float start, float sweep) {
    if (box_drawable(g, x, y, w, h)) gfx::draw_arc(g, pen, x, y, w, h, start, sweep);
}

void hud_rectangle(gfx::Graphics g, gfx::Pen pen, float x, float y, float w, float h) {
    if (box_drawable(g, x, y, w, h)) gfx::draw_rectangle(g, pen, x, y, w, h);
}

void hud_text(const HudAttitudeRun& run, int32_t size, HudAnchor anchor, float x, float y, const char* text) {
    const gfx::PointF p{x, y};
    if (hud_drawable(run.g, &p, 1)) hud_draw_text(run.g, run.t->brush, text, run.t->font(size), anchor, x, y);
}

void hud_textf(const HudAttitudeRun& run, int32_t size, HudAnchor anchor, float x, float y, const char* format,
               ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    // Longer text is cut at 127 characters and still terminated.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    hud_text(run, size, anchor, x, y, text);
}

void hud_accel_caret(const HudAttitudeRun& run, float x, float y) {
    // The middle point moves with the acceleration, so a value that is not finite drops the whole
    // caret.
    const gfx::PointF reach[3] = {{x, y}, {x, y - 20.0f * g_hgs.accel_ftps2}, {x, y + 280.0f}};
    if (hud_drawable(run.g, reach, 3))
        draw_hud_accel_caret(run.g, run.t->pen, run.t->brush, run.t->font(14), HudAnchor::LeftMiddle, x, y);
}

namespace {

constexpr int32_t kSmall = 14;
constexpr int32_t kLarge = 22;

using P = gfx::PointF;

float f(double v) { return static_cast<float>(v); }
// The argument counts positive below the horizon: ladder() puts the line for k at y_of(k) and
// labels it -k. Values with the opposite sign must be negated by the caller.
double y_of(double p) { return hud_pitch_to_y(p); }
bool pri(int32_t mode) { return mode == 0 || mode == 1; }
bool on_ground_mode(int32_t mode) { return mode == 1 || mode == 3; }

// The window the symbology is drawn in, which also clips it.
void window(const HudAttitudeRun& run) {
    gfx::Graphics g = run.g;
    if (g_hgs_declutter) {
        hud_ellipse(g, run.t->pen, 200, 98, 400, 400);
        gfx::Path circle = gfx::path_create();
        gfx::path_add_ellipse(circle, 200, 98, 400, 400);
        gfx::set_clip_path(g, circle);
        gfx::path_delete(circle);
    } else if (pri(g_hgs.mode)) {
        // The extension lowers only the bottom edge of this window. At its limit of 110 the edge
        // reaches 552, the bottom of the window used in the other modes.
        gfx::set_clip_rect(g, 143, 70, 607 - 143, f(442 + run.ext - 70));
    } else {
        gfx::set_clip_rect(g, 62, 70, 740 - 62, 552 - 70);
    }
}

// The horizon, broken around the selected course while both the course and the heading are known.
void horizon(const HudAttitudeRun& run) {
    gfx::Pen pen = run.t->pen;
    const float hy = f(run.hy);
    if (g_hgs_declutter || g_hgs.mcp_course_deg < 0 || run.heading < 0.0) {
        hud_line(run.g, pen, -350, hy, 350, hy);
        return;
    }
    // The horizontal scale is 119 units for 5 degrees. With course 92 and heading 90, c is 47.6
    // and the gap runs from -11.9 to 107.1.
    const double c = hud_wrap180(g_hgs.mcp_course_deg - run.heading) / 5.0 * 119.0;
    const double left = c - 59.5, right = c + 59.5;
    // A gap wholly beyond either end of the line leaves the horizon unbroken. One that only
    // overlaps an end drops the piece on that side.
    if ((left < -350.0 && right <= -350.0) || (left >= 350.0 && right >= 350.0)) {
        hud_line(run.g, pen, -350, hy, 350, hy);
        return;
    }
    if (left >= -350.0) hud_line(run.g, pen, -350, hy, f(left), hy);
    if (right <= 350.0) hud_line(run.g, pen, f(right), hy, 350, hy);
}

void ladder(const HudAttitudeRun& run) {
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    const bool omit_low = g_hgs.mode == 2 || g_hgs.mode == 4;   // the glideslope line takes their place
    for (int32_t k = -90; k <= 90; k += 5) {
        // hud_pitch_line_shown can leave out lines as well.
        if (!hud_pitch_line_shown(k) || (omit_low && (k == 5 || k == 10))) continue;
        const float u = f(y_of(k) - run.pitch_y);
        char label[16];
        std::snprintf(label, sizeof label, "%d", -k);
        // Lines at and above the horizon are solid with their end ticks pointing down; those below
        // are dashed with ticks pointing up, so the ticks show the way to the horizon.
        if (k <= 0) {
            hud_line(g, pen, -86, u, -43, u);
            hud_line(g, pen, 86, u, 43, u);
            hud_line(g, pen, -86, u, -86, u + 6);
            hud_line(g, pen, 86, u, 86, u + 6);
            hud_text(run, kSmall, HudAnchor::LeftMiddle, 89, u + 3, label);
            hud_text(run, kSmall, HudAnchor::RightMiddle, -89, u + 3, label);
        } else {
            for (float side : {-1.0f, 1.0f})
                for (float x0 : {86.0f, 70.0f, 54.0f}) hud_line(g, pen, side * x0, u, side * (x0 - 11), u);
            hud_line(g, pen, -86, u, -86, u - 6);
            hud_line(g, pen, 86, u, 86, u - 6);
            hud_text(run, kSmall, HudAnchor::LeftMiddle, 89, u - 3, label);
            hud_text(run, kSmall, HudAnchor::RightMiddle, -89, u - 3, label);
        }
    }
    const float hy = f(run.hy);
    if (g_hgs_declutter) {
        // Three lines spread downwards from the horizon and mark the ground side in the
        // decluttered picture.
        hud_line(g, pen, -200, hy + 350, -54, hy);
        hud_line(g, pen, 200, hy + 350, 54, hy);
        hud_line(g, pen, 0, hy + 350, 0, hy);
    } else if (g_hgs_pitch_compressed == 1) {
        // The chevrons point back to the horizon past a compressed ladder.
        const float a = f(y_of(-30) - run.pitch_y), b = f(y_of(-51) - run.pitch_y);
        const P down[6] = {{-110, b}, {0, a}, {110, b}, {105, b}, {0, a - 10}, {-105, b}};
        hud_polygon(g, pen, down, 6);
        const float c = f(y_of(20) - run.pitch_y), d = f(y_of(41) - run.pitch_y);
        const P up[6] = {{-110, d}, {0, c}, {110, d}, {105, d}, {0, c + 10}, {-105, d}};
        hud_polygon(g, pen, up, 6);
    }
}

// The take-off and go-around pitch line, the glideslope reference line and the rotation brackets.
void pitch_references(const HudAttitudeRun& run) {
    gfx::Graphics g = run.g;
    const int32_t mode = g_hgs.mode;
    // -1000 stands for no cue, as it does for the rotation cue further down.
    if (mode == 0 && g_hgs.toga_pitch_cue != -1000.0f && g_hgs.fma_pitch == 1) {
        const float t = f(y_of(g_hgs.toga_pitch_cue) - run.pitch_y);
        hud_line(g, run.t->pen_dashed, -300, t, 300, t);
    }
    if ((mode == 2 || mode == 4 || mode == 5) && g_hgs.gs_angle_deg >= 0.0f) {
        const float q = f(y_of(g_hgs.gs_angle_deg) - run.pitch_y);
        hud_line(g, run.t->pen_dashed, -250, q, 250, q);
        // The angle is stored positive and drawn below the horizon, so it is printed negated: 3
        // reads -3.00.
        hud_textf(run, kSmall, HudAnchor::RightMiddle, -250, q, "%.2f", double(-g_hgs.gs_angle_deg));
        hud_textf(run, kSmall, HudAnchor::LeftMiddle, 250, q, "%.2f", double(-g_hgs.gs_angle_deg));
    }
    if (mode == 1 && g_hgs.vr_kt > 0.0f && g_hgs.fma_pitch == 1 && g_hgs.rotation_cue != -1000.0) {
        // The rotation cue has the opposite sign to the take-off pitch cue above, hence the minus.
        const float v = f(y_of(-g_hgs.rotation_cue) - run.pitch_y);
        // One outline serves both sides; `side` mirrors it about the centre line.
        for (float side : {1.0f, -1.0f}) {
            const P bracket[13] = {
                {side * -70, v - 2},  {side * -60, v - 2},  {side * -60, v - 12}, {side * -55, v - 22},
                {side * -50, v - 22}, {side * -55, v - 12}, {side * -55, v + 12}, {side * -50, v + 22},
                {side * -55, v + 22}, {side * -60, v + 12}, {side * -60, v + 2},  {side * -70, v + 2},
                {side * -70, v - 2},
            };
            hud_polyline(g, run.t->pen, bracket, 13);
        }
    }
}

// The heading reference mark, the heading scale along the horizon, the course pointer, the selected heading
// marker and the rollout's localizer line.
void heading_marks(const HudAttitudeRun& run) {
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    const float hy = f(run.hy);
    const double h = run.heading;
    const P mark[5] = {{0, hy - 1}, {5, hy - 9}, {5, hy - 12}, {-5, hy - 12}, {-5, hy - 9}};
    hud_polygon(g, pen, mark, 5);
    hud_line(g, pen, -5, hy - 8, 5, hy - 8);
    if (h >= 0.0) {
        // The scale is anchored at the multiple of 5 at or below the heading. At 92 the base is
        // 90, and its mark lies 47.6 units left of centre.
        const double b = 5.0 * std::trunc(h / 5.0);
        for (int32_t i = -5; i <= 5; ++i) {
            const float x = f(119.0 * i + (b - h) / 5.0 * 119.0);
            hud_line(g, pen, x, hy, x, hy - 7);
            const double v = b + 5.0 * i;
            if (std::fmod(v, 10.0) != 0.0) continue;
            // Brings marks beyond north back into 0 to below 360 and prints tens of degrees in two
            // digits: -10 reads 35, 90 reads 09 and 360 reads 00.
            const double label = v < 0.0 ? v + 360.0 : v >= 360.0 ? v - 360.0 : v;
            hud_textf(run, kSmall, HudAnchor::CentreBottom, x, hy - 7, "%.2d", saturate_to_i32(label / 10.0));
        }
    }
    if (g_hgs.mcp_course_deg >= 0 && h >= 0.0) {
        const float c = f(hud_wrap180(g_hgs.mcp_course_deg - h) / 5.0 * 119.0);
        // With wings level these limits lie 7 units inside the sides of the clip window: in PRI,
        // 150 and 600 against 143 and 607. Changing the window in window() means changing them
        // too.
        const float lo = pri(g_hgs.mode) ? -250.0f : -331.0f, hi = pri(g_hgs.mode) ? 200.0f : 333.0f;
        if (c >= lo && c <= hi) {
            const P tri[3] = {{c, hy + 1}, {c + 3, hy + 9}, {c - 3, hy + 9}};
            hud_polygon(g, pen, tri, 3);
            // The finite test matters here, because a NaN fails the range check above and would
            // otherwise be parked at the upper limit.
            hud_line(g, pen, c, hy + 9, c, hy + 15);
        } else if (std::isfinite(c)) {
            // Parked at the limit, dotted: the course lies beyond the window.
            const float l = c < lo ? lo : hi;
            gfx::Pen dots = run.t->pen_fine_dotted;
            hud_line(g, dots, l, hy + 1, l + 3, hy + 9);
            hud_line(g, dots, l + 3, hy + 9, l - 3, hy + 9);
            hud_line(g, dots, l, hy + 1, l - 3, hy + 9);
            hud_line(g, dots, l, hy + 9, l, hy + 15);
        }
    }
    if (h >= 0.0 && g_hgs.mcp_heading_deg >= 0 &&
        std::cos(deg_to_rad(std::fabs(h - g_hgs.mcp_heading_deg))) > std::cos(deg_to_rad(20.0))) {
        const float x = f(hud_wrap180(g_hgs.mcp_heading_deg - h) / 5.0 * 119.0);
        const P bug[7] = {{x - 10, hy},     {x - 10, hy - 5}, {x - 3, hy - 5}, {x, hy},
                          {x + 3, hy - 5}, {x + 10, hy - 5}, {x + 10, hy}};
        hud_polygon(g, pen, bug, 7);
    }
    const int32_t mode = g_hgs.mode;
    const bool rollout = mode == 1 || mode == 3 || (mode == 4 && g_hgs.on_ground == 1);
    if (rollout && g_hgs.on_ground == 1 && g_hgs.loc_dev >= -127.0f && g_hgs.approach_source >= 1 &&
        g_hgs.approach_source <= 4) {
        // A full deviation of 127 lies 90 units from the centre.
        const float x = g_hgs.loc_dev / 127.0f * 90.0f;
        gfx::Pen heavy = run.t->pen_heavy;
        // Near the centre the line is broken between 20 and 52 units below the horizon; farther
        // out it is drawn in one piece.
        if (std::fabs(x) < 17.0f) {
            hud_line(g, heavy, x, hy + 10, x, hy + 20);
            hud_line(g, heavy, x, hy + 52, x, hy + 120);
        } else {
            hud_line(g, heavy, x, hy + 10, x, hy + 120);
        }
    }
}

// Drawn in the upright frame, so it uses the reference point's design coordinates and does not
// roll with the horizon.
void boresight(const HudAttitudeRun& run) {
    const float x = run.rx, y = run.ry;
    const P shape[10] = {{x - 45, y - 5}, {x - 5, y - 5}, {x, y},         {x + 5, y - 5}, {x + 45, y - 5},
                         {x + 45, y + 1}, {x + 7, y + 1}, {x, y + 8},     {x - 7, y + 1}, {x - 45, y + 1}};
    hud_polygon(run.g, run.t->pen, shape, 10);
}

void fixed_texts(const HudAttitudeRun& run) {
    if (!g_hgs.attitude_invalid) {
        if (g_hgs_caret_fixed == 1) hud_accel_caret(run, 400, 118);
        if (g_hgs.baro_alt_ft > -131072.0f && g_hgs_baro_text_place == kHgsTextFixed)
            hud_textf(run, kLarge, HudAnchor::RightMiddle, 590, 174, "%.0f B", hud_round_to(g_hgs.baro_alt_ft, 10));
    }
    // Stands outside the attitude test, so the radio altitude and its DH remain when the attitude
    // fails.
    if (g_hgs.radio_alt_ft > -4096.0f && g_hgs_ra_text_place == kHgsTextFixed) {
        hud_textf(run, kLarge, HudAnchor::CentreBottom, 400, 221, "%.0f", hud_radio_alt_shown(g_hgs.radio_alt_ft));
        if (hud_dh_shown()) hud_text(run, kLarge, HudAnchor::CentreBottom, 350, 221, "DH");
    }
}

void roll_scale(const HudAttitudeRun& run) {
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    const bool dc = g_hgs_declutter != 0;
    const double r1 = dc ? 200.0 : 95.0, r2 = dc ? 210.0 : 104.0;
    const double roll = g_hgs.roll_deg;
    auto tick = [&](double a_deg) {
        // Positive angles lie to the left of the top, because the sine is negated.
        const double a = deg_to_rad(a_deg);
        hud_line(g, pen, f(-std::sin(a) * r1), f(-std::cos(a) * r1), f(-std::sin(a) * r2), f(-std::cos(a) * r2));
    };
    for (int32_t i = -3; i <= 3; ++i)
        if (i != 0) tick(10.0 * i);
    // The 45 and 60 degree ticks appear only on the side that needs them, 10 degrees of bank
    // before the tick is reached.
    if (roll <= -35.0) tick(45.0);
    if (roll >= 35.0) tick(-45.0);
    if (roll <= -50.0) tick(60.0);
    if (roll >= 50.0) tick(-60.0);
    const P fixed_dc[3] = {{0, -201}, {6, -211}, {-6, -211}}, fixed[3] = {{0, -95}, {6, -104}, {-6, -104}};
    hud_polygon(g, pen, dc ? fixed_dc : fixed, 3);
    // The ticks and the fixed triangle must be drawn before this turn, the pointer and slip mark
    // after it. The caller restores the transform afterwards.
    gfx::rotate_transform(g, g_hgs.roll_deg);
    const P pointer_dc[3] = {{0, -195}, {-6, -186}, {6, -186}}, pointer[3] = {{0, -89}, {-6, -80}, {6, -80}};
    hud_polygon(g, pen, dc ? pointer_dc : pointer, 3);
    // A slip of 100 percent moves the mark 13 units, half the width of its base, and a positive
    // value moves it left.
    const float e = g_hgs.slip_pct / 100.0f * 13.0f;
    const float t1 = dc ? -183.0f : -77.0f, t2 = dc ? -171.0f : -65.0f;
    const P slip[4] = {{-7 - e, t1}, {7 - e, t1}, {13 - e, t2}, {-13 - e, t2}};
    hud_polygon(g, pen, slip, 4);
}

void flags(const HudAttitudeRun& run) {
    const HudAnchor mid = HudAnchor::CentreMiddle;
    if (g_hgs.attitude_invalid) {
        hud_rectangle(run.g, run.t->pen, 374, 161, 50, 22);
        hud_text(run, kLarge, mid, 400, 173, "ATT");
    }
    if (g_hgs.pitch_disagree) hud_text(run, kLarge, mid, 522, 205, "PITCH");
    if (g_hgs.roll_disagree) hud_text(run, kLarge, mid, 278, 205, "ROLL");
    const int32_t mode = g_hgs.mode;
    if (g_hgs.loc_disagree && (mode == 0 || mode == 1 || mode == 3)) hud_text(run, kLarge, mid, 400, 404, "LOC CMP");
    // One of the two advisory states at 0 is enough to raise the flag.
    if ((g_hgs.ra_descend_state == 0 || g_hgs.ra_climb_state == 0) &&
        (mode == 0 || mode == 2 || mode == 4 || mode == 5)) {
        hud_rectangle(run.g, run.t->pen, 201, 369, 64, 42);
        hud_text(run, kLarge, mid, 234, 381, "TCAS");
        hud_text(run, kLarge, mid, 234, 401, "FAIL");
    }
}

// The arrow toward wings level for the bank-angle alert, in the unusual-attitude picture.
void roll_recovery_arrow(const HudAttitudeRun& run) {
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    double w = g_hgs.roll_deg;
    // Accepts a roll counted from 0 to 360 as well: 330 becomes -30. A NaN fails both comparisons
    // below, so no arrow is drawn.
    if (w > 180.0) w -= 360.0;
    // A negative angle draws the head pointing left, any other angle the head pointing right.
    if (w < 0.0) {
        const P head[5] = {{404, 221.25f}, {404, 216.25f}, {394, 226.25f}, {404, 236.25f}, {404, 231.25f}};
        hud_polyline(g, pen, head, 5);
        hud_arc(g, pen, 325.25f, 219.25f, 129.5f, 149.5f, 280, 80);
        hud_arc(g, pen, 336.25f, 230.25f, 107.5f, 127.5f, 282, 78);
        hud_line(g, pen, 445, 294, 474.75f, 294);
    } else if (w >= 0.0) {
        const P head[5] = {{396, 221.25f}, {396, 216.25f}, {406, 226.25f}, {396, 236.25f}, {396, 231.25f}};
        hud_polyline(g, pen, head, 5);
        hud_arc(g, pen, 325.25f, 219.25f, 169.5f, 149.5f, 260, -80);
        hud_arc(g, pen, 336.25f, 230.25f, 147.5f, 127.5f, 258, -78);
        hud_line(g, pen, 355, 294, 325.25f, 294);
    }
}

}  // namespace

void draw_hud_attitude(gfx::Graphics g, int32_t w, int32_t h) {
    HudTools tools;
    HudAttitudeRun run{};
    run.g = g;
    run.t = &tools;
    run.w = w;
    run.h = h;
    run.s = 75.0;
    run.heading = g_hgs.heading_use_a == 1 ? g_hgs.heading_a_deg : g_hgs.heading_b_deg;
    run.rx = 400.0f;
    // In the decluttered picture the reference point is the centre of the circular window;
    // otherwise it sits near the top.
    run.ry = g_hgs_declutter ? 298.0f : 131.0f;
    const bool valid = !g_hgs.attitude_invalid;
    g_hud_clip_extension = 0.0;

    if (valid) {
        run.pitch_y = y_of(g_hgs.pitch_deg);
        run.hy = y_of(0) - run.pitch_y;
        g_hud_horizon_y = run.hy;
        // The flight path takes part in the extension only in states 2 and 3.
        const double r = g_hgs.fpv_state == 2 || g_hgs.fpv_state == 3 ? y_of(0) - y_of(-g_hgs.fpv_pitch) : 0.0;
        if (!g_hgs_declutter) {
            // Extension starts once an offset exceeds 295 and stops growing at 110: an offset of
            // 350 gives 55. fmax ignores a single NaN, and if both values are NaN the tests below
            // give 0.
            const double ext = std::fmax(run.hy - 295.0, r - 295.0);
            run.ext = ext > 110.0 ? 110.0 : ext >= 0.0 ? ext : 0.0;
        }
        g_hud_clip_extension = run.ext;
        // The clip must be set in the design frame, before the rolled one is applied, so that the
        // window itself stays upright.
        window(run);
        hud_attitude_frame(run);
        horizon(run);
        if (!on_ground_mode(g_hgs.mode)) ladder(run);
        if (!g_hgs_declutter) pitch_references(run);
    }
    if (!g_hgs_declutter) {
        // The normal picture passes on 119, the width of 5 degrees in heading_marks; the
        // decluttered one keeps 75.
        run.s = 119.0;
        if (valid) heading_marks(run);
    }
    hud_scaled_keep_clip(run);
    if (valid) boresight(run);
    if (!g_hgs_declutter) fixed_texts(run);
    // The rolled frame is needed again, since the boresight and the fixed texts were drawn
    // upright.
    hud_attitude_frame(run);
    // Both calls also run with an invalid attitude, when pitch_y, hy and ext are still zero and no
    // window has been set here.
    draw_hud_flight_path_group(run);
    draw_hud_guidance_cues(run);
    hud_design_transform(g, w, h);
    if (valid) {
        if (g_hgs_vs_text_place == kHgsTextFixed && g_hgs.vertical_speed_fpm > -32768.0f)
            hud_textf(run, kLarge, HudAnchor::RightMiddle, 620, 457, "%.0f VS",
                      hud_round_to(g_hgs.vertical_speed_fpm, 50));
        // Only the centre is moved, without the roll, because roll_scale draws its fixed marks
        // first and applies the roll itself.
        gfx::translate_transform(g, run.rx, run.ry);
        roll_scale(run);
        hud_design_transform(g, w, h);
    }
    draw_hud_runway_outline(run);
    // Not tied to a valid attitude, since the ATT flag has to appear exactly when the rest is
    // missing.
    flags(run);
    if (valid && g_hgs_declutter && g_gpws_bank_alert) roll_recovery_arrow(run);
    hud_design_transform(g, w, h);
}

LOAD_VALUES(g_hud_horizon_y, g_hud_clip_extension)
