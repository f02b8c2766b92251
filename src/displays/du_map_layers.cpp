/*
 * Puts the terrain and weather pictures under the moving map. du_hand_over_map_layer copies a
 * finished pair from the producer's surfaces into the unit's layer surfaces, together with the
 * sweep angle of that moment; the take then picks base and newer picture, and the compose draws
 * the base, the background and the swept part of the newer one. The copying flag ties the steps
 * together: it is set before the surfaces are read, and a release refuses while it stands. A take
 * that returns marked must therefore be followed by a compose, even when it is not ready.
 */
#include "displays/du_map_layers.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"
#include "frame/graphics_state.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "systems/irs_model.h"

namespace gfx = plat::gfx;

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// One layer's share of the unit record and of the surfaces.
struct LayerFields {
    // The shown angle and direction belong to the pictures in `layer`; the pending pair belongs to
    // the running sweep and moves on with the updates.
    double& shown_angle;
    uint8_t& shown_dir;
    double& pending_angle;
    uint8_t& pending_dir;
    uint8_t& release;
    uint8_t& copying;
    uint8_t& drawing;
    int32_t& new_picture;
    int32_t* generation;
    uint8_t& sweep_done;
    std::atomic<uint8_t>& state;
    DuSurface& scratch;
    DuSurface* layer;
    DuSurface* picture;
};

// Returns references straight into the global arrays without a range check, so callers test the
// unit with pilot_unit first. Any layer value other than terrain selects weather.
LayerFields fields(int32_t unit, int32_t layer) {
    DisplayUnit& u = g_display_units[unit];
    if (layer == kMapLayerTerrain)
        return {u.terrain_layer_angle, u.terrain_layer_dir, u.terrain_sweep_angle, u.terrain_sweep_dir,
                u.terrain_release_request, u.terrain_copying, u.terrain_drawing, u.terrain_picture_ready,
                u.terrain_picture_stamp, u.terrain_sweep_done, g_du_terrain_layers_made[unit],
                g_du_terrain_scratch_dc[unit], g_terrain_layer_dc[unit], g_terrain_picture_dc[unit]};
    return {u.wxr_layer_angle, u.wxr_layer_dir, u.wxr_sweep_angle, u.wxr_sweep_dir, u.wxr_release, u.wxr_copying,
            u.wxr_busy, u.wxr_new_picture, u.wxr_picture_generation, u.wxr_sweep_done,
            g_du_wxr_layers_made[unit], g_du_wxr_scratch_dc[unit], g_wxr_layer_dc[unit], g_wxr_picture_dc[unit]};
}

template <typename T>
T load(T& v) {
    return std::atomic_ref<T>(v).load();
}
template <typename T>
void store(T& v, T x) {
    std::atomic_ref<T>(v).store(x);
}

bool pilot_unit(int32_t unit) { return unit >= 0 && unit < kPilotUnitCount; }

}  // namespace

gfx::Path du_map_figure(const MapLayerShape& s) {
    gfx::Path p = gfx::path_create();
    gfx::path_add_arc(p, s.cx - s.radius, s.cy - s.radius, 2 * s.radius, 2 * s.radius, s.arc_start, s.arc_sweep);
    if (s.to_bottom) {
        // Finds where the arc ended so the side line can start there. With cx 350, radius 300,
        // start 180 and sweep 180 the end is at 360 degrees, which is x 650 at the height of cy.
        const double end = (s.arc_start + s.arc_sweep) * 3.14159265358979323846 / 180.0;
        const float ex = s.cx + s.radius * float(std::cos(end)), ey = s.cy + s.radius * float(std::sin(end));
        gfx::path_add_line(p, ex, ey, s.bottom_right, 525.0f);
        gfx::path_add_line(p, s.bottom_right, 525.0f, s.bottom_left, 525.0f);
    }
    gfx::path_close_figure(p);
    return p;
}

gfx::Path du_swept_sector(const MapLayerShape& s, double angle, uint8_t dir) {
    gfx::Path p = gfx::path_create();
    const float d = 2 * s.radius;
    const bool rightward = dir == 0;
    // In direction 0 the angle runs from -90 to 90 and the arc from 0 to 180 degrees, so angle 0
    // gives a quarter circle from the left end to the top. Direction 1 mirrors this with negative
    // sweeps from the right end.
    const float sweep = float(rightward ? angle + 90.0 : angle - 90.0);
    gfx::path_add_arc(p, s.cx - s.radius, s.cy - s.radius, d, d, rightward ? 180.0f : 0.0f, sweep);
    const double end = ((rightward ? 180.0 : 0.0) + sweep) * 3.14159265358979323846 / 180.0;
    const float ex = s.cx + s.radius * float(std::cos(end)), ey = s.cy + s.radius * float(std::sin(end));
    gfx::path_add_line(p, ex, ey, s.cx, s.cy);
    gfx::path_add_line(p, s.cx, s.cy, rightward ? s.area_left : s.area_right, s.cy);
    gfx::path_close_figure(p);
    return p;
}

namespace {

// Device pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int32_t x0, y0, x1, y1;
};

// Where the scratch can hold anything but opaque black once the part outside the swept sector is filled: the
// sector's bounds and the columns outside the map area, each with two pixels' room for the filled edge's
// coverage. Everywhere else the fill covers whole pixels with opaque black, the key, which the keyed copy
// leaves out; so copying and keying only these boxes gives the same work surface as doing all of it. A shape or
// sweep that is not a number all through gets the whole surface, as it had.
int sector_boxes(const MapLayerShape& s, double angle, uint8_t dir, int32_t w, int32_t h, PixelBox (&out)[3]) {
    const double sx = w / 700.0, sy = h / 525.0;
    constexpr double kRoom = 2.0;
    // Limits the value before the conversion, because casting a double outside the range of
    // int32_t is undefined.
    const auto pixel = [](double v, int32_t limit) { return v <= 0.0 ? 0 : v >= limit ? limit : int32_t(v); };
    const auto box = [&](double x0, double y0, double x1, double y1) {
        // On a surface 1400 pixels wide, an area_left of 100 scales to 200, so the left column box
        // ends at 202 with its room.
        return PixelBox{pixel(std::floor(x0 * sx) - kRoom, w), pixel(std::floor(y0 * sy) - kRoom, h),
                        pixel(std::ceil(x1 * sx) + kRoom, w), pixel(std::ceil(y1 * sy) + kRoom, h)};
    };
    const bool rightward = dir == 0;
    const double start = rightward ? 180.0 : 0.0, sweep = rightward ? angle + 90.0 : angle - 90.0;
    if (!std::isfinite(sweep) || !std::isfinite(s.cx) || !std::isfinite(s.cy) || !std::isfinite(s.radius) ||
        !std::isfinite(s.area_left) || !std::isfinite(s.area_right)) {
        out[0] = PixelBox{0, 0, w, h};
        return 1;
    }
    int n = 0;
    // The column boxes may overlap the sector's box. That does no harm, as each pass copies the
    // same pixel from the same place.
    out[n++] = box(0.0, 0.0, s.area_left, 525.0);
    out[n++] = box(s.area_right, 0.0, 700.0, 525.0);
    // The sector: its centre, its edge point at the centre's height, and the arc's ends and the quarter points
    // it passes, as du_swept_sector draws them.
    double x0 = std::min<double>(s.cx, rightward ? s.area_left : s.area_right), x1 = std::max<double>(s.cx, rightward ? s.area_left : s.area_right);
    double y0 = s.cy, y1 = s.cy;
    const auto take = [&](double deg) {
        const double a = deg * 3.14159265358979323846 / 180.0;
        const double px = s.cx + s.radius * std::cos(a), py = s.cy + s.radius * std::sin(a);
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    };
    const double lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    // A full turn touches all four extremes. Very large angles take this path as well, giving the
    // whole circle's bounds instead of trusting their rounding.
    if (hi - lo >= 360.0 || std::fabs(lo) > 1e6 || std::fabs(hi) > 1e6) {
        take(0.0), take(90.0), take(180.0), take(270.0);
    } else {
        take(lo), take(hi);
        // The first multiple of 90 at or after `lo`. In direction 0 at angle 30 the arc runs from
        // 180 to 300, so 180 and 270 are taken and the top of the circle is not missed. Less than
        // a full turn holds at most four such points.
        const double first = std::ceil(lo / 90.0) * 90.0;
        for (int k = 0; k < 4 && first + 90.0 * k <= hi; ++k) take(first + 90.0 * k);
    }
    out[n++] = box(x0, y0, x1, y1);
    return n;
}

// Fills (rectangle XOR path) on g with the brush; the path is deleted.
void fill_xor(gfx::Graphics g, gfx::Brush brush, float x, float y, float w, float h, gfx::Path path) {
    // Where the path lies inside the rectangle, this fills the rectangle around it; any part of
    // the path reaching outside the rectangle is filled too.
    gfx::Region r = gfx::region_from_rect(x, y, w, h);
    gfx::region_xor_path(r, path);
    gfx::fill_region(g, brush, r);
    gfx::region_delete(r);
    gfx::path_delete(path);
}

}  // namespace

IrsState du_effective_irs_mode(int32_t irs_side) {
    const int32_t s = irs_side == 1 ? 1 : 0;
    // The position test overrides the real state, so the layers can be shown before the IRS has
    // reached navigating. Any side other than 1 reads side 0.
    return g_irs_test_state[s] == IrsTestState::kTestPosition ? IrsState::kNavigating : g_irs_state[s];
}

bool du_map_layer_wanted(int32_t layer, int32_t panel_side, int32_t irs_side) {
    const int32_t p = panel_side == 1 ? 1 : 0, s = irs_side == 1 ? 1 : 0;
    LatLon position = g_position;
    // These conditions hold for both layers. The range timer must have run down to -15 or lower,
    // so a picture stays away for a while after it is restarted.
    if (!g_graphics_started || du_effective_irs_mode(s) != IrsState::kNavigating || !latlon_valid(&position) ||
        g_irs_test_state[s] == IrsTestState::kFaultLights || g_nd_range_timer[p] > -15)
        return false;
    if (layer == kMapLayerTerrain) {
        const bool selected = g_efis_terr[p] && g_gpws_inhibit[kInhibitTerr].lever == 2;
        // Both ends count: the self-test shows terrain at 1 and at 683, but no longer at 684. It
        // does so without the TERR selection or the inhibit lever's position.
        const bool self_test = g_gpws_test_long_timer >= 1 && g_gpws_test_long_timer <= 683;
        return !g_terrain_fail && g_adiru[s].altitude_valid && (selected || self_test);
    }
    return (g_wxr_available[0] || g_wxr_available[1]) && g_efis_wxr[p];
}

bool du_compose_map_layer(gfx::Graphics g, int32_t unit, int32_t layer, const MapLayerShape& shape,
                          bool keyed_base) {
    // Tested before the take, since a take without a compose would leave the copying mark set.
    if (!g) return false;
    return du_map_layer_compose(g, du_map_layer_compose_take(unit, layer), shape, keyed_base);
}

MapLayerCompose du_map_layer_compose_take(int32_t unit, int32_t layer) {
    MapLayerCompose c{};
    c.unit = unit;
    c.layer = layer;
    // The result is still all zero here, so the compose returns on `marked` and does not index the
    // arrays with this unit.
    if (!pilot_unit(unit)) return c;
    LayerFields f = fields(unit, layer);
    // Marked before the release request is read: a release asked from now on waits for the flag.
    store<uint8_t>(f.copying, 1);
    c.marked = true;
    // The surfaces are read only once no release can be under way.
    if (!load(f.release) && f.state == 1 && (c.work = g_du_mem_dc[unit].dc) && (c.scratch = f.scratch.dc) &&
        f.layer[0].dc && f.layer[1].dc) {
        c.ready = true;
        c.width = g_du_width[unit];
        c.height = g_du_height[unit];
        // The lower generation is the base: 7 and 6 make picture 1 the base and picture 0 the
        // newer. Equal generations also make picture 1 the base.
        const int base = load(f.generation[0]) >= load(f.generation[1]) ? 1 : 0;
        c.base = f.layer[base].dc;
        c.newer = f.layer[1 - base].dc;
        // Angle, direction, size and colour are copied here so that the compose does not depend on
        // the unit record changing in between.
        c.dir = f.shown_dir;
        c.angle = f.shown_angle;
        c.background = du_palette_argb(g_display_units[unit].palette[0]);
    }
    return c;
}

bool du_map_layer_compose(gfx::Graphics g, const MapLayerCompose& c, const MapLayerShape& shape, bool keyed_base) {
    if (!c.marked) return false;
    if (c.ready) {
        const int32_t w = c.width, h = c.height;
        // In direction 0 the base is drawn from column 1, and column 0 of the work surface keeps
        // what it held.
        const int32_t shift = c.dir == 0 ? 1 : 0;
        if (keyed_base)
            gfx::transparent_blt(c.work, shift, 0, w, h, c.base, 0, 0, 0x000000u);
        else
            gfx::bit_blt(c.work, shift, 0, w, h, c.base, 0, 0);
        gfx::Brush background = gfx::brush_solid(c.background);
        fill_xor(g, background, 0, 0, 700, shape.cy, du_map_figure(shape));
        gfx::brush_delete(background);

        // The newer picture one pixel to the right with the base's shift: the scratch's first column then
        // keeps what it held.
        PixelBox boxes[3];
        const int n = sector_boxes(shape, c.angle, c.dir, w, h, boxes);
        // Direction 0 gives a shift of 1 and a `from` of 0, direction 1 the reverse, so exactly
        // one of the two pictures moves a pixel right.
        const int32_t from = 1 - shift;
        for (int i = 0; i < n; ++i) {
            const PixelBox& b = boxes[i];
            // Keeps the source column x0 - from from going below zero for a box that starts at
            // column 0.
            const int32_t x0 = std::max(b.x0, from);
            if (x0 < b.x1 && b.y0 < b.y1)
                gfx::bit_blt(c.scratch, x0, b.y0, b.x1 - x0, b.y1 - b.y0, c.newer, x0 - from, b.y0);
        }
        gfx::Graphics sg = gfx::graphics_from_dc(c.scratch);
        gfx::scale_transform(sg, float(w) / 700.0f, float(h) / 525.0f);
        gfx::Brush black = gfx::brush_solid(kBlack);
        // Runs after all boxes are copied in: they can overlap, and a later copy would bring back
        // picture the fill had blacked out. The black is the key of the copy below, so the base
        // stays visible outside the sector.
        fill_xor(sg, black, shape.area_left, 0, shape.area_right - shape.area_left, 525,
                 du_swept_sector(shape, c.angle, c.dir));
        gfx::brush_delete(black);
        gfx::graphics_delete(sg);
        for (int i = 0; i < n; ++i) {
            const PixelBox& b = boxes[i];
            if (b.x0 < b.x1 && b.y0 < b.y1)
                gfx::transparent_blt(c.work, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, c.scratch, b.x0, b.y0, 0x000000u);
        }
    }
    // Cleared even when nothing was drawn; a mark left standing would hold back the release for
    // good.
    store<uint8_t>(fields(c.unit, c.layer).copying, 0);
    return c.ready;
}

void du_hand_over_map_layer(int32_t unit, int32_t layer, int32_t pilot_side) {
    if (!pilot_unit(unit) || !g_graphics_started) return;
    LayerFields f = fields(unit, layer);
    if (load(f.new_picture) != 1) return;
    const int32_t side = pilot_side == 1 ? 1 : 0;
    // Set before the release flag is read in the loop, so a release asked for after that read
    // finds the mark and waits.
    store<uint8_t>(f.copying, 1);
    const int32_t w = g_du_width[unit], h = g_du_height[unit];
    for (int b = 0; b < 2; ++b) {
        // Checked afresh for each buffer, since the producer can change these states between the
        // two copies. A sweep that has reached its end takes no new pictures.
        const bool sampler_idle =
            layer != kMapLayerTerrain || (!g_terrain_sampler_running[side][0] && g_terrain_sample_state[side] == TerrainState::kIdle);
        if (!sampler_idle || load(f.release) || f.state != 1 || f.sweep_done || load(f.drawing) ||
            !f.layer[b].dc || !f.picture[b].dc)
            continue;
        gfx::bit_blt(f.layer[b].dc, 0, 0, w, h, f.picture[b].dc, 0, 0);
        // Angle and direction are taken along with the picture, so the compose reveals the sector
        // that belongs to it.
        f.shown_angle = f.pending_angle;
        f.shown_dir = f.pending_dir;
    }
    // Cleared even if neither buffer was copied: that pair is then dropped until the producer
    // raises the flag again. The copying mark goes last, after the work on the surfaces.
    store<int32_t>(f.new_picture, 0);
    store<uint8_t>(f.copying, 0);
}

bool du_release_map_layer_when_idle(int32_t unit, int32_t layer) {
    if (!pilot_unit(unit)) return false;
    LayerFields f = fields(unit, layer);
    // A refusal leaves the request standing, so the producer has to call again until this returns
    // true.
    if (!load(f.release) || load(f.new_picture) || load(f.copying) || load(f.drawing)) return false;
    if (layer == kMapLayerTerrain)
        du_release_terrain_layers(unit);
    else
        du_release_wxr_layers(unit);
    return true;
}

