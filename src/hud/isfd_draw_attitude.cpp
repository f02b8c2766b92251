/*
 * Paints the centre of the standby instrument, choosing by state between boxed messages, a
 * countdown and the live attitude. For the attitude, pitch and bank first move and turn the
 * coordinate system, so sky, ground, chevrons and pointer are drawn about a zero point at the
 * centre; the fixed marks follow once the plain design scale is back. Clips and transforms are
 * shared state on the surface, and each part that changes them restores them before the next one
 * draws. The approach scales and the aircraft symbol go on last, over the moving picture.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hud/isfd_draw_parts.h"
#include "hud/isfd_state.h"

namespace gfx = plat::gfx;
using gfx::PointF;

namespace {

constexpr float kCentreX = 214.0f, kCentreY = 246.0f;
constexpr double kUnitsPerDegree = 6.5;
constexpr double kAllSkyOrGround = 40.0, kChevronPitch = 30.0;
constexpr double kPi = 3.14159265358979323846;

float f(double v) { return static_cast<float>(v); }

void att_box(IsfdTools& t) {
    gfx::draw_rectangle(t.g, t.amber, 172, 92, 84, 44);
    t.text("ATT", t.f4, 214, 118, gfx::kAlignCentre, t.fill_amber);
}

void countdown_at(IsfdTools& t, const IsfdView& v, float y) {
    char text[16];
    isfd_countdown_text(v.countdown, text, sizeof text);
    t.text(text, t.f4, 214, y, gfx::kAlignCentre, t.fill_amber);
}

// Draws in the shifted and turned system, y growing downward. Pitch is positive nose down, so at p
// = 10 the horizon lies at -65, above the centre; top is -665 and bottom 535, which keeps each
// band 600 units deep at any pitch.
void sky_and_ground(IsfdTools& t, double p) {
    // At 40 degrees the horizon is 260 units from the centre, while the farthest corner of the
    // clip is about 241, so one colour fills the whole area at any bank.
    if (p <= -kAllSkyOrGround || p >= kAllSkyOrGround) {
        gfx::fill_rectangle(t.g, p < 0 ? t.sky : t.ground, -300, -400, 600, 800);
        return;
    }
    const float horizon = f(-kUnitsPerDegree * p);
    const float top = f(2 * (-300 - 3.25 * p)), bottom = f(2 * (300 - 3.25 * p));
    const PointF sky[] = {{-300, top}, {300, top}, {300, horizon}, {-300, horizon}};
    const PointF ground[] = {{-300, horizon}, {300, horizon}, {300, bottom}, {-300, bottom}};
    gfx::fill_polygon(t.g, t.sky, sky, 4);
    gfx::fill_polygon(t.g, t.ground, ground, 4);
}

// Pointing back at the horizon once the pitch runs far from it.
void chevrons(IsfdTools& t, double p) {
    // With the nose down, s is 1 and both strokes meet at the top, toward a horizon above the
    // centre; nose up turns them over.
    if (p <= kChevronPitch && p >= -kChevronPitch) return;
    const float s = p > 0 ? 1.0f : -1.0f;
    for (float x : {-100.0f, 100.0f}) {
        gfx::draw_line(t.g, t.red, x, s * 110, 0, -s * 90);
        gfx::draw_line(t.g, t.red, x, s * 90, 0, -s * 110);
    }
}

void sky_pointer_and_slip(IsfdTools& t, double slip) {
    const PointF pointer[] = {{-16, -150}, {16, -150}, {0, -172}};
    t.polygon(t.background, t.white, pointer, 3);
    // The slip bar is centred under the pointer at zero, its left edge at -16, and moves 24 units
    // at full slip: 127 puts that edge at 8. It rolls with the pointer because the bank rotation
    // is still in force.
    gfx::draw_rectangle(t.g, t.white, f(2 * (12 * slip / 127 - 8)), -150, 32, 8);
}

// Angles run clockwise from straight up. At 30 degrees and radius 172 the ray starts near (300,
// 97) for the centre (214, 246).
void ray(IsfdTools& t, float cx, float cy, double angle_deg, float r1, float r2) {
    const double a = angle_deg * kPi / 180.0;
    const float s = f(std::sin(a)), c = f(std::cos(a));
    gfx::draw_line(t.g, t.white, cx + r1 * s, cy - r1 * c, cx + r2 * s, cy - r2 * c);
}

void bank_scale(IsfdTools& t) {
    for (double a : {10.0, 20.0}) {
        ray(t, kCentreX, kCentreY, a, 172, 192);
        ray(t, kCentreX, kCentreY, -a, 172, 192);
    }
    for (double a : {30.0, 45.0}) {
        ray(t, kCentreX, kCentreY, a, 172, 204);
        ray(t, kCentreX, kCentreY, -a, 172, 204);
    }
    const PointF index[] = {{198, 50}, {230, 50}, {214, 72}};
    gfx::fill_polygon(t.g, t.fill_white, index, 3);
}

void pitch_ladder(IsfdTools& t, const IsfdView& v) {
    gfx::Path clip = gfx::path_create();
    gfx::path_add_line(clip, 68, 390, 68, 174);
    gfx::path_add_arc(clip, 54, 106, 322, 272, 210, 120);
    gfx::path_add_line(clip, 358, 174, 358, 390);
    gfx::path_close_figure(clip);
    // The clip is set before the move and turn below, so its outline stays upright while the
    // ladder rolls inside it.
    gfx::set_clip_path(t.g, clip);
    gfx::path_delete(clip);
    gfx::translate_transform(t.g, kCentreX, kCentreY);
    gfx::rotate_transform(t.g, f(v.bank));
    const double p = v.pitch;
    // Six ten-degree rows are drawn, starting two below the pitch's own: p = 12 gives rows -10 to
    // 40, p = -25 gives -40 to 10. The floor of -8 stops labels beyond 80 on the nose-up side.
    const int32_t first = std::max(-8, static_cast<int32_t>(std::trunc(p / 10.0)) - 2);
    auto y = [p](double value) { return f(kUnitsPerDegree * (value - p)); };
    for (int32_t j = first; j < first + 6; ++j) {
        const double u = 10.0 * j;
        const float half = j == 0 ? 300.0f : 80.0f;
        gfx::draw_line(t.g, t.white, -half, y(u), half, y(u));
        gfx::draw_line(t.g, t.white, -40, y(u + 5), 40, y(u + 5));
        gfx::draw_line(t.g, t.white, -20, y(u + 2.5), 20, y(u + 2.5));
        gfx::draw_line(t.g, t.white, -20, y(u + 7.5), 20, y(u + 7.5));
        // The zero row is the horizon line, long and without a label. For the others the sign is
        // dropped, so j = -3 and j = 3 both read 30.
        if (j == 0) continue;
        char label[16];
        std::snprintf(label, sizeof label, "%d0", std::abs(j));
        t.text(label, t.f2, -100, y(u + 0.25), gfx::kAlignCentre, t.fill_white);
    }
    gfx::reset_clip(t.g);
    t.rescale();
}

// One dot is 60 deviation units, 50 design units on the scale.
void lateral_scale(IsfdTools& t, const IsfdView& v) {
    if (v.loc_flag) {
        t.box(t.amber, 80, 346, 72, 42);
        t.text("LOC", t.f2, 120, 372, gfx::kAlignCentre, t.fill_amber);
        return;
    }
    gfx::fill_rectangle(t.g, t.background, 100, 366, 232, 24);
    if (v.lat_exists) {
        // Halved here and doubled at the points: a deviation of 60 gives 25, then 50 units, moving
        // the diamond's middle from 214 to 264, the centre of the circle drawn at 258.
        const double e = v.lat_dev / 2.4;
        const PointF diamond[] = {{f(2 * (e + 98)), 378}, {f(2 * (e + 107)), 366}, {f(2 * (e + 116)), 378},
                                  {f(2 * (e + 107)), 390}};
        gfx::fill_polygon(t.g, t.magenta, diamond, 4);
    }
    gfx::draw_line(t.g, t.white, 214, 366, 214, 390);
    for (float x : {108.0f, 158.0f, 258.0f, 308.0f}) gfx::draw_ellipse(t.g, t.white, x, 372, 12, 12);
}

void vertical_scale(IsfdTools& t, const IsfdView& v) {
    if (v.gs_flag) {
        t.box(t.amber, 310, 64, 32, 100);
        t.text("G", t.f2, 328, 88, gfx::kAlignCentre, t.fill_amber);
        t.text("/", t.f2, 328, 118, gfx::kAlignCentre, t.fill_amber);
        t.text("S", t.f2, 328, 148, gfx::kAlignCentre, t.fill_amber);
        return;
    }
    gfx::fill_rectangle(t.g, t.background, 316, 128, 24, 230);
    if (v.vert_exists) {
        // The same scale turned upright: zero centres the diamond on the line at 246, and a
        // positive deviation moves it down.
        const double w = v.vert_dev / 2.4;
        const PointF diamond[] = {{316, f(2 * (w + 123))}, {327, f(2 * (w + 114))}, {338, f(2 * (w + 123))},
                                  {327, f(2 * (w + 131))}};
        gfx::fill_polygon(t.g, t.magenta, diamond, 4);
    }
    gfx::draw_line(t.g, t.white, 316, 246, 338, 246);
    for (float y : {140.0f, 190.0f, 290.0f, 340.0f}) gfx::draw_ellipse(t.g, t.white, 322, y, 12, 12);
}

void approach_scales(IsfdTools& t, const IsfdView& v) {
    if (v.app_mode != 1 && v.app_mode != 2) return;
    t.text(v.app_mode == 1 ? "APP" : "BCRS", t.f4, 70, 4, gfx::kAlignLeftTop, t.fill_green);
    lateral_scale(t, v);
    // The back course has no vertical scale, so neither the diamond nor the G/S flag appears in
    // mode 2.
    if (v.app_mode == 1) vertical_scale(t, v);
}

void aircraft_symbol(IsfdTools& t) {
    const PointF left[] = {{120, 238}, {184, 238}, {184, 272}, {172, 272}, {172, 254}, {120, 254}};
    const PointF right[] = {{244, 238}, {308, 238}, {308, 254}, {256, 254}, {256, 272}, {244, 272}};
    const PointF centre[] = {{206, 238}, {222, 238}, {222, 254}, {206, 254}};
    t.polygon(t.background, t.white, left, 6);
    t.polygon(t.background, t.white, right, 6);
    t.polygon(t.background, t.white, centre, 4);
}

void attitude(IsfdTools& t, const IsfdView& v) {
    gfx::set_clip_rect(t.g, 68, 54, 292, 336);
    gfx::translate_transform(t.g, kCentreX, kCentreY);
    gfx::rotate_transform(t.g, f(v.bank));
    sky_and_ground(t, v.pitch);
    chevrons(t, v.pitch);
    sky_pointer_and_slip(t, v.slip);
    // The bank scale uses absolute design units and must not roll, so the turn is undone first;
    // the clip rectangle stays until the scale is drawn.
    t.rescale();
    bank_scale(t);
    gfx::reset_clip(t.g);
    pitch_ladder(t, v);
    approach_scales(t, v);
    aircraft_symbol(t);
}

}  // namespace

void isfd_countdown_text(int32_t countdown, char* out, int32_t size) {
    if (!out || size <= 0) return;
    // The countdown runs at 18 counts a second, so 180 reads INIT 10s, and a negative count reads
    // as zero.
    const double seconds = std::max(0.0, countdown / 18.0);
    std::snprintf(out, static_cast<size_t>(size), "INIT %.0fs", seconds);
    // One digit of seconds shows with a leading zero.
    if (std::strlen(out) == 7) std::snprintf(out, static_cast<size_t>(size), "INIT 0%.0fs", seconds);
}

void isfd_draw_attitude_area(IsfdTools& t, const IsfdView& v) {
    switch (v.state) {
    case kIsfdAligning:
    case kIsfdAligningLate:
        att_box(t);
        gfx::draw_rectangle(t.g, t.amber, 124, 292, 180, 44);
        countdown_at(t, v, 318);
        break;
    case kIsfdAttitudeReset:
    case kIsfdReinitFailed:
        t.text("ATT:RST", t.f4, 214, 116, gfx::kAlignCentre, t.fill_amber);
        break;
    case kIsfdReinit:
        countdown_at(t, v, 118);
        break;
    case kIsfdOperating:
        if (v.attitude_valid)
            attitude(t, v);
        else
            att_box(t);
        break;
    default:
        break;
    }
}
