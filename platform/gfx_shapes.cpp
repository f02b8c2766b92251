/*
 * Builds outlines as lists of move, line, curve and close segments, and hands simple curve figures
 * to the rasteriser. The path functions check their input, then append to the path's segments,
 * either directly or through the arc and rectangle helpers, which check nothing themselves. The
 * figure_open flag ties successive calls together: while it is set, the next line or arc joins on
 * with a line, otherwise it begins with a move. Rectangles and ellipses first close an open figure
 * and stand as closed figures of their own.
 */
#include "platform/gfx_shapes.h"

#include "platform/gfx_raster.h"

#include <cmath>

namespace plat::gfx {

namespace {

// Angles of the box's ellipse are taken along the ray from the centre, not as the ellipse's parameter.
double parameter_of(double degrees, double rx, double ry) {
    double a = degrees * M_PI / 180.0;
    // With rx 100 and ry 50, 45 degrees becomes atan2(2, 1), about 63.4 degrees; that parameter
    // gives the offset (44.7, 44.7), which does lie on the 45 degree ray.
    return std::atan2(rx * std::sin(a), ry * std::cos(a));
}

bool finite_all(float x, float y, float w, float h) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h);
}

}  // namespace

void append_arc(std::vector<Segment>* s, float x, float y, float w, float h, float start, float sweep, bool join) {
    double rx = w / 2.0, ry = h / 2.0, cx = x + rx, cy = y + ry;
    double t0 = parameter_of(start, rx, ry);
    double span;
    // A full turn ends where it starts, so the difference of parameters would be about zero.
    // Larger sweeps are cut to one turn.
    if (std::fabs(sweep) >= 360.0f) {
        span = sweep > 0 ? 2 * M_PI : -2 * M_PI;
    } else {
        // atan2 wraps at half a turn, so the difference can have the wrong sign. On a circle,
        // start 170 and sweep 20 give -170 - 170 = -340 degrees, which the loop turns into 20.
        span = parameter_of(double(start) + sweep, rx, ry) - t0;
        while (sweep > 0 && span < 0) span += 2 * M_PI;
        while (sweep < 0 && span > 0) span -= 2 * M_PI;
    }
    PointF first{float(cx + rx * std::cos(t0)), float(cy + ry * std::sin(t0))};
    s->push_back(Segment{join ? kSegLine : kSegMove, {first, {}, {}}});
    if (span == 0.0) return;
    // At most a quarter turn per curve. The small subtraction keeps rounding from adding a piece
    // when the span is an exact multiple.
    int pieces = static_cast<int>(std::ceil(std::fabs(span) / (M_PI / 2) - 1e-9));
    if (pieces < 1) pieces = 1;
    // k is the control points' distance along the tangent, about 0.552 for a quarter turn. It
    // takes the sign of step, so backward sweeps need no special case.
    double step = span / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        double a = t0 + i * step, b = a + step;
        double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
        Segment c{kSegCurve, {}};
        c.p[0] = PointF{float(cx + rx * (ca - k * sa)), float(cy + ry * (sa + k * ca))};
        c.p[1] = PointF{float(cx + rx * (cb + k * sb)), float(cy + ry * (sb - k * cb))};
        c.p[2] = PointF{float(cx + rx * cb), float(cy + ry * sb)};
        s->push_back(c);
    }
}

void append_rectangle(std::vector<Segment>* s, float x, float y, float w, float h) {
    s->push_back(Segment{kSegMove, {PointF{x, y}, {}, {}}});
    s->push_back(Segment{kSegLine, {PointF{x + w, y}, {}, {}}});
    s->push_back(Segment{kSegLine, {PointF{x + w, y + h}, {}, {}}});
    s->push_back(Segment{kSegLine, {PointF{x, y + h}, {}, {}}});
    s->push_back(Segment{kSegClose, {}});
}

bool raster_curve_figure(Graphics g, const std::vector<Segment>& segments, double half_width, uint32_t argb) {
    constexpr size_t kMaxCurves = 8;
    size_t end = segments.size();
    const bool closed = end > 0 && segments[end - 1].kind == kSegClose;
    if (closed) --end;
    // The close is no longer counted here: one move and one to eight curves pass, which is what
    // knots has room for.
    if (end < 2 || end > kMaxCurves + 1 || segments[0].kind != kSegMove) return false;
    PointF knots[1 + 3 * kMaxCurves];
    knots[0] = segments[0].p[0];
    for (size_t i = 1; i < end; ++i) {
        if (segments[i].kind != kSegCurve) return false;
        // Neighbouring curves share an end point: curve 1 fills knots 1 to 3, curve 2 fills 4 to
        // 6.
        for (int j = 0; j < 3; ++j) knots[3 * i - 2 + j] = segments[i].p[j];
    }
    return raster_curves(g, knots, int32_t(1 + 3 * (end - 1)), closed, half_width, argb);
}

Path path_create() { return new PathRec{{}, false}; }
void path_delete(Path path) { delete path; }

bool path_start_figure(Path path) {
    if (!path) return false;
    // The earlier figure stays unclosed, as no close segment is added.
    path->figure_open = false;
    return true;
}

bool path_close_figure(Path path) {
    if (!path) return false;
    if (path->figure_open) path->segments.push_back(Segment{kSegClose, {}});
    path->figure_open = false;
    return true;
}

bool path_add_lines(Path path, const PointF* points, int32_t count) {
    if (!path) return false;
    if (!points || count < 2) return false;
    // All points are checked before the first is appended, so a refused call leaves the path
    // unchanged.
    for (int32_t i = 0; i < count; ++i)
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
    for (int32_t i = 0; i < count; ++i) {
        SegmentKind kind = (i == 0 && !path->figure_open) ? kSegMove : kSegLine;
        path->segments.push_back(Segment{kind, {points[i], {}, {}}});
    }
    path->figure_open = true;
    return true;
}

bool path_add_line(Path path, float x1, float y1, float x2, float y2) {
    PointF p[2] = {{x1, y1}, {x2, y2}};
    return path_add_lines(path, p, 2);
}

bool path_add_arc(Path path, float x, float y, float w, float h, float start, float sweep) {
    if (!path) return false;
    if (!finite_all(x, y, w, h) || !std::isfinite(start) || !std::isfinite(sweep) || w <= 0.0f || h <= 0.0f)
        return false;
    append_arc(&path->segments, x, y, w, h, start, sweep, path->figure_open);
    path->figure_open = true;
    return true;
}

bool path_add_rectangle(Path path, float x, float y, float w, float h) {
    if (!path) return false;
    if (!finite_all(x, y, w, h) || w <= 0.0f || h <= 0.0f) return false;
    path_close_figure(path);
    append_rectangle(&path->segments, x, y, w, h);
    return true;
}

bool path_add_ellipse(Path path, float x, float y, float w, float h) {
    if (!path) return false;
    if (!finite_all(x, y, w, h) || w <= 0.0f || h <= 0.0f) return false;
    path_close_figure(path);
    // A full sweep without join gives a move and four curves, a figure raster_curve_figure accepts
    // once closed.
    append_arc(&path->segments, x, y, w, h, 0.0f, 360.0f, false);
    path->segments.push_back(Segment{kSegClose, {}});
    return true;
}

}  // namespace plat::gfx
