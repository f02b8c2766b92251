/*
 * Draws the compass card as an arc around the aircraft symbol, with the course, track, heading and
 * bearing pointers on it, plus the legends beside it and the boxed flags for a lost heading or
 * localizer. The entry function picks among these by mode and validity from g_hgs. The arc is
 * built by turning one frame after another about a common centre, and each pointer is drawn in its
 * own frame as if it pointed straight up. Fixed marks come first, then the clip, then whatever
 * turns with the heading.
 */
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "hud/draw/hud_attitude.h"
#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/draw/hud_shapes.h"
#include "hud/hgs_data.h"
#include "sim/sim_mirror.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace {

constexpr double kDegToRad = 3.141592653589793 / 180.0;
// The arc's centre: the aircraft symbol at the bottom of the display, moved down as far as the attitude
// window reaches down this frame.
constexpr float kArcX = 400.0f, kArcY = 548.0f;

// The centre lies between y 548 and 658: an extension of 40 gives 588, one of 200 gives 658. An
// extension that is not finite counts as none, so the arc keeps its place instead of vanishing.
float arc_y() {
    const double ext = g_hud_clip_extension;
    return kArcY + (std::isfinite(ext) ? float(std::clamp(ext, 0.0, 110.0)) : 0.0f);
}

// A heading in degrees from 0 to below 360; a value that is no number stays one.
double wrap360(double deg) {
    const double r = std::fmod(deg, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// The arc's frame turned by `deg` about its centre, rebuilt from the design transform so that no turn and its
// undoing pile up rounding.
bool arc_frame(gfx::Graphics g, int32_t w, int32_t h, double deg) {
    gfx::reset_transform(g);
    gfx::scale_transform(g, float(w) / kHudDesignWidth, float(h) / kHudDesignHeight);
    gfx::translate_transform(g, kArcX, arc_y());
    // Callers use the false return to leave out a pointer that has no usable angle. The frame is
    // then at the centre but not turned.
    if (!std::isfinite(deg)) return false;
    // Differences of two angles arrive here unfolded: course 10 with heading 350 gives -340, which
    // wraps to a turn of 20.
    const float turn = float(wrap360(deg));
    if (turn != 0.0f) gfx::rotate_transform(g, turn);
    return true;
}

// Zero degrees is straight up and angles grow clockwise, since y runs down the canvas: polar(90,
// 90) is (90, 0).
gfx::PointF polar(double r, double deg) {
    return {float(r * std::sin(deg * kDegToRad)), float(-r * std::cos(deg * kDegToRad))};
}

void card(gfx::Graphics g, int32_t w, int32_t h, HudTools& t, double heading) {
    // The marks run 120 degrees each way from the heading cut to tens. Heading 347 gives 340 and
    // marks from 220 to 460, so the right side still reaches 113 degrees past the heading, beyond
    // the 105 that the clip leaves visible.
    const double b = 10.0 * std::trunc(heading / 10.0);
    for (int i = -12; i <= 12; ++i) {
        const double a = b + 10.0 * i;
        const gfx::PointF p0 = polar(78.0, a), p1 = polar(90.0, a);
        hud_line(g, t.pen, p0.x, p0.y, p1.x, p1.y);
        if (std::fmod(a, 30.0) != 0.0) continue;
        int32_t n = int32_t(a / 10.0);
        // With a heading from 0 to below 360, n lies between -12 and 47, so one correction is
        // enough: mark -120 becomes 24, mark 450 becomes 9 and is labelled E.
        if (n < 0) n += 36;
        if (n > 35) n -= 36;
        // Each label stands upright to the card, at its own angle.
        const gfx::PointF at = polar(70.0, a);
        gfx::translate_transform(g, at.x, at.y);
        gfx::rotate_transform(g, float(a));
        const char* named = n == 0 ? "N" : n == 9 ? "E" : n == 18 ? "S" : n == 27 ? "W" : nullptr;
        if (named)
            hud_draw_text(g, t.brush, named, t.font(14), HudAnchor::CentreMiddle, 0.0f, 0.0f);
        else
            hud_draw_textf(g, t.brush, t.font(14), HudAnchor::CentreMiddle, 0.0f, 0.0f, "%d", n);
        // The label moved and turned the frame to its own place, so the card's frame is rebuilt
        // before the next mark is drawn.
        arc_frame(g, w, h, -heading);
    }
}

void course_pointer(gfx::Graphics g, HudTools& t) {
    const HgsData& d = g_hgs;
    hud_polygon(g, t.pen, {{0, -77}, {5, -63}, {-5, -63}});
    hud_line(g, t.pen, 0, -63, 0, -50);
    hud_polygon(g, t.pen, {{0, 55}, {5, 70}, {-5, 70}});
    for (float x : {-50.0f, -25.0f, 25.0f, 50.0f}) gfx::draw_ellipse(g, t.pen, x - 3.0f, -3.0f, 6.0f, 6.0f);
    if (d.bearing1_source == 0 && d.to_from != 0) {
        // The value 1 points the triangle at the pointer's head, any other nonzero value points it
        // at the tail.
        if (d.to_from == 1)
            hud_polygon(g, t.pen, {{0, -44}, {5, -34}, {-5, -34}});
        else
            hud_polygon(g, t.pen, {{0, -34}, {5, -44}, {-5, -44}});
    }
    // The bar blinks, half of every ten ticks dark, while the localizer deviation alert is on.
    const bool blink_dark = g_loc_excess[0] && saturate_to_i64(g_tok_tick18.value.n) % 10 <= 4;
    if (d.loc_dev >= -127.0f && !blink_dark) {
        // Full deviation of 127 puts the bar 60 units off the centre, just outside the outer dots
        // at 50; a deviation of 53 lies about on the inner dot at 25.
        const float x = d.loc_dev / 127.0f * 60.0f;
        hud_line(g, t.pen, x, -50, x, 55);
    }
    hud_line(g, t.pen, 0, 45, 0, 77);
}

// Head and tail are separate pieces at the rim, leaving the middle free for the course pointer.
// With a bearing near straight ahead the tail falls below the chord and is clipped away.
void pointer_1(gfx::Graphics g, gfx::Pen pen) {
    hud_line(g, pen, -5, -85, 0, -90);
    hud_line(g, pen, 5, -85, 0, -90);
    hud_line(g, pen, 0, -90, 0, -66);
    hud_line(g, pen, -5, -66, 5, -66);
    hud_line(g, pen, -5, 96, 0, 90);
    hud_line(g, pen, 5, 96, 0, 90);
    hud_line(g, pen, 0, 96, 0, 66);
}

void pointer_2(gfx::Graphics g, gfx::Pen pen) {
    hud_polyline(g, pen, {{0, -90}, {4, -86}, {4, -70}, {8, -70}, {8, -66}, {-8, -66}, {-8, -70}, {-4, -70},
                          {-4, -86}, {0, -90}});
    hud_line(g, pen, 0, -90, 0, -82);
    hud_polyline(g, pen, {{-4, 91}, {-4, 78}, {0, 74}, {4, 78}, {4, 91}});
    hud_polyline(g, pen, {{0, 87}, {8, 95}, {8, 99}, {0, 91}, {-8, 99}, {-8, 95}, {0, 87}});
}

// The pointer's bearing on the card: the station's bearing from the nose added to heading A.
double pointer_angle(int32_t source, float vor, float adf, float heading_a) {
    const float bearing = source == 2 ? adf : vor;
    // Written as negated comparisons so that a value that is no number is refused along with a
    // negative one; the NAN then makes arc_frame return false and the pointer is left out.
    if (!(bearing >= 0.0f) || !(heading_a >= 0.0f)) return NAN;
    return double(bearing) + heading_a;
}

void compass_arc(gfx::Graphics g, int32_t w, int32_t h, HudTools& t, double heading) {
    const HgsData& d = g_hgs;
    arc_frame(g, w, h, 0.0);
    hud_line(g, t.pen, -17, 0, 17, 0);
    hud_line(g, t.pen, -4, 22, 4, 22);
    hud_line(g, t.pen, 0, -3, 0, 25);
    hud_line(g, t.pen, -100, 0, -93, 0);
    hud_line(g, t.pen, 100, 0, 93, 0);
    hud_polygon(g, t.pen, {{0, -91}, {5, -99}, {5, -102}, {-5, -102}, {-5, -99}});
    hud_line(g, t.pen, -5, -98, 5, -98);

    // Only the circle's part above its chord at y 25.9 shows the card.
    gfx::Path upper = gfx::path_create();
    gfx::path_add_arc(upper, -100, -100, 200, 200, 165, 210);
    gfx::path_close_figure(upper);
    // The clip is set in the unturned frame, which keeps the chord level while the card turns. It
    // comes after the fixed index at the top, whose edge at y -102 lies outside the circle of
    // radius 100 and would be cut.
    gfx::set_clip_path(g, upper);
    gfx::path_delete(upper);

    arc_frame(g, w, h, -heading);
    card(g, w, h, t, heading);

    if (d.mcp_course_deg >= 0 && arc_frame(g, w, h, double(d.mcp_course_deg) - heading)) course_pointer(g, t);
    if (d.track_deg >= 0.0f) {
        double track = d.track_deg;
        if (d.heading_use_a == 1 && d.heading_a_deg >= 0.0f) track += double(d.heading_a_deg) - heading;
        if (arc_frame(g, w, h, track - heading)) hud_polygon(g, t.pen, {{0, -89}, {5, -81}, {-5, -81}});
    }
    if (d.mcp_heading_deg >= 0 && arc_frame(g, w, h, double(d.mcp_heading_deg) - heading))
        hud_polygon(g, t.pen, {{-10, -90}, {-10, -95}, {-3, -95}, {0, -90}, {3, -95}, {10, -95}, {10, -90}});
    // Source 1 switches the pointer off, 2 takes the ADF bearing and other values the VOR bearing.
    if (d.bearing1_source != 1 &&
        arc_frame(g, w, h,
                  pointer_angle(d.bearing1_source, d.vor1_bearing_deg, d.adf1_bearing_deg, d.heading_a_deg) - heading))
        pointer_1(g, t.pen);
    if (d.bearing2_source != 1 &&
        arc_frame(g, w, h,
                  pointer_angle(d.bearing2_source, d.vor2_bearing_deg, d.adf2_bearing_deg, d.heading_a_deg) - heading))
        pointer_2(g, t.pen);
}

void legends(gfx::Graphics g, HudTools& t) {
    const HgsData& d = g_hgs;
    gfx::Font middle = t.font(16);
    if (d.bearing1_source == 0 || d.bearing1_source == 2)
        hud_draw_text(g, t.brush, d.bearing1_source == 0 ? "VOR1" : "ADF1", middle, HudAnchor::LeftMiddle, 245, 536);
    // A small copy of the pointer, laid on its side, tells which shape on the card belongs to the
    // name next to it.
    if (d.bearing1_source != 1) {
        hud_line(g, t.pen, 217, 536, 241, 536);
        hud_line(g, t.pen, 217, 536, 222, 531);
        hud_line(g, t.pen, 217, 536, 222, 541);
        hud_line(g, t.pen, 241, 531, 241, 541);
    }
    if (d.bearing2_source == 0 || d.bearing2_source == 2)
        hud_draw_text(g, t.brush, d.bearing2_source == 0 ? "VOR2" : "ADF2", middle, HudAnchor::LeftMiddle, 245, 556);
    if (d.bearing2_source != 1) {
        hud_polyline(g, t.pen, {{217, 556}, {221, 552}, {237, 552}, {237, 548}, {241, 548}, {241, 564}, {237, 564},
                                {237, 560}, {221, 560}, {217, 556}});
        hud_line(g, t.pen, 217, 556, 225, 556);
    }
}

}  // namespace

void draw_hud_bearings(gfx::Graphics g, int32_t w, int32_t h) {
    HudTools t;
    const HgsData& d = g_hgs;
    // A heading that is no number counts as invalid, as a negative one does.
    const bool heading_valid = d.heading_b_deg >= 0.0f && std::isfinite(d.heading_b_deg);
    const double heading = heading_valid ? wrap360(d.heading_b_deg) : 0.0;
    if (d.mode == 0 && heading_valid) compass_arc(g, w, h, t, heading);
    // The compass leaves the frame turned for its last pointer, while everything below is placed
    // in plain design coordinates.
    hud_design_transform(g, w, h);
    if (d.mode == 0) legends(g, t);
    if (!heading_valid) {
        gfx::draw_rectangle(g, t.pen, 374, 489, 50, 22);
        hud_draw_text(g, t.brush, "HDG", t.font(22), HudAnchor::CentreMiddle, 400, 501);
    }
    // A deviation between -129 and -127 shows neither this flag nor the course pointer's bar.
    if (d.loc_dev <= -129.0f && (d.mode == 0 || d.mode == 1)) {
        gfx::draw_rectangle(g, t.pen, 382, 459, 34, 16);
        const char* receiver = g_loc_source[0] == 2 ? "FAC" : g_loc_source[0] == 3 ? "GLS" : "LOC";
        hud_draw_text(g, t.brush, receiver, t.font(14), HudAnchor::CentreMiddle, 400, 468);
    }
}
