// Vector drawing on a context's bitmap: world transform, clip, pens, brushes, shapes, paths and regions.
#include <cmath>
#include <cstring>

#include "platform/gfx_internal.h"
#include "platform/gfx_raster.h"
#include "platform/gfx_shape_cache.h"
#include "platform/gfx_shapes.h"

namespace plat::gfx {

// Width is in world units and the dash lengths are multiples of it, so a new width rescales the
// pattern too. An empty dash means a solid line, and width 0 selects the one-pixel hairline branch
// of stroke_on. The creating and setting functions keep the width finite and not negative and the
// dash entries finite and positive; the drawing code relies on that.
struct PenRec {
    uint32_t argb;
    float width;
    std::vector<float> dash;
    LineCap cap = kCapFlat;
};

// The brush owns its tile surface, which brush_delete destroys. A textured brush carries colour 0,
// and that is what its draw records show.
struct BrushRec {
    uint32_t argb;
    cairo_surface_t* tile;   // null for a solid brush
};

// Everything here stays in world units; the transform is applied when the region is filled or made
// the clip, so one region can be used under several transforms.
struct RegionRec {
    float x, y, w, h;
    std::vector<Segment> xor_segments;
};

namespace {

bool finite(float v) { return std::isfinite(v); }
// Boxes without area are refused here, whereas set_clip_rect and region_from_rect do their own
// test because they accept a zero width or height.
bool finite_box(float x, float y, float w, float h) {
    return finite(x) && finite(y) && finite(w) && finite(h) && w > 0.0f && h > 0.0f;
}
// The pointer and the count are tested before the loop, so a null array or a negative count from a
// caller ends as a failed drawing call.
bool finite_points(const PointF* p, int32_t n, int32_t minimum) {
    if (!p || n < minimum) return false;
    for (int32_t i = 0; i < n; ++i)
        if (!finite(p[i].x) || !finite(p[i].y)) return false;
    return true;
}

// Appends to whatever path the context already holds, under the matrix in force at that moment:
// identity for clip shapes, which are stored in device pixels, and the world matrix for drawn
// outlines.
void replay(cairo_t* cr, const std::vector<Segment>& segments) {
    for (const Segment& s : segments) {
        switch (s.kind) {
        case kSegMove: cairo_move_to(cr, s.p[0].x, s.p[0].y); break;
        case kSegLine: cairo_line_to(cr, s.p[0].x, s.p[0].y); break;
        case kSegCurve: cairo_curve_to(cr, s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y, s.p[2].x, s.p[2].y); break;
        case kSegClose: cairo_close_path(cr); break;
        }
    }
}


// Whether the clip just set is a box on whole device pixels (a rectangle under a scale and shift).
void note_clip_box(Graphics g) {
    const std::vector<Segment>& c = g->clip;
    g->clip_is_box = false;
    // A move, three lines and a close are the one pattern that can qualify. A region of a
    // rectangle plus paths has more segments and the lone move of an empty clip has fewer, so both
    // leave the flag false.
    if (c.size() != 5 || c[0].kind != kSegMove || c[4].kind != kSegClose) return;
    for (int i = 1; i < 4; ++i)
        if (c[i].kind != kSegLine) return;
    float x0 = c[0].p[0].x, y0 = c[0].p[0].y, x1 = x0, y1 = y0;
    for (int i = 0; i < 4; ++i) {
        const PointF a = c[i].p[0], b = c[(i + 1) % 4].p[0];
        // A side that changes in both x and y is slanted, as under a rotation of 30 degrees, and
        // rules the box out.
        if (a.x != b.x && a.y != b.y) return;
        // Corners must be exactly whole: a clip at x 10, y 20, 30 wide and 40 high gives the box
        // 10, 20, 40, 60, while one starting at x 10.5 stays an ordinary clip.
        if (a.x != std::round(a.x) || a.y != std::round(a.y)) return;
        x0 = std::fmin(x0, a.x), y0 = std::fmin(y0, a.y), x1 = std::fmax(x1, a.x), y1 = std::fmax(y1, a.y);
    }
    // Converting a float outside the int32 range is undefined, so large corners are turned away
    // before the casts below.
    if (std::fabs(x0) > 1e8f || std::fabs(y0) > 1e8f || std::fabs(x1) > 1e8f || std::fabs(y1) > 1e8f) return;
    g->clip_box[0] = int32_t(x0), g->clip_box[1] = int32_t(y0), g->clip_box[2] = int32_t(x1), g->clip_box[3] = int32_t(y1);
    g->clip_is_box = true;
}

// No clip counts as a box too, one far larger than a bitmap. The halved limits keep its width
// within int32: 1073741823 + 1073741824 is 2147483647, exactly the maximum.
void clear_clip_box(Graphics g) {
    g->clip_is_box = true;
    g->clip_box[0] = g->clip_box[1] = INT32_MIN / 2;
    g->clip_box[2] = g->clip_box[3] = INT32_MAX / 2;
}

}  // namespace

void clip_onto(cairo_t* cr, const GraphicsRec& g) {
    // An empty vector means "no clip", so a clip that should hide everything must contain at least
    // one segment; the setters add a lone move for that.
    if (g.clip.empty()) return;
    // cairo_clip uses the current fill rule. Even-odd is what makes a region's overlapping
    // outlines exclude each other, and it stays set for the shapes in the loop below.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    replay(cr, g.clip);
    cairo_clip(cr);
    // cairo_clip intersects with the clip already there and consumes the path, so clipping to one
    // shape after another narrows the area step by step.
    for (const std::vector<Segment>& shape : g.clip_within) {
        replay(cr, shape);
        cairo_clip(cr);
    }
}

// A context that fell into an error state draws nothing more; start a fresh one with the same state.
cairo_surface_t* usable_target(Graphics g) {
    // A cairo error is sticky: once set, the context ignores further calls until it is replaced.
    if (cairo_status(g->cr) != CAIRO_STATUS_SUCCESS) {
        context_destroy(g->cr);
        g->cr = context_create(g->dc->bitmap->surface);
        // The new context has no clip of its own, so the stored one has to be laid on it again.
        // The transform needs no such step, as apply_state sets it on each call.
        clip_changed(g);
    }
    return cairo_get_target(g->cr);
}

void ensure_usable(Graphics g) { surface_changed(usable_target(g)); }

// The last-resort routes of stroke and fill call this before drawing straight through cairo. Clip
// and transform live in the graphics record, and the cairo context only receives them here.
void apply_state(Graphics g) {
    ensure_usable(g);
    cairo_t* cr = g->cr;
    // A path left over from earlier use would otherwise become part of the next shape.
    cairo_new_path(cr);
    // Setting a clip again makes cairo build it again for the next drawing; most calls share one.
    if (!g->clip_applied) {
        // Clip points are already in device pixels; under the world matrix they would be
        // transformed a second time.
        cairo_identity_matrix(cr);
        cairo_reset_clip(cr);
        clip_onto(cr, *g);
        g->clip_applied = true;
    }
    // Set even when the clip is unchanged, because the transform calls alter only g->world and a
    // hairline stroke leaves the identity matrix in the context.
    cairo_set_matrix(cr, &g->world);
    // graphics_clear leaves the operator at SOURCE, which would make the next shape replace pixels
    // where it should blend.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void set_brush_source(cairo_t* cr, Brush brush) {
    if (!brush->tile) {
        set_source_argb(cr, brush->argb);
        return;
    }
    // cairo fixes a source to the matrix in force when it is set, so the tiling starts at the
    // world origin and moves with the transform. Call this after apply_state.
    cairo_set_source_surface(cr, brush->tile, 0, 0);
    // The extend mode belongs to the pattern that the line above has just created, so the order of
    // the two cannot be swapped.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
}

uint32_t brush_colour(Brush brush) { return brush ? brush->argb : 0; }
bool brush_is_solid(Brush brush) { return brush && !brush->tile; }

namespace {

// Called before the validity check in stroke, fill and the clip setters, so refused calls are
// logged as well, with ok false.
void record_shape(Graphics g, const char* op, bool ok, const std::vector<Segment>& segments, uint32_t argb,
                  const PenRec* pen) {
    DrawRecord* r = record(g ? g->dc : nullptr, op, ok);
    if (!r) return;
    for (const Segment& s : segments) {
        if (s.kind == kSegClose) continue;
        // For a curve only its end point is logged, not its two control points. With closes
        // skipped as well, a rectangle yields its four corners.
        PointF p = s.kind == kSegCurve ? s.p[2] : s.p[0];
        r->points.push_back(transform_point(g, p));
    }
    r->argb = argb;
    if (pen) {
        r->width = pen->width;
        r->dash = pen->dash;
    }
}

// The device-pixel box of the outline's points (curve control points included, which hold the curve), grown
// by `margin` device pixels.
ShapeBounds device_bounds(Graphics g, const std::vector<Segment>& segments, double margin) {
    // Starts inside out so that the first point sets all four sides. An outline without points
    // keeps the infinite, inverted box.
    ShapeBounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Segment& s : segments) {
        // Number of points in use per segment kind: three for a curve, none for a close, one for a
        // move or line.
        const int n = s.kind == kSegCurve ? 3 : s.kind == kSegClose ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            double x = s.p[i].x, y = s.p[i].y;
            cairo_matrix_transform_point(&g->world, &x, &y);
            b.x0 = std::fmin(b.x0, x), b.y0 = std::fmin(b.y0, y), b.x1 = std::fmax(b.x1, x), b.y1 = std::fmax(b.y1, y);
        }
    }
    return ShapeBounds{b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

// How far a stroke reaches beyond its outline in device pixels: a miter at the limit (10 pen widths long)
// reaches five widths from its vertex, under the transform's largest stretch (at most its matrix's norm).
double stroke_reach(Graphics g, float width) {
    if (width <= 0.0f) return 2.0;   // one device pixel wide
    const cairo_matrix_t& m = g->world;
    // The square root is at least the transform's largest stretch, so the estimate errs on the
    // large side: width 2 without scaling gives 5 * 2 * 1.414 + 2, about 16 pixels.
    return 5.0 * width * std::sqrt(m.xx * m.xx + m.xy * m.xy + m.yx * m.yx + m.yy * m.yy) + 2.0;
}

// Carries stroke_on's arguments through the untyped pointer of the drawing callback. It only
// borrows the outline and the pen, so both must outlive the drawing call.
struct StrokeDraw {
    const std::vector<Segment>* segments;
    const PenRec* pen;
};

void stroke_on(cairo_t* cr, const StrokeDraw& d) {
    const PenRec* pen = d.pen;
    // The outline goes in first, under the world matrix. cairo keeps path points in device space,
    // so the switch to the identity matrix in the hairline branch affects the pen and not the
    // shape.
    replay(cr, *d.segments);
    cairo_set_line_cap(cr, pen->cap == kCapRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 10.0);
    if (pen->width > 0.0f) {
        cairo_set_line_width(cr, pen->width);
        constexpr size_t kFewDashes = 16;
        double few[kFewDashes];
        // Patterns of up to 16 entries use the stack array; the vector stays empty and allocates
        // nothing. Longer ones go to the heap.
        std::vector<double> many(pen->dash.size() > kFewDashes ? pen->dash.size() : 0);
        double* dash = many.empty() ? few : many.data();
        // cairo takes dash lengths in user units, the pen holds them in pen widths: entries 3 and
        // 1 at width 2 become 6 and 2.
        for (size_t i = 0; i < pen->dash.size(); ++i) dash[i] = double(pen->dash[i]) * pen->width;
        cairo_set_dash(cr, dash, static_cast<int>(pen->dash.size()), 0.0);
    } else {
        // A zero-width pen draws one device pixel wide whatever the transform.
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, 1.0);
        // Hairlines are solid, even when the pen has a dash pattern.
        cairo_set_dash(cr, nullptr, 0, 0.0);
    }
    cairo_stroke(cr);
    // The dash setting stays in the context after the stroke, so it is cleared for whatever is
    // drawn next.
    cairo_set_dash(cr, nullptr, 0, 0.0);
}

// The figures' points lie one after another in ring, and counts tells where one figure ends and
// the next begins.
struct RingDraw {
    const DevicePoint* ring;   // world units
    const int32_t* counts;
    int32_t figures;
};

void ring_on(cairo_t* cr, const RingDraw& d) {
    // The offset grows by counts[f] before f itself advances; swapping the two would add the wrong
    // figure's count.
    for (int32_t f = 0, at = 0; f < d.figures; at += d.counts[f], ++f) {
        cairo_move_to(cr, d.ring[at].x, d.ring[at].y);
        for (int32_t i = 1; i < d.counts[f]; ++i) cairo_line_to(cr, d.ring[at + i].x, d.ring[at + i].y);
        cairo_close_path(cr);
    }
    // With a polygon's two offset outlines in one path, the even-odd rule fills the band between
    // them and leaves the inside empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

void fill_on(cairo_t* cr, const std::vector<Segment>& segments) {
    replay(cr, segments);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

// The raw bytes go into the key, unused points of moves, lines and closes included. Code that
// builds segments must therefore zero those points, as polyline does, or equal outlines would get
// different keys.
void add_segments(ShapeKey* key, const std::vector<Segment>& segments) {
    key->add(segments.size());
    key->add_bytes(segments.data(), segments.size() * sizeof(Segment));
}

// cairo's stroker is slow (some 5 us for a symbol's outline, a third of a map's drawing), while filling is fast.
// A polygon or an open polyline of a few points whose miter-joined, butt-ended stroke is exactly the area
// between its two offset lines is filled as that area instead: every edge longer than what the joins at its
// ends take of it, non-adjacent edges well apart, no join near the miter limit. Anything else goes to the
// stroker.
constexpr int kMaxRingPoints = 16;

double seg_distance_sq(const double* a, const double* b, const double* c, const double* d);
double point_seg_distance_sq(const double* q, const double* a, const double* b);

// The stroke's outline into `out` (world units) and its figures' point counts into `counts`; the number of
// figures, 0 when the figure is not such a shape. A closed polygon gives the ring between its two offset
// polygons, the second running the other way round, so that the ring is where the winding is not zero as
// well as where it is odd; an open polyline gives one figure, along one side and back along the other.
int stroke_outline(const std::vector<Segment>& segments, double h, DevicePoint* out, int32_t* counts) {
    const bool closed = !segments.empty() && segments.back().kind == kSegClose;
    const size_t points = segments.size() - (closed ? 1 : 0);
    // Two-point outlines are left to straight_line. Outlines above the limit must leave here,
    // before the fixed arrays below are filled.
    if (points < 3 || points > kMaxRingPoints || segments.front().kind != kSegMove) return 0;
    double p[kMaxRingPoints][2];
    int n = 0;
    for (size_t i = 0; i < points; ++i) {
        // A second move means several figures, and a curve has no straight offset; both are left
        // to the stroker.
        if (i > 0 && segments[i].kind != kSegLine) return 0;
        const double x = segments[i].p[0].x, y = segments[i].p[0].y;
        // A repeated point would make an edge of length zero, which has no direction to offset
        // from.
        if (n > 0 && x == p[n - 1][0] && y == p[n - 1][1]) continue;
        p[n][0] = x, p[n][1] = y, ++n;
    }
    while (closed && n > 0 && p[n - 1][0] == p[0][0] && p[n - 1][1] == p[0][1]) --n;
    if (n < 3) return 0;
    const int edges = closed ? n : n - 1;
    double d[kMaxRingPoints][2], len[kMaxRingPoints];
    for (int i = 0; i < edges; ++i) {
        const int j = (i + 1) % n;
        const double dx = p[j][0] - p[i][0], dy = p[j][1] - p[i][1];
        len[i] = std::sqrt(dx * dx + dy * dy);
        // Edges must be longer than twice the pen width: at width 2, h is 1 and an edge of 4 is
        // refused. The negated comparison refuses a NaN length too.
        if (!(len[i] > 4.0 * h)) return 0;
        d[i][0] = dx / len[i], d[i][1] = dy / len[i];
    }
    // Per vertex: the offset of both sides, its miter length in offsets, and how far along its edges the inner
    // side's join reaches. An open end has no join: its offset is square to its edge.
    double m[kMaxRingPoints][2], ratio[kMaxRingPoints], reach[kMaxRingPoints];
    for (int i = 0; i < n; ++i) {
        // a is the direction of the edge arriving at the vertex and b that of the edge leaving it.
        // At an open end both are the same edge, which makes the offset square to it.
        const double* a = d[closed || i > 0 ? (i + n - 1) % n : 0];
        const double* b = d[closed || i < n - 1 ? i : n - 2];
        // With unit directions, k is the cosine of the turn at the vertex and c its sine.
        const double k = a[0] * b[0] + a[1] * b[1], c = a[0] * b[1] - a[1] * b[0];
        // This also keeps 1 + k at 0.1 or more, so the divisions below stay well behaved.
        if (k < -0.9) return 0;   // sharp: near the miter limit, or a spike
        // Sum of the two edge normals, scaled so that the offset lies h from both edges. For a
        // right-angle turn from (1, 0) to (0, 1) with h 1, k is 0 and the offset is (-1, 1), the
        // ratio 1.414 and the reach 1.
        m[i][0] = h * (-a[1] - b[1]) / (1.0 + k), m[i][1] = h * (a[0] + b[0]) / (1.0 + k);
        ratio[i] = std::sqrt(m[i][0] * m[i][0] + m[i][1] * m[i][1]) / h;
        reach[i] = h * std::fabs(c) / (1.0 + k);
    }
    // The joins at both ends of an edge share its length; if they needed more, the inner offset
    // line would run backwards. At the sharpest turn allowed one join takes about 4.4 h, so the
    // length test above does not cover this.
    for (int i = 0; i < edges; ++i)
        if (reach[i] + reach[(i + 1) % n] > len[i]) return 0;
    // The pieces of non-adjacent edges stay apart (each edge's band, and the miter at each end within its
    // length of the vertex), so that the outline does not cross itself.
    constexpr double kMargin = 0.5;
    // Compares squares to save a root. The margin is in world units: with h 1, two edge bands of
    // reach 2 need a gap of more than 2.5.
    const auto far = [&](double dist_sq, double reach_sum) {
        const double r = reach_sum + kMargin;
        return dist_sq > r * r;
    };
    // Starting at i + 2 leaves out the next edge, which shares a vertex with this one and is
    // covered by the join tests above.
    for (int i = 0; i < edges; ++i)
        for (int j = i + 2; j < edges; ++j) {
            // In a closed polygon the first and last edges are neighbours as well.
            if (closed && i == 0 && j == n - 1) continue;
            const int i1 = (i + 1) % n, j1 = (j + 1) % n;
            if (!far(seg_distance_sq(p[i], p[i1], p[j], p[j1]), 2.0 * h)) return 0;
            for (int v : {i, i1}) {
                // A vertex reaches out by its miter length, ratio times h, and the opposite edge
                // by half the pen's width, h; hence the sum ratio + 1.
                if (!far(point_seg_distance_sq(p[v], p[j], p[j1]), h * (ratio[v] + 1.0))) return 0;
                for (int w : {j, j1}) {
                    const double dx = p[v][0] - p[w][0], dy = p[v][1] - p[w][1];
                    if (!far(dx * dx + dy * dy, h * (ratio[v] + ratio[w]))) return 0;
                }
            }
            for (int w : {j, j1})
                if (!far(point_seg_distance_sq(p[w], p[i], p[i1]), h * (ratio[w] + 1.0))) return 0;
        }
    // One side is stored forwards and the other backwards. With three points, out[0] to out[2]
    // follow vertices 0, 1, 2 and out[3] to out[5] follow vertices 2, 1, 0.
    for (int i = 0; i < n; ++i) {
        out[i] = DevicePoint{p[i][0] + m[i][0], p[i][1] + m[i][1]};
        out[2 * n - 1 - i] = DevicePoint{p[i][0] - m[i][0], p[i][1] - m[i][1]};
    }
    // The same array read as one figure runs along one side and back along the other, the closing
    // edges forming the butt ends. For a closed polygon it is read as two figures of n points.
    if (!closed) {
        counts[0] = 2 * n;
        return 1;
    }
    counts[0] = counts[1] = n;
    return 2;
}

double point_seg_distance_sq(const double* q, const double* a, const double* b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1], l = dx * dx + dy * dy;
    // t is where the point projects onto the segment, clamped below to its ends. A segment of
    // length zero keeps t at 0 and gives the distance to its single point.
    double t = l > 0.0 ? ((q[0] - a[0]) * dx + (q[1] - a[1]) * dy) / l : 0.0;
    t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
    const double ex = a[0] + t * dx - q[0], ey = a[1] + t * dy - q[1];
    return ex * ex + ey * ey;
}

// Squared distance of two segments; 0 when they cross.
double seg_distance_sq(const double* a, const double* b, const double* c, const double* d) {
    const auto orient = [](const double* o, const double* u, const double* v) {
        return (u[0] - o[0]) * (v[1] - o[1]) - (u[1] - o[1]) * (v[0] - o[0]);
    };
    // Each value's sign tells on which side of a line a point lies. The segments cross when each
    // one has its ends on different sides of the other.
    const double o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (((o1 > 0) != (o2 > 0)) && ((o3 > 0) != (o4 > 0))) return 0.0;
    // Segments that do not cross are closest at an end point of one of them, so four point
    // distances suffice. Segments that merely touch come out as 0 here as well.
    return std::fmin(std::fmin(point_seg_distance_sq(a, c, d), point_seg_distance_sq(b, c, d)),
                     std::fmin(point_seg_distance_sq(c, a, b), point_seg_distance_sq(d, a, b)));
}

// One straight piece with butt ends is the rectangle along it, half the pen's width either side.
bool straight_line(const std::vector<Segment>& segments, double h, DevicePoint* out) {
    if (segments.size() != 2 || segments[0].kind != kSegMove || segments[1].kind != kSegLine) return false;
    const double x0 = segments[0].p[0].x, y0 = segments[0].p[0].y, x1 = segments[1].p[0].x, y1 = segments[1].p[0].y;
    const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    // A line of length zero has no direction, so it goes on to the general route in stroke.
    if (!(len > 0.0)) return false;
    // The normal scaled to half the width. From (0, 0) to (10, 0) with h 1 it is (0, 1), and the
    // corners run (0, 1), (10, 1), (10, -1), (0, -1), in order round the rectangle.
    const double nx = -dy / len * h, ny = dx / len * h;
    out[0] = {x0 + nx, y0 + ny};
    out[1] = {x1 + nx, y1 + ny};
    out[2] = {x1 - nx, y1 - ny};
    out[3] = {x0 - nx, y0 - ny};
    return true;
}

// One straight piece with a dashed pen: each dash from the start on is the rectangle along its stretch.
bool dashed_line(Graphics g, const std::vector<Segment>& segments, const PenRec& pen) {
    constexpr int32_t kMaxDashes = 128;
    if (segments.size() != 2 || segments[0].kind != kSegMove || segments[1].kind != kSegLine) return false;
    const double x0 = segments[0].p[0].x, y0 = segments[0].p[0].y;
    const double dx = segments[1].p[0].x - x0, dy = segments[1].p[0].y - y0, len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0.0)) return false;
    const double h = pen.width / 2.0, ux = dx / len, uy = dy / len, nx = -uy * h, ny = ux * h;
    DevicePoint quads[4 * kMaxDashes];
    int32_t counts[kMaxDashes];
    int32_t n = 0;
    double at = 0.0;
    // Even entries are dashes, odd ones gaps. The caller ensures a non-empty pattern and a
    // positive width, and pen_set_dash admits positive entries only, so the position advances.
    // Entries 3 and 1 at width 2 on a line of 20 give dashes at 0 to 6, 8 to 14 and 16 to 20.
    for (size_t k = 0; at < len; k = (k + 1) % pen.dash.size()) {
        const double step = double(pen.dash[k]) * pen.width;
        if (k % 2 == 0) {
            // Nothing has been drawn yet at this point, so the caller can still hand the whole
            // line to the stroker.
            if (n == kMaxDashes) return false;
            // The last dash is cut at the line's end.
            const double a = at, b = std::fmin(at + step, len);
            const PointF c[4] = {{float(x0 + ux * a + nx), float(y0 + uy * a + ny)},
                                 {float(x0 + ux * b + nx), float(y0 + uy * b + ny)},
                                 {float(x0 + ux * b - nx), float(y0 + uy * b - ny)},
                                 {float(x0 + ux * a - nx), float(y0 + uy * a - ny)}};
            for (int i = 0; i < 4; ++i) {
                // Corners are worked out in world units and then transformed, so an uneven scale
                // distorts the dashes as it would distort a stroked pen.
                const PointF q = transform_point(g, c[i]);
                quads[4 * n + i] = DevicePoint{q.x, q.y};
            }
            counts[n++] = 4;
        }
        at += step;
    }
    return raster_fill(g, quads, counts, n, pen.argb);
}

// Tries the routes in turn: a direct raster fill of the stroke's outline, then the coverage route,
// and cairo itself last. A route that returns false passes the same call on to the next one, so it
// must not have drawn anything.
bool stroke(Graphics g, const char* op, Pen pen, const std::vector<Segment>& segments, bool ok) {
    ok = ok && g && pen;
    record_shape(g, op, ok, segments, pen ? pen->argb : 0, pen);
    if (!ok) return false;
    // The filled shortcuts below make flat ends only.
    const bool flat = pen->cap == kCapFlat;
    if (flat && pen->width > 0.0f && !pen->dash.empty() && dashed_line(g, segments, *pen)) return true;
    if (flat && pen->width > 0.0f && pen->dash.empty()) {
        DevicePoint ring[2 * kMaxRingPoints];
        const double h = pen->width / 2.0;
        int32_t counts[2] = {0, 0};
        int32_t figures = stroke_outline(segments, h, ring, counts);
        // stroke_outline refuses two-point lines, so a single straight piece gets its rectangle
        // here, as one figure of four points.
        if (figures == 0 && straight_line(segments, h, ring)) counts[0] = 4, figures = 1;
        if (figures > 0) {
            DevicePoint device[2 * kMaxRingPoints];
            const int32_t total = counts[0] + (figures == 2 ? counts[1] : 0);
            // Both versions are kept: device points for raster_fill and the bounds, world points
            // for the cairo routes, which apply the transform themselves.
            for (int32_t i = 0; i < total; ++i) {
                const PointF q = transform_point(g, PointF{float(ring[i].x), float(ring[i].y)});
                device[i] = DevicePoint{q.x, q.y};
            }
            if (raster_fill(g, device, counts, figures, pen->argb)) return true;
            const RingDraw draw{ring, counts, figures};
            // The letter separates the kinds of shape, R for outlines of strokes, S for strokes
            // and F for fills, so that equal bytes of different kinds do not match.
            ShapeKey key('R');
            key.add(figures), key.add_bytes(counts, sizeof(int32_t) * size_t(figures));
            key.add_bytes(ring, sizeof(DevicePoint) * size_t(total));
            ShapeBounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
            for (int32_t i = 0; i < total; ++i)
                b = ShapeBounds{std::fmin(b.x0, device[i].x), std::fmin(b.y0, device[i].y), std::fmax(b.x1, device[i].x),
                                std::fmax(b.y1, device[i].y)};
            // The points are the stroke's true outline, miters included, so two pixels of slack
            // are enough and stroke_reach is not needed.
            b = ShapeBounds{b.x0 - 2.0, b.y0 - 2.0, b.x1 + 2.0, b.y1 + 2.0};
            const auto on = [](cairo_t* cr, const void* d) { ring_on(cr, *static_cast<const RingDraw*>(d)); };
            if (draw_through_coverage(g, key, b, pen->argb, Laying::kSpans, on, &draw)) return true;
            apply_state(g);
            cairo_t* cr = g->cr;
            set_source_argb(cr, pen->argb);
            ring_on(cr, draw);
            return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        }
    }
    // Given half the pen's width, this strokes the figure; fill calls the same function with 0.
    if (flat && pen->width > 0.0f && pen->dash.empty() && raster_curve_figure(g, segments, pen->width / 2.0, pen->argb))
        return true;
    const StrokeDraw draw{&segments, pen};
    ShapeKey key('S');
    // The key must hold everything that stroke_on reads from the pen and that shapes the result:
    // width, dash and cap. A new pen property of that sort has to be added here too. The colour is
    // passed separately.
    key.add(pen->width), key.add(pen->dash.size()), key.add_bytes(pen->dash.data(), pen->dash.size() * sizeof(float));
    key.add(int32_t(pen->cap));
    add_segments(&key, segments);
    const auto on = [](cairo_t* cr, const void* d) { stroke_on(cr, *static_cast<const StrokeDraw*>(d)); };
    if (draw_through_coverage(g, key, device_bounds(g, segments, stroke_reach(g, pen->width)), pen->argb, Laying::kSpans, on, &draw))
        return true;
    apply_state(g);
    cairo_t* cr = g->cr;
    set_source_argb(cr, pen->argb);
    stroke_on(cr, draw);
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}


// The brush's tile as it repeats over the device pixels; false when the transform turns, scales or moves it by
// part of a pixel, so that cairo would resample it.
bool tile_source(Graphics g, cairo_surface_t* tile, TileSource* out) {
    const cairo_matrix_t& m = g->world;
    // Anything but a plain shift would make cairo resample the tile, so it is refused.
    if (m.xx != 1.0 || m.yy != 1.0 || m.xy != 0.0 || m.yx != 0.0) return false;
    // The size limit keeps the casts to int32 below in range, and the negated form refuses NaN as
    // well.
    if (!(std::fabs(m.x0) < 1e7 && std::fabs(m.y0) < 1e7) || m.x0 != std::floor(m.x0) || m.y0 != std::floor(m.y0))
        return false;
    if (cairo_image_surface_get_format(tile) != CAIRO_FORMAT_ARGB32) return false;
    // cairo requires a flush before a surface's pixels are read directly. The result points into
    // the tile's own memory, with the row stride counted in pixels, so the brush must stay alive
    // while it is in use.
    cairo_surface_flush(tile);
    *out = TileSource{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(tile)),
                      cairo_image_surface_get_stride(tile) / 4, cairo_image_surface_get_width(tile),
                      cairo_image_surface_get_height(tile), int32_t(m.x0), int32_t(m.y0)};
    return true;
}

// One straight-edged figure that does not cross itself, filled without cairo; false when it is anything else.
bool fill_simple(Graphics g, const std::vector<Segment>& segments, uint32_t argb) {
    constexpr size_t kMaxPoints = 32;
    if (segments.size() < 3 || segments.size() > kMaxPoints + 1 || segments[0].kind != kSegMove) return false;
    DevicePoint p[kMaxPoints];
    int32_t n = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        // A close is accepted only as the last segment; in any other place it means a further
        // figure, and the kind test below refuses it.
        if (s.kind == kSegClose && i + 1 == segments.size()) break;
        if (s.kind != (i == 0 ? kSegMove : kSegLine)) return false;
        const PointF q = transform_point(g, s.p[0]);
        // Compared after the transform, since distinct world points can land on the same float
        // device position when scaled down.
        if (n > 0 && q.x == p[n - 1].x && q.y == p[n - 1].y) continue;
        p[n++] = DevicePoint{q.x, q.y};
    }
    while (n > 1 && p[n - 1].x == p[0].x && p[n - 1].y == p[0].y) --n;
    // Self-crossing outlines need the even-odd rule, which the later routes in fill apply.
    if (!simple_polygon(p, n)) return false;
    return raster_fill(g, p, &n, 1, argb);
}

// Mirrors stroke: solid brushes try the two raster routes and then coverage, textured ones only
// the coverage route for tiles. What remains, such as a tile under a rotation, is drawn by cairo.
bool fill(Graphics g, const char* op, Brush brush, const std::vector<Segment>& segments, bool ok) {
    ok = ok && g && brush;
    record_shape(g, op, ok, segments, brush ? brush->argb : 0, nullptr);
    if (!ok) return false;
    if (!brush->tile && fill_simple(g, segments, brush->argb)) return true;
    if (!brush->tile && raster_curve_figure(g, segments, 0.0, brush->argb)) return true;
    {
        ShapeKey key('F');
        add_segments(&key, segments);
        const auto on = [](cairo_t* cr, const void* d) { fill_on(cr, *static_cast<const std::vector<Segment>*>(d)); };
        const ShapeBounds bounds = device_bounds(g, segments, 2.0);
        if (!brush->tile && draw_through_coverage(g, key, bounds, brush->argb, Laying::kSpans, on, &segments)) return true;
        TileSource tile;
        if (brush->tile && tile_source(g, brush->tile, &tile) &&
            draw_tile_through_coverage(g, key, bounds, tile, on, &segments))
            return true;
    }
    apply_state(g);
    cairo_t* cr = g->cr;
    replay(cr, segments);
    set_brush_source(cr, brush);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

// The outline of one drawing call, in a buffer each thread keeps, so that a call allocates nothing once the
// buffer has grown; good until the thread's next call.
std::vector<Segment>& scratch() {
    // Clearing keeps the capacity. Since the next call empties the same vector, a caller must be
    // finished with one outline before it asks for another.
    thread_local std::vector<Segment> s;
    s.clear();
    return s;
}

const std::vector<Segment>& polyline(const PointF* p, int32_t n, bool close) {
    std::vector<Segment>& s = scratch();
    for (int32_t i = 0; i < n; ++i) s.push_back(Segment{i == 0 ? kSegMove : kSegLine, {p[i], {}, {}}});
    // An outline of n points has n segments when open and n + 1 when closed, the shape the
    // shortcuts above look for.
    if (close) s.push_back(Segment{kSegClose, {}});
    return s;
}

std::vector<Segment> pie(float x, float y, float w, float h, float start, float sweep) {
    // The figure starts at the ellipse's centre, (50, 25) for a box 100 by 50 at the origin, and
    // the closing segment draws the radius back to it.
    std::vector<Segment> s{Segment{kSegMove, {PointF{x + w / 2, y + h / 2}, {}, {}}}};
    append_arc(&s, x, y, w, h, start, sweep, true);
    s.push_back(Segment{kSegClose, {}});
    return s;
}

// A sweep of 0 counts as degenerate and fails; a negative one is accepted.
bool arc_ok(float x, float y, float w, float h, float start, float sweep) {
    return finite_box(x, y, w, h) && finite(start) && finite(sweep) && sweep != 0.0f;
}

}  // namespace

Graphics graphics_from_dc(Dc dc) {
    if (!dc) return nullptr;
    // Initialised by position, so the list has to follow the member order of GraphicsRec.
    Graphics g = new GraphicsRec{dc, context_create(dc->bitmap->surface), {}, {}, false, true, {0, 0, 0, 0}, {}, {}, {}};
    // Needed because a fresh graphics has no clip, which this file represents as the huge box.
    clear_clip_box(g);
    cairo_matrix_init_identity(&g->world);
    return g;
}

void graphics_delete(Graphics g) {
    if (!g) return;
    context_destroy(g->cr);
    // Finishes cairo's pending drawing so that the pixels can be read directly. It goes through
    // the context's bitmap, which must still exist at this point.
    cairo_surface_flush(g->dc->bitmap->surface);
    delete g;
}

bool graphics_clear(Graphics g, uint32_t argb) {
    DrawRecord* r = record(g ? g->dc : nullptr, "clear", g != nullptr);
    if (r) r->argb = argb;
    if (!g) return false;
    ensure_usable(g);
    cairo_t* cr = g->cr;
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    // cairo_paint fills the current clip, so the clip is lifted to reach the whole bitmap. The
    // stored clip is kept, and the call below has it applied again before the next shape.
    cairo_reset_clip(cr);
    clip_changed(g);
    // SOURCE writes the colour with its alpha in place of the old pixels; blending a transparent
    // colour over them would change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    set_source_argb(cr, argb);
    cairo_paint(cr);
    return true;
}

bool reset_transform(Graphics g) {
    if (!g) return false;
    cairo_matrix_init_identity(&g->world);
    return true;
}

namespace {
// The new operation applies to points before the transform already in place.
bool prepend(Graphics g, const cairo_matrix_t& m) {
    cairo_matrix_t out;
    // cairo applies the first matrix first. After a translation by (10, 0), prepending a scale of
    // 2 sends (1, 1) to (2, 2) and then to (12, 2).
    cairo_matrix_multiply(&out, &m, &g->world);
    // Inverting overwrites out, which is why the product is formed again below. A product that
    // cannot be inverted is rejected while the old transform is still intact.
    if (cairo_matrix_invert(&out) != CAIRO_STATUS_SUCCESS) return false;
    cairo_matrix_multiply(&g->world, &m, &g->world);
    return true;
}
}  // namespace

bool scale_transform(Graphics g, float sx, float sy) {
    // A factor of 0 would flatten the plane and leave no inverse. Negative factors pass and mirror
    // the drawing.
    if (!g || !finite(sx) || !finite(sy) || sx == 0.0f || sy == 0.0f) return false;
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, sx, sy);
    return prepend(g, m);
}

bool translate_transform(Graphics g, float dx, float dy) {
    if (!g || !finite(dx) || !finite(dy)) return false;
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, dx, dy);
    return prepend(g, m);
}

bool rotate_transform(Graphics g, float degrees) {
    if (!g || !finite(degrees)) return false;
    cairo_matrix_t m;
    // With y pointing down, cairo's positive angle turns clockwise: 90 degrees takes (1, 0) to (0,
    // 1), which is below the origin.
    cairo_matrix_init_rotate(&m, degrees * M_PI / 180.0);
    return prepend(g, m);
}

PointF transform_point(Graphics g, PointF p) {
    if (!g) return p;
    double x = p.x, y = p.y;
    cairo_matrix_transform_point(&g->world, &x, &y);
    return PointF{float(x), float(y)};
}

namespace {
// Clips are stored through this, so a later change of the transform does not move a clip already
// set.
std::vector<Segment> to_device(Graphics g, const std::vector<Segment>& segments) {
    std::vector<Segment> out = segments;
    for (Segment& s : out)
        for (PointF& p : s.p) p = transform_point(g, p);
    return out;
}
}  // namespace


bool set_clip_rect(Graphics g, float x, float y, float w, float h) {
    // Zero width or height is valid here, giving a clip that hides everything.
    bool ok = g && finite(x) && finite(y) && finite(w) && finite(h) && w >= 0.0f && h >= 0.0f;
    std::vector<Segment> s;
    if (ok) append_rectangle(&s, x, y, w, h);
    record_shape(g, "clip_rect", ok, s, 0, nullptr);
    if (!ok) return false;
    g->clip = to_device(g, s);
    g->clip_within.clear();
    // An empty clip still clips everything away.
    if (g->clip.empty()) g->clip.push_back(Segment{kSegMove, {}});
    // Reads the stored clip, so it has to run after the lone move was added; that single segment
    // is not a box.
    note_clip_box(g);
    clip_changed(g);
    return true;
}

bool set_clip_path(Graphics g, Path path) {
    bool ok = g && path && !path->segments.empty();
    record_shape(g, "clip_path", ok, ok ? path->segments : std::vector<Segment>{}, 0, nullptr);
    if (!ok) return false;
    g->clip = to_device(g, path->segments);
    g->clip_within.clear();
    // A path is not examined for being a box, even when it is a rectangle.
    g->clip_is_box = false;
    clip_changed(g);
    return true;
}

bool intersect_clip_path(Graphics g, Path path) {
    bool ok = g && path && !path->segments.empty();
    record_shape(g, "clip_intersect_path", ok, ok ? path->segments : std::vector<Segment>{}, 0, nullptr);
    if (!ok) return false;
    // Without a clip there is nothing to narrow, so the path becomes the clip itself.
    if (g->clip.empty()) {
        g->clip = to_device(g, path->segments);
    } else {
        // Kept as a separate shape: appended to the clip's own outline, it would be
        // exclusive-or'ed with it under the even-odd rule and not intersected.
        g->clip_within.push_back(to_device(g, path->segments));
    }
    g->clip_is_box = false;
    clip_changed(g);
    return true;
}

namespace {
// The outline of a region as one even-odd shape: the rectangle, then each path laid over it.
std::vector<Segment> region_outline(const RegionRec& region) {
    std::vector<Segment> s;
    // A rectangle without area is left out, so such a region consists of its paths alone.
    if (region.w > 0.0f && region.h > 0.0f) append_rectangle(&s, region.x, region.y, region.w, region.h);
    s.insert(s.end(), region.xor_segments.begin(), region.xor_segments.end());
    return s;
}
}  // namespace

bool set_clip_region(Graphics g, Region region) {
    const std::vector<Segment> s = region ? region_outline(*region) : std::vector<Segment>{};
    const bool ok = g && region;
    record_shape(g, "clip_region", ok, s, 0, nullptr);
    if (!ok) return false;
    g->clip = to_device(g, s);
    g->clip_within.clear();
    // An empty region still clips everything away.
    if (g->clip.empty()) g->clip.push_back(Segment{kSegMove, {}});
    // A region made of its rectangle only can still qualify as a whole-pixel box.
    note_clip_box(g);
    clip_changed(g);
    return true;
}

bool reset_clip(Graphics g) {
    if (!g) return false;
    record(g->dc, "reset_clip", true);
    g->clip.clear();
    g->clip_within.clear();
    // The box has to be reset along with the outlines, or the old limits would remain in force for
    // code that reads it.
    clear_clip_box(g);
    clip_changed(g);
    return true;
}

Pen pen_create(uint32_t argb, float width) {
    // Width 0 is allowed and means the one-pixel line.
    if (!finite(width) || width < 0.0f) return nullptr;
    return new PenRec{argb, width, {}, kCapFlat};
}

bool pen_set_dash(Pen pen, const float* dashes, int32_t count) {
    if (!pen || !dashes || count < 1) return false;
    // All entries are checked before any is stored, so a failed call leaves the old pattern in
    // place. Positive entries are also what lets the loop in dashed_line reach its end.
    for (int32_t i = 0; i < count; ++i)
        if (!finite(dashes[i]) || dashes[i] <= 0.0f) return false;
    pen->dash.assign(dashes, dashes + count);
    return true;
}

bool pen_set_caps(Pen pen, LineCap cap) {
    // The enum has a fixed underlying type and can hold other numbers, so the value itself is
    // checked.
    if (!pen || (cap != kCapFlat && cap != kCapRound)) return false;
    pen->cap = cap;
    return true;
}

bool pen_set_width(Pen pen, float width) {
    if (!pen || !finite(width) || width < 0.0f) return false;
    pen->width = width;
    return true;
}

void pen_delete(Pen pen) { delete pen; }

Brush brush_solid(uint32_t argb) { return new BrushRec{argb, nullptr}; }

Brush brush_texture(Dc tile) {
    if (!tile) return nullptr;
    int32_t w = dc_width(tile), h = dc_height(tile);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = context_create(copy);
    // SOURCE copies the tile's pixels with their alpha unchanged. The brush owns this copy, so
    // later drawing on the context does not alter it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, tile->bitmap->surface, 0, 0);
    cairo_paint(cr);
    context_destroy(cr);
    return new BrushRec{0, copy};
}

void brush_delete(Brush brush) {
    if (!brush) return;
    if (brush->tile) cairo_surface_destroy(brush->tile);
    delete brush;
}

bool draw_line(Graphics g, Pen pen, float x1, float y1, float x2, float y2) {
    PointF p[2] = {{x1, y1}, {x2, y2}};
    bool ok = finite_points(p, 2, 2);
    // On bad input an empty outline goes to stroke with ok false, so the failure is still recorded
    // and nothing is drawn.
    return stroke(g, "line", pen, ok ? polyline(p, 2, false) : scratch(), ok);
}

bool draw_lines(Graphics g, Pen pen, const PointF* points, int32_t count) {
    bool ok = finite_points(points, count, 2);
    return stroke(g, "lines", pen, ok ? polyline(points, count, false) : scratch(), ok);
}

bool draw_polygon(Graphics g, Pen pen, const PointF* points, int32_t count) {
    // Two points are enough to stroke a closed figure, while fill_polygon asks for three because
    // fewer enclose no area.
    bool ok = finite_points(points, count, 2);
    return stroke(g, "polygon", pen, ok ? polyline(points, count, true) : scratch(), ok);
}

bool fill_polygon(Graphics g, Brush brush, const PointF* points, int32_t count) {
    bool ok = finite_points(points, count, 3);
    return fill(g, "fill_polygon", brush, ok ? polyline(points, count, true) : scratch(), ok);
}

bool draw_rectangle(Graphics g, Pen pen, float x, float y, float w, float h) {
    // The reference points to the thread's shared buffer, which is safe to pass on as nothing down
    // to the stroke call asks for it again.
    std::vector<Segment>& s = scratch();
    bool ok = finite_box(x, y, w, h);
    if (ok) append_rectangle(&s, x, y, w, h);
    return stroke(g, "rectangle", pen, s, ok);
}

bool fill_rectangle(Graphics g, Brush brush, float x, float y, float w, float h) {
    std::vector<Segment>& s = scratch();
    bool ok = finite_box(x, y, w, h);
    if (ok) append_rectangle(&s, x, y, w, h);
    return fill(g, "fill_rectangle", brush, s, ok);
}

bool draw_ellipse(Graphics g, Pen pen, float x, float y, float w, float h) {
    std::vector<Segment> s;
    bool ok = finite_box(x, y, w, h);
    // Both steps depend on the check, as the comma joins them into one statement. The close turns
    // the full sweep into a closed figure, so no line ends appear where it starts.
    if (ok) append_arc(&s, x, y, w, h, 0.0f, 360.0f, false), s.push_back(Segment{kSegClose, {}});
    return stroke(g, "ellipse", pen, s, ok);
}

bool fill_ellipse(Graphics g, Brush brush, float x, float y, float w, float h) {
    std::vector<Segment> s;
    bool ok = finite_box(x, y, w, h);
    if (ok) append_arc(&s, x, y, w, h, 0.0f, 360.0f, false), s.push_back(Segment{kSegClose, {}});
    return fill(g, "fill_ellipse", brush, s, ok);
}

bool draw_arc(Graphics g, Pen pen, float x, float y, float w, float h, float start, float sweep) {
    std::vector<Segment> s;
    bool ok = arc_ok(x, y, w, h, start, sweep);
    if (ok) append_arc(&s, x, y, w, h, start, sweep, false);
    return stroke(g, "arc", pen, s, ok);
}

bool draw_pie(Graphics g, Pen pen, float x, float y, float w, float h, float start, float sweep) {
    bool ok = arc_ok(x, y, w, h, start, sweep);
    return stroke(g, "pie", pen, ok ? pie(x, y, w, h, start, sweep) : std::vector<Segment>{}, ok);
}

bool fill_pie(Graphics g, Brush brush, float x, float y, float w, float h, float start, float sweep) {
    bool ok = arc_ok(x, y, w, h, start, sweep);
    return fill(g, "fill_pie", brush, ok ? pie(x, y, w, h, start, sweep) : std::vector<Segment>{}, ok);
}

bool draw_path(Graphics g, Pen pen, Path path) {
    bool ok = path && !path->segments.empty();
    // The two branches differ in value category, so the conditional yields a copy of the path's
    // segments, which lives until stroke returns.
    return stroke(g, "path", pen, ok ? path->segments : std::vector<Segment>{}, ok);
}

bool fill_path(Graphics g, Brush brush, Path path) {
    bool ok = path && !path->segments.empty();
    return fill(g, "fill_path", brush, ok ? path->segments : std::vector<Segment>{}, ok);
}

Region region_from_rect(float x, float y, float w, float h) {
    // A zero-sized rectangle is accepted and gives an empty region to which paths can be added.
    if (!finite(x) || !finite(y) || !finite(w) || !finite(h) || w < 0.0f || h < 0.0f) return nullptr;
    return new RegionRec{x, y, w, h, {}};
}

bool region_xor_path(Region region, Path path) {
    if (!region || !path) return false;
    // Under the even-odd rule, outlines laid over each other give the exclusive-or of their areas.
    region->xor_segments.insert(region->xor_segments.end(), path->segments.begin(), path->segments.end());
    // Closing an open last figure keeps it apart from whatever the next path appends.
    if (!region->xor_segments.empty() && region->xor_segments.back().kind != kSegClose)
        region->xor_segments.push_back(Segment{kSegClose, {}});
    return true;
}

void region_delete(Region region) { delete region; }

bool fill_region(Graphics g, Brush brush, Region region) {
    // A null region is reported through the last argument, so fill records the failed call and
    // returns false.
    return fill(g, "fill_region", brush, region ? region_outline(*region) : std::vector<Segment>{}, region != nullptr);
}

}  // namespace plat::gfx
