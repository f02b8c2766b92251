/*
 * Builds and paints the vertical situation display, a side view of the terrain, route and runway
 * ahead of the aircraft. Work is split in two: vsd_take reads the simulator globals once into a
 * VsdInputs, and draw_vsd paints from that snapshot without reading those globals itself. While
 * taking, a Corridor decides which legs and which runway lie near enough to the track to be kept.
 * While drawing, a Band turns feet into screen y through the vsd_scale functions, and horizontal
 * places come from NM divided by the tick length times the pixels per tick. Both halves pick their
 * scales from the same range index, so the tables here must stay in step.
 */
#include "displays/vsd.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/warning_panel_records.h"
#include "displays/du_fonts.h"
#include "displays/map_geometry.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "surveillance/gpws_records.h"
#include "surveillance/nearest_airport.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

// One record for each display unit 0 to 3, rewritten by vsd_take on each call that passes its
// argument check.
VsdBand g_vsd_band[4];

namespace {

// 0.3048 m to the foot, 3.6 to km/h, 1.852 km to the NM: 1 ft/s is about 0.5925 kt.
constexpr double kFeetPerSecondToKnots = 0.3048 * 3.6 / 1.852;

// One distance tick in NM by the range selector.
double tick_nm(int32_t range_index) {
    // The index is clamped, so a selector value outside 0 to 10 uses the nearest end. The first
    // four ranges share one tick length.
    constexpr double kTicks[] = {1.25, 1.25, 1.25, 1.25, 2.5, 5, 10, 20, 40, 80, 160};
    return kTicks[std::clamp(range_index, 0, 10)];
}

// The distance labels under ticks 2, 4, 6 and 8 by the range selector ("0" under tick 0).
const char* distance_label(int32_t range_index, int32_t k) {
    // Each row is 2, 4, 6 and 8 times the tick_nm entry of the same index: row 4 has a 2.5 NM
    // tick, so 5, 10, 15, 20. Change the two tables together.
    static const char* const kLabels[][4] = {
        {"2.5", "5", "7.5", "10"},    {"2.5", "5", "7.5", "10"},     {"2.5", "5", "7.5", "10"},
        {"2.5", "5", "7.5", "10"},    {"5", "10", "15", "20"},       {"10", "20", "30", "40"},
        {"20", "40", "60", "80"},     {"40", "80", "120", "160"},    {"80", "160", "240", "320"},
        {"160", "320", "480", "640"}, {"320", "640", "960", "1280"},
    };
    // k must be even and from 0 to 8: k = 6 reads column 2, while k = 1 would index column -1.
    return k == 0 ? "0" : kLabels[std::clamp(range_index, 0, 10)][k / 2 - 1];
}

// The drawing's own pens, brushes and fonts, made from the unit's palette and released with the drawing.
struct Kit {
    // Held by reference, so the unit's kit must outlive this one. draw_vsd makes a Kit for a
    // single drawing and drops it on return.
    DuDrawKit& du;
    // The drawing code picks these by number, so the order must match dashed_entries in the
    // constructor.
    gfx::Pen dashed[5];   // white, magenta, green, amber, cyan
    gfx::Pen white, white_wide, amber, green, red, magenta, green_wide, red_wide;
    gfx::Brush grey, b_white, b_green, b_magenta, b_amber, b_red, b_background;
    gfx::Font small, medium, large;

    explicit Kit(DuDrawKit& k) : du(k) {
        const int32_t dashed_entries[] = {kPalWhite, kPalMagenta, kPalGreen, kPalAmber, kPalCyan};
        // Dash lengths count in pen widths, which is why 2.5 gives 5 pixels on a 2 pixel pen.
        const float dashes[] = {2.5f, 2.5f};   // 5 on, 5 off at 2 px
        for (int i = 0; i < 5; ++i) {
            dashed[i] = gfx::pen_create(k.colour(dashed_entries[i]), 2.0f);
            gfx::pen_set_dash(dashed[i], dashes, 2);
        }
        white = gfx::pen_create(k.colour(kPalWhite), 2.0f);
        white_wide = gfx::pen_create(k.colour(kPalWhite), 4.0f);
        amber = gfx::pen_create(k.colour(kPalAmber), 2.0f);
        green = gfx::pen_create(k.colour(kPalGreen), 2.0f);
        red = gfx::pen_create(k.colour(kPalRed), 2.0f);
        magenta = gfx::pen_create(k.colour(kPalMagenta), 2.0f);
        green_wide = gfx::pen_create(k.colour(kPalGreen), 4.0f);
        red_wide = gfx::pen_create(k.colour(kPalRed), 4.0f);
        grey = gfx::brush_solid(k.colour(kPalGrey));
        b_white = gfx::brush_solid(k.colour(kPalWhite));
        b_green = gfx::brush_solid(k.colour(kPalGreen));
        b_magenta = gfx::brush_solid(k.colour(kPalMagenta));
        b_amber = gfx::brush_solid(k.colour(kPalAmber));
        b_red = gfx::brush_solid(k.colour(kPalRed));
        b_background = gfx::brush_solid(k.colour(kPalBackground));
        small = du_font_create(kFontDu, 9.5f);
        medium = du_font_create(kFontDu, 10.8f);
        large = du_font_create(kFontDu, 12.6f);
    }
    // A pen, brush or font added to the struct must be added to these lists too, or its handle is
    // lost at each drawing.
    ~Kit() {
        for (gfx::Pen p : dashed) gfx::pen_delete(p);
        for (gfx::Pen p : {white, white_wide, amber, green, red, magenta, green_wide, red_wide}) gfx::pen_delete(p);
        for (gfx::Brush b : {grey, b_white, b_green, b_magenta, b_amber, b_red, b_background}) gfx::brush_delete(b);
        for (gfx::Font f : {small, medium, large}) gfx::font_delete(f);
    }
    // A copy would hold the same handles, and both destructors would delete them.
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;
};

// The band's frame: x from the band's left edge, y in units of 1/247 of its height from its top.
struct Band {
    // u is the pixel size of one of the 247 height units. step is the feet between labelled
    // altitudes and altitude is the aircraft's own, which places the window of the scale.
    float X, Y, W, H, u;
    double step, altitude;
    // Screen y grows downward, so a higher altitude gives a smaller y. The result is not limited
    // to the band; callers clip or clamp it.
    float y_of(double feet) const {
        return static_cast<float>(vsd_altitude_to_y(step, feet, altitude, Y, H));
    }
};

void text(gfx::Graphics g, const char* s, gfx::Font font, float x, float y, int32_t align, gfx::Brush brush) {
    gfx::draw_string(g, s, font, x, y, align, brush);
}

// One infinite or NaN coordinate rejects the whole set of points.
bool finite_points(const gfx::PointF* pts, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) return false;
    return true;
}

// Figures with a point off the numbers are left out whole rather than drawn in part.
void line(gfx::Graphics g, gfx::Pen pen, float x1, float y1, float x2, float y2) {
    const gfx::PointF pts[] = {{x1, y1}, {x2, y2}};
    if (finite_points(pts, 2)) gfx::draw_line(g, pen, x1, y1, x2, y2);
}

void polygon(gfx::Graphics g, gfx::Pen pen, const gfx::PointF* pts, int n) {
    if (finite_points(pts, n)) gfx::draw_polygon(g, pen, pts, n);
}

// A text on a background box of its own size, aligned as the text.
void boxed_text(gfx::Graphics g, Kit& k, const char* s, gfx::Font font, float x, float y, int32_t align, gfx::Brush brush) {
    // align is read as row times 3 plus column: columns 0, 1, 2 are left, centre, right and rows
    // 0, 1, 2 are top, middle, bottom. A value of 1 therefore centres the box on x and hangs it
    // down from y.
    const gfx::SizeF size = gfx::measure_string(g, s, font);
    const float left = align % 3 == 1 ? x - size.width / 2 : align % 3 == 2 ? x - size.width : x;
    const float top = align / 3 == 1 ? y - size.height / 2 : align / 3 == 2 ? y - size.height : y;
    const gfx::PointF corner[] = {{left, top}, {left + size.width, top + size.height}};
    if (!finite_points(corner, 2)) return;
    gfx::fill_rectangle(g, k.b_background, left, top, size.width, size.height);
    text(g, s, font, x, y, align, brush);
}

// Step 14 and 15: drawn in the failure case too.
void draw_inhibit_and_mod(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
    // Only the x position depends on the layout. The box is filled first so the caption stays
    // readable over whatever was drawn there.
    if (in.terr_inhibit) {
        const float x = b.X + (in.layout == kVsdLayoutFull ? 570.0f : 220.0f);
        gfx::fill_rectangle(g, k.b_background, x, b.Y + 189.0f * b.u, 110.0f, 14.0f);
        text(g, "VSD TERR INHIBIT", k.medium, x, b.Y + 191.0f * b.u, gfx::kAlignLeftTop, k.b_amber);
    }
    if (in.mod_pending) {
        const float x = b.X + (in.layout == kVsdLayoutFull ? 690.0f : 340.0f);
        text(g, "MOD RTE", k.medium, x, b.Y + 18.0f, gfx::kAlignRightBottom, k.b_white);
    }
}

void draw_altitude_scale(gfx::Graphics g, Kit& k, const Band& b) {
    // Marks may fall outside the scale, as the loop starts at or near its bottom and runs past its
    // top; the clip cuts them off.
    gfx::set_clip_rect(g, b.X, b.Y + 30.0f * b.u, 50.0f, 185.0f * b.u);
    const double s = b.step;
    // Start at a whole multiple of the step. At 5,000 ft with a step of 1,000 the bottom is 3,625,
    // so start is 3,000 and the eight marks run from 3,000 to 6,500 by 500, covering the window's
    // top at 6,375. Truncation goes toward zero, so a bottom of -687.5 with a step of 500 starts
    // at -500.
    const double start = std::trunc(vsd_scale_bottom(s, b.altitude) / s) * s;
    char buf[16];
    for (int m = 0; m < 8; ++m) {
        const double alt = start + m * s / 2.0;
        const float y = b.y_of(alt);
        // Odd marks are the half steps: a short tick with no label.
        if (m % 2) {
            gfx::draw_line(g, k.white, b.X + 45.0f, y, b.X + 50.0f, y);
            continue;
        }
        gfx::draw_line(g, k.white, b.X + 40.0f, y, b.X + 50.0f, y);
        // Rounded before it is split, so the thousands and the last three digits come from the
        // same whole number. 3,500 is written as a larger 3 and a smaller 500; below 1,000 the
        // three digits stand alone.
        const int32_t feet = static_cast<int32_t>(std::lround(alt));
        std::snprintf(buf, sizeof buf, "%03d", std::abs(feet % 1000));
        text(g, buf, k.small, b.X + 38.0f, y, gfx::kAlignRightMiddle, k.b_white);
        if (std::abs(feet) >= 1000) {
            std::snprintf(buf, sizeof buf, "%d", feet / 1000);
            text(g, buf, k.medium, b.X + 22.0f, y, gfx::kAlignRightMiddle, k.b_white);
        }
    }
    gfx::reset_clip(g);
}

// p is the pixels between ticks. Tick 0 stands 90 pixels in from the band's left edge, where the
// aircraft's nose is, and the other drawing steps measure distance from that same x.
void draw_distance_scale(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    const int ticks = in.layout == kVsdLayoutFull ? 10 : 5;
    for (int t = 0; t < ticks; ++t) {
        const float x = b.X + 90.0f + t * p;
        // Labelled even ticks reach down to 225 units, odd ones to 222.
        gfx::draw_line(g, k.white, x, b.Y + 214.0f * b.u, x, b.Y + (t % 2 ? 222.0f : 225.0f) * b.u);
        if (t % 2 == 0 && t <= 8)
            text(g, distance_label(in.range_index, t), k.small, b.X + 91.0f + t * p, b.Y + 226.0f * b.u,
                 gfx::kAlignCentreTop, k.b_white);
    }
}

// The terrain under the profile in three bands by height against the aircraft: red high, amber near, green low.
void draw_terrain(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    // With no samplings the profile holds nothing to draw, so the band is left without terrain.
    if (!in.profile.samplings) return;
    const float left = b.X + 51.0f, bottom = b.Y + 214.0f * b.u, span = (in.layout == kVsdLayoutFull ? 8.0f : 4.0f) * p;
    // The outline takes 52 points: two at the left, 48 samples and two along the bottom.
    // kVsdProfilePoints must therefore be at least 49, which also covers the read of
    // elevation[48].
    gfx::PointF pts[kVsdProfilePoints + 3];
    int n = 0;
    // The first sample is carried level from the nose back to the left edge, so there is ground
    // under the aircraft symbol as well.
    const float y0 = b.y_of(in.profile.elevation[0]);
    pts[n++] = {left, y0};
    pts[n++] = {b.X + 90.0f, y0};
    for (int i = 1; i <= 48; ++i) pts[n++] = {b.X + 90.0f + i * span / kVsdProfilePoints, b.y_of(in.profile.elevation[i])};
    const float last_x = pts[n - 1].x;
    pts[n++] = {last_x, bottom};
    pts[n++] = {left, bottom};
    gfx::Path path = gfx::path_create();
    gfx::path_add_lines(path, pts, n);
    gfx::path_close_figure(path);
    // The rectangle is set first and the outline then narrows it. The three colour fills below are
    // plain rectangles across the band, and this clip gives them the shape of the terrain.
    gfx::set_clip_rect(g, left, b.Y, b.X + b.W - left, bottom - b.Y);
    gfx::intersect_clip_path(g, path);
    const double a = in.altitude, runway = in.runway_elevation;
    // The top of the green band. At 5,000 ft, gear up, with the runway at 600 ft, this gives 3,000
    // and the raise below lifts it to 4,500. At 800 ft it is 1,000, from the runway plus 400, and
    // stays there, so ground near the runway's height is green.
    double a1 = std::max(runway + 400.0, std::max(a - 2000.0, 1.0));
    const double raise = a - (in.gear_down ? 250.0 : 500.0);
    a1 = std::max(a1, raise);
    // Red starts 2,000 ft above the aircraft, but not below the green limit. Keeping a2 at or
    // above a1 keeps y2 at or above y1 on the screen, so no fill gets a negative height.
    const double a2 = std::max(a1, a + 2000.0);
    // Clamped to the band so that the three fills meet exactly and cover it from top to bottom,
    // even when a limit is off the scale.
    const float y2 = std::clamp(b.y_of(a2), b.Y, bottom), y1 = std::clamp(b.y_of(a1), b.Y, bottom);
    const float w = b.X + b.W - left;
    gfx::fill_rectangle(g, k.b_red, left, b.Y, w, y2 - b.Y);
    gfx::fill_rectangle(g, k.b_amber, left, y2, w, y1 - y2);
    gfx::fill_rectangle(g, k.b_green, left, y1, w, bottom - y1);
    // The clip has to go before the next drawing step, which would otherwise be cut to the
    // terrain's outline.
    gfx::reset_clip(g);
    gfx::path_delete(path);
}

void draw_mcp_altitude(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
    gfx::set_clip_rect(g, b.X, b.Y, b.W, 214.0f * b.u);
    const float raw = b.y_of(in.mcp_altitude), lo = b.Y + 30.0f * b.u, hi = b.Y + 213.0f * b.u;
    // A selected altitude off the scale parks the marker at the nearer end.
    const float y = std::clamp(raw, lo, hi);
    const float u = b.u;
    const gfx::PointF marker[] = {{b.X + 44, y - 10 * u}, {b.X + 50, y - 10 * u}, {b.X + 50, y + 10 * u},
                                  {b.X + 44, y + 10 * u}, {b.X + 44, y + 7 * u},  {b.X + 49, y},
                                  {b.X + 44, y - 7 * u},  {b.X + 44, y - 10 * u}};
    gfx::draw_polygon(g, k.magenta, marker, 8);
    // clamp returns raw unchanged when it is in range, so the exact comparison is true just when
    // the altitude is on the scale. A parked marker gets no line, since the line would stand at a
    // wrong altitude.
    if (raw == y) gfx::draw_line(g, k.dashed[1], b.X + 51.0f, y, b.X + b.W, y);
    gfx::reset_clip(g);
}

void draw_minimums(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
    if (!in.mins_shown || in.mins <= -1000) return;   // the panel keeps -1000 for none
    // During an alert the marker blinks while the timer is above 0: counts 0 to 3 of each eight
    // show it and 4 to 7 hide it. At 0 or below it is steady.
    if (in.mins_alert && in.mins_flash > 0 && in.mins_flash % 8 >= 4) return;
    const float y = b.y_of(in.mins);
    // Unlike the selected altitude, minimums off the scale are left out. The negated test also
    // drops a NaN.
    if (!(y >= b.Y + 30.0f * b.u && y < b.Y + 213.0f * b.u)) return;
    // The line across the band belongs to barometric minimums; the other mode shows the pointer
    // alone. Amber marks an alert, green none.
    if (in.mins_baro) gfx::draw_line(g, k.dashed[in.mins_alert ? 3 : 2], b.X + 51.0f, y, b.X + b.W, y);
    const gfx::PointF marker[] = {{b.X + 44, y - 10 * b.u}, {b.X + 50, y}, {b.X + 44, y + 10 * b.u}, {b.X + 44, y - 10 * b.u}};
    gfx::draw_polygon(g, in.mins_alert ? k.amber : k.green, marker, 4);
}

// A line from the aircraft's nose at angle theta (radians, up positive) from l1 to l2 pixels along it.
void ray(gfx::Graphics g, gfx::Pen pen, float nx, float ny, double theta, double l1, double l2) {
    // l1 leaves a gap between the nose and the start of the line. The sine is subtracted because
    // screen y grows downward.
    const double c = std::cos(theta), s = std::sin(theta);
    gfx::draw_line(g, pen, static_cast<float>(nx + l1 * c), static_cast<float>(ny - l1 * s),
                   static_cast<float>(nx + l2 * c), static_cast<float>(ny - l2 * s));
}

void draw_aircraft(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    const float y = b.y_of(in.altitude), nx = b.X + 90.0f;
    const gfx::PointF symbol[] = {{b.X + 55, y - 16}, {b.X + 87, y}, {b.X + 55, y}, {b.X + 55, y - 16}};
    gfx::draw_polygon(g, k.white, symbol, 4);
    const double n = tick_nm(in.range_index);
    // With ground speed in knots, 300 kt is 5 NM in a minute; at 5 NM a tick and 60 pixels a tick
    // that is 60 pixels.
    const double minute = in.ground_speed / 60.0 / n * p;   // pixels flown in a minute
    // One scale step is 57 height units, as in vsd_altitude_to_y. Feet climbed in a minute against
    // pixels flown in a minute give the slope as drawn, which is not the true flight path angle
    // because the two axes have different scales.
    auto scale_height = [&](double feet) { return feet / b.step * 57.0 * b.u; };
    // atan2 keeps a standing aircraft's angle finite: no distance flown gives a level (or vertical) line.
    if (in.vs_mode && in.airborne) {
        const double theta = std::atan2(scale_height(in.mcp_vs), minute);
        if (std::isfinite(theta)) ray(g, k.dashed[1], nx, y, theta, 10.0, (in.layout == kVsdLayoutFull ? 9.45 : 4.5) * p);
    }
    // Without a valid vertical speed the path line is drawn level instead of being left out.
    double path = 0.0;
    if (in.vs_valid) path = std::atan2(scale_height(in.vertical_speed), minute);
    if (!std::isfinite(path)) path = 0.0;
    ray(g, k.white, nx, y, path, 3.0, 2.0 * p);
    double nm = 0.0;
    if (in.speed_valid && in.airborne && in.ground_speed > 60.0 &&
        vsd_speed_target_nm(in.airspeed, in.target_cas, in.accel, in.ground_speed, &nm)) {
        // The distance is laid off along the slanted path line, not along the horizontal axis.
        const double along = nm / n * p;
        const double c = std::cos(path), s = std::sin(path);
        // The white line ends at 2 ticks. A target reached beyond it by 5 pixels or more shows an
        // open circle held just past the end; a nearer one shows a filled dot at its place. With
        // 60 pixels a tick the limit is 125: at 5 NM a tick, 12 NM (144 pixels) gives the circle
        // and 5 NM (60 pixels) the dot.
        if (along >= 2.0 * p + 5.0) {
            const double l = 2.0 * p + 5.0;
            gfx::draw_ellipse(g, k.green, static_cast<float>(nx + l * c - 3.0), static_cast<float>(y - l * s - 3.0), 6, 6);
        } else {
            gfx::fill_ellipse(g, k.b_green, static_cast<float>(nx + along * c - 4.0), static_cast<float>(y - along * s - 4.0),
                              8, 8);
        }
    }
}

// The route's waypoints ahead, farthest first: name, constraint text and marks, and a dashed drop line.
void draw_waypoints(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    if (in.waypoint_count <= 0) return;
    const float left = b.X + 51.0f, bottom = b.Y + 214.0f * b.u, u = b.u;
    gfx::set_clip_rect(g, left, b.Y, b.X + b.W - left, bottom - b.Y);
    const double n = tick_nm(in.range_index);
    // Widens the constraint triangles with the band: at 565 pixels a is 0.65 in the half layout
    // and 0.325 in the full one.
    const float a = b.W / 565.0f * 0.65f * (in.layout == kVsdLayoutFull ? 0.5f : 1.0f);
    // The list is in route order, so walking it backward paints the first leg last. Its boxed
    // texts then cover those of later waypoints.
    for (int i = std::min(in.waypoint_count, kVsdWaypoints) - 1; i >= 0; --i) {
        const VsdWaypoint& w = in.waypoints[i];
        const float x = static_cast<float>(b.X + 90.0 + w.nm / n * p);
        if (!std::isfinite(x)) continue;
        const gfx::Brush brush = w.head ? k.b_magenta : k.b_white;
        const gfx::Pen pen = w.head ? k.magenta : k.white, dashed = k.dashed[w.head ? 1 : 0];
        if (w.head) boxed_text(g, k, w.name, k.medium, x, b.Y + 9.0f * u, gfx::kAlignCentreTop, brush);
        else text(g, w.name, k.medium, x, b.Y + 9.0f * u, gfx::kAlignCentreTop, brush);
        // No constraint text means no triangles either, and the drop line can start higher, in the
        // row the text would have taken.
        if (!w.constraint[0]) {
            line(g, dashed, x, b.Y + 29.0f * u, x, bottom);
            continue;
        }
        if (w.head) boxed_text(g, k, w.constraint, k.medium, x, b.Y + 29.0f * u, gfx::kAlignCentreTop, brush);
        else text(g, w.constraint, k.medium, x, b.Y + 29.0f * u, gfx::kAlignCentreTop, brush);
        // The tip touches the altitude and the body stands over it: fly at or below. The shape in
        // above is its mirror, with the body under the tip.
        auto below = [&](double feet) {
            const float h = b.y_of(feet);
            const gfx::PointF t[] = {{x, h}, {x - 10 * a, h - 12 * u}, {x + 10 * a, h - 12 * u}, {x, h}};
            polygon(g, pen, t, 4);
        };
        auto above = [&](double feet) {
            const float h = b.y_of(feet);
            const gfx::PointF t[] = {{x, h}, {x - 8 * a, h + 10 * u}, {x + 8 * a, h + 10 * u}, {x, h}};
            polygon(g, pen, t, 4);
        };
        // A window (3) uses both altitudes, first as the upper limit and second as the lower. An
        // exact altitude (4) puts both tips on the first. Kind 5 has a text but no triangle.
        switch (w.kind) {
        case 1: below(w.first); break;
        case 2: above(w.second); break;
        case 3: below(w.first); above(w.second); break;
        case 4: below(w.first); above(w.first); break;
        default: break;
        }
        line(g, dashed, x, b.Y + 53.0f * u, x, bottom);
    }
    gfx::reset_clip(g);
}

// The runway at its aiming point with the glide path back toward the aircraft and its 500 and 1,000 ft marks.
void draw_runway(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    // The fault caption takes the place of the runway, while kNone below draws nothing at all.
    if (in.runway == VsdRunway::kNoData) {
        gfx::fill_rectangle(g, k.b_background, b.X + 110.0f, b.Y + 189.0f * b.u, 56.0f, 14.0f);
        text(g, "RWY DATA", k.medium, b.X + 110.0f, b.Y + 191.0f * b.u, gfx::kAlignLeftTop, k.b_amber);
        return;
    }
    if (in.runway != VsdRunway::kShown) return;
    constexpr double kFeetPerNm = 1852.0 * 3.2808399;
    const double n = tick_nm(in.range_index);
    // xr is the aiming point kept by take_runway, and hr is the runway's elevation on the altitude
    // scale.
    const double xr = b.X + 90.0 + in.runway_nm / n * p, hr = b.y_of(in.runway_threshold_ft);
    const double length = in.runway_length_ft / kFeetPerNm / n * p;
    line(g, k.white_wide, float(xr), float(hr + 3.0 * b.u), float(xr + length), float(hr + 3.0 * b.u));
    const bool angle = in.approach_angle > 0.0;
    // With no approach angle a 10 degree line is drawn, and the dashed cyan pen tells it from a
    // real glide path in solid magenta.
    const double gamma = (angle ? in.approach_angle : 10.0) * std::acos(-1.0) / 180.0;
    const double L = 10.0 / n * p;
    // The height of the path 10 NM out, taken through the altitude scale. At 3 degrees that is
    // about 3,184 ft above the runway. Comparing its y with hr over the pixels in 10 NM gives the
    // angle on screen.
    const double rise = b.y_of(in.runway_threshold_ft + std::tan(std::fabs(gamma)) * 10.0 * kFeetPerNm);
    // Forced negative, so s is negative too and hr + L * s runs upward as the line goes back to
    // the left.
    const double theta = -std::fabs(std::atan((hr - rise) / L));
    const double c = std::cos(theta), s = std::sin(theta);
    line(g, angle ? k.magenta : k.dashed[4], float(xr), float(hr), float(xr - L * c), float(hr + L * s));
    // A mark where the path stands a height above the runway, turned with the path.
    auto mark = [&](double feet, gfx::Pen pen) {
        // The height difference in pixels divided by the sine of the slope is the distance along
        // the drawn line. At 3 degrees the 500 ft mark stands for about 1.57 NM from the aiming
        // point.
        const double along = (hr - b.y_of(in.runway_threshold_ft + feet)) / -s;
        const double mx = xr - along * c, my = hr + along * s;
        auto at = [&](double px, double py) {
            return gfx::PointF{float(mx + px * c - py * s), float(my + px * s + py * c)};
        };
        // A short bar across the path with two arms reaching back up it, away from the runway.
        const gfx::PointF pts[][2] = {{at(0, -5), at(0, 5)}, {at(0, -5), at(-11, -8)}, {at(0, 5), at(-11, 8)}};
        for (const auto& q : pts) line(g, pen, q[0].x, q[0].y, q[1].x, q[1].y);
    };
    mark(500.0, k.amber);
    mark(1000.0, k.white);
}

void draw_mcp_readout(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
    char buf[16];
    const int32_t alt = in.mcp_altitude;
    // Below 1,000 the value is written whole, without leading zeros. From 1,000 it is split like
    // the scale labels, so 12,500 becomes 12 and 500.
    if (alt < 1000) {
        std::snprintf(buf, sizeof buf, "%d", alt);
        text(g, buf, k.small, b.X + 38.0f, b.Y + 18.0f, gfx::kAlignRightBottom, k.b_magenta);
        return;
    }
    std::snprintf(buf, sizeof buf, "%d", alt / 1000);
    text(g, buf, k.medium, b.X + 22.0f, b.Y + 18.5f, gfx::kAlignRightBottom, k.b_magenta);
    std::snprintf(buf, sizeof buf, "%03d", alt % 1000);
    text(g, buf, k.small, b.X + 38.0f, b.Y + 18.0f, gfx::kAlignRightBottom, k.b_magenta);
}

}  // namespace

double vsd_scale_step(int32_t range_index) {
    // Feet between labelled altitudes, by the same index as tick_nm. It stops growing at 16,000,
    // where the window of 2.75 steps already spans 44,000 ft.
    constexpr double kSteps[] = {250, 250, 500, 1000, 2000, 4000, 8000, 16000, 16000, 16000, 16000};
    return kSteps[std::clamp(range_index, 0, 10)];
}

// The window is 2.75 steps high with the aircraft in its middle, unless a limit moves it. With a
// step of 1,000, 5,000 ft gives a bottom of 3,625; at 49,000 ft the top would pass 50,000, so the
// bottom becomes 47,250. The floor of -1,000 is applied last and wins.
double vsd_scale_bottom(double step, double aircraft_altitude) {
    double bottom = aircraft_altitude - 1.375 * step;
    if (aircraft_altitude + 1.375 * step > 50000.0) bottom = 50000.0 - 2.75 * step;
    return std::max(bottom, -1000.0);
}

// The window's bottom lies 32 units above the band's foot, at 215 of 247, and each step is 57
// units. For an aircraft at 5,000 ft with a step of 1,000, its own altitude falls 78.375 units
// higher, at 136.625.
double vsd_altitude_to_y(double step, double altitude, double aircraft_altitude, double top, double height) {
    const double u = height / 247.0;
    return top + height - 32.0 * u - (altitude - vsd_scale_bottom(step, aircraft_altitude)) / step * 57.0 * u;
}

void vsd_altitude_text(double feet, bool descent, int32_t transition_level, int32_t transition_altitude, char* out,
                       size_t size) {
    if (!out || size == 0) return;
    if (!std::isfinite(feet)) feet = 0.0;
    // Bounds the value so that the integer casts below stay in range and the text stays short.
    feet = std::clamp(feet, -99999.0, 99999.0);
    // Both transition values are compared in feet. The level itself already reads as a flight
    // level in descent, while the altitude itself still reads in feet otherwise.
    const bool level = descent ? feet >= transition_level : feet > transition_altitude;
    if (level) {
        // Rounds the magnitude to the nearest hundred and adds the sign in the format: 18,040
        // gives FL180 and 18,050 gives FL181.
        const auto fl = static_cast<int32_t>(std::floor(std::fabs(feet) / 100.0 + 0.5));
        std::snprintf(out, size, feet < 0.0 ? "-FL%03d" : "FL%03d", fl);
        return;
    }
    // Rounded to the nearest ten feet: 3,456 is written 3460.
    std::snprintf(out, size, "%d", static_cast<int32_t>(std::floor(feet / 10.0 + 0.5)) * 10);
}

void vsd_constraint_text(int32_t kind, double first, double second, bool descent, int32_t transition_level,
                         int32_t transition_altitude, char* out, size_t size) {
    if (!out || size == 0) return;
    char a[16], b[16];
    // Both altitudes are formatted whatever the kind, and the switch picks what it needs.
    vsd_altitude_text(first, descent, transition_level, transition_altitude, a, sizeof a);
    vsd_altitude_text(second, descent, transition_level, transition_altitude, b, sizeof b);
    switch (kind) {
    case 1: std::snprintf(out, size, "%sB", a); break;
    case 2: std::snprintf(out, size, "%sA", b); break;
    // The lower limit comes first: with first 12,000 and second 10,000, both under the transition,
    // the text is 10000A12000B.
    case 3: std::snprintf(out, size, "%sA%sB", b, a); break;
    case 4: std::snprintf(out, size, "%s", a); break;
    case 5: std::snprintf(out, size, "%sS", a); break;
    // An unknown kind gives an empty text, which take_waypoints and draw_waypoints read as no
    // constraint.
    default: out[0] = '\0'; break;
    }
}

bool vsd_speed_target_nm(double airspeed, double target, double accel_ft_s2, double ground_speed, double* nm) {
    // Too little acceleration would put the target speed absurdly far off or divide by zero. The
    // negated test also refuses a NaN.
    if (!(std::fabs(accel_ft_s2) >= 0.01)) return false;
    // Seconds until the target speed at the present acceleration. From 250 to 280 kt at 2 ft/s2
    // this is about 25.3 s.
    const double t = (airspeed - target) / (-kFeetPerSecondToKnots * accel_ft_s2);
    const double a = accel_ft_s2 * 0.3048 / 1000.0 / 1.852;
    // Distance under constant acceleration, in NM. Those 25.3 s at 300 kt ground speed give about
    // 0.11 + 2.11 = 2.2 NM.
    const double d = 0.5 * a * t * t + ground_speed / 3600.0 * t;
    // Speed moving away from the target makes t negative, and d with it as a rule. nm is left
    // untouched on failure.
    if (!std::isfinite(t) || !std::isfinite(d) || d < 0.0) return false;
    *nm = d;
    return true;
}

// The corridor is a strip 1 NM to each side of the track, cut off at span_nm. A bank opens one
// side: positive swings the left edge out by the bank angle, negative the right edge. With no
// bank, a point 10 NM away is inside at 5 degrees off (0.87 NM abeam) and outside at 6 (1.05 NM).
bool vsd_in_corridor(double distance_nm, double relative_bearing, double bank, double span_nm) {
    if (!std::isfinite(distance_nm) || !std::isfinite(relative_bearing) || !(distance_nm < span_nm)) return false;
    if (!std::isfinite(bank)) bank = 0.0;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    // Ahead along x, right along y.
    const double qx = distance_nm * std::cos(relative_bearing * kRad), qy = distance_nm * std::sin(relative_bearing * kRad);
    // The cross product of the line's direction with the vector from its start to the point; its
    // sign tells the side.
    auto side = [&](double angle, double start_y) {   // positive right of the line
        const double dx = std::cos(angle * kRad), dy = std::sin(angle * kRad);
        return dx * (qy - start_y) - dy * qx;
    };
    // The lines start abeam the aircraft: nothing behind it lies between them.
    return qx >= 0.0 && side(-std::max(bank, 0.0), -1.0) > 0.0 && side(-std::min(bank, 0.0), 1.0) < 0.0;
}

namespace {

// The limits that vsd_take fixes once and that legs and runway are both tested against, so they
// share one idea of what is ahead.
struct Corridor {
    LatLon from;
    double track, bank, span, magvar, lowest_y;
    int32_t unit, panel, half, format;
    bool valid;
    // The distance of a point inside the corridor and shown on the ND above the lowest y.
    bool holds(LatLon point, double* nm) const {
        if (!valid || !latlon_valid(&point)) return false;
        double d = 0.0;
        // The variation is added to bring the course to the same reference as the track before
        // they are subtracted.
        const double course = gc_initial_course(&from, &point, &d) + magvar;
        // Brings the difference into -180 to 180: a course of 10 on a track of 350 gives -340,
        // then 20 to the right.
        double rel = std::fmod(course - track, 360.0);
        if (rel > 180.0) rel -= 360.0;
        if (rel < -180.0) rel += 360.0;
        if (!vsd_in_corridor(d, rel, bank, span)) return false;
        // Ties this display to the map: a point must also project above the map's centre line. The
        // negated form turns a NaN away.
        if (!(nd_project_position(unit, panel, half, format, point).y < lowest_y)) return false;
        *nm = d;
        return true;
    }
};

// An empty slot matches no name. The comparison is bounded by the field's size, so it does not
// depend on a terminator in the record.
bool designator_is(const RunwayRecord& r, const char* name) {
    return r.designator[0] && name && std::strncmp(r.designator, name, sizeof r.designator) == 0;
}

const RunwayRecord* named_entry(const RunwayRecord* list, const char* name) {
    // An empty name means nothing is selected, and the caller goes on to its next source.
    if (!name || !name[0]) return nullptr;
    for (int i = 0; i < kRouteRunwayListSize; ++i)
        if (designator_is(list[i], name)) return &list[i];
    return nullptr;
}

const RunwayRecord* indexed_entry(const RunwayRecord* list, int32_t index) {
    return index >= 0 && index < kRouteRunwayListSize ? &list[index] : nullptr;
}

void take_waypoints(const Corridor& c, VsdInputs& in) {
    in.waypoint_count = 0;
    // With no active route the count stays 0, which draw_waypoints takes as nothing to draw.
    const int slot = active_route_slot();
    FlightPlanLeg* head = active_route_first_leg();
    if (!head || slot < 0) return;
    // The walk ends at the approach's runway mark, or the last leg.
    FlightPlanLeg* end = head;
    while (end->next && !end->map) end = end->next;
    // With a route offset in force, the legs' offset positions are tested in place of their own.
    const bool offset = g_route_offset[slot] != 0.0;
    // A leg outside the corridor is skipped without ending the walk, so later legs can still be
    // kept. The walk does stop once the array is full.
    for (FlightPlanLeg* leg = head; leg && in.waypoint_count < kVsdWaypoints; leg = leg->next) {
        double nm = 0.0;
        const LatLon at{offset ? leg->offset_lat : leg->lat, offset ? leg->offset_lon : leg->lon};
        if (leg_position_valid(leg, slot) && c.holds(at, &nm)) {
            VsdWaypoint& w = in.waypoints[in.waypoint_count++];
            w.nm = nm;
            // Set for the route's first leg alone. If that leg is outside the corridor, no
            // waypoint is drawn as the head.
            w.head = leg == head;
            // The name may fill its field without a terminator, so its length is bounded before it
            // is printed.
            std::snprintf(w.name, sizeof w.name, "%.*s", static_cast<int>(strnlen(leg->name1, sizeof leg->name1)),
                          leg->name1);
            w.kind = static_cast<int32_t>(leg->alt_kind);
            w.first = leg->alt1;
            w.second = leg->alt2;
            // Decides whether the transition level or the transition altitude governs the
            // constraint text.
            const bool descent = leg->flt_phase == LegPhase::kDescent || static_cast<int32_t>(leg->waypoint_type) > 2;
            vsd_constraint_text(w.kind, w.first, w.second, descent, g_transition_level, g_transition_altitude,
                                w.constraint, sizeof w.constraint);
            if (!w.constraint[0]) w.kind = 0;
        }
        // Tested after the leg is handled, so the end leg itself can still be shown.
        if (leg == end) break;
    }
}

void take_runway(const Corridor& c, VsdInputs& in) {
    in.runway = VsdRunway::kNone;
    if (!route_active()) return;
    // The runway lists are indexed by slot, 0 or 2, but the VFR tables and procedures by route, 0
    // or 1.
    const int32_t r = g_active_route - 1, slot = g_active_route == 1 ? 0 : 2;
    const ProcedureLeg* approach = g_selected_procedures[r * 10 + 8][0];
    const RunwayRecord* rw = nullptr;
    double angle = 0.0;
    // The first source that yields an entry wins: the departure runway by name, the origin's VFR
    // choice, the approach's runway, then the destination's VFR choice. The assignments in the
    // conditions are meant, and the empty branches leave angle at 0, as the two named sources
    // bring none.
    if ((rw = named_entry(g_origin_runways[slot], g_dep_runway[slot]))) {
    } else if ((rw = indexed_entry(g_origin_runways[slot], g_vfr_runway_index[r][0][0]))) {
        angle = g_vfr_fpa[r][0][0];
    } else if ((rw = approach ? named_entry(g_dest_runways[slot], approach->transition) : nullptr)) {
    } else if ((rw = indexed_entry(g_dest_runways[slot], g_vfr_runway_index[r][1][0]))) {
        angle = g_vfr_fpa[r][1][0];
    }
    LatLon aim = kUnsetPosition;
    if (rw && latlon_valid(&rw->threshold)) {
        // The variation is subtracted here to turn the runway heading into a true course, the
        // reverse of what Corridor::holds does.
        const double course = rw->heading - magvar_at(&rw->threshold);
        aim = gc_destination(&rw->threshold, course, 0.16457883369330453);
    }
    // Reached with no entry at all as well as with an unusable threshold. The code below reads rw
    // and relies on this return.
    if (!latlon_valid(&aim)) {
        in.runway = VsdRunway::kNoData;
        return;
    }
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    double nm = 0.0;
    // A sine under 0.34 means within about 19.9 degrees of the track, in either direction along
    // the runway. Otherwise the state stays kNone and no caption appears.
    if (!(std::fabs(std::sin((rw->heading - c.track) * kRad)) < 0.34) || !c.holds(aim, &nm)) return;
    in.runway = VsdRunway::kShown;
    in.runway_nm = nm;
    in.runway_length_ft = rw->length_ft;
    in.runway_threshold_ft = rw->elevation_ft;
    // 0 stands for no usable angle, and draw_runway then falls back to its dashed line.
    in.approach_angle = std::isfinite(angle) && angle > 0.0 ? angle : 0.0;
}

}  // namespace

// Fills the snapshot for one unit. Panel, source and IRS sides are chosen separately, so settings
// may come from one side and air data from another. A unit outside 0 to 3 or a null out returns
// with nothing written.
void vsd_take(int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side, bool fmc_right, int32_t format,
              int32_t half, float x, float y, float width, float height, float map_centre_y, double ground_speed,
              VsdInputs* out) {
    if (unit < 0 || unit > 3 || !out) return;
    const int32_t panel = panel_side ? 1 : 0, source = source_side ? 1 : 0, irs = irs_side ? 1 : 0;
    const int32_t side = unit >= 2 ? 1 : 0;
    g_vsd_band[unit] = VsdBand{x, y, width, height, map_centre_y, panel_side, source_side, irs_side, format, half,
                               fmc_right};
    VsdInputs& in = *out;
    in.band = g_vsd_band[unit];
    in.layout = format == 4 ? kVsdLayoutFull : kVsdLayoutHalf;
    // Any one of these marks the whole display failed. The remaining fields are still filled,
    // because draw_vsd needs the layout and the captions in that case too.
    in.failed = !latlon_valid(&g_position) || g_gpws_inop || !g_adr_altitude_valid[source] ||
                g_irs_state[irs] != IrsState::kNavigating;
    in.range_index = std::clamp<int32_t>(panel ? EFIS_2_ND_Range : EFIS_1_ND_Range, 0, 10);
    in.altitude = g_indicated_altitude[source].value;
    // The scale is placed from this altitude, so a NaN here would spread to each y drawn.
    if (!std::isfinite(in.altitude)) in.altitude = 0.0;
    in.profile = vsd_profile_take(side);
    in.runway_elevation = g_nearest_runway_elevation;
    in.gear_down = g_gear_pos_nose >= 10.0;
    in.mcp_altitude = g_mcp_altitude;
    in.mins_shown = g_efis_baro_mins_shown[panel] != 0;
    in.mins = g_efis_baro_mins[panel];
    in.mins_baro = g_efis_mins_mode[panel] == MinsMode::kBaro;
    in.mins_alert = g_baro_mins_alert[source][side] != 0;
    in.mins_flash = g_baro_mins_alert_timer[source][side];
    in.airborne = !g_on_ground[side];
    in.vs_mode = g_afds_pitch_mode == PitchMode::kVs;
    in.mcp_vs = std::isfinite(g_mcp_vs) ? g_mcp_vs : 0.0;
    in.vs_valid = g_irs_vs_valid[irs] != 0;
    in.vertical_speed = std::isfinite(g_adiru[irs].vertical_speed) ? g_adiru[irs].vertical_speed : 0.0;
    in.speed_valid = g_adiru[source].ias_valid != 0;
    in.ground_speed = std::isfinite(ground_speed) ? ground_speed : 0.0;
    in.airspeed = g_adiru[source].ias;
    in.target_cas = g_mcp_speed;
    // In Mach mode the selected speed is in thousandths, so 780 means 0.780. It is turned into a
    // calibrated airspeed to compare with the indicated one; the weight goes in as pounds.
    if (!g_mcp_ias_mach)
        in.target_cas = airspeed_tas_to_cas(g_mcp_speed / 1000.0, in.altitude, 0.0, 0, 0.0, 0, 1,
                                            g_gross_weight_kg / 0.45359237);
    in.accel = g_accel_long;
    in.terr_inhibit = g_gpws_inhibit[kInhibitTerr].lever == 1;
    in.mod_pending = route_active() && route_mod_pending(g_active_route) != 0;
    Corridor c{};
    c.from = g_position;
    c.track = g_irs_track;
    double bank = g_adiru[irs].bank;
    // A bank given as 0 to 360 becomes signed: 350 turns into -10. A value that is not finite is
    // passed on, and vsd_in_corridor takes it as 0.
    if (std::isfinite(bank) && bank > 180.0) bank -= 360.0;
    c.bank = bank;
    // The same 8 or 4 ticks that draw_terrain covers.
    c.span = (in.layout == kVsdLayoutFull ? 8.0 : 4.0) * tick_nm(in.range_index);
    c.magvar = magvar_at(&g_position);
    c.lowest_y = map_centre_y;
    c.unit = unit;
    c.panel = panel;
    c.half = half;
    c.format = format;
    // When this is false, holds refuses each point, so neither waypoints nor a runway are shown.
    c.valid = latlon_valid(&g_position) && std::isfinite(g_irs_track) && g_irs_track >= 0.0 && std::isfinite(c.magvar);
    in.waypoint_count = 0;
    // A failed FMC on the chosen side leaves the waypoint list empty, but the runway is still
    // looked up.
    if (!g_fmc_failed[fmc_right ? 1 : 0]) take_waypoints(c, in);
    take_runway(c, in);
}

// Paints one snapshot in a fixed order, in which later steps cover earlier ones.
void draw_vsd(DuDrawKit& du, const VsdInputs& in) {
    gfx::Graphics g = du.g;
    // Written as a negated test so that a NaN size is refused along with zero and negative ones.
    if (!g || !(in.band.width > 0.0f && in.band.height > 0.0f)) return;
    Kit k(du);
    Band b{in.band.x, in.band.y, in.band.width, in.band.height, in.band.height / 247.0f,
           vsd_scale_step(in.range_index), in.altitude};
    // The failure picture replaces the scales and profile; the inhibit and route captions are
    // kept.
    if (in.failed) {
        gfx::draw_rectangle(g, k.amber, b.X + b.W / 2 - 13.0f, b.Y + b.H / 2 - 17.0f * b.u, 26.0f, 30.0f * b.u);
        text(g, "VSD", k.large, b.X + b.W / 2, b.Y + b.H / 2, gfx::kAlignCentre, k.b_amber);
        draw_inhibit_and_mod(g, k, in, b);
        return;
    }
    // Pixels between distance ticks. The drawing steps below take this one value, which keeps
    // terrain, waypoints and runway lined up with the scale.
    const float p = in.layout == kVsdLayoutFull ? 65.0f : 60.0f;
    // The grey strips go down first, since the scales' marks and labels are painted on them.
    gfx::fill_rectangle(g, k.grey, b.X, b.Y + 30.0f * b.u, 50.0f, 185.0f * b.u);
    gfx::fill_rectangle(g, k.grey, b.X, b.Y + 214.0f * b.u, b.W, 32.0f * b.u);
    draw_altitude_scale(g, k, b);
    draw_distance_scale(g, k, in, b, p);
    // Terrain fills the band from its left edge, so it has to come before the lines, symbols and
    // waypoints that lie over it.
    draw_terrain(g, k, in, b, p);
    draw_mcp_altitude(g, k, in, b);
    draw_minimums(g, k, in, b);
    draw_aircraft(g, k, in, b, p);
    draw_waypoints(g, k, in, b, p);
    draw_runway(g, k, in, b, p);
    draw_mcp_readout(g, k, in, b);
    draw_inhibit_and_mod(g, k, in, b);
}

LOAD_VALUES(g_vsd_band)
