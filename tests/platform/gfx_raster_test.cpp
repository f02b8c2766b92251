#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_raster.h"

using namespace plat::gfx;

namespace {

// Under a box clip of whole pixels the shapes fill straight into the pixels; under the same box given as a
// path, cairo draws them. Both must give the same picture but for a few levels on the edges.
struct Pair {
    Dc fast = create_surface_dc(120, 100);
    Dc slow = create_surface_dc(120, 100);
    Graphics gf = graphics_from_dc(fast);
    Graphics gs = graphics_from_dc(slow);
    Pair(float scale) {
        for (Graphics g : {gf, gs}) {
            graphics_clear(g, 0xFF303030);
            scale_transform(g, scale, scale);
        }
        set_clip_rect(gf, 10, 8, 90, 80);
        Path box = path_create();
        path_add_rectangle(box, 10, 8, 90, 80);
        set_clip_path(gs, box);
        path_delete(box);
    }
    ~Pair() {
        graphics_delete(gf);
        graphics_delete(gs);
        delete_dc(fast);
        delete_dc(slow);
    }
};

struct Difference {
    int largest = 0;
    int over_eight = 0;   // pixels off by more than 8 levels in a channel
    int inked = 0;        // pixels the shape changed
};

Difference compare(Dc a, Dc b) {
    Difference d;
    for (int y = 0; y < dc_height(a); ++y)
        for (int x = 0; x < dc_width(a); ++x) {
            const uint32_t p = dc_pixel(a, x, y), q = dc_pixel(b, x, y);
            int most = 0;
            for (int s = 0; s < 32; s += 8) most = std::max(most, std::abs(int(p >> s & 255) - int(q >> s & 255)));
            d.largest = std::max(d.largest, most);
            d.over_eight += most > 8;
            d.inked += q != 0xFF303030u;
        }
    return d;
}

}  // namespace

TEST(GfxRaster, ShapesMatchCairoUpToTheirEdges) {
    const PointF triangle[] = {{40, 30}, {47, 42}, {33, 42}};
    const PointF spike[] = {{5, 20}, {60, 24}, {110, 90}, {20, 70}};   // over every side of the clip
    const PointF star[] = {{60, 10}, {70, 80}, {20, 30}, {100, 30}, {50, 80}};   // crosses itself: cairo's
    const float dashes[] = {3, 2};
    struct Case {
        const char* name;
        float scale;
        std::function<bool(Graphics, Pen, Brush)> draw;
    } cases[] = {
        {"triangle outline", 1.0f, [&](Graphics g, Pen p, Brush) { return draw_polygon(g, p, triangle, 3); }},
        {"outline across the clip", 1.0f, [&](Graphics g, Pen p, Brush) { return draw_polygon(g, p, spike, 4); }},
        {"line out of the clip on the left", 1.0f, [](Graphics g, Pen p, Brush) { return draw_line(g, p, -30, 12.3f, 70, 60.6f); }},
        {"near-flat line", 1.0f, [](Graphics g, Pen p, Brush) { return draw_line(g, p, 12, 40.2f, 95, 43.7f); }},
        {"dashed line", 1.0f, [&](Graphics g, Pen p, Brush) {
             pen_set_dash(p, dashes, 2);
             return draw_line(g, p, 15, 80, 90, 20);
         }},
        {"circle", 1.0f, [](Graphics g, Pen p, Brush) { return draw_ellipse(g, p, 30.5f, 20.25f, 40, 40); }},
        {"large arc over the clip", 1.0f, [](Graphics g, Pen p, Brush) { return draw_arc(g, p, 5, 15, 150, 150, 190, 160); }},
        {"filled polygon over the clip", 1.0f, [&](Graphics g, Pen, Brush b) { return fill_polygon(g, b, spike, 4); }},
        {"self-crossing fill", 1.0f, [&](Graphics g, Pen, Brush b) { return fill_polygon(g, b, star, 5); }},
        {"rectangle on half pixels", 1.0f, [](Graphics g, Pen, Brush b) { return fill_rectangle(g, b, 20.5f, 30.25f, 40, 20.5f); }},
        {"under a scale", 0.75f, [&](Graphics g, Pen p, Brush) { return draw_ellipse(g, p, 40, 30, 50, 50); }},
        {"outside the clip", 1.0f, [](Graphics g, Pen p, Brush) { return draw_line(g, p, 2, 2, 110, 4); }},
    };
    for (const Case& c : cases) {
        for (uint32_t colour : {0xFF00FFFFu, 0x80FF8000u}) {
            Pair pair(c.scale);
            for (Graphics g : {pair.gf, pair.gs}) {
                Pen pen = pen_create(colour, 1.75f);
                Brush brush = brush_solid(colour);
                EXPECT_TRUE(c.draw(g, pen, brush)) << c.name;
                pen_delete(pen);
                brush_delete(brush);
            }
            const Difference d = compare(pair.fast, pair.slow);
            EXPECT_LE(d.largest, 20) << c.name << " " << std::hex << colour;
            EXPECT_LE(d.over_eight, 1 + d.inked / 20) << c.name << " " << std::hex << colour;
            if (std::string(c.name) == "outside the clip") EXPECT_EQ(d.inked, 0);
            else EXPECT_GT(d.inked, 20) << c.name;
        }
    }
}

namespace {

// The ellipse's arc in the box as cubic curves, a quarter turn at most each (the start, then three points
// per curve); circles only away from whole quarters, where a ray's angle and the ellipse's parameter agree.
std::vector<PointF> arc_knots(float x, float y, float w, float h, float start, float sweep) {
    const double rx = w / 2.0, ry = h / 2.0, cx = x + rx, cy = y + ry, t0 = start * M_PI / 180.0;
    const double span = sweep * M_PI / 180.0;
    const int pieces = int(std::ceil(std::fabs(span) / (M_PI / 2) - 1e-9));
    const double step = span / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    std::vector<PointF> p{{float(cx + rx * std::cos(t0)), float(cy + ry * std::sin(t0))}};
    for (int i = 0; i < pieces; ++i) {
        const double a = t0 + i * step, b = a + step;
        p.push_back({float(cx + rx * (std::cos(a) - k * std::sin(a))), float(cy + ry * (std::sin(a) + k * std::cos(a)))});
        p.push_back({float(cx + rx * (std::cos(b) + k * std::sin(b))), float(cy + ry * (std::sin(b) - k * std::cos(b)))});
        p.push_back({float(cx + rx * std::cos(b)), float(cy + ry * std::sin(b))});
    }
    return p;
}

bool curves(Graphics g, const std::vector<PointF>& k, bool closed, double half_width, uint32_t argb) {
    return raster_curves(g, k.data(), int32_t(k.size()), closed, half_width, argb);
}

}  // namespace

// Small circles and arcs cut into lines where cairo cuts them and sampled on its lines of samples: the
// pixels come out as cairo's but for rounding, at any sub-pixel place, pen and colour.
TEST(GfxRaster, SmallCurvesMatchCairo) {
    struct Case {
        const char* name;
        float x, y, w, h, start, sweep;
        bool closed;
        float pen;   // 0: filled
        float scale;
    } cases[] = {
        {"cyan symbol circle", 33.0f, 40.0f, 14, 14, 0, 360, true, 1.0f, 1.0f},
        {"circle on quarter pixels", 50.25f, 20.6f, 15, 15, 0, 360, true, 1.75f, 1.0f},
        {"thick small circle", 61.37f, 55.1f, 5, 5, 0, 360, true, 2.0f, 1.0f},
        {"filled disc", 20.5f, 60.3f, 12, 12, 0, 360, true, 0.0f, 1.0f},
        {"filled ellipse", 70.1f, 30.7f, 14, 7, 0, 360, true, 0.0f, 1.0f},
        {"open arc, butt ends", 40.3f, 62.2f, 14, 14, 200, 250, false, 1.5f, 1.0f},
        {"circle under a scale", 60.0f, 70.0f, 24, 24, 0, 360, true, 1.5f, 0.5f},
        {"circle across the clip", 3.0f, 30.0f, 14, 14, 0, 360, true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        for (uint32_t colour : {0xFF00FFFFu, 0x80FF8000u}) {
            Pair pair(c.scale);
            const std::vector<PointF> k = arc_knots(c.x, c.y, c.w, c.h, c.start, c.sweep);
            EXPECT_TRUE(curves(pair.gf, k, c.closed, c.pen / 2.0, colour)) << c.name;
            Pen pen = pen_create(colour, c.pen);
            Brush brush = brush_solid(colour);
            if (c.pen == 0.0f) EXPECT_TRUE(fill_ellipse(pair.gs, brush, c.x, c.y, c.w, c.h)) << c.name;
            else if (c.closed) EXPECT_TRUE(draw_ellipse(pair.gs, pen, c.x, c.y, c.w, c.h)) << c.name;
            else EXPECT_TRUE(draw_arc(pair.gs, pen, c.x, c.y, c.w, c.h, c.start, c.sweep)) << c.name;
            pen_delete(pen);
            brush_delete(brush);
            const Difference d = compare(pair.fast, pair.slow);
            EXPECT_LE(d.largest, 4) << c.name << " " << std::hex << colour;
            EXPECT_GT(d.inked, 20) << c.name;
        }
    }
}

// What the sampling does not match is left to cairo: large figures, pens that are not round on the screen,
// wide pens, pieces other than one run of curves.
TEST(GfxRaster, OtherCurvesStayWithCairo) {
    Pair pair(1.0f);
    const std::vector<PointF> small = arc_knots(10, 10, 14, 14, 0, 360), part = arc_knots(10, 10, 14, 14, 0, 200);
    EXPECT_FALSE(curves(pair.gf, arc_knots(10, 10, 60, 60, 0, 360), true, 0.5, 0xFFFFFFFF));
    EXPECT_FALSE(curves(pair.gf, small, true, 1.5, 0xFFFFFFFF));
    EXPECT_FALSE(curves(pair.gf, arc_knots(1e30f, 10, 14, 14, 0, 360), true, 0.5, 0xFFFFFFFF));
    EXPECT_FALSE(curves(pair.gf, arc_knots(NAN, 10, 14, 14, 0, 360), true, 0.5, 0xFFFFFFFF));
    EXPECT_FALSE(curves(pair.gf, std::vector<PointF>(small.begin(), small.end() - 1), true, 0.0, 0xFFFFFFFF));
    // A closed arc that is not a whole turn has a corner where it closes, which cairo's pen joins.
    EXPECT_FALSE(curves(pair.gf, part, true, 0.5, 0xFFFFFFFF));
    EXPECT_EQ(compare(pair.slow, pair.fast).inked, 0);
    EXPECT_TRUE(curves(pair.gf, part, true, 0.0, 0xFFFFFFFF));
    EXPECT_GT(compare(pair.slow, pair.fast).inked, 20);
    scale_transform(pair.gf, 1.0f, 0.5f);
    EXPECT_FALSE(curves(pair.gf, small, true, 0.5, 0xFFFFFFFF));
}
