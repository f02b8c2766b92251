#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/gfx.h"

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
