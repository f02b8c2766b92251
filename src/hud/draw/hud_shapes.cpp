#include "hud/draw/hud_shapes.h"

namespace gfx = plat::gfx;

void hud_polygon(gfx::Graphics g, gfx::Pen pen, std::initializer_list<gfx::PointF> points) {
    hud_polygon(g, pen, points.begin(), int32_t(points.size()));
}

void hud_polyline(gfx::Graphics g, gfx::Pen pen, std::initializer_list<gfx::PointF> points) {
    hud_polyline(g, pen, points.begin(), int32_t(points.size()));
}

gfx::Path hud_polygon_path(const gfx::PointF* points, int32_t count) {
    gfx::Path path = gfx::path_create();
    gfx::path_add_lines(path, points, count);
    gfx::path_close_figure(path);
    return path;
}

void hud_clip_window_less(gfx::Graphics g, float x, float y, float w, float h,
                          const gfx::PointF* box, int32_t count) {
    gfx::Region region = gfx::region_from_rect(x, y, w, h);
    gfx::Path path = hud_polygon_path(box, count);
    gfx::region_xor_path(region, path);
    gfx::set_clip_region(g, region);
    gfx::path_delete(path);
    gfx::region_delete(region);
}
