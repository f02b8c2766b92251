#include "platform/gfx_raster.h"

#include "platform/gfx_internal.h"
#include "platform/gfx_shapes.h"

#include <algorithm>
#include <cmath>

namespace plat::gfx {

namespace {

// Far outside any bitmap cairo clips a figure before it fills it.
constexpr double kLimit = 1 << 24;

// Without SSE4.1 the library's floor and ceil are calls; these are the same on the values used here.
inline int32_t ifloor(double v) {
    const int32_t i = int32_t(v);
    return i - (v < i);
}
inline int32_t iceil(double v) {
    const int32_t i = int32_t(v);
    return i + (v > i);
}

// Area sums of one figure set over its box: each edge adds, to the cells of each row it crosses, the signed
// part of the row's height it spans times the part of the cell to its right; a running sum along the row
// then gives each pixel's covered area.
class Accumulator {
public:
    // Each row keeps up to kSpans runs of cells that hold sums; the cells between them are skipped, or filled
    // whole inside a figure.
    static constexpr int32_t kSpans = 4;
    // How an edge's coverage is taken: boxes cairo covers by their exact area; straight-edged figures by the
    // exact area of the edge snapped to cairo's lines of samples; curves on those lines themselves.
    enum Mode { kExact, kSnapped, kSampled };
    Accumulator(float* cells, int32_t stride, int32_t width, int32_t height, int32_t* spans, int32_t* counts,
                Mode mode)
        : a_(cells), stride_(stride), w_(width), h_(height), spans_(spans), counts_(counts), mode_(mode) {}

    // An edge in box coordinates; parts above, below or beside the box are clipped or pressed onto its sides.
    void edge(double x0, double y0, double x1, double y1) {
        if (y0 == y1) return;
        double dir = 1.0;
        if (y0 > y1) std::swap(x0, x1), std::swap(y0, y1), dir = -1.0;
        if (y1 <= 0.0 || y0 >= h_) return;
        const double dxdy = (x1 - x0) / (y1 - y0);
        if (y0 < 0.0) x0 -= y0 * dxdy, y0 = 0.0;
        if (y1 > h_) x1 -= (y1 - h_) * dxdy, y1 = h_;
        // Left of the box an edge still counts for every pixel to its right: that part moves onto the left
        // side. Right of it, it moves onto the right side, where nothing is read.
        double cut[2];
        int32_t cuts = 0;
        if (x0 != x1)
            for (double side : {0.0, double(w_)}) {
                const double ym = y0 + (side - x0) / dxdy;
                if (ym > y0 && ym < y1) cut[cuts++] = ym;
            }
        if (cuts == 2 && cut[1] < cut[0]) std::swap(cut[0], cut[1]);
        for (int32_t k = 0; k < cuts; ++k) {
            const double xm = x0 + (cut[k] - y0) * dxdy;
            segment(x0, y0, xm, cut[k], dir);
            x0 = xm, y0 = cut[k];
        }
        segment(x0, y0, x1, y1, dir);
    }

private:
    double clamp_x(double x) const { return x < 0.0 ? 0.0 : x > w_ ? double(w_) : x; }

    // Where an edge ends within a row, cairo takes the row as kSubRows lines of samples at their middles;
    // the edge then counts from the first line whose middle it reaches to the last before its end. Snapping
    // its ends to those lines' bounds and taking the exact area gives the same up to where a line of samples
    // crosses a pixel's side. Boxes cairo covers by their exact area.
    static constexpr int32_t kSubRows = 15;
    void segment(double x0, double y0, double x1, double y1, double dir) {
        x0 = clamp_x(x0), x1 = clamp_x(x1);
        if (y1 <= y0) return;
        if (mode_ == kExact) return rows(x0, y0, x1, y1, dir);
        if (mode_ == kSampled) return samples(x0, y0, x1, y1, dir);
        const double top = iceil(y0 * kSubRows - 0.5) / double(kSubRows);
        const double bottom = iceil(y1 * kSubRows - 0.5) / double(kSubRows);
        if (bottom <= top) return;
        // Outside its own ends the edge goes on straight down.
        const double dxdy = (x1 - x0) / (y1 - y0);
        double xa = x0, ya = y0, xb = x1, yb = y1;
        if (top < y0) rows(x0, top, x0, y0, dir);
        else xa = x0 + (top - y0) * dxdy, ya = top;
        if (bottom > y1) rows(x1, y1, x1, bottom, dir);
        else xb = x0 + (bottom - y0) * dxdy, yb = bottom;
        if (yb > ya) rows(xa, ya, xb, yb, dir);
    }

    // Each line of samples whose middle the edge reaches, up to but not at its end, adds a line's height at
    // the edge's crossing of that middle.
    void samples(double x0, double y0, double x1, double y1, double dir) {
        const double dxdy = (x1 - x0) / (y1 - y0), step = dxdy / kSubRows;
        const float d = float(dir / kSubRows);
        int32_t j = iceil(y0 * kSubRows - 0.5);
        const int32_t last = iceil(y1 * kSubRows - 0.5);   // the first line it does not reach
        double x = x0 + ((j + 0.5) / kSubRows - y0) * dxdy;
        while (j < last) {
            const int32_t y = j / kSubRows, row_end = std::min(last, (y + 1) * kSubRows);
            float* row = a_ + size_t(y) * stride_;
            int32_t lo = INT32_MAX, hi = INT32_MIN;
            for (; j < row_end; ++j, x += step) {
                const double xc = clamp_x(x);
                const int32_t ix = ifloor(xc);
                const float f = float(xc - ix);
                row[ix] += d - d * f;
                row[ix + 1] += d * f;
                lo = std::min(lo, ix), hi = std::max(hi, ix + 1);
            }
            note(y, lo, hi);
        }
    }

    void rows(double x0, double y0, double x1, double y1, double dir) {
        const double dxdy = (x1 - x0) / (y1 - y0);
        const int32_t first = std::max(0, ifloor(y0));
        const int32_t last = std::min(h_, iceil(y1));
        for (int32_t y = first; y < last; ++y) {
            const double top = std::max(double(y), y0), bottom = std::min(double(y + 1), y1);
            whole_row(y, x0 + (top - y0) * dxdy, x0 + (bottom - y0) * dxdy, dir * (bottom - top));
        }
    }

    // The exact area to the right of the edge's piece in the row, `d` its signed height.
    void whole_row(int32_t y, double x, double xnext, double height) {
        const float d = float(height);
        float* row = a_ + size_t(y) * stride_;
        const double xa = std::min(x, xnext), xb = std::max(x, xnext);
        const int32_t ia = ifloor(xa), ib = iceil(xb);
        const double xa_floor = ia, xb_ceil = ib;
        if (ib <= ia + 1) {
            const float xmf = float(0.5 * (x + xnext) - xa_floor);
            row[ia] += d - d * xmf;
            row[ia + 1] += d * xmf;
            note(y, ia, ia + 1);
            return;
        }
        const double s = 1.0 / (xb - xa);
        const double xaf = xa - xa_floor;
        const double a0 = 0.5 * s * (1.0 - xaf) * (1.0 - xaf);
        const double xbf = xb - xb_ceil + 1.0;
        const double am = 0.5 * s * xbf * xbf;
        row[ia] += float(d * a0);
        if (ib == ia + 2) {
            row[ia + 1] += float(d * (1.0 - a0 - am));
        } else {
            const double a1 = s * (1.5 - xaf);
            row[ia + 1] += float(d * (a1 - a0));
            for (int32_t i = ia + 2; i < ib - 1; ++i) row[i] += float(d * s);
            const double a2 = a1 + (ib - ia - 3) * s;
            row[ib - 1] += float(d * (1.0 - a2 - am));
        }
        row[ib] += float(d * am);
        note(y, ia, ib);
    }

    void note(int32_t y, int32_t lo, int32_t hi) {
        constexpr int32_t kGap = 8;
        int32_t* s = spans_ + size_t(y) * 2 * kSpans;
        int32_t& n = counts_[y];
        int32_t best = 0, growth = INT32_MAX;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t a = s[2 * i], b = s[2 * i + 1];
            if (lo <= b + kGap && hi >= a - kGap) {
                s[2 * i] = std::min(a, lo), s[2 * i + 1] = std::max(b, hi);
                return;
            }
            const int32_t grow = std::max(b, hi) - std::min(a, lo) - (b - a);
            if (grow < growth) growth = grow, best = i;
        }
        if (n < kSpans) {
            s[2 * n] = lo, s[2 * n + 1] = hi, ++n;
            return;
        }
        s[2 * best] = std::min(s[2 * best], lo), s[2 * best + 1] = std::max(s[2 * best + 1], hi);
    }

    float* a_;
    int32_t stride_, w_, h_;
    int32_t* spans_;    // per row, kSpans pairs of first and last cell
    int32_t* counts_;   // per row, the pairs in use
    Mode mode_;
};

double cross(const DevicePoint& o, const DevicePoint& a, const DevicePoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool on_segment(const DevicePoint& p, const DevicePoint& a, const DevicePoint& b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segments_meet(const DevicePoint& a, const DevicePoint& b, const DevicePoint& c, const DevicePoint& d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && on_segment(a, c, d)) || (d2 == 0 && on_segment(b, c, d)) ||
           (d3 == 0 && on_segment(c, a, b)) || (d4 == 0 && on_segment(d, a, b));
}

}  // namespace

bool simple_polygon(const DevicePoint* p, int32_t n) {
    if (n < 3) return false;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t i1 = (i + 1) % n;
        if (p[i].x == p[i1].x && p[i].y == p[i1].y) return false;
        for (int32_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (segments_meet(p[i], p[i1], p[j], p[(j + 1) % n])) return false;
        }
    }
    return true;
}

namespace {

// `repeat` above 1: the figures lie within one row, and what they give that row is laid on the `repeat - 1`
// rows below it as well (those of a box whose rows are all alike).
bool fill_figures(Graphics g, const DevicePoint* points, const int32_t* counts, int32_t figures, uint32_t argb,
                  bool sampled, int32_t repeat = 1) {
    if (!g->clip_is_box) return false;
    ensure_usable(g);
    cairo_surface_t* surface = cairo_get_target(g->cr);   // where cairo draws for this object
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
    int32_t total = 0;
    double x_lo = INFINITY, y_lo = INFINITY, x_hi = -INFINITY, y_hi = -INFINITY;
    for (int32_t f = 0; f < figures; ++f) total += counts[f];
    for (int32_t i = 0; i < total; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        x_lo = std::min(x_lo, points[i].x), x_hi = std::max(x_hi, points[i].x);
        y_lo = std::min(y_lo, points[i].y), y_hi = std::max(y_hi, points[i].y);
    }
    if (total == 0) return true;
    if (!(x_lo > -kLimit && y_lo > -kLimit && x_hi < kLimit && y_hi < kLimit)) return false;
    const int32_t sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    const int32_t bx0 = std::max({ifloor(x_lo), g->clip_box[0], 0});
    const int32_t by0 = std::max({ifloor(y_lo), g->clip_box[1], 0});
    const int32_t bx1 = std::min({iceil(x_hi) + 1, g->clip_box[2], sw});
    const int32_t by1 = std::min({iceil(y_hi) + 1, g->clip_box[3], sh});
    if (bx1 <= bx0 || by1 <= by0) return true;
    const int32_t w = bx1 - bx0, h = by1 - by0, stride = w + 2;
    const size_t need = size_t(stride) * h;
    if (g->cover.size() < need) g->cover.assign(need, 0.0f);
    constexpr int32_t kSpans = Accumulator::kSpans;
    if (g->cover_rows.size() < (2 * kSpans + 1) * size_t(h)) g->cover_rows.resize((2 * kSpans + 1) * size_t(h));
    int32_t* spans = g->cover_rows.data();
    int32_t* used = spans + 2 * kSpans * size_t(h);
    std::fill(used, used + h, 0);
    // Boxes cairo covers by their exact area. Other figures it samples in lines across each row, which the
    // area matches to a few levels only while no edge runs flatter than kSteep pixels across per pixel down:
    // flatter edges (lines at shallow angles, the tops of circles) stay with cairo.
    constexpr double kSteep = 2.0;
    bool boxes = !sampled, steep = true;
    for (int32_t f = 0, at = 0; f < figures && steep && !sampled; at += counts[f], ++f)
        for (int32_t i = 0, n = counts[f]; i < n && steep; ++i) {
            const DevicePoint& a = points[at + i];
            const DevicePoint& b = points[at + (i + 1) % n];
            const double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
            boxes = boxes && (dx == 0.0 || dy == 0.0);
            steep = dy == 0.0 || dx <= kSteep * dy;
        }
    if (!steep) return false;
    // The pixels underneath are mostly out of the near caches by now; asking for them before summing the
    // edges lets the two overlap (reading them was the larger part of the time).
    cairo_surface_flush(surface);
    uint32_t* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    const int32_t pitch = cairo_image_surface_get_stride(surface) / 4;
    constexpr int32_t kPrefetchLines = 256;
    const int32_t lines_per_row = (bx1 - 1) / 16 - bx0 / 16 + 1;
    if (int64_t(lines_per_row) * h <= kPrefetchLines)
        for (int32_t y = by0; y < by1; ++y)
            for (int32_t x = bx0 & ~15; x < bx1; x += 16) __builtin_prefetch(pixels + size_t(y) * pitch + x, 1);
    Accumulator acc(g->cover.data(), stride, w, h, spans, used,
                    sampled ? Accumulator::kSampled : boxes ? Accumulator::kExact : Accumulator::kSnapped);
    const DevicePoint* p = points;
    for (int32_t f = 0; f < figures; p += counts[f], ++f)
        for (int32_t i = 0, n = counts[f]; i < n; ++i) {
            const DevicePoint& a = p[i];
            const DevicePoint& b = p[(i + 1) % n];
            acc.edge(a.x - bx0, a.y - by0, b.x - bx0, b.y - by0);
        }

    const uint32_t alpha = argb >> 24;
    const uint32_t colour = premultiplied(argb);
    const auto put = [&](uint32_t* px, float sum) {
        const float c = std::fabs(sum);
        if (c < 0.5f / 255.0f) return;
        const uint32_t m = c >= 1.0f ? 255u : uint32_t(c * 255.0f + 0.5f);
        if (m == 255 && alpha == 255) {
            *px = colour;
            return;
        }
        const uint32_t s = m == 255 ? colour : scale_un8x4(colour, m);
        *px = s + scale_un8x4(*px, 255 - (s >> 24));
    };
    // Cells between the runs that hold sums all take the same coverage: worked out once for the stretch.
    const auto put_run = [&](uint32_t* out, int32_t from, int32_t to, float sum) {
        if (to <= from) return;
        const float c = std::fabs(sum);
        const uint32_t m = c >= 1.0f ? 255u : uint32_t(c * 255.0f + 0.5f);
        if (m == 255 && alpha == 255) {
            std::fill(out + from, out + to, colour);
            return;
        }
        const uint32_t src = m == 255 ? colour : scale_un8x4(colour, m), keep = 255 - (src >> 24);
        for (int32_t x = from; x < to; ++x) out[x] = src + scale_un8x4(out[x], keep);
    };
    const bool prefetched = int64_t(lines_per_row) * h <= kPrefetchLines;
    for (int32_t y = 0; y < h; ++y) {
        if (!prefetched && y + 2 < h) {
            const int32_t* ahead = spans + size_t(y + 2) * 2 * kSpans;
            for (int32_t i = 0; i < used[y + 2]; ++i)
                for (int32_t x = ahead[2 * i]; x <= std::min(ahead[2 * i + 1], w - 1); x += 16)
                    __builtin_prefetch(pixels + size_t(by0 + y + 2) * pitch + bx0 + x, 1);
        }
        const int32_t n = used[y];
        if (n == 0) continue;
        int32_t* s = spans + size_t(y) * 2 * kSpans;
        for (int32_t i = 1; i < n; ++i)
            for (int32_t j = i; j > 0 && s[2 * j] < s[2 * j - 2]; --j)
                std::swap(s[2 * j], s[2 * j - 2]), std::swap(s[2 * j + 1], s[2 * j - 1]);
        float* row = g->cover.data() + size_t(y) * stride;
        for (int32_t r = 0; r < repeat; ++r) {
            uint32_t* out = pixels + size_t(by0 + y + r) * pitch + bx0;
            float sum = 0.0f;
            int32_t next = 0;   // the first cell not yet done
            for (int32_t i = 0; i < n; ++i) {
                const int32_t from = std::max(s[2 * i], next), to = std::min(s[2 * i + 1], stride - 1);
                if (std::fabs(sum) >= 0.5f / 255.0f) put_run(out, next, std::min(from, w), sum);
                for (int32_t x = from; x <= to; ++x) {
                    sum += row[x];
                    if (x < w) put(out + x, sum);
                }
                next = std::max(next, to + 1);
            }
        }
        for (int32_t i = 0; i < n; ++i)
            std::fill(row + s[2 * i], row + std::min(s[2 * i + 1], stride - 1) + 1, 0.0f);
    }
    cairo_surface_mark_dirty_rectangle(surface, bx0, by0, w, std::min(h + repeat - 1, sh - by0));
    return true;
}

// Cairo's curves: device coordinates in 1/256 pixel, halved (rounding down) until the control points lie
// within its tolerance of the chord; each piece then gives its start and the direction there.
struct Fixed {
    int64_t x, y;
};
struct CurvePoint {
    Fixed p, dir;
};

constexpr double kTolerance = 0.1;   // cairo's default, in device pixels
constexpr int32_t kMaxCurvePoints = 256;

int64_t round_fixed(double v) {
    const double t = v * 256.0;
    const int64_t i = int64_t(t);
    const double f = t - double(i);
    return i + (f >= 0.5) - (f <= -0.5);
}
Fixed to_fixed(double x, double y) { return Fixed{round_fixed(x), round_fixed(y)}; }
Fixed half_way(Fixed a, Fixed b) { return Fixed{a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)}; }

// The larger squared distance of the two control points from the chord (from its nearer end beyond it).
double flatness(const Fixed* k) {
    const double dx = (k[3].x - k[0].x) / 256.0, dy = (k[3].y - k[0].y) / 256.0, v = dx * dx + dy * dy;
    double worst = 0.0;
    for (int i : {1, 2}) {
        double ex = (k[i].x - k[0].x) / 256.0, ey = (k[i].y - k[0].y) / 256.0;
        if (v > 0.0) {
            const double u = ex * dx + ey * dy;
            if (u >= v) ex -= dx, ey -= dy;
            else if (u > 0.0) ex -= u / v * dx, ey -= u / v * dy;
        }
        worst = std::max(worst, ex * ex + ey * ey);
    }
    return worst;
}

Fixed direction(Fixed from, Fixed a, Fixed b, Fixed c) {
    for (Fixed t : {a, b, c})
        if (t.x != from.x || t.y != from.y) return Fixed{t.x - from.x, t.y - from.y};
    return Fixed{0, 0};
}

bool cut_curve(const Fixed* k, CurvePoint* out, int32_t* n, int depth) {
    if (flatness(k) < kTolerance * kTolerance || depth > 16) {
        if (*n == kMaxCurvePoints) return false;
        out[(*n)++] = CurvePoint{k[0], direction(k[0], k[1], k[2], k[3])};
        return true;
    }
    const Fixed ab = half_way(k[0], k[1]), bc = half_way(k[1], k[2]), cd = half_way(k[2], k[3]);
    const Fixed abc = half_way(ab, bc), bcd = half_way(bc, cd), m = half_way(abc, bcd);
    const Fixed first[4] = {k[0], ab, abc, m}, second[4] = {m, bcd, cd, k[3]};
    return cut_curve(first, out, n, depth + 1) && cut_curve(second, out, n, depth + 1);
}

// Whether the figure is a box whose sides lie on whole device pixels; its corners into `box` (x0, y0, x1, y1).
bool whole_pixel_box(const DevicePoint* p, int32_t count, double* box) {
    if (count != 4) return false;
    const auto whole = [](double v) { return v > -kLimit && v < kLimit && v == double(int32_t(v)); };
    for (int32_t i = 0; i < 4; ++i)
        if (!whole(p[i].x) || !whole(p[i].y)) return false;
    const double x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
    const double y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
    if (!(x0 < x1 && y0 < y1)) return false;
    // The first and third points opposite corners, the second and fourth the other two: each a corner sharing
    // one side with the first, so that every side runs along an axis.
    if (p[0].x == p[2].x || p[0].y == p[2].y) return false;
    for (int32_t i : {1, 3}) {
        if (!((p[i].x == x0 || p[i].x == x1) && (p[i].y == y0 || p[i].y == y1))) return false;
        if ((p[i].x == p[0].x) == (p[i].y == p[0].y)) return false;
    }
    if (p[1].x == p[3].x) return false;
    box[0] = x0, box[1] = y0, box[2] = x1, box[3] = y1;
    return true;
}

// A box of whole pixels covers each pixel inside it wholly and none outside, so the area sums would give every
// pixel inside full coverage: the rows are filled with the colour over what is there, as `put` does at full
// coverage, without summing anything.
bool fill_box(Graphics g, const double* box, uint32_t argb) {
    if (!g->clip_is_box) return false;
    cairo_surface_t* surface = usable_target(g);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
    const int32_t sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    const int32_t x0 = std::max({int32_t(box[0]), g->clip_box[0], 0});
    const int32_t y0 = std::max({int32_t(box[1]), g->clip_box[1], 0});
    const int32_t x1 = std::min({int32_t(box[2]), g->clip_box[2], sw});
    const int32_t y1 = std::min({int32_t(box[3]), g->clip_box[3], sh});
    const uint32_t alpha = argb >> 24;
    if (x1 <= x0 || y1 <= y0 || alpha == 0) return true;   // a transparent colour over anything leaves it
    const uint32_t colour = premultiplied(argb), keep = 255 - alpha;
    const bool whole = alpha == 255 && x0 == 0 && y0 == 0 && x1 == sw && y1 == sh;
    if (whole && surface_holds(surface, colour)) return true;
    surface_changed(surface);
    cairo_surface_flush(surface);
    uint32_t* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    const int32_t pitch = cairo_image_surface_get_stride(surface) / 4, w = x1 - x0;
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* row = pixels + size_t(y) * pitch + x0;
        if (alpha == 255) {
            std::fill_n(row, w, colour);
        } else {
            for (int32_t x = 0; x < w; ++x) row[x] = colour + scale_un8x4(row[x], keep);
        }
    }
    cairo_surface_mark_dirty_rectangle(surface, x0, y0, w, y1 - y0);
    if (whole) note_surface_solid(surface, colour);
    return true;
}

}  // namespace

// An upright box whose sides need not lie on whole pixels (a divider, a tape's frame): its area sums are
// alike in every row it covers from top to bottom, so one such row is summed and laid on all of them, and the
// rows it covers in part are summed on their own. False, with nothing drawn, when the figure is not such a box
// or too short for it to pay.
bool fill_upright_box(Graphics g, const DevicePoint* p, uint32_t argb) {
    double y_lo = p[0].y, y_hi = p[0].y;
    for (int32_t i = 0; i < 4; ++i) {
        const DevicePoint& a = p[i];
        const DevicePoint& b = p[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
        y_lo = std::min(y_lo, a.y), y_hi = std::max(y_hi, a.y);
    }
    for (int32_t i = 0; i < 4; ++i)
        if (p[i].y != y_lo && p[i].y != y_hi) return false;
    if (!(y_lo > -kLimit && y_hi < kLimit) || !g->clip_is_box) return false;
    ensure_usable(g);
    cairo_surface_t* surface = cairo_get_target(g->cr);
    // Then no part can fail once another is drawn.
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
    for (int32_t i = 0; i < 4; ++i)
        if (!(p[i].x > -kLimit && p[i].x < kLimit)) return false;
    const int32_t sh = cairo_image_surface_get_height(surface);
    // The whole rows, within the clip and the bitmap.
    const int32_t first = std::max({iceil(y_lo), g->clip_box[1], 0});
    const int32_t end = std::min({ifloor(y_hi), g->clip_box[3], sh});
    constexpr int32_t kFewestRows = 3;
    if (end - first < kFewestRows) return false;
    // The box between two heights, its corners in the same order (so its edges run the same ways).
    const auto part = [&](double top, double bottom, int32_t repeat) {
        DevicePoint q[4];
        for (int32_t i = 0; i < 4; ++i) q[i] = DevicePoint{p[i].x, p[i].y == y_lo ? top : bottom};
        const int32_t four = 4;
        return fill_figures(g, q, &four, 1, argb, false, repeat);
    };
    if (y_lo < first && !part(y_lo, first, 1)) return false;
    if (!part(first, first + 1, end - first)) return false;
    return !(y_hi > end) || part(end, y_hi, 1);
}

bool raster_fill(Graphics g, const DevicePoint* points, const int32_t* counts, int32_t figures, uint32_t argb) {
    double box[4];
    if (figures == 1 && whole_pixel_box(points, counts[0], box)) return fill_box(g, box, argb);
    if (figures == 1 && counts[0] == 4 && fill_upright_box(g, points, argb)) return true;
    return fill_figures(g, points, counts, figures, argb, false);
}

bool raster_fill_by_area(Graphics g, const DevicePoint* points, const int32_t* counts, int32_t figures,
                         uint32_t argb) {
    return fill_figures(g, points, counts, figures, argb, false);
}

bool raster_curves(Graphics g, const PointF* knots, int32_t count, bool closed, double half_width, uint32_t argb) {
    // Beyond this size cairo takes rows that no line ends in as a whole, in a way the sampling does not match.
    constexpr double kMaxExtent = 15.0, kMaxHalfWidth = 1.0;
    if (!g || !knots || count < 4 || (count - 1) % 3 != 0) return false;
    const cairo_matrix_t& m = g->world;
    if (m.xx != m.yy || m.xy != -m.yx) return false;   // the pen stays round only under a similarity
    const double scale = std::sqrt(m.xx * m.yy - m.xy * m.yx), h = half_width * scale;
    if (!(h <= kMaxHalfWidth)) return false;
    double x_lo = INFINITY, y_lo = INFINITY, x_hi = -INFINITY, y_hi = -INFINITY;
    Fixed k[4];
    for (int32_t i = 0; i < count; ++i) {
        double x = knots[i].x, y = knots[i].y;
        cairo_matrix_transform_point(&m, &x, &y);
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        x_lo = std::min(x_lo, x), x_hi = std::max(x_hi, x), y_lo = std::min(y_lo, y), y_hi = std::max(y_hi, y);
    }
    if (!(x_lo > -kLimit && y_lo > -kLimit && x_hi < kLimit && y_hi < kLimit)) return false;
    if (!(x_hi - x_lo <= kMaxExtent && y_hi - y_lo <= kMaxExtent)) return false;
    CurvePoint pts[kMaxCurvePoints + 1];
    int32_t n = 0;
    for (int32_t i = 0; i + 3 < count; i += 3) {
        for (int j = 0; j < 4; ++j) {
            double x = knots[i + j].x, y = knots[i + j].y;
            cairo_matrix_transform_point(&m, &x, &y);
            k[j] = to_fixed(x, y);
        }
        if (!cut_curve(k, pts, &n, 0)) return false;
    }
    const Fixed at = k[3];
    // An open figure ends on its last point, in the direction it arrives there.
    const bool ends_at_start = at.x == pts[0].p.x && at.y == pts[0].p.y;
    if (closed && !ends_at_start && h > 0.0) return false;   // a corner where it closes: cairo joins it
    if (!closed || !ends_at_start) {
        const Fixed d = direction(at, k[2], k[1], k[0]);
        pts[n++] = CurvePoint{at, Fixed{-d.x, -d.y}};
    }
    DevicePoint ring[2 * (kMaxCurvePoints + 1)];
    if (h <= 0.0) {
        for (int32_t i = 0; i < n; ++i) ring[i] = DevicePoint{pts[i].p.x / 256.0, pts[i].p.y / 256.0};
        return fill_figures(g, ring, &n, 1, argb, true);
    }
    // Both sides of the pen along the curve, the second one backwards: a ring when the figure is closed,
    // else one outline whose ends are the butt ends.
    for (int32_t i = 0; i < n; ++i) {
        const double tx = double(pts[i].dir.x), ty = double(pts[i].dir.y), len = std::sqrt(tx * tx + ty * ty);
        if (!(len > 0.0)) return false;
        const double nx = -ty / len * h, ny = tx / len * h, px = pts[i].p.x / 256.0, py = pts[i].p.y / 256.0;
        const Fixed a = to_fixed(px + nx, py + ny), b = to_fixed(px - nx, py - ny);
        ring[i] = DevicePoint{a.x / 256.0, a.y / 256.0};
        ring[2 * n - 1 - i] = DevicePoint{b.x / 256.0, b.y / 256.0};
    }
    const int32_t counts[2] = {closed ? n : 2 * n, n};
    return fill_figures(g, ring, counts, closed ? 2 : 1, argb, true);
}

}  // namespace plat::gfx
