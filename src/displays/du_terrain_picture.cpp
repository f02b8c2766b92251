/*
 * Paints terrain samples, or the self-test pattern, into each side's pair of producer surfaces.
 * The thread calls display_side for each side in turn, which reads the unit's flags and then
 * either releases the layer or draws. Drawing copies what it needs into a TerrainDrawTake under
 * g_state_mutex and paints from that copy without the lock, so other threads are not held up by
 * the fills. A new picture is drawn only after terrain_picture_ready has gone back to 0.
 */
#include "displays/du_terrain_picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

#include "base/state_lock.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "displays/display_unit.h"
#include "displays/dot_textures.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_map_layers.h"
#include "displays/du_surface_state.h"
#include "displays/efis_selections.h"
#include "displays/map_geometry.h"
#include "frame/graphics_state.h"
#include "platform/win.h"
#include "sim/magvar.h"
#include "surveillance/gpws_callout_records.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/map_pictures.h"
#include "surveillance/surveillance.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace gfx = plat::gfx;

namespace {

// Reads a plain record field atomically, so the record itself stays an ordinary copyable struct.
// The const_cast is there because atomic_ref is given a non-const type.
template <typename T>
T load(const T& v) {
    return std::atomic_ref<T>(const_cast<T&>(v)).load();
}
template <typename T>
void store(T& v, T x) {
    std::atomic_ref<T>(v).store(x);
}

constexpr int32_t kFullWidthNd = 4, kHalfWidthNd = 5;

// Side 0 maps to unit 0 or 1 and side 1 to unit 2 or 3; the odd unit is used while the map is
// shown in the PFD.
int32_t nd_unit_of(int32_t side) { return (side == 0 ? 0 : 2) + (g_map_in_pfd[side] ? 1 : 0); }

// Where the side's map lies on its unit: the inset of an outboard unit, a full-width ND, or one half.
struct NdPlace {
    int32_t unit, half, format, panel, source, irs;
    bool inset;
};

NdPlace nd_place(int32_t unit, int32_t side) {
    // Only the index is clamped; p.unit keeps the number that was passed in.
    const DisplayUnit& u = g_display_units[std::clamp(unit, 0, kPilotUnitCount - 1)];
    NdPlace p{};
    p.unit = unit;
    p.inset = (unit == 1 || unit == 3) && g_map_in_pfd[side];
    if (p.inset) {
        p.half = side == 0 ? 1 : 0;
        p.format = kFullWidthNd;
    } else if (u.format[0] == kFullWidthNd || (u.format[0] == kHalfWidthNd && u.format[1] == kHalfWidthNd)) {
        p.half = 0;
        p.format = u.format[0];
    } else {
        // When the first half is not a half-width ND, the second is taken without checking its
        // format.
        p.half = u.format[0] == kHalfWidthNd ? 0 : 1;
        p.format = kHalfWidthNd;
    }
    // The masks keep the sides at 0 or 1, as they index two-entry arrays.
    p.panel = u.panel_side[p.half] & 1;
    p.source = u.source_side[p.half] & 1;
    p.irs = u.irs_side[p.half] & 1;
    return p;
}

// The map area in the frame: the circle sector about (cx, cy) of radius r within [x0, x1].
struct NdArea {
    double cx, cy, r, x0, x1;
};

NdArea nd_area(const NdPlace& p) {
    const MapView v = map_view_take(p.unit, p.panel, p.half, p.format);
    NdArea a{v.x_offset + v.centre_x, double(v.centre_y), double(v.radius), 0.0, 700.0};
    // An inset is 465 pixels wide: 235 to 700 on unit 1 and 0 to 465 on unit 3.
    if (p.inset) a.x0 = p.unit == 1 ? 235.0 : 0.0, a.x1 = a.x0 + 465.0;
    else if (p.format == kHalfWidthNd) a.x0 = v.x_offset, a.x1 = v.x_offset + 350.0;
    return a;
}

bool cell_visible(int32_t side, LatLon position) {
    const NdPlace p = nd_place(nd_unit_of(side & 1), side & 1);
    const NdArea a = nd_area(p);
    const MapPoint q = nd_project_position(p.unit, p.panel, p.half, p.format, position);
    // Accepts points in the half circle above the aircraft, with 5 pixels to spare on every edge;
    // y grows downwards, so cy + 5 is just behind the aircraft.
    return q.x >= a.x0 - 5.0 && q.x <= a.x1 + 5.0 && q.y > a.cy - a.r - 5.0 && q.y < a.cy + 5.0 &&
           std::hypot(q.x - a.cx, q.y - a.cy) < a.r + 5.0;
}

int32_t air_data_source(int32_t side) { return nd_place(nd_unit_of(side & 1), side & 1).irs; }

bool terr_normal() { return g_gpws_inhibit[kInhibitTerr].lever == 2; }

uint32_t palette(const DisplayUnit& u, int32_t entry) { return du_palette_argb(u.palette[entry]); }

// One fill per level of the level's figure: the texture is laid once, not per rectangle. The rectangles are
// turned with the map into the frame here, so that the fill runs square to the surface: the dots are copied
// rather than resampled through the turn.
void paint_level(gfx::Graphics g, gfx::Brush brush, const std::vector<TerrainRect>& rects, const TerrainDrawTake& t) {
    if (rects.empty() || !brush) return;
    // The test pattern stays square to the screen. A positive angle turns clockwise: at 90 degrees
    // a point 10 pixels right of the aircraft lands 10 pixels below it.
    const double a = (t.test_pattern ? 0.0 : t.rotation) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    gfx::Path path = gfx::path_create();
    for (const TerrainRect& r : rects) {
        const double xs[4] = {r.x, r.x + r.w, r.x + r.w, r.x}, ys[4] = {r.y, r.y, r.y + r.h, r.y + r.h};
        gfx::PointF q[4];
        for (int k = 0; k < 4; ++k)
            q[k] = gfx::PointF{float(t.cx + xs[k] * c - ys[k] * s), float(t.cy + xs[k] * s + ys[k] * c)};
        gfx::path_start_figure(path);
        gfx::path_add_lines(path, q, 4);
        gfx::path_close_figure(path);
    }
    gfx::fill_path(g, brush, path);
    gfx::path_delete(path);
}

// Works in three steps: request sampling and read the flags under the lock, draw without it, then
// publish under it. A release request takes precedence over drawing.
void display_side(int32_t side, TerrainDrawTake* take) {
    int32_t unit;
    bool release, ready;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        terrain_nd_request_step(side);
        unit = nd_unit_of(side);
        const DisplayUnit& u = g_display_units[unit];
        release = load(u.terrain_release_request) != 0;
        ready = load(u.terrain_picture_ready) == 0 && g_graphics_started && !load(u.terrain_drawing) &&
                g_du_terrain_layers_made[unit] == 1 && g_terrain_picture_dc[unit][0].dc &&
                g_terrain_picture_dc[unit][1].dc;
    }
    DisplayUnit& u = g_display_units[unit];
    if (release) {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        du_release_map_layer_when_idle(unit, kMapLayerTerrain);
    } else if (ready) {
        // The unit's record is copied whole under the state lock by the renderers: its flags change under it.
        {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            store<uint8_t>(u.terrain_drawing, 1);
        }
        draw_terrain_picture(unit, side, take);
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // The count, the cleared drawing flag and the ready flag change under one lock, so a
        // reader holding it sees them together.
        std::atomic_ref<int32_t>(u.terrain_picture_count).fetch_add(1);
        store<uint8_t>(u.terrain_drawing, 0);
        store<int32_t>(u.terrain_picture_ready, 1);
    }
}

}  // namespace

void du_terrain_map_view_connect() { terrain_set_map_view(TerrainMapView{cell_visible, air_data_source}); }

void terrain_draw_take(int32_t unit, int32_t side, TerrainDrawTake* t) {
    side = side == 1 ? 1 : 0;
    unit = std::clamp(unit, 0, kPilotUnitCount - 1);
    const DisplayUnit& u = g_display_units[unit];
    const NdPlace p = nd_place(unit, side);
    const NdArea a = nd_area(p);
    const MapView v = map_view_take(unit, p.panel, p.half, p.format);
    const LatLon own = g_position;
    const NdMode mode = efis_nd_mode(p.panel);
    const bool centred = efis_nd_centred(p.panel) != 0;
    // Relies on the order of NdMode: modes up to kVor count as maps only when they are not
    // centred.
    const bool map_mode = p.inset || mode == NdMode::kMap || (mode <= NdMode::kVor && !centred);
    const int32_t timer = g_gpws_test_long_timer;
    const bool selected = g_efis_terr[p.panel] && terr_normal();
    // The self-test timer can stand in for the crew's terrain selection, but not for the other
    // conditions.
    t->allowed = g_side_instrument_ok[p.source] && du_effective_irs_mode(p.irs) == IrsState::kNavigating &&
                 g_irs_display_test[p.irs] != kIrsDisplayBlank &&
                 !g_terrain_fail && latlon_valid(&own) && g_adiru[p.irs].altitude_valid &&
                 (selected || terrain_test_timer_forces(timer)) && map_mode;
    t->test_pattern = terrain_test_timer_pattern(timer);
    // The sampler must have stopped and its state be idle; the acquire loads make its finished
    // writes visible before the grid is read below.
    const bool settled = !g_terrain_sampler_running[side][0].load(std::memory_order_acquire) &&
                         g_terrain_sample_state[side].load(std::memory_order_acquire) == TerrainState::kIdle;
    t->buffer_ok[0] = t->buffer_ok[1] = settled && g_terrain_thread_run.load() != 0;
    t->cx = float(a.cx), t->cy = float(a.cy);
    // The shapes are north up by the magnetic bearing at the aircraft; a true-referenced map turns by the
    // variation as its own symbols do.
    t->rotation = float(-v.map_heading - (v.magnetic ? 0.0 : magvar_at(&own)));
    t->background = palette(u, 0);
    // Levels 7, 8 and 9 take palette entries 18, 17 and 16, in falling order.
    t->solid[0] = palette(u, 18), t->solid[1] = palette(u, 17), t->solid[2] = palette(u, 16);
    const double span = g_terrain_grid_requests[side].span_nm;
    TerrainPictureFrame f{};
    f.own = own;
    f.px_per_nm = map_view_nm_to_pixels(v, 1.0);
    // A missing or negative span gives a cell size of 0 instead of a negative one.
    f.cell_px = map_view_nm_to_pixels(v, (span > 0.0 ? span : 0.0) / kTerrainGridSize);
    f.lookahead_px = map_view_nm_to_pixels(v, 0.5);
    // Twice the distance from the map's left edge to the aircraft, less 40: an aircraft 350 pixels
    // in gives 660.
    f.test_width = 2.0 * (a.cx - v.x_offset) - 40.0;
    f.test_height = a.r - 20.0;
    for (int32_t b = 0; b < 2; ++b) {
        // Cleared shapes still let the surface be painted, but with background only.
        if (!t->allowed) t->shapes[b].clear();
        else if (t->test_pattern) terrain_test_pattern_shapes(f, &t->shapes[b]);
        // The ND grid is read only while its sampler is not writing it.
        else if (timer < 1 && settled) terrain_picture_shapes(side, b, f, &t->shapes[b]);
        else t->shapes[b].clear();
    }
}

void terrain_paint(gfx::Graphics g, const TerrainDrawTake& t, int32_t b, int32_t side, float sx, float sy) {
    // Clearing comes before the permission test, so a picture that is no longer allowed is wiped
    // instead of left standing.
    gfx::graphics_clear(g, t.background);
    if (!t.allowed) return;
    gfx::reset_transform(g);
    gfx::scale_transform(g, sx, sy);
    gfx::Brush solid[3] = {gfx::brush_solid(t.solid[0]), gfx::brush_solid(t.solid[1]), gfx::brush_solid(t.solid[2])};
    const TerrainShapes& s = t.shapes[b == 1 ? 1 : 0];
    for (int32_t level = 1; level <= 9; ++level) {
        // Levels 1 to 6 use the side's dot textures and 7 to 9 the solid brushes. Higher levels
        // are painted later and cover lower ones. Only the solid brushes belong to this function
        // and are deleted at its end.
        const gfx::Brush brush = level >= 7 ? solid[level - 7] : g_dot_textures[level - 1][side & 1].brush;
        paint_level(g, brush, s.level[level], t);
    }
    gfx::reset_transform(g);
    for (gfx::Brush brush : solid) gfx::brush_delete(brush);
}

void draw_terrain_picture(int32_t unit, int32_t side, TerrainDrawTake* take) {
    if (unit < 0 || unit >= kPilotUnitCount) return;
    side = side == 1 ? 1 : 0;
    DisplayUnit& u = g_display_units[unit];
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // The textures are this thread's alone: built here from the palette the unit has now.
        dot_textures_match_palette(&u, side);
        terrain_draw_take(unit, side, take);
    }
    for (int32_t b = 0; b < 2; ++b) {
        gfx::Dc dc = g_terrain_picture_dc[unit][b].dc;
        // A buffer that is not ok keeps both its old picture and its old stamp.
        if (!dc || !take->buffer_ok[b]) continue;
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        // The frame is 700 by 525, so a surface of 1400 by 1050 is painted at scale 2.
        terrain_paint(g, *take, b, side, float(gfx::dc_width(dc)) / 700.0f, float(gfx::dc_height(dc)) / 525.0f);
        gfx::graphics_delete(g);
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // The stamp is stored after painting, so it does not announce shapes that are not on the
        // surface yet.
        store<int32_t>(u.terrain_picture_stamp[b], take->shapes[b].stamp);
    }
}

void terrain_display_pass(TerrainDrawTake* take) {
    for (int32_t side = 0; side < 2; ++side) display_side(side, take);
}

uint32_t terrain_display_thread(void*) {
    // One take serves both sides and all passes, so the shape lists can reuse their memory.
    auto take = std::make_unique<TerrainDrawTake>();
    while (g_terrain_thread_run) {
        // The run flag is tested again before each side, so a stop waits for at most one side's
        // work and the pauses. The pauses add up to 100 ms per full pass.
        for (int32_t side = 0; side < 2 && g_terrain_thread_run; ++side) {
            display_side(side, take.get());
            plat::sleep_ms(20);
        }
        plat::sleep_ms(60);
    }
    return 0;
}
