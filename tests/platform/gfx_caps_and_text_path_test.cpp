// Pen caps and width changes, and a text's outlines as a path.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gfx.h"

using namespace plat::gfx;

namespace gfx_caps_and_text_path_test {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// The bitmap is declared before the Graphics because members are initialised in that order and the
// Graphics needs it; the destructor releases them the other way round.
struct Canvas {
    Dc dc = create_surface_dc(200, 100);
    Graphics g = graphics_from_dc(dc);
    ~Canvas() {
        graphics_delete(g);
        delete_dc(dc);
    }
    // Drawn in opaque white on a clear bitmap, a pixel's alpha is its coverage, so this counts
    // pixels more than about half covered and ignores faint edges.
    bool inked(int x, int y) { return (dc_pixel(dc, x, y) >> 24) > 128; }
    int ink() {
        int n = 0;
        for (int y = 0; y < dc_height(dc); ++y)
            for (int x = 0; x < dc_width(dc); ++x) n += inked(x, y);
        return n;
    }
};

TEST(GfxPenCaps, ARoundCapReachesHalfTheWidthPastTheEndAFlatOneStops) {
    for (bool dashed : {false, true}) {
        struct Case {
            LineCap cap;
            bool past_end;
        } cases[] = {{kCapFlat, false}, {kCapRound, true}};
        for (const Case& k : cases) {
            Canvas c;
            Pen pen = pen_create(kWhite, 2.0f);
            ASSERT_TRUE(pen_set_caps(pen, k.cap));
            // The width is set after the caps, so the round cap has to follow the new width: its
            // radius becomes 10, not 1.
            ASSERT_TRUE(pen_set_width(pen, 20.0f));
            const float dash[] = {100.0f, 1.0f};   // one dash longer than the line
            if (dashed) pen_set_dash(pen, dash, 2);
            EXPECT_TRUE(draw_line(c.g, pen, 50, 50, 150, 50));
            // At width 20 the line covers y from 40 to 60; at the first width of 2 it would miss
            // row 41.
            EXPECT_TRUE(c.inked(100, 41)) << "the width changed to 20";
            EXPECT_TRUE(c.inked(149, 50));
            // The round end reaches x = 160, so 156 is inked, while a flat end stops at 150.
            EXPECT_EQ(c.inked(156, 50), k.past_end) << int(k.cap) << dashed;
            EXPECT_EQ(c.inked(44, 50), k.past_end) << int(k.cap) << dashed;
            // The centre of this pixel is 8.5 from the end both ways, about 12 in all: outside a
            // radius of 10 but within a square cap.
            EXPECT_FALSE(c.inked(158, 41)) << "a round end, not a square one";
            pen_delete(pen);
        }
    }
    Pen pen = pen_create(kWhite, 2.0f);
    // A negative width, a cap value outside the enumeration and a null pen are each refused
    // through the return value.
    EXPECT_FALSE(pen_set_width(pen, -1.0f));
    EXPECT_FALSE(pen_set_caps(pen, LineCap(7)));
    EXPECT_FALSE(pen_set_width(nullptr, 3.0f));
    pen_delete(pen);
}

TEST(GfxTextPath, AStringsOutlinesFillWhereItsTextDraws) {
    FontFamily sans = font_family_generic_sans();
    ASSERT_NE(sans, nullptr);
    Font font = font_create(sans, 40.0f);
    Brush white = brush_solid(kWhite);
    Canvas drawn, outlined;
    ASSERT_TRUE(draw_string(drawn.g, "HW", font, 100, 50, kAlignCentre, white));
    // Laid out far from the origin, as a map's names are, and brought back by the transform.
    Path p = path_create();
    ASSERT_TRUE(path_add_string(p, "HW", font, 900, 650, kAlignCentre));
    // The shift brings the anchor 900, 650 to 100, 50, where the other canvas has its text.
    translate_transform(outlined.g, -800.0f, -600.0f);
    ASSERT_TRUE(fill_path(outlined.g, white, p));
    const int a = drawn.ink(), b = outlined.ink();
    // Without a least amount of ink, two blank canvases would pass the comparisons that follow.
    ASSERT_GT(a, 200);
    EXPECT_NEAR(b, a, a / 10);
    int same = 0;
    // Equal amounts of ink could lie in different places, so pixels inked on both canvases are
    // counted as well.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) same += drawn.inked(x, y) && outlined.inked(x, y);
    EXPECT_GT(same, a * 8 / 10) << "the outlines lie where the text is drawn";
    // A right-aligned anchor ends the text at x.
    Canvas right;
    Path q = path_create();
    ASSERT_TRUE(path_add_string(q, "HW", font, 100, 50, kAlignRightMiddle));
    fill_path(right.g, white, q);
    int rightmost = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (right.inked(x, y)) rightmost = std::max(rightmost, x);
    // The anchor is at x = 100; one pixel past it is allowed for the edge, and the lower bound
    // shows that the text ends there and not well before.
    EXPECT_LE(rightmost, 101);
    EXPECT_GT(rightmost, 90);
    EXPECT_FALSE(path_add_string(q, nullptr, font, 0, 0, kAlignCentre));
    EXPECT_FALSE(path_add_string(q, "A", nullptr, 0, 0, kAlignCentre));
    // An empty string is valid and adds nothing to draw, unlike a null text or font.
    EXPECT_TRUE(path_add_string(q, "", font, 0, 0, kAlignCentre));
    path_delete(p);
    path_delete(q);
    brush_delete(white);
    font_delete(font);
    font_family_delete(sans);
}

}  // namespace gfx_caps_and_text_path_test
