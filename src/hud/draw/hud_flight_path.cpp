/*
 * Places the flight path symbol from drift and flight path pitch, and draws what hangs on it:
 * speed tape, texts, advisory limits, deviation lines and the pitch limit. Separate entry points
 * draw the guidance and flare cues and the runway outline. The symbol's group works in a frame
 * moved to the symbol and turned by the roll, and puts the attitude frame back at the end. The
 * cues are offsets in the frame they are called in, while the runway outline uses absolute design
 * coordinates. Inputs come from g_hgs, and one step here writes back to it.
 */
#include "hud/draw/hud_flight_path.h"
#include "base/load_values.h"

#include <cmath>

#include "base/numeric.h"
#include "base/units.h"
#include "displays/hud_runway.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "hud/hud_matrix.h"
#include "hud/hud_tuning.h"
#include "sim/sim_mirror.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

// The symbol's offset after limiting, stored on each pass of the group, even when declutter or an
// invalid attitude hides the symbol.
double g_hud_fpv_x = 0.0, g_hud_fpv_y = 0.0;

namespace {

constexpr int32_t kLarge = 22;

using P = gfx::PointF;

float f(double v) { return static_cast<float>(v); }
double y_of(double p) { return hud_pitch_to_y(p); }
// Not a number stays one, so that its symbol is left out rather than parked at a limit.
double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }
bool advisory_state(int32_t state) { return state == 2 || state == 3; }

// The flight path angle of a vertical speed (ft/min) at the ground speed, degrees.
double gamma_of(double vs_fpm) {
    // Knots are turned into feet per minute, so the ratio has no unit: 1500 ft/min at 120 kt is
    // 1500 / 12152, about 7.0 degrees. The speed must not be zero; the advisory code calls this
    // only above 80 kt.
    return rad_to_deg(std::atan(vs_fpm / (g_hgs.ground_speed_kt / 60.0 * 1852.0 * 3.28084)));
}

// The blinking of the deviation lines while their excessive-deviation alert is on.
int64_t tick_phase() { return saturate_to_i64(g_tok_tick18.value.n) % 10; }

// The symbol's offset after limiting, and whether the limits moved it, which draws its body
// dotted.
struct FpvFrame {
    double fx, fy;
    bool limited;
};

void flight_path_vector(const HudAttitudeRun& run, const FpvFrame& fp) {
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    const int32_t mode = g_hgs.mode;
    if (mode == 3 && g_hgs.loc_dev_excessive == 1) {
        const P tri[3] = {{-50, 0}, {-56, 5}, {-56, -5}};
        hud_polygon(g, pen, tri, 3);
    }
    if ((mode == 0 || mode == 4 || mode == 5) && g_hgs_low_ra_cue && g_hgs.fpv_state == 2 &&
        g_hgs_tick_ms % 500u < 250u) {
        hud_line(g, pen, -50, -1, -36, -1);
        hud_line(g, pen, -43, -8, -43, 6);
        hud_line(g, pen, 50, -1, 36, -1);
        hud_line(g, pen, 43, -8, 43, 6);
    }
    gfx::Pen body = fp.limited ? run.t->pen_dotted : pen;
    hud_ellipse(g, body, -13, -13, 26, 26);
    hud_line(g, body, -13, 0, -43, 0);
    hud_line(g, body, 13, 0, 43, 0);
    hud_line(g, body, 0, -13, 0, -43);
    if (mode != 1 && mode != 3 && g_hgs_bank_limit_cue && g_hgs.fpv_state == 2) {
        const P left[4] = {{-47, -8.5f}, {-53, -10}, {-53, 10}, {-47, 8.5f}};
        const P right[4] = {{47, -8.5f}, {53, -10}, {53, 10}, {47, 8.5f}};
        hud_polyline(g, pen, left, 4);
        hud_polyline(g, pen, right, 4);
    }
    if ((mode == 0 || mode == 2 || mode == 4 || mode == 5) && g_hgs.fpv_state == 2 && g_hgs.selected_speed > 0.0f) {
        double v = g_hgs.selected_speed;
        // The Mach number is scaled by the current ratio of airspeed to Mach: 0.80 selected at
        // Mach 0.78 and 280 kt becomes about 287 kt.
        if (v <= 1.0) v = v / g_hgs.mach * g_hgs.ias_kt;   // a Mach number
        // Each 5 kt is 26 units, at most 78. A selected speed above the airspeed gives a positive
        // end, so the tape hangs below the wing when the aircraft is slow: 140 selected at 135
        // flown reaches 26 down.
        const float e = f(clamp(v - g_hgs.ias_kt, -15.0, 15.0) / 5.0 * 26.0);
        const P tape[4] = {{-35.5f, 0}, {-35.5f, e}, {-29.5f, e}, {-29.5f, 0}};
        hud_polyline(g, pen, tape, 4);
    }
}

void texts_at_fpv(const HudAttitudeRun& run) {
    const int32_t mode = g_hgs.mode;
    const HudAnchor right = HudAnchor::RightMiddle, bottom = HudAnchor::CentreBottom;
    // Each text has its own lower bound, and a value below it is taken as not available and left
    // out. The baro, vertical speed and radio altitude texts also appear here only while their
    // place is set to the symbol.
    if (mode >= 2 && mode <= 5 && g_hgs.ias_kt >= 0.0f)
        hud_textf(run, kLarge, right, -80, 43, "%.0f", std::round(double(g_hgs.ias_kt)));
    if (g_hgs_baro_text_place == kHgsTextAtFpv && g_hgs.baro_alt_ft > -131072.0f)
        hud_textf(run, kLarge, right, 190, 43, "%.0f B", hud_round_to(g_hgs.baro_alt_ft, 10));
    if (g_hgs.fpv_state == 2 && g_hgs_vs_text_place == kHgsTextAtFpv && g_hgs.vertical_speed_fpm >= -32768.0f)
        hud_textf(run, kLarge, right, 205, 80, "%.0f VS", hud_round_to(g_hgs.vertical_speed_fpm, 50));
    if (g_hgs_ra_text_place == kHgsTextAtFpv && g_hgs.radio_alt_ft > -4096.0f) {
        hud_textf(run, kLarge, bottom, 0, 90, "%.0f", hud_radio_alt_shown(g_hgs.radio_alt_ft));
        if (hud_dh_shown()) hud_text(run, kLarge, bottom, -50, 90, "DH");
        // The band is tested on the unrounded radio altitude, not on the figure shown above it.
        if (mode == 2 && g_hgs.radio_alt_ft >= 5.0f && g_hgs.radio_alt_ft <= 25.0f)
            hud_text(run, kLarge, bottom, 0, 110, "IDLE");
    }
}

// Two advisory limits closer than 500 ft/min are spread 500 apart about their mean.
void spread_tcas_limits() {
    if (!advisory_state(g_hgs.ra_descend_state) || !advisory_state(g_hgs.ra_climb_state)) return;
    // The sums are done in 64 bits so that extreme limits cannot overflow. Limits of 300 down and
    // 100 up have the mean 200 and become 450 and -50. The result goes back into g_hgs, where
    // other readers see it too; a second call finds them 500 apart and changes nothing.
    const int64_t down = g_hgs.ra_descend_vs_fpm, up = g_hgs.ra_climb_vs_fpm;
    if (down - up >= 500) return;
    const int64_t m = (down + up) / 2;
    g_hgs.ra_climb_vs_fpm = clamp_to_i32(m - 250);
    g_hgs.ra_descend_vs_fpm = clamp_to_i32(m + 250);
}

void tcas_symbols(const HudAttitudeRun& run, const FpvFrame& fp) {
    if (g_hgs.mode == 1 || g_hgs.mode == 3 || !(g_hgs.ground_speed_kt > 80.0f)) return;
    spread_tcas_limits();
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    // Both marks are placed by the difference between this angle and the limit's own, so they move
    // as the aircraft's path nears or leaves the limit.
    const double base = -g_hgs.fpv_pitch - g_hgs.pitch_deg;
    if (advisory_state(g_hgs.ra_descend_state)) {
        const float t = f(y_of(base - gamma_of(g_hgs.ra_descend_vs_fpm)));
        // The display's top edge as seen from the symbol, which lies at ry + fy.
        const float top = f(-fp.fy - run.ry);
        // The arms spread with the distance to that edge: at 150 units above they start 80 out, at
        // 300 units 116 out.
        const float q = (top + 150.0f) / 150.0f * 36.0f;
        const P left[3] = {{q - 80, top}, {-44, t}, {-13, t}};
        hud_polyline(g, pen, left, 3);
        // This arc and the one after the stem leave 8 degrees open at the top, where the stem
        // meets the circle.
        hud_arc(g, pen, -13, t - 13, 26, 26, 180, 86);
        const P stem[4] = {{-2.5f, t - 12}, {-2.5f, t - 45}, {2.5f, t - 45}, {2.5f, t - 12}};
        hud_polyline(g, pen, stem, 4);
        hud_arc(g, pen, -13, t - 13, 26, 26, 274, 86);
        const P right[3] = {{13, t}, {44, t}, {80 - q, top}};
        hud_polyline(g, pen, right, 3);
    }
    if (advisory_state(g_hgs.ra_climb_state)) {
        const float t = f(y_of(base - gamma_of(g_hgs.ra_climb_vs_fpm)));
        const float bottom = f(600.0 + fp.fy - run.ry);
        const float q = (bottom - 150.0f) / 150.0f;
        const P left[3] = {{-80 - 36 * q, bottom}, {-44, t}, {-13, t}};
        hud_polyline(g, pen, left, 3);
        hud_arc(g, pen, -13, t - 13, 26, 26, 0, 180);
        const P right[3] = {{13, t}, {44, t}, {80 + 36 * q, bottom}};
        hud_polyline(g, pen, right, 3);
    }
}

// A deviation line, broken around the symbol while it lies near the middle.
void deviation_line(gfx::Graphics g, gfx::Pen pen, float at, bool vertical) {
    auto line = [&](float a1, float a2) {
        if (vertical) hud_line(g, pen, at, a1, at, a2);
        else hud_line(g, pen, a1, at, a2, at);
    };
    // Within 17 units the line would run through the symbol's circle of radius 13, so the stretch
    // from -15 to 15 is left open.
    if (std::fabs(at) < 17.0f) {
        line(-55, -15);
        line(55, 15);
    } else {
        line(-55, 55);
    }
}

void deviation_lines(const HudAttitudeRun& run) {
    const int32_t mode = g_hgs.mode;
    const bool scaled = g_hgs.approach_source >= 1 && g_hgs.approach_source <= 4;   // three times as fine
    gfx::Pen heavy = run.t->pen_heavy;
    // Both lines go dark in the same half of the ten ticks, so they blink together, and only in
    // mode 4.
    const bool loc_blinked = mode == 4 && g_loc_excess[0] && tick_phase() < 5;
    if ((mode == 2 || (mode == 4 && g_hgs.on_ground == 0)) && !loc_blinked && g_hgs.loc_dev >= -127.0f &&
        g_hgs.mcp_course_deg >= 0 && run.heading >= 0.0) {
        // Tripling comes before the limit, so a scaled deviation reaches the stop at a third of
        // the range. A deviation of 40 lies at 11 units unscaled and at 34 scaled; the stop is
        // 35.7.
        const double w = scaled ? g_hgs.loc_dev * 3.0 : g_hgs.loc_dev;
        deviation_line(run.g, heavy, f(clamp(w, -127, 127) / 127.0 * 119.0 / 5.0 * 1.5), true);
    }
    const bool gs_blinked = mode == 4 && g_gs_excess[0] && tick_phase() <= 4;
    // Deviations beyond 119 either way remove this line, whereas scaled ones within that range are
    // held at the stop of 31.7 units.
    if ((mode == 2 || mode == 4) && g_hgs.gs_angle_deg >= 0.0f && g_hgs.radio_alt_ft > 70.0f && !gs_blinked &&
        g_hgs.gs_dev >= -119.0f && g_hgs.gs_dev <= 119.0f) {
        const double w = scaled ? g_hgs.gs_dev * 3.0 : g_hgs.gs_dev;
        deviation_line(run.g, heavy, f(clamp(w, -119, 119) / 119.0 * 119.0 / 7.5 * 2.0), false);
    }
}

void pitch_limit(const HudAttitudeRun& run) {
    if (!(g_hgs.aoa_deg > -180.0f) || !(g_hgs.aoa_indicator > -180.0f) || !g_hgs_pli_shown) return;
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    // Measured from the symbol, since the frame is already moved there.
    const float p = f(y_of(-g_hgs.aoa_indicator));
    if (!g_hgs_declutter) {
        hud_line(g, pen, -50, p, -15, p);
        hud_line(g, pen, 50, p, 15, p);
    } else {
        hud_line(g, pen, -50, p, -10, p);
        hud_line(g, pen, -10, p, 0, p + 10);
        hud_line(g, pen, 50, p, 10, p);
        hud_line(g, pen, 10, p, 0, p + 10);
    }
    // Each pair holds the distance from the middle at the line and at the hatch's upper end, 10
    // units higher; the side factor mirrors it.
    const float hatch[4][2] = {{15, 8}, {20, 28}, {30, 38}, {40, 48}};
    for (const auto& h : hatch)
        for (float side : {-1.0f, 1.0f}) hud_line(g, pen, side * h[0], p, side * h[1], p - 10);
}

// The pitch offset of a cue, limited to the window as the guidance cue is.
double cue_y(double pitch, double ext) {
    const double y = y_of(0) - y_of(-pitch);
    return y < -50.0 ? -50.0 : std::fmin(ext + 280.0, y);
}

}  // namespace

void draw_hud_flight_path_group(const HudAttitudeRun& run) {
    gfx::Graphics g = run.g;
    FpvFrame fp{};
    const double fx = hud_wrap180(g_hgs.drift_deg) / 7.5 * run.s;
    fp.fx = clamp(fx, -225.0, 160.0);
    const double fy = y_of(0) - y_of(-g_hgs.fpv_pitch);
    fp.fy = clamp(fy, -50.0, run.ext + 300.0);
    // Comparing with the unlimited values finds a limit on either axis: a raw offset of 190 is
    // held at 160 and counts as limited.
    fp.limited = fp.fx != fx || fp.fy != fy;
    g_hud_fpv_x = fp.fx;
    g_hud_fpv_y = fp.fy;
    // The move comes before the turn, so the offset follows the axes of the frame found on entry
    // and the turn is about the symbol itself.
    gfx::translate_transform(g, f(fp.fx), f(fp.fy));
    gfx::rotate_transform(g, -g_hgs.roll_deg);
    const bool valid = !g_hgs.attitude_invalid;
    if (!g_hgs_declutter && valid) {
        if (g_hgs.fpv_state == 2 || g_hgs.fpv_state == 3) flight_path_vector(run, fp);
        if (g_hgs_caret_fixed == 0) hud_accel_caret(run, 0, 0);
        texts_at_fpv(run);
        tcas_symbols(run, fp);
        deviation_lines(run);
    }
    // Outside the declutter test on purpose of its own shape: pitch_limit has a separate form for
    // the decluttered display.
    if (valid) pitch_limit(run);
    hud_attitude_frame(run);
}

void draw_hud_guidance_cues(const HudAttitudeRun& run) {
    if (g_hgs_declutter || g_hgs.attitude_invalid) return;
    const int32_t mode = g_hgs.mode;
    const double gx_raw = hud_wrap180(g_hgs.guidance_lateral) / 7.5 * 119.0;
    // Modes 0 and 1 have a narrower sideways range than the others. The flare cue shares this
    // value, so the two cues stay in one column.
    const float gx = f(mode == 0 || mode == 1 ? clamp(gx_raw, -246.0, 196.0) : clamp(gx_raw, -327.0, 329.0));
    const bool cue_mode = mode == 0 || mode == 4 || ((mode == 2 || mode == 3) && g_hgs.approach_state != 2);
    if (g_hgs.guidance_valid == 1 && cue_mode) {
        const float gy = f(cue_y(g_hgs.guidance_pitch, run.ext));
        if (g_hgs.windshear) hud_fill_ellipse(run.g, run.t->brush, gx - 9, gy - 9, 18, 18);
        else hud_ellipse(run.g, run.t->pen, gx - 9, gy - 9, 18, 18);
    }
    if (g_hgs_flare_cue_shown && g_hgs.guidance_valid != 0 && g_hgs.fpv_state == 2 && g_hgs.radio_alt_ft > -4096.0f &&
        g_hgs.radio_alt_ft < 105.0f) {
        // The flare cue leads the guidance cue down by up to 2.5 degrees, none at 50 ft.
        const double q = (std::fmax(double(g_hgs.radio_alt_ft), 50.0) - 50.0) / 55.0 * 2.5;
        const float y = f(cue_y(q + g_hgs.guidance_pitch, run.ext));
        hud_line(run.g, run.t->pen, gx - 9, y, gx + 9, y);
        hud_line(run.g, run.t->pen, gx, y + 9, gx, y - 9);
    }
}

void draw_hud_runway_outline(const HudAttitudeRun& run) {
    const HgsData& d = g_hgs;
    // The altitude and latitude ranges are written as negated tests, so a value that is no number
    // also ends the drawing here.
    if (d.display_state == HgsDisplay::kHidden || d.mode != 2 || !(d.radio_alt_ft >= 60.0f && d.radio_alt_ft <= 300.0f) ||
        !(d.rwy_lat >= -180.0 && d.rwy_lat <= 180.0) || d.rwy_elevation_ft < -999 ||
        !(d.aircraft_lat >= -180.0 && d.aircraft_lat <= 180.0) || d.attitude_invalid)
        return;
    // Before the view is set up every point collapses onto one spot off the picture.
    if (!(d.view_distance > 0.0 && d.view_width > 0.0 && d.view_height > 0.0)) return;
    // These three calls fill shared data and depend on their order: the start and the corner
    // points must be set before the projection, whose results are read below.
    hud_runway_outline_start();
    hud_runway_outline_points();
    hud_project_points();
    gfx::Graphics g = run.g;
    gfx::Pen pen = run.t->pen;
    if (g_hgs_declutter) {
        // The circle is centred on (400, 298) in design units, so the plain design transform must
        // be in force on entry, not the attitude frame. The same circle then serves as the clip.
        hud_ellipse(g, pen, 200, 98, 400, 400);
        gfx::Path circle = gfx::path_create();
        gfx::path_add_ellipse(circle, 200, 98, 400, 400);
        gfx::set_clip_path(g, circle);
        gfx::path_delete(circle);
    } else {
        gfx::set_clip_rect(g, 62, 70, 740 - 62, 552 - 70);
    }
    const HudPoint* p = g_hud_runway_points.transformed;
    const double progress = g_hud_runway_start_ft;
    // The edge lines until the far end is passed, the bars 1000 ft in until they are.
    const struct {
        int a, b;
        double until;
    } lines[4] = {{0, 1, 7900.0}, {2, 3, 950.0}, {4, 5, 7900.0}, {6, 7, 950.0}};
    for (const auto& l : lines) {
        if (!(progress < l.until)) continue;
        if (p[l.a].w == 0.0 || p[l.b].w == 0.0) continue;   // at or behind the eye
        hud_line(g, pen, f(p[l.a].x - g_hud_x_adjust), f(p[l.a].y - g_hud_y_adjust), f(p[l.b].x - g_hud_x_adjust),
                 f(p[l.b].y - g_hud_y_adjust));
    }
    // No return lies between setting the clip and this call, so the clip does not carry over to
    // later drawing.
    gfx::reset_clip(g);
}

LOAD_VALUES(g_hud_fpv_x, g_hud_fpv_y)
