#include "displays/vsd.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/warning_panel_records.h"
#include "displays/du_fonts.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_records.h"
#include "perf/airspeed.h"
#include "sim/sim_mirror.h"
#include "surveillance/gpws_records.h"
#include "surveillance/nearest_airport.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

VsdBand g_vsd_band[4];

namespace {

constexpr double kFeetPerSecondToKnots = 0.3048 * 3.6 / 1.852;

// One distance tick in NM by the range selector.
double tick_nm(int32_t range_index) {
    constexpr double kTicks[] = {1.25, 1.25, 1.25, 1.25, 2.5, 5, 10, 20, 40, 80, 160};
    return kTicks[std::clamp(range_index, 0, 10)];
}

// The distance labels under ticks 2, 4, 6 and 8 by the range selector ("0" under tick 0).
const char* distance_label(int32_t range_index, int32_t k) {
    static const char* const kLabels[][4] = {
        {"2.5", "5", "7.5", "10"},    {"2.5", "5", "7.5", "10"},     {"2.5", "5", "7.5", "10"},
        {"2.5", "5", "7.5", "10"},    {"5", "10", "15", "20"},       {"10", "20", "30", "40"},
        {"20", "40", "60", "80"},     {"40", "80", "120", "160"},    {"80", "160", "240", "320"},
        {"160", "320", "480", "640"}, {"320", "640", "960", "1280"},
    };
    return k == 0 ? "0" : kLabels[std::clamp(range_index, 0, 10)][k / 2 - 1];
}

// The drawing's own pens, brushes and fonts, made from the unit's palette and released with the drawing.
struct Kit {
    DuDrawKit& du;
    gfx::Pen dashed[5];   // white, magenta, green, amber, cyan
    gfx::Pen white, white_wide, amber, green, red, magenta, green_wide, red_wide;
    gfx::Brush grey, b_white, b_green, b_magenta, b_amber, b_red, b_background;
    gfx::Font small, medium, large;

    explicit Kit(DuDrawKit& k) : du(k) {
        const int32_t dashed_entries[] = {kPalWhite, kPalMagenta, kPalGreen, kPalAmber, kPalCyan};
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
    ~Kit() {
        for (gfx::Pen p : dashed) gfx::pen_delete(p);
        for (gfx::Pen p : {white, white_wide, amber, green, red, magenta, green_wide, red_wide}) gfx::pen_delete(p);
        for (gfx::Brush b : {grey, b_white, b_green, b_magenta, b_amber, b_red, b_background}) gfx::brush_delete(b);
        for (gfx::Font f : {small, medium, large}) gfx::font_delete(f);
    }
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;
};

// The band's frame: x from the band's left edge, y in units of 1/247 of its height from its top.
struct Band {
    float X, Y, W, H, u;
    double step, altitude;
    float y_of(double feet) const {
        return static_cast<float>(vsd_altitude_to_y(step, feet, altitude, Y, H));
    }
};

void text(gfx::Graphics g, const char* s, gfx::Font font, float x, float y, int32_t align, gfx::Brush brush) {
    gfx::draw_string(g, s, font, x, y, align, brush);
}

// Step 14 and 15: drawn in the failure case too.
void draw_inhibit_and_mod(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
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
    gfx::set_clip_rect(g, b.X, b.Y + 30.0f * b.u, 50.0f, 185.0f * b.u);
    const double s = b.step;
    const double start = std::trunc(vsd_scale_bottom(s, b.altitude) / s) * s;
    char buf[16];
    for (int m = 0; m < 8; ++m) {
        const double alt = start + m * s / 2.0;
        const float y = b.y_of(alt);
        if (m % 2) {
            gfx::draw_line(g, k.white, b.X + 45.0f, y, b.X + 50.0f, y);
            continue;
        }
        gfx::draw_line(g, k.white, b.X + 40.0f, y, b.X + 50.0f, y);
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

void draw_distance_scale(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    const int ticks = in.layout == kVsdLayoutFull ? 10 : 5;
    for (int t = 0; t < ticks; ++t) {
        const float x = b.X + 90.0f + t * p;
        gfx::draw_line(g, k.white, x, b.Y + 214.0f * b.u, x, b.Y + (t % 2 ? 222.0f : 225.0f) * b.u);
        if (t % 2 == 0 && t <= 8)
            text(g, distance_label(in.range_index, t), k.small, b.X + 91.0f + t * p, b.Y + 226.0f * b.u,
                 gfx::kAlignCentreTop, k.b_white);
    }
}

// The terrain under the profile in three bands by height against the aircraft: red high, amber near, green low.
void draw_terrain(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    if (!in.profile.samplings) return;
    const float left = b.X + 51.0f, bottom = b.Y + 214.0f * b.u, span = (in.layout == kVsdLayoutFull ? 8.0f : 4.0f) * p;
    gfx::PointF pts[kVsdProfilePoints + 3];
    int n = 0;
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
    gfx::set_clip_rect(g, left, b.Y, b.X + b.W - left, bottom - b.Y);
    gfx::intersect_clip_path(g, path);
    const double a = in.altitude, runway = in.runway_elevation;
    double a1 = std::max(runway + 400.0, std::max(a - 2000.0, 1.0));
    const double raise = a - (in.gear_down ? 250.0 : 500.0);
    a1 = std::max(a1, raise);
    const double a2 = std::max(a1, a + 2000.0);
    const float y2 = std::clamp(b.y_of(a2), b.Y, bottom), y1 = std::clamp(b.y_of(a1), b.Y, bottom);
    const float w = b.X + b.W - left;
    gfx::fill_rectangle(g, k.b_red, left, b.Y, w, y2 - b.Y);
    gfx::fill_rectangle(g, k.b_amber, left, y2, w, y1 - y2);
    gfx::fill_rectangle(g, k.b_green, left, y1, w, bottom - y1);
    gfx::reset_clip(g);
    gfx::path_delete(path);
}

void draw_mcp_altitude(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
    gfx::set_clip_rect(g, b.X, b.Y, b.W, 214.0f * b.u);
    const float raw = b.y_of(in.mcp_altitude), lo = b.Y + 30.0f * b.u, hi = b.Y + 213.0f * b.u;
    const float y = std::clamp(raw, lo, hi);
    const float u = b.u;
    const gfx::PointF marker[] = {{b.X + 44, y - 10 * u}, {b.X + 50, y - 10 * u}, {b.X + 50, y + 10 * u},
                                  {b.X + 44, y + 10 * u}, {b.X + 44, y + 7 * u},  {b.X + 49, y},
                                  {b.X + 44, y - 7 * u},  {b.X + 44, y - 10 * u}};
    gfx::draw_polygon(g, k.magenta, marker, 8);
    if (raw == y) gfx::draw_line(g, k.dashed[1], b.X + 51.0f, y, b.X + b.W, y);
    gfx::reset_clip(g);
}

void draw_minimums(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
    if (!in.mins_shown || in.mins <= -1000) return;   // the panel keeps -1000 for none
    if (in.mins_alert && in.mins_flash > 0 && in.mins_flash % 8 >= 4) return;
    const float y = b.y_of(in.mins);
    if (!(y >= b.Y + 30.0f * b.u && y < b.Y + 213.0f * b.u)) return;
    if (in.mins_baro) gfx::draw_line(g, k.dashed[in.mins_alert ? 3 : 2], b.X + 51.0f, y, b.X + b.W, y);
    const gfx::PointF marker[] = {{b.X + 44, y - 10 * b.u}, {b.X + 50, y}, {b.X + 44, y + 10 * b.u}, {b.X + 44, y - 10 * b.u}};
    gfx::draw_polygon(g, in.mins_alert ? k.amber : k.green, marker, 4);
}

// A line from the aircraft's nose at angle theta (radians, up positive) from l1 to l2 pixels along it.
void ray(gfx::Graphics g, gfx::Pen pen, float nx, float ny, double theta, double l1, double l2) {
    const double c = std::cos(theta), s = std::sin(theta);
    gfx::draw_line(g, pen, static_cast<float>(nx + l1 * c), static_cast<float>(ny - l1 * s),
                   static_cast<float>(nx + l2 * c), static_cast<float>(ny - l2 * s));
}

void draw_aircraft(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b, float p) {
    const float y = b.y_of(in.altitude), nx = b.X + 90.0f;
    const gfx::PointF symbol[] = {{b.X + 55, y - 16}, {b.X + 87, y}, {b.X + 55, y}, {b.X + 55, y - 16}};
    gfx::draw_polygon(g, k.white, symbol, 4);
    const double n = tick_nm(in.range_index);
    const double minute = in.ground_speed / 60.0 / n * p;   // pixels flown in a minute
    auto scale_height = [&](double feet) { return feet / b.step * 57.0 * b.u; };
    // atan2 keeps a standing aircraft's angle finite: no distance flown gives a level (or vertical) line.
    if (in.vs_mode && in.airborne) {
        const double theta = std::atan2(scale_height(in.mcp_vs), minute);
        if (std::isfinite(theta)) ray(g, k.dashed[1], nx, y, theta, 10.0, (in.layout == kVsdLayoutFull ? 9.45 : 4.5) * p);
    }
    double path = 0.0;
    if (in.vs_valid) path = std::atan2(scale_height(in.vertical_speed), minute);
    if (!std::isfinite(path)) path = 0.0;
    ray(g, k.white, nx, y, path, 3.0, 2.0 * p);
    double nm = 0.0;
    if (in.speed_valid && in.airborne && in.ground_speed > 60.0 &&
        vsd_speed_target_nm(in.airspeed, in.target_cas, in.accel, in.ground_speed, &nm)) {
        const double along = nm / n * p;
        const double c = std::cos(path), s = std::sin(path);
        if (along >= 2.0 * p + 5.0) {
            const double l = 2.0 * p + 5.0;
            gfx::draw_ellipse(g, k.green, static_cast<float>(nx + l * c - 3.0), static_cast<float>(y - l * s - 3.0), 6, 6);
        } else {
            gfx::fill_ellipse(g, k.b_green, static_cast<float>(nx + along * c - 4.0), static_cast<float>(y - along * s - 4.0),
                              8, 8);
        }
    }
}

void draw_mcp_readout(gfx::Graphics g, Kit& k, const VsdInputs& in, const Band& b) {
    char buf[16];
    const int32_t alt = in.mcp_altitude;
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
    constexpr double kSteps[] = {250, 250, 500, 1000, 2000, 4000, 8000, 16000, 16000, 16000, 16000};
    return kSteps[std::clamp(range_index, 0, 10)];
}

double vsd_scale_bottom(double step, double aircraft_altitude) {
    double bottom = aircraft_altitude - 1.375 * step;
    if (aircraft_altitude + 1.375 * step > 50000.0) bottom = 50000.0 - 2.75 * step;
    return std::max(bottom, -1000.0);
}

double vsd_altitude_to_y(double step, double altitude, double aircraft_altitude, double top, double height) {
    const double u = height / 247.0;
    return top + height - 32.0 * u - (altitude - vsd_scale_bottom(step, aircraft_altitude)) / step * 57.0 * u;
}

void vsd_altitude_text(double feet, bool descent, int32_t transition_level, int32_t transition_altitude, char* out,
                       size_t size) {
    if (!out || size == 0) return;
    if (!std::isfinite(feet)) feet = 0.0;
    feet = std::clamp(feet, -99999.0, 99999.0);
    const bool level = descent ? feet >= transition_level : feet > transition_altitude;
    if (level) {
        const auto fl = static_cast<int32_t>(std::floor(std::fabs(feet) / 100.0 + 0.5));
        std::snprintf(out, size, feet < 0.0 ? "-FL%03d" : "FL%03d", fl);
        return;
    }
    std::snprintf(out, size, "%d", static_cast<int32_t>(std::floor(feet / 10.0 + 0.5)) * 10);
}

void vsd_constraint_text(int32_t kind, double first, double second, bool descent, int32_t transition_level,
                         int32_t transition_altitude, char* out, size_t size) {
    if (!out || size == 0) return;
    char a[16], b[16];
    vsd_altitude_text(first, descent, transition_level, transition_altitude, a, sizeof a);
    vsd_altitude_text(second, descent, transition_level, transition_altitude, b, sizeof b);
    switch (kind) {
    case 1: std::snprintf(out, size, "%sB", a); break;
    case 2: std::snprintf(out, size, "%sA", b); break;
    case 3: std::snprintf(out, size, "%sA%sB", b, a); break;
    case 4: std::snprintf(out, size, "%s", a); break;
    case 5: std::snprintf(out, size, "%sS", a); break;
    default: out[0] = '\0'; break;
    }
}

bool vsd_speed_target_nm(double airspeed, double target, double accel_ft_s2, double ground_speed, double* nm) {
    if (!(std::fabs(accel_ft_s2) >= 0.01)) return false;
    const double t = (airspeed - target) / (-kFeetPerSecondToKnots * accel_ft_s2);
    const double a = accel_ft_s2 * 0.3048 / 1000.0 / 1.852;
    const double d = 0.5 * a * t * t + ground_speed / 3600.0 * t;
    if (!std::isfinite(t) || !std::isfinite(d) || d < 0.0) return false;
    *nm = d;
    return true;
}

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
    in.failed = !latlon_valid(&g_position) || g_gpws_inop || !g_adr_altitude_valid[source] ||
                g_irs_state[irs] != IrsState::kNavigating;
    in.range_index = std::clamp<int32_t>(panel ? EFIS_2_ND_Range : EFIS_1_ND_Range, 0, 10);
    in.altitude = g_indicated_altitude[source].value;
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
    if (!g_mcp_ias_mach)
        in.target_cas = airspeed_tas_to_cas(g_mcp_speed / 1000.0, in.altitude, 0.0, 0, 0.0, 0, 1,
                                            g_gross_weight_kg / 0.45359237);
    in.accel = g_accel_long;
    in.terr_inhibit = g_gpws_inhibit[kInhibitTerr].lever == 1;
    in.mod_pending = route_active() && route_mod_pending(g_active_route) != 0;
}

void draw_vsd(DuDrawKit& du, const VsdInputs& in) {
    gfx::Graphics g = du.g;
    if (!g || !(in.band.width > 0.0f && in.band.height > 0.0f)) return;
    Kit k(du);
    Band b{in.band.x, in.band.y, in.band.width, in.band.height, in.band.height / 247.0f,
           vsd_scale_step(in.range_index), in.altitude};
    if (in.failed) {
        gfx::draw_rectangle(g, k.amber, b.X + b.W / 2 - 13.0f, b.Y + b.H / 2 - 17.0f * b.u, 26.0f, 30.0f * b.u);
        text(g, "VSD", k.large, b.X + b.W / 2, b.Y + b.H / 2, gfx::kAlignCentre, k.b_amber);
        draw_inhibit_and_mod(g, k, in, b);
        return;
    }
    const float p = in.layout == kVsdLayoutFull ? 65.0f : 60.0f;
    gfx::fill_rectangle(g, k.grey, b.X, b.Y + 30.0f * b.u, 50.0f, 185.0f * b.u);
    gfx::fill_rectangle(g, k.grey, b.X, b.Y + 214.0f * b.u, b.W, 32.0f * b.u);
    draw_altitude_scale(g, k, b);
    draw_distance_scale(g, k, in, b, p);
    draw_terrain(g, k, in, b, p);
    draw_mcp_altitude(g, k, in, b);
    draw_minimums(g, k, in, b);
    draw_aircraft(g, k, in, b, p);
    draw_mcp_readout(g, k, in, b);
    draw_inhibit_and_mod(g, k, in, b);
}

LOAD_VALUES(g_vsd_band)
