/*
 * Paints weather-radar samples, or a fixed test pattern, into each side's two producer surfaces.
 * The thread picks the side's map unit, draws when the last picture has been taken over, and
 * publishes the result through the unit's flags. wxr_draw_take gathers projection, colours,
 * thresholds and sample planes under g_state_mutex; the painting then runs from that copy without
 * the lock. Samples are grouped into runs of equal level, collected in four paths and filled one
 * colour at a time.
 */
#include "displays/du_wxr_picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

#include "base/state_lock.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_map_layers.h"
#include "displays/du_surface_state.h"
#include "displays/map_geometry.h"
#include "frame/graphics_state.h"
#include "platform/win.h"
#include "surveillance/pws_records.h"
#include "surveillance/surveillance.h"
#include "surveillance/weather_link.h"
#include "systems/irs_model.h"

namespace gfx = plat::gfx;

namespace {

// Atomic access to plain fields, which lets the unit's record remain copyable; store is its
// counterpart.
template <typename T>
T load(const T& v) {
    return std::atomic_ref<T>(const_cast<T&>(v)).load();
}
template <typename T>
void store(T& v, T x) {
    std::atomic_ref<T>(v).store(x);
}

// The odd unit of the side's pair is chosen while its map is in the PFD.
int32_t nd_unit_index(int32_t side) { return (side == 0 ? 0 : 2) + (g_map_in_pfd[side] ? 1 : 0); }

// Counts the thresholds reached in a row and stops at the first one missed, so they must rise.
// With thresholds starting 10, 20, 30, an intensity of 25 gives level 2.
uint8_t level_of(const WxrDrawTake& t, double intensity) {
    uint8_t level = 0;
    while (level < kWxrLevels && intensity >= t.thresholds[level]) ++level;
    return level;
}

// Levels 1-4, 5-6, 9, 7-8: the order the groups are painted in.
int32_t group_of(uint8_t level) {
    // Level 0 would land here too, but close_run drops it before asking for a group. The result
    // also indexes t.colours.
    if (level <= 4) return 0;
    if (level <= 6) return 1;
    if (level == 9) return 2;
    return 3;
}

void paint_picture(gfx::Graphics g, const WxrDrawTake& t, int32_t b, int32_t side) {
    const WxrSidesInfo& info = t.planes.info[b];
    // The row count is capped at the plane's size, since it bounds the indices used below.
    const int32_t n = std::min(info.n, kWxrRows);
    if (n < 1 || !latlon_valid(&info.position[side])) return;
    const double P = t.picture_px, R = t.radius_px;
    // The picture has n rows reaching P pixels ahead and 2 * n columns spanning P to either side,
    // so cells are square.
    const double cell = P / n;
    if (!std::isfinite(cell) || !(cell > 0.0) || !std::isfinite(R)) return;
    // Sub-samples of a cell while it is above 3 px (at most 16), or cells per sample until it is 2 px.
    int32_t sub = 1, merge = 1;
    // A cell of 10 pixels is halved to 2.5 with sub = 4; one of 0.6 is doubled to 2.4 with merge =
    // 4. At most one of the two differs from 1.
    double s = cell;
    if (cell >= 2.0) {
        while (s > 3.0 && sub < 16) s /= 2.0, sub *= 2;
    } else {
        while (s < 2.0 && merge < kWxrRows) s *= 2.0, merge *= 2;
    }
    const WxrPlane& raw = t.planes.raw[b];
    const WxrPlane& level = t.planes.level[b];
    // Moving before turning makes the picture rotate about the position it was sampled from. A
    // picture taken at heading 90 on a map at 80 is turned 10 degrees clockwise.
    gfx::translate_transform(g, float(t.origin_x[b]), float(t.origin_y[b]));
    gfx::rotate_transform(g, float(info.heading - t.map_heading));
    gfx::Path paths[4] = {gfx::path_create(), gfx::path_create(), gfx::path_create(), gfx::path_create()};
    const double reach = R + 5.0;
    // The window is made relative to the picture's origin but not turned with it; the 50 pixels
    // are the slack for that.
    const double left = t.window_left - t.origin_x[b] - 50.0, right = t.window_right - t.origin_x[b] + 50.0;
    // The division drops an incomplete last block, which keeps i * merge and j * merge inside the
    // plane.
    const int32_t rows = n * sub / merge, columns = 2 * n * sub / merge;
    for (int32_t i = 0; i < rows; ++i) {
        const double top = i * s - P, cy = top + s / 2.0;
        // Keeps rows that start ahead of the origin and whose centre is inside the circle, so the
        // square root below has a positive argument.
        if (!(cy < s / 2.0) || std::fabs(cy) >= reach) continue;
        const double half_chord = std::sqrt(reach * reach - cy * cy);
        const double from = std::max(left, -half_chord), to = std::min(right, half_chord);
        // Only columns that can meet both the circle and the window are visited. If there are
        // none, j0 exceeds j1 and the row adds nothing.
        const int32_t j0 = std::max(0, int32_t(std::floor((from + P) / s))),
                      j1 = std::min(columns - 1, int32_t(std::ceil((to + P) / s)));
        int32_t run_start = -1;
        uint8_t run_level = 0;
        // The end column is exclusive: a run from 3 closed at 7 is four samples wide. Runs of
        // level 0 add no rectangle, so the background shows through.
        auto close_run = [&](int32_t end) {
            if (run_start >= 0 && run_level != 0)
                gfx::path_add_rectangle(paths[group_of(run_level)], float(run_start * s - P), float(top),
                                        float((end - run_start) * s), float(s));
            run_start = -1;
        };
        for (int32_t j = j0; j <= j1; ++j) {
            const double cx = j * s - P + s / 2.0;
            uint8_t l = 0;
            if (std::hypot(cx, cy) < reach && cx >= left && cx <= right) {
                if (sub > 1) {
                    // Places the sample's centre between cell centres. With sub = 4 and j = 5, u
                    // is 0.875, so the value is one eighth cell 0 and seven eighths cell 1. The
                    // clamps repeat the edge cells at the border.
                    const double u = (j + 0.5) / sub - 0.5, v = (i + 0.5) / sub - 0.5;
                    const int32_t c0 = std::clamp(int32_t(std::floor(u)), 0, 2 * n - 1), r0 = std::clamp(int32_t(std::floor(v)), 0, n - 1);
                    const int32_t c1 = std::min(c0 + 1, 2 * n - 1), r1 = std::min(r0 + 1, n - 1);
                    const double fu = std::clamp(u - c0, 0.0, 1.0), fv = std::clamp(v - r0, 0.0, 1.0);
                    const double top_i = raw[r0][c0] * (1 - fu) + raw[r0][c1] * fu;
                    const double bottom_i = raw[r1][c0] * (1 - fu) + raw[r1][c1] * fu;
                    // Raw intensities are blended before the level is found, so the borders
                    // between levels run smoothly across a cell.
                    l = level_of(t, top_i * (1 - fv) + bottom_i * fv);
                } else {
                    // A merged sample takes the stored level of its block's first cell; the block
                    // is not averaged.
                    l = level[i * merge][j * merge];
                }
            }
            if (l != run_level || run_start < 0) {
                close_run(j);
                run_start = j;
                run_level = l;
            }
        }
        // The last run is still open when the columns end.
        close_run(j1 + 1);
    }
    for (int32_t k = 0; k < 4; ++k) {
        gfx::Brush brush = gfx::brush_solid(t.colours[k]);
        gfx::fill_path(g, brush, paths[k]);
        gfx::brush_delete(brush);
        gfx::path_delete(paths[k]);
    }
}

void pie(gfx::Graphics g, uint32_t colour, double r, float start, float sweep) {
    gfx::Brush brush = gfx::brush_solid(colour);
    gfx::fill_pie(g, brush, float(-r), float(-r), float(2 * r), float(2 * r), start, sweep);
    gfx::brush_delete(brush);
}

// The first match wins, so the order of the tests matters. The radii are in frame pixels.
double test_radius(const WxrDrawTake& t) {
    if (t.outboard) return 120.0;
    if (t.plan) return t.full_width ? 175.0 : 143.0;
    if (t.full_rose) return 122.0;
    if (t.vsd) return 236.0;
    return 361.0;
}

void paint_test_pattern(gfx::Graphics g, const WxrDrawTake& t) {
    const double r = test_radius(t);
    const uint32_t c14 = t.colours[0], c56 = t.colours[1], c9 = t.colours[2], c78 = t.colours[3];
    // There is no rotation, so the pattern does not follow the heading.
    gfx::translate_transform(g, float(t.own_x), float(t.own_y));
    // Painted from back to front. Angles run clockwise from the right, so 180 with a sweep of 180
    // is the half ahead and 270 is straight ahead.
    pie(g, c78, r, 180, 180);
    pie(g, c56, r / 2, 180, 180);
    pie(g, c9, r, 260, 20);
    pie(g, c9, r, 0, -15);
    pie(g, c9, r, 180, 15);
    pie(g, c56, r, 255, 30);
    pie(g, c9, 0.95 * r, 257, 26);
    // The radius shrinks from r / 2 to r / 4 in steps of r / 40, which leaves stripes: with r =
    // 120 it goes 60, 57, 54 down to 30.
    for (int32_t k = 0; k <= 10; ++k) pie(g, k % 2 == 0 ? c78 : t.background, r / 2 - k * r / 40, 255, 30);
    pie(g, c14, r / 4, 180, 180);
    pie(g, t.background, r / 8, 180, 180);
}

}  // namespace

void wxr_draw_take(int32_t unit, int32_t side, WxrDrawTake* t) {
    side = side == 1 ? 1 : 0;
    const DisplayUnit& u = g_display_units[std::clamp(unit, 0, kPilotUnitCount - 1)];
    t->outboard = (unit == 1 || unit == 3) && g_map_in_pfd[side];
    t->full_width = !t->outboard && u.format[0] == 4;
    // The second half is used only when the first shows neither a full-width nor a half-width ND.
    t->half = t->outboard || t->full_width || u.format[0] == 5 ? 0 : 1;
    t->format = u.format[t->half];
    const NdMode mode = g_nd_mode[side];
    t->full_rose = (side == 0 ? EFIS_1_full_compass_rose : EFIS_2_full_compass_rose) != 0 && !t->outboard;
    t->plan = mode == NdMode::kPlan && !t->outboard;
    t->vsd = (side == 0 ? EFIS_1_VSD : EFIS_2_VSD) != 0 && mode == NdMode::kMap;
    const int32_t source = u.source_side[t->half] & 1, irs = u.irs_side[t->half] & 1;
    const LatLon own = g_position;
    // Outside the inset, the lower modes up to kVor count as maps only without the full compass
    // rose.
    const bool map_like = t->outboard || mode == NdMode::kMap || (mode <= NdMode::kVor && !t->full_rose);
    t->allowed = g_side_instrument_ok[source] && du_effective_irs_mode(irs) == IrsState::kNavigating &&
                 g_irs_display_test[irs] != kIrsDisplayBlank &&
                 (g_wxr_available[0] || g_wxr_available[1]) && latlon_valid(&own) && g_efis_wxr[side] && map_like;
    t->self_test = g_pws_test_state != WxrTestState::kNone;
    t->active = g_wxr_active != 0;
    const MapView view = map_view_take(unit, side, t->half, t->format);
    t->map_heading = view.map_heading;
    t->radius_px = map_view_nm_to_pixels(view, view.range_nm);
    t->picture_px = map_view_nm_to_pixels(view, 160.0);
    const MapPoint me = map_view_project(view, own);
    t->own_x = me.x, t->own_y = me.y;
    if (t->outboard) {
        t->window_left = unit == 1 ? 235.0 : 0.0;
        t->window_right = t->window_left + 465.0;
    } else if (t->full_width) {
        t->window_left = 0.0, t->window_right = 700.0;
    } else {
        t->window_left = t->half == 1 ? 350.0 : 0.0;
        t->window_right = t->window_left + 350.0;
    }
    for (int32_t k = 0; k < kWxrLevels; ++k) t->thresholds[k] = g_wxr_thresholds[side][k];
    t->background = du_palette_argb(u.palette[0]);
    // Ordered to match group_of: levels 1-4, 5-6, 9, then 7-8.
    static constexpr int32_t kEntries[4] = {18, 17, 15, 16};
    for (int32_t k = 0; k < 4; ++k) t->colours[k] = du_palette_argb(u.palette[kEntries[k]]);
    // The copy must come before the loop below, which projects the positions it fills in.
    wxr_draw_copy_take(side, &t->planes);
    for (int32_t b = 0; b < 2; ++b) {
        const MapPoint o = map_view_project(view, t->planes.info[b].position[side]);
        // Each buffer is anchored where its own samples were taken, so an older picture stays in
        // place on the map while the aircraft moves on.
        t->origin_x[b] = o.x, t->origin_y[b] = o.y;
    }
}

void wxr_paint(gfx::Graphics g, const WxrDrawTake& t, int32_t b, int32_t side) {
    gfx::graphics_clear(g, t.background);
    if (!t.allowed) return;
    // The self-test is drawn even while the radar is inactive; with neither, the cleared
    // background remains.
    if (t.self_test) paint_test_pattern(g, t);
    else if (t.active) paint_picture(g, t, b, side);
}

void draw_wxr(int32_t unit, int32_t side, WxrDrawTake* take) {
    if (unit < 0 || unit >= kPilotUnitCount) return;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        wxr_draw_take(unit, side, take);
    }
    DisplayUnit& u = g_display_units[unit];
    for (int32_t b = 0; b < 2; ++b) {
        gfx::Dc dc = g_wxr_picture_dc[unit][b].dc;
        if (!dc) continue;
        // Each buffer gets a new graphics object, since wxr_paint leaves its move and turn in the
        // transform. The scale set here stays in effect underneath them.
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        gfx::scale_transform(g, float(gfx::dc_width(dc)) / 700.0f, float(gfx::dc_height(dc)) / 525.0f);
        wxr_paint(g, *take, b, side);
        gfx::graphics_delete(g);
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // Recorded once the painting is done, so the tick matches what the surface shows.
        store<int32_t>(u.wxr_picture_generation[b], take->planes.info[b].tick);
    }
}

uint32_t wxr_draw_thread(void*) {
    auto take = std::make_unique<WxrDrawTake>();
    while (g_wxr_thread_run) {
        for (int32_t side = 0; side < 2 && g_wxr_thread_run; ++side) {
            int32_t unit;
            bool release, ready;
            {
                std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
                unit = nd_unit_index(side);
                const DisplayUnit& u = g_display_units[unit];
                release = load(u.wxr_release) != 0;
                // The previous picture must have been taken over, no drawing be under way and both
                // producer surfaces exist.
                ready = load(u.wxr_new_picture) == 0 && g_graphics_started && !load(u.wxr_busy) &&
                        g_du_wxr_layers_made[unit] == 1 && g_wxr_picture_dc[unit][0].dc && g_wxr_picture_dc[unit][1].dc;
            }
            DisplayUnit& u = g_display_units[unit];
            if (!release && ready) {
                // The unit's record is copied whole under the state lock by the renderers: its flags change
                // under it.
                {
                    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
                    store<uint8_t>(u.wxr_busy, 1);
                }
                draw_wxr(unit, side, take.get());
                // Held to the end of this branch, so count, busy and new-picture flags change
                // together and the lock is free again before the pause.
                std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
                std::atomic_ref<int32_t>(u.wxr_picture_count).fetch_add(1);
                store<uint8_t>(u.wxr_busy, 0);
                store<int32_t>(u.wxr_new_picture, 1);
            } else if (release) {
                std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
                du_release_map_layer_when_idle(unit, kMapLayerWeather);
            }
            plat::sleep_ms(20);
        }
        plat::sleep_ms(60);
    }
    return 0;
}
