#include "hud/draw/hud_shapes.h"

#include <cmath>

#include "hud/draw/hud_frame.h"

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

int32_t hud_polygon_grown(const gfx::PointF* points, int32_t count, float by, gfx::PointF* out) {
    if (count < 3) return 0;
    double area = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const gfx::PointF& a = points[i];
        const gfx::PointF& b = points[(i + 1) % count];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    // The outward side of an edge depends on which way round the figure runs.
    const double side = area > 0.0 ? 1.0 : -1.0;
    auto normal = [&](const gfx::PointF& a, const gfx::PointF& b, double& nx, double& ny) {
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, len = std::hypot(dx, dy);
        nx = len > 0.0 ? side * dy / len : 0.0;
        ny = len > 0.0 ? -side * dx / len : 0.0;
    };
    for (int32_t i = 0; i < count; ++i) {
        const gfx::PointF& prev = points[(i + count - 1) % count];
        const gfx::PointF& at = points[i];
        const gfx::PointF& next = points[(i + 1) % count];
        double n1x, n1y, n2x, n2y;
        normal(prev, at, n1x, n1y);
        normal(at, next, n2x, n2y);
        // The mitre: both edges move out by `by`; a corner folding back on itself moves along one edge's normal.
        const double k = 1.0 + n1x * n2x + n1y * n2y;
        const double mx = k > 1e-6 ? (n1x + n2x) / k : n1x, my = k > 1e-6 ? (n1y + n2y) / k : n1y;
        out[i] = {float(at.x + by * mx), float(at.y + by * my)};
    }
    return count;
}

void hud_clip_window_less(gfx::Graphics g, float x, float y, float w, float h,
                          const gfx::PointF* box, int32_t count) {
    // The box's outer edge: half the outline's width and its soft edge beyond the figure's own lines, so that
    // no mark of the tape touches the outline.
    constexpr int32_t kMostPoints = 16;
    gfx::PointF grown[kMostPoints];
    const int32_t n = count <= kMostPoints ? hud_polygon_grown(box, count, kHudPenWidth / 2 + 0.5f, grown) : 0;
    gfx::Region region = gfx::region_from_rect(x, y, w, h);
    gfx::Path path = n ? hud_polygon_path(grown, n) : hud_polygon_path(box, count);
    gfx::region_xor_path(region, path);
    gfx::set_clip_region(g, region);
    gfx::path_delete(path);
    gfx::region_delete(region);
}
