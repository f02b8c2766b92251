/*
 * Places a windshear event on the map as a sector seen from the aircraft. du_pws_icon_take copies
 * the projection and the records into a PwsIcon, and du_draw_pws_icon turns that copy into a
 * bearing, a distance and pixel radii. The amber bands are filled first and the striped sector
 * second, each through a clip path that is reset before the path is deleted.
 */
#include "displays/du_pws_icon.h"

#include <algorithm>
#include <cmath>

#include "base/geodesy.h"
#include "base/units.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_inputs.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"

namespace gfx = plat::gfx;

namespace {


void add_arc(gfx::Path p, float cx, float cy, double r, double start, double sweep) {
    const float rf = float(r);
    gfx::path_add_arc(p, cx - rf, cy - rf, 2 * rf, 2 * rf, float(start), float(sweep));
}

}  // namespace

// One shared altitude value is returned whichever altimeter qualifies; on false, feet is left
// unwritten.
bool du_radio_altitude(double* feet) {
    for (int s = 0; s < 2; ++s)
        if (g_radio_altimeter_valid[s] && g_deu_ready[s]) {
            *feet = g_tok_radio_altitude.value.n;
            return true;
        }
    return false;
}

PwsIcon du_pws_icon_take(int32_t unit, int32_t panel, int32_t half, int32_t format) {
    return {map_view_take(unit, panel, half, format), g_position, g_pws_position, g_pws_range,
            g_heading_is_magnetic != 0};
}

void du_draw_pws_icon(DuDrawKit& kit, const PwsIcon& pws, double map_heading, double outer_radius, float fill_left,
                      float fill_width) {
    LatLon pos = pws.position, event = pws.event;
    if (!latlon_valid(&pos) || !latlon_valid(&event)) return;
    const double d = gc_distance_nm(&pos, &event);
    const double r = pws.range_m / 1852.0;
    double b = gc_initial_course(&pos, &event);
    // The map is magnetic only while the headings are.
    if (pws.magnetic) b += magvar_at(&pos);
    const double h = std::sin(r / d) * 180.0 / kPi;
    // An event at the aircraft has no bearing and no half angle.
    if (!(d > 0.0) || !std::isfinite(h) || !std::isfinite(b)) return;
    const MapPoint ac = map_view_project(pws.view, pos);
    const float x = float(ac.x), y = float(ac.y);
    const double d1 = map_view_nm_to_pixels(pws.view, d);
    const double d2 = map_view_nm_to_pixels(pws.view, r);
    const double a = b - 90.0 - map_heading;
    gfx::Graphics g = kit.g;

    gfx::Path bands = gfx::path_create();
    // Both bands are 2 degrees wide and lie inside the sector's edges: with a = -90 and h = 10
    // they run -100 to -98 and -82 to -80.
    for (double start : {a - h, a + h - 2.0}) {
        gfx::path_start_figure(bands);
        add_arc(bands, x, y, outer_radius, start, 2.0);
        add_arc(bands, x, y, d1 + d2, start + 2.0, -2.0);
        gfx::path_close_figure(bands);
    }
    gfx::set_clip_path(g, bands);
    gfx::fill_rectangle(g, kit.brush(kPalAmber), fill_left, 0, fill_width, 525);
    gfx::reset_clip(g);
    gfx::path_delete(bands);

    gfx::Path icon = gfx::path_create();
    add_arc(icon, x, y, std::max(1.0, d1 + d2), a - h, 2 * h);
    // The floor of 1 pixel covers an aircraft inside the event, where d1 - 0.95 * d2 can be
    // negative.
    add_arc(icon, x, y, std::max(1.0, d1 - 0.95 * d2), a + h, -2 * h);
    gfx::path_close_figure(icon);
    gfx::set_clip_path(g, icon);
    // Discs go from largest to smallest, each covering the middle of the last, which leaves
    // stripes. With d1 = 100 and d2 = 20 the radii start 120 (red), 116 (background), 113 (red).
    constexpr double kRings[] = {1.0, 0.8, 0.65, 0.45, 0.3, 0.1, -0.05, -0.25, -0.4, -0.6, -0.75, -0.95};
    for (int i = 0; i < 12; ++i) {
        const float rr = float(d1 + kRings[i] * d2);
        if (rr > 0.0f) gfx::fill_ellipse(g, kit.brush(i % 2 == 0 ? kPalRed : kPalBackground), x - rr, y - rr, 2 * rr, 2 * rr);
    }
    gfx::reset_clip(g);
    gfx::path_delete(icon);
}
