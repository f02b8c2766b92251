/*
 * Paints the attitude indicator. pfd_draw_attitude calls the helpers from back to front, so a
 * later one covers an earlier one. Graphics state passes between them: pitch_scale leaves its
 * rotation on for roll_pointer, and its window clip stays on until the TCAS zones are done. Code
 * that rotates draws around an origin at the centre, the rest in page coordinates. Pitch is
 * negative nose up and y grows downward.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "autoflight/autoflight.h"
#include "base/numeric.h"
#include "autoflight/fd_checks.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "displays/du_draw_kit.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/alert_table.h"
#include "surveillance/attitude_alert_records.h"
#include "systems/air_ground.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/pfd_source_records.h"
#include "systems/radio_panels.h"

namespace gfx = plat::gfx;

namespace {

// Drawing units per degree of pitch, shared by scale, limits, zones and director so that they line
// up; ten degrees take 35.
constexpr float kPerDegree = 3.5f;

float clampf(double v, double lo, double hi) { return static_cast<float>(std::clamp(v, lo, hi)); }

// The pitch window: the upper half of the circle of radius 85, closed by a square below the centre.
void clip_pitch_window(PfdKit& k) {
    gfx::Path w = gfx::path_create();
    gfx::path_add_arc(w, k.xc - 85, k.yc - 85, 170, 170, 180, 180);
    const gfx::PointF lower[3] = {{k.xc + 85, k.yc}, {k.xc + 85, k.yc + 85}, {k.xc - 85, k.yc + 85}};
    gfx::path_add_lines(w, lower, 3);
    gfx::path_close_figure(w);
    gfx::set_clip_path(k.g, w);
    gfx::path_delete(w);
}

// Moves the origin to the centre before turning, so callers pass points relative to the centre.
// The transform stays on afterwards; callers need k.rescale() before they draw in page coordinates
// again.
void rotate_about_centre(PfdKit& k, double bank) {
    gfx::translate_transform(k.g, k.xc, k.yc);
    gfx::rotate_transform(k.g, static_cast<float>(bank));
}

void sky_and_ground(PfdKit& k, const PfdSources& p) {
    if (k.format == 3)
        gfx::set_clip_rect(k.g, k.x0 + 84, k.y0, 350, 337);
    else
        gfx::set_clip_rect(k.g, k.x0, k.y0, 465, 337);
    rotate_about_centre(k, p.bank);
    if (std::fabs(p.pitch) <= 85.0) {
        // The horizon stays within 105 units of the centre: at pitch -40 the offset is held at -30
        // * 3.5 = -105, so it sits 105 below. Past 85 degrees one colour fills the picture.
        const float o = clampf(p.pitch, -30, 30) * kPerDegree;
        const gfx::PointF sky[4] = {{-350, -400 - o}, {350, -400 - o}, {350, -o}, {-350, -o}};
        const gfx::PointF ground[4] = {{-350, -o}, {350, -o}, {350, 400 - o}, {-350, 400 - o}};
        k.fill(kBrushSky, sky, 4);
        k.fill(kBrushGround, ground, 4);
    } else {
        k.fill_rect(p.pitch < 0 ? kBrushSky : kBrushGround, -300, -350, 600, 700);
    }
    k.rescale();
    gfx::reset_clip(k.g);
}

void pitch_scale(PfdKit& k, const PfdSources& p) {
    clip_pitch_window(k);
    rotate_about_centre(k, p.bank);
    // At pitch -12 the quotient 1.2 truncates to 1, so n runs from -4 to 2, and y(-10) = 2 * 3.5 =
    // 7 puts the 10-degree line just below the centre. The floor of -8 ends the scale at 80
    // degrees nose up.
    int32_t k0 = -3 - saturate_to_i32(std::trunc(p.pitch / -10.0));
    if (k0 < -8) k0 = -8;
    auto y = [&](double a) { return static_cast<float>((a - p.pitch) * kPerDegree); };
    auto mark = [&](double a, float half_width) {
        const float ya = y(a);
        // Marks higher than 65 above the centre are dropped, which keeps them clear of the roll
        // pointer and slip bar at 71 to 84.
        if (ya > -65) k.line(kPenWhite, -half_width, ya, half_width, ya);
    };
    for (int32_t n = k0; n <= k0 + 6; ++n) {
        const float yn = y(10.0 * n);
        if (n == 0) {
            if (yn > -65) k.line(kPenWhite, -250, yn, 250, yn);
        } else if (yn > -65) {
            k.line(kPenWhite, -40, yn, 40, yn);
            char label[16];
            std::snprintf(label, sizeof label, "%d0", std::abs(n));
            k.text(label, kFont9_5, -50, yn, gfx::kAlignCentre, kBrushWhite);
            k.text(label, kFont9_5, 50, yn, gfx::kAlignCentre, kBrushWhite);
        }
        mark(10.0 * n + 5, 20);
        mark(10.0 * n + 2.5, 10);
        mark(10.0 * n + 7.5, 10);
    }
}

// Roll pointer and slip indicator, drawn rotated with the sphere.
void roll_pointer(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const bool upset = in.g_bank_upset != 0;
    const bool normal = std::fabs(p.bank) < 35.0 && in.g_gpws_alert_code != kGpwsBankAngle;
    const gfx::PointF tri[3] = {{-7, -75}, {7, -75}, {0, -84}};
    if (normal && !upset)
        k.outline(kPenWhite, tri, 3);
    else
        k.fill(upset ? kBrushRed : kBrushAmber, tri, 3);
    const double ball = in.tok(kTokSlipBall);
    // The bar is 15 wide, so -7.5 centres it at zero. Full deflection of 127 moves it 13 units, to
    // x = 5.5.
    const float x = static_cast<float>(ball / 127.0 * 13.0 - 7.5);
    const PfdPen pen = upset ? kPenRed : normal ? kPenWhite : kPenAmber;
    const PfdBrush brush = upset ? kBrushRed : normal ? kBrushWhite : kBrushAmber;
    if (std::fabs(ball) > 120.0 || (upset && std::fabs(ball) > 31.75)) k.fill_rect(brush, x, -75, 15, 4);
    k.rect(pen, x, -75, 15, 4);
}

double aoa_degrees(const PfdInputs& in) { return in.tok(kTokAoa) * 57.29577951308; }
// Scales the raw margin so that 32767 is 12 degrees; 16384 gives about 6.
double stall_margin(const PfdInputs& in) { return in.tok(kTokAoaMargin) * 12.0 / 32767.0; }
bool fd_source_valid(const PfdInputs& in, const PfdSources& p) { return in.g_fcc_available[p.pilot] != 0; }
bool fpv_switch(const PfdInputs& in, const PfdSources& p) { return (p.s1 == 0 ? in.EFIS_1_FPV : in.EFIS_2_FPV) != 0; }

// Runs after the rotation has ended, so the symbol itself stays upright; its offset is turned by
// the bank here to follow the horizon.
void flight_path_vector(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    if (!fpv_switch(in, p) || !fd_source_valid(in, p)) return;
    const double l = std::clamp(in.g_drift_angle, -15.0, 15.0) * kPerDegree;
    // Path angle is positive upward but pitch negative upward: climbing at 3 with pitch -5 gives
    // -3 + 5 = 2 degrees, 7 units below the centre. On the ground the vertical part is held at
    // zero.
    const double v = in.g_on_ground[p.s2] ? 0.0 : std::clamp(-in.g_flight_path_angle - p.pitch, -15.0, 15.0) * kPerDegree;
    if (!std::isfinite(l) || !std::isfinite(v)) return;
    const double r = std::hypot(l, v);
    // f is measured from straight down, hence sin for x and cos for y below. atan spans half a
    // turn, so points above the centre add 180, and v = 0 is split off to avoid the division. With
    // v = 35, l = 0 and bank 90 the offset becomes 35 to the left.
    double f = v > 0 ? std::atan(l / v) * 180.0 / kPi : v < 0 ? std::atan(l / v) * 180.0 / kPi + 180.0
                                                                : (l > 0 ? 90.0 : -90.0);
    const double a = (f - p.bank) * kPi / 180.0;
    const float dx = static_cast<float>(r * std::sin(a)), dy = static_cast<float>(r * std::cos(a));
    gfx::draw_ellipse(k.g, k.pen(kPenWhite), k.xc + dx - 6, k.yc + dy - 6, 12, 12);
    k.line(kPenWhite, k.xc + dx, k.y0 + 156 + dy, k.xc + dx, k.y0 + 162 + dy);
    k.line(kPenWhite, k.xc - 17 + dx, k.yc + dy, k.xc - 6 + dx, k.yc + dy);
    k.line(kPenWhite, k.xc + 17 + dx, k.yc + dy, k.xc + 6 + dx, k.yc + dy);
}

bool aoa_failed(const PfdInputs& in, const PfdSources& p) { return in.g_aoa_failed[p.s2] != 0 || !std::isfinite(aoa_degrees(in)); }

// Shows how much pitch is left before the stall margin is used up. It appears with the flaps out,
// or with them up when slow, off the ground and the PLI option is set.
void pitch_limit(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const double margin = stall_margin(in);
    if (aoa_failed(in, p) || !in.g_stall_warn_valid[p.s2] || !std::isfinite(margin)) return;
    const bool slow = p.speed_valid && (p.speed < 150.0 || (p.speed < 180.0 && margin < 7.0));
    const bool flaps_out = std::max(in.g_te_flap_left, in.g_te_flap_right) > 0.0;
    if (!flaps_out && !(slow && !in.g_on_ground[0] && in.g_options.PLI)) return;
    // Measured from the centre, not from the horizon: a margin of 6 degrees lies 21 units above
    // it.
    const float y = k.yc - static_cast<float>(margin) * kPerDegree, xc = k.xc;
    if (in.g_options.FD == 1) {
        for (float s : {-1.0f, 1.0f}) {
            k.line(kPenAmber, xc + s * 45, y, xc + s * 28, y);
            k.line(kPenAmber, xc + s * 28, y, xc + s * 28, y + 6);
            for (float t : {29.0f, 33.0f, 37.0f}) k.line(kPenAmber, xc + s * t, y, xc + s * (t + 3), y - 6);
        }
        return;
    }
    k.line(kPenAmber, xc - 16, y + 5, xc + 1, y);
    k.line(kPenAmber, xc + 18, y + 5, xc + 1, y);
    k.line(kPenAmber, xc + 1, y - 7, xc + 1, y);
    const float ticks[6][3] = {{6, -5, 1}, {-4, -5, 1}, {11, -3, 3}, {-9, -3, 3}, {16, -1, 5}, {-14, -1, 5}};
    for (const auto& t : ticks) k.line(kPenAmber, xc + t[0], y + t[1], xc + t[0], y + t[2]);
}

// The flight path angle that a vertical speed gives at the present true airspeed, radians.
double vs_path_angle(const PfdInputs& in, double w) {
    // The speed of sound in knots is 38.967854 times the square root of kelvin. Mach 0.5 at 15
    // degrees C makes 331 knots, about 33500 feet a minute, so climbing 2000 feet a minute is 0.06
    // radians or 3.4 degrees.
    const double tas = in.tok(kTokMach) * 38.967854 * std::sqrt(in.g_tok_oat.value.n + 273.15);
    const double tas_fpm = tas * 1852.0 / 60.0 * 3.28084;
    if (!std::isfinite(tas_fpm) || tas_fpm == 0.0 || !std::isfinite(w)) return 0.0;
    return safe_asin(w / tas_fpm);   // beyond the airspeed the ratio holds at +-1
}

// The upper and lower zones are decided independently, so both can show at once. A running test
// draws both at fixed places, whatever the limits.
void tcas_zones(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const bool test = in.g_tcas_test_timer >= 0;
    if (in.g_tcas_failed || in.g_bank_upset || !(in.g_tcas_mode == TcasMode::kTaRa || test)) return;
    const double aoa = std::isfinite(in.tok(kTokAoa)) ? in.tok(kTokAoa) : 0.0;
    // The pitch that flies a vertical speed is its path angle plus the angle of attack; adding the
    // negative-up pitch leaves the change needed. With aoa 3, path 3.4 and pitch -5 that is 1.4
    // degrees, so the edge lies 4.9 units above the centre.
    auto offset = [&](double w) {
        return static_cast<float>(((aoa + vs_path_angle(in, w)) / kPi * 180.0 + p.pitch) * kPerDegree);
    };
    const float xc = k.xc, yc = k.yc, y0 = k.y0;
    const double lower = in.g_ra_climb_vs, upper = in.g_ra_descend_vs;
    if (test || upper != kNoVsLimit) {
        const float d = test ? 5 * kPerDegree : offset(upper);
        if (in.g_options.FD == 1) {
            const gfx::PointF z[4] = {{xc - 55, y0 - 6 - d}, {xc - 20, yc - d}, {xc + 20, yc - d}, {xc + 55, y0 - 6 - d}};
            k.lines(kPenRed, z, 4);
        } else {
            const gfx::PointF z[5] = {{xc - 55, y0 - 6 - d}, {xc - 19, y0 + 175 - d}, {xc, yc - d},
                                      {xc + 19, y0 + 175 - d}, {xc + 55, y0 - 6 - d}};
            k.lines(kPenRed, z, 5);
        }
    }
    if (test || lower != kNoVsLimit) {
        const float d = test ? 0 : offset(lower);
        if (in.g_options.FD == 1) {
            const gfx::PointF z[4] = {{xc - 55, y0 + 342 - d}, {xc - 20, yc - d}, {xc + 20, yc - d},
                                      {xc + 55, y0 + 342 - d}};
            k.lines(kPenRed, z, 4);
        } else {
            const gfx::PointF z[5] = {{xc - 55, y0 + 342 - d}, {xc - 19, y0 + 180 - d}, {xc, yc - d},
                                      {xc + 19, y0 + 180 - d}, {xc + 55, y0 + 342 - d}};
            k.lines(kPenRed, z, 5);
        }
    }
}

void roll_scale_and_index(PfdKit& k) {
    // The marks start at radius 85 and reach out by 8, 14 or 11 units, with 30 degrees the
    // longest. Nothing here rotates; roll_pointer moves against this scale.
    constexpr double kAngles[5] = {10, 20, 30, 45, 60};
    constexpr float kOuter[5] = {93, 93, 99, 93, 96};
    for (int i = 0; i < 5; ++i)
        for (double s : {-1.0, 1.0}) {
            const double a = s * kAngles[i] * kPi / 180.0;
            const float sa = static_cast<float>(std::sin(a)), ca = static_cast<float>(std::cos(a));
            k.line(kPenWhite, k.xc - sa * 85, k.yc - ca * 85, k.xc - sa * kOuter[i], k.yc - ca * kOuter[i]);
        }
    const gfx::PointF index[3] = {{k.xc - 6, k.y0 + 75}, {k.xc + 6, k.y0 + 75}, {k.xc, k.y0 + 83}};
    k.fill(kBrushWhite, index, 3);
}

void aircraft_symbol(PfdKit& k) {
    const PfdInputs& in = k.in;
    const float xc = k.xc, y0 = k.y0;
    if (in.g_options.FD == 1) {
        const gfx::PointF left[6] = {{xc - 72, y0 + 165}, {xc - 34, y0 + 165}, {xc - 34, y0 + 177},
                                     {xc - 40, y0 + 177}, {xc - 40, y0 + 171}, {xc - 72, y0 + 171}};
        const gfx::PointF right[6] = {{xc + 35, y0 + 165}, {xc + 72, y0 + 165}, {xc + 72, y0 + 171},
                                      {xc + 40, y0 + 171}, {xc + 40, y0 + 177}, {xc + 35, y0 + 177}};
        for (const gfx::PointF* wing : {left, right}) {
            k.fill(kBrushBackground, wing, 6);
            k.outline(kPenWhite, wing, 6);
        }
        // The square gets its fill here but its outline at the end of flight_director, so the bars
        // cannot cover that outline.
        k.fill_rect(kBrushBackground, xc - 3, y0 + 165, 6, 6);
        return;
    }
    const gfx::PointF chevron[6] = {{xc - 50, y0 + 182}, {xc - 21, y0 + 182}, {xc, k.yc},
                                    {xc + 21, y0 + 182}, {xc + 50, y0 + 182}, {xc, k.yc}};
    k.fill(kBrushBackground, chevron, 6);
    k.outline(kPenWhite, chevron, 6);
}

void flight_director(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const int32_t style = in.g_options.FD;
    const bool autoland_cut = in.g_afds_pitch_mode == PitchMode::kApp && in.g_approach_state == GlidePath::kFlare && !in.g_options.FailOperatrionalAutoland;
    const bool pitch_on = in.g_fd_pitch_ok[p.pilot] && in.g_afds_pitch_mode != PitchMode::kNone;
    const bool roll_on = in.g_fd_roll_ok[p.pilot] && in.g_afds_roll_mode != kRollNone;
    // Separate bars can show one axis alone, but the single cue of style 0 combines both and needs
    // both valid.
    const bool allowed = style == 1 ? pitch_on || roll_on : style == 0 && pitch_on && roll_on;
    if (!autoland_cut && !in.g_bank_upset && allowed) {
        const bool ap = in.g_ap_cmd_a || in.g_ap_cmd_b || in.g_ap_cws_a || in.g_ap_cws_b;
        // With no autopilot or CWS channel engaged, a hold mode removes its bar, and in style 0
        // the whole cue.
        const bool pitch_bar = pitch_on && (ap || in.g_afds_pitch_mode != PitchMode::kHold);
        const bool roll_bar = roll_on && (ap || in.g_afds_roll_mode != kRollHold);
        const double pe = std::clamp(in.g_fd_pitch_bar - in.g_flight_path_angle, -15.0, 15.0);
        // The bank error is scaled down by 2.5 and held at 10: an error of 20 gives 8, which moves
        // the roll bar 28 units sideways in style 1 or tilts the cue by 8 degrees in style 0.
        const double re = std::clamp((p.bank - in.g_fd_roll_command) / 2.5, -10.0, 10.0);
        // std::clamp lets NaN through, so this test is still needed after it.
        if (std::isfinite(pe) && std::isfinite(re)) {
            const float py = static_cast<float>(pe) * kPerDegree, rx = static_cast<float>(re) * kPerDegree;
            if (style == 1) {
                if (pitch_bar) k.line(kPenMagentaMedium, k.xc - 50, k.yc - py, k.xc + 50, k.yc - py);
                if (roll_bar) k.line(kPenMagentaMedium, k.xc + rx, k.yc - 50, k.xc + rx, k.yc + 50);
            } else if (pitch_bar && roll_bar) {
                rotate_about_centre(k, re);
                const float q = py;
                const gfx::PointF cue[6] = {{0, -q}, {60, 11 - q}, {50, 14 - q}, {0, -q}, {-50, 14 - q}, {-60, 11 - q}};
                k.fill(kBrushMagenta, cue, 6);
                const gfx::PointF tl[3] = {{-50, 14 - q}, {-60, 11 - q}, {-60, 17 - q}};
                const gfx::PointF tr[3] = {{50, 14 - q}, {60, 11 - q}, {60, 17 - q}};
                k.outline(kPenMagenta, tl, 3);
                k.outline(kPenMagenta, tr, 3);
                k.rescale();
            }
        }
    }
    if (style == 1) k.rect(kPenWhite, k.xc - 3, k.y0 + 165, 6, 6);
}

// Each degree of AOA takes 9 degrees of dial, with zero at 135, so the six ticks at 45-degree
// steps stand for -5 to 20 in fives. When AOA has failed the empty dial remains.
void aoa_dial(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    if (in.g_options.AOA != 1) return;
    const float cx = k.xc + 72.5f, cy = k.y0 + 55;
    gfx::draw_arc(k.g, k.pen(kPenWhite), cx - 20, cy - 20, 40, 40, -135, 225);
    for (double b : {-45.0, 0.0, 45.0, 90.0, 135.0, 180.0}) {
        const gfx::PointF a = dial_point(cx, cy, 15, b), e = dial_point(cx, cy, 20, b);
        k.line(kPenWhite, a.x, a.y, e.x, e.y);
    }
    if (aoa_failed(in, p)) return;
    double a = std::clamp(aoa_degrees(in), -6.0, 21.0);
    if (in.g_on_ground[p.s2] && in.g_tok_ground_speed.value.n < 80.0) a = 0.0;
    const gfx::PointF needle = dial_point(cx, cy, 20, 135.0 - 9.0 * a);
    k.line(kPenWhite, cx, cy, needle.x, needle.y);
    if (in.g_flaps_up_airborne == 1) gfx::draw_arc(k.g, k.pen(kPenGreen), cx - 23, cy - 24, 46, 48, -25, 40);
    const double margin = std::isfinite(stall_margin(in)) ? stall_margin(in) : 0.0;
    // The red mark stands ahead of the needle by 0.92 of the margin less one degree: a = 3 and
    // margin 10 put it at 11.2.
    const double m = std::clamp(margin * 0.92 + a - 1.0, -6.0, 21.0);
    const gfx::PointF s0 = dial_point(cx, cy, 20, 135.0 - 9.0 * m), s1 = dial_point(cx, cy, 27, 135.0 - 9.0 * m);
    k.line(kPenRed, s0.x, s0.y, s1.x, s1.y);
    char text[32];
    // Going through a whole number of fifths rounds the readout to steps of 0.2: 3.47 becomes 17
    // and prints 3.4. It also turns a rounded -0 into a plain 0.
    std::snprintf(text, sizeof text, "%.0f", a * 5.0);
    const int32_t n = std::atoi(text);
    std::snprintf(text, sizeof text, "%.1f", n / 5.0);
    k.text(text, kFont9_5, cx - 3, cy, gfx::kAlignRightTop, kBrushWhite);
}

void recovery_arrow(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    if (!in.g_bank_upset) return;
    const bool left = p.bank_raw < 0;
    // The tip lies on the centre line and the base 10 units to one side, so the arrow points left
    // when bank_raw is negative. Arcs of radius 61 and 50 start at 280 and 282 degrees to meet
    // that base.
    const float xh = k.xc + (left ? 10.0f : -10.0f), y0 = k.y0;
    const gfx::PointF head[5] = {{xh, y0 + 105}, {xh, y0 + 100}, {k.xc, y0 + 110}, {xh, y0 + 120}, {xh, y0 + 115}};
    k.lines(kPenRed, head, 5);
    const float cy = y0 + 164;
    if (left) {
        gfx::draw_arc(k.g, k.pen(kPenRed), k.xc - 61, cy - 61, 122, 122, 280, 80);
        gfx::draw_arc(k.g, k.pen(kPenRed), k.xc - 50, cy - 50, 100, 100, 282, 78);
    } else {
        gfx::draw_arc(k.g, k.pen(kPenRed), k.xc - 61, cy - 61, 122, 122, 260, -80);
        gfx::draw_arc(k.g, k.pen(kPenRed), k.xc - 50, cy - 50, 100, 100, 258, -78);
    }
}

void flag(PfdKit& k, const char* text, float x, float y, float w, float tx, float ty) {
    k.flag_box(x, y, w, 18);
    k.text(text, kFont12_6, tx, ty, gfx::kAlignCentre, kBrushAmber);
}

}  // namespace

void pfd_draw_attitude(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    if (!p.attitude_valid) {
        flag(k, "ATT", k.xc - 15, k.y0 + 130, 29, k.xc, k.y0 + 140);
    } else {
        sky_and_ground(k, p);
        pitch_scale(k, p);
        roll_pointer(k, p);
        // Ends the rotation but keeps the window clip, which confines the next three elements to
        // the pitch window.
        k.rescale();
        flight_path_vector(k, p);
        pitch_limit(k, p);
        tcas_zones(k, p);
        gfx::reset_clip(k.g);
    }
    roll_scale_and_index(k);
    aircraft_symbol(k);
    flight_director(k, p);
    aoa_dial(k, p);
    recovery_arrow(k, p);
    const bool source = fd_source_valid(in, p);
    if (fpv_switch(in, p) && !source) flag(k, "FPV", k.xc - 65, k.y0 + 120, 29, k.xc - 50, k.y0 + 130);
    if (!source) flag(k, "FD", k.xc + 39, k.y0 + 120, 21, k.xc + 50, k.y0 + 130);
}
