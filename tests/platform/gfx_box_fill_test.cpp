/*
 * Compares two ways of filling a polygon that must give identical pixels: the quick fill by rows,
 * for boxes of whole pixels, and the general fill by area sums. A BoxPair paints the same content
 * on two bitmaps and gives both the same transform and clip; a test then fills one each way and
 * looks for the first pixel that differs. The first test goes through fill_rectangle with many
 * positions, transforms and clips, the second passes corner points straight to the rasteriser.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/gfx.h"
#include "platform/gfx_raster.h"

using namespace plat::gfx;

namespace {

// The settings below place their boxes against this size: a box from 50, 40 with sides of 30 runs
// over the right and bottom edges.
constexpr int32_t kBoxWidth = 64, kBoxHeight = 48;

// Premultiplied pixels of every kind (transparent, opaque, partly covered) so that the blend is tried on each.
void paint_box_content(Dc dc) {
    int32_t stride = 0;
    uint32_t* p = dc_pixels(dc, &stride);
    uint32_t seed = 12345;
    for (int32_t y = 0; y < kBoxHeight; ++y)
        for (int32_t x = 0; x < kBoxWidth; ++x) {
            // The seed is fixed and unsigned arithmetic wraps, so each call paints the same
            // content, which the comparison of two bitmaps rests on.
            seed = seed * 1103515245u + 12345u;
            const uint32_t r = seed >> 8;
            // Sevens are tested before fives, so x + y = 35 is transparent, 5 is opaque, and a sum
            // that neither divides takes its alpha from the generator.
            const uint32_t a = (x + y) % 7 == 0 ? 0 : (x + y) % 5 == 0 ? 255 : r & 0xff;
            // A premultiplied channel may not exceed its alpha; the remainder by a + 1 lies in
            // 0..a, so alpha 100 gives channels of 0 to 100.
            const auto channel = [a](uint32_t v) { return a == 0 ? 0 : v % (a + 1); };
            // The stride counts bytes and the pointer steps by pixels of four bytes, hence the
            // division.
            p[size_t(y) * (stride / 4) + x] = a << 24 | channel(r >> 8) << 16 | channel(r >> 13) << 8 | channel(r >> 3);
        }
    graphics_delete(graphics_from_dc(dc));   // marks the pixels changed behind the drawing library's back
}

// Where the two bitmaps differ first, or empty.
std::string first_box_difference(Dc a, Dc b) {
    for (int32_t y = 0; y < kBoxHeight; ++y)
        for (int32_t x = 0; x < kBoxWidth; ++x)
            if (dc_pixel(a, x, y) != dc_pixel(b, x, y)) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): %08x against %08x", x, y, dc_pixel(a, x, y),
                              dc_pixel(b, x, y));
                return text;
            }
    return {};
}

// The box and the clip are both given before the world transform. The defaults let a row stop
// after its box, and cx to ch count only when clip is set.
struct BoxSetting {
    const char* name;
    float x, y, w, h;
    float dx = 0.0f, dy = 0.0f, scale = 1.0f;   // the world transform
    bool clip = false;
    float cx = 0.0f, cy = 0.0f, cw = 0.0f, ch = 0.0f;
};

// Two bitmaps with the same content and the same transform and clip: one filled through fill_rectangle,
// which takes the rows for a box of whole pixels, the other through the area sums with the same corners.
struct BoxPair {
    Dc rows = create_surface_dc(kBoxWidth, kBoxHeight);
    Dc sums = create_surface_dc(kBoxWidth, kBoxHeight);
    Graphics gr, gs;
    // Content is painted before the lasting Graphics objects exist, and the clip is set after the
    // transform, so it moves with it: the clip 0, 0, 12, 10 under a shift of 4, 5 covers 4..16 by
    // 5..15 on the bitmap.
    explicit BoxPair(const BoxSetting& s) {
        paint_box_content(rows);
        paint_box_content(sums);
        gr = graphics_from_dc(rows);
        gs = graphics_from_dc(sums);
        for (Graphics g : {gr, gs}) {
            translate_transform(g, s.dx, s.dy);
            scale_transform(g, s.scale, s.scale);
            if (s.clip) set_clip_rect(g, s.cx, s.cy, s.cw, s.ch);
        }
    }
    // Each Graphics goes before the bitmap it draws on.
    ~BoxPair() {
        graphics_delete(gr);
        graphics_delete(gs);
        delete_dc(rows);
        delete_dc(sums);
    }
    // The area fill takes bitmap coordinates and applies no transform, so the corners are
    // transformed here: 3, 2 under a scale of 2 becomes 6, 4.
    DevicePoint corner(float x, float y) const {
        const PointF p = transform_point(gs, PointF{x, y});
        return DevicePoint{p.x, p.y};
    }
};

}  // namespace

TEST(GfxBoxFill, RectanglesMatchTheAreaSumsByteForByte) {
    const BoxSetting settings[] = {
        {"the whole bitmap", 0, 0, kBoxWidth, kBoxHeight},
        {"inside", 5, 7, 20, 11},
        {"one pixel", 9, 9, 1, 1},
        {"over the top left corner", -5, -3, 20, 11},
        {"over the bottom right corner", 50, 40, 30, 30},
        {"outside", 70, 10, 5, 5},
        {"far larger than the bitmap", -1000, -1000, 5000, 5000},
        {"fractional left side", 5.5f, 7, 20, 11},
        {"fractional top and bottom", 5, 7.25f, 20, 10.5f},
        {"whole pixels under a whole shift", 5, 7, 20, 11, 3, -4},
        {"under a half-pixel shift", 5, 7, 20, 11, 0.5f, 0},
        {"whole pixels under a scale", 3, 2, 10, 9, 0, 0, 2.0f},
        {"fractions under a scale", 3, 2, 10, 9, 0, 0, 1.5f},
        {"in a whole-pixel clip", 0, 0, kBoxWidth, kBoxHeight, 0, 0, 1, true, 10, 12, 30, 20},
        {"across a whole-pixel clip", 20, 5, 30, 30, 0, 0, 1, true, 10, 12, 30, 20},
        {"beside a whole-pixel clip", 45, 5, 10, 10, 0, 0, 1, true, 10, 12, 30, 20},
        {"fractions in a whole-pixel clip", 12.3f, 13.6f, 20, 7, 0, 0, 1, true, 10, 12, 30, 20},
        {"shifted with its clip", 2, 3, 20, 20, 4, 5, 1, true, 0, 0, 12, 10},
        {"a divider: narrow, fractional sides, every row", 30.375f, 0, 5.25f, kBoxHeight},
        {"tall, fractional, over a clip's top and bottom", 8.6f, 3.3f, 9.8f, 40.1f, 0, 0, 1, true, 5, 10, 40, 20},
        {"three whole rows between fractional ones", 4.5f, 6.5f, 12.25f, 4.0f},
    };
    // The alphas run from nothing through 1, half and 0xfe to opaque, so the blend is tried at
    // both ends and just inside them.
    const uint32_t colours[] = {0x00000000, 0x01ffffff, 0x80204060, 0xc8ff8000, 0xfe123456, 0xff000000, 0xff2a5c9e};
    for (const BoxSetting& s : settings)
        for (uint32_t argb : colours) {
            SCOPED_TRACE(std::string(s.name) + " in colour " + std::to_string(argb));
            // A fill blends with what lies beneath, so each colour starts from freshly painted
            // bitmaps.
            BoxPair pair(s);
            Brush brush = brush_solid(argb);
            // The fill must report success even where nothing changes, as for a box outside the
            // bitmap or a fully transparent colour.
            EXPECT_TRUE(fill_rectangle(pair.gr, brush, s.x, s.y, s.w, s.h));
            brush_delete(brush);
            // The corners run clockwise from the top left, as one closed figure of four points.
            const DevicePoint corners[4] = {pair.corner(s.x, s.y), pair.corner(s.x + s.w, s.y),
                                            pair.corner(s.x + s.w, s.y + s.h), pair.corner(s.x, s.y + s.h)};
            const int32_t count = 4;
            ASSERT_TRUE(raster_fill_by_area(pair.gs, corners, &count, 1, argb));
            EXPECT_EQ(first_box_difference(pair.rows, pair.sums), "");
        }
}

// The rows take only a true box: figures of four points that are not one, and a clip that is not a box of
// whole pixels, go as before.
TEST(GfxBoxFill, OnlyATrueBoxTakesTheRows) {
    struct Case {
        const char* name;
        // Several of these use only the corner coordinates of a box, so testing the coordinates is
        // not enough: the bow tie has all four corners, but two of its edges cross. The order and
        // the edges count too.
        DevicePoint p[4];
    } cases[] = {
        {"counter-clockwise box", {{4, 4}, {4, 30}, {40, 30}, {40, 4}}},
        {"box starting at its bottom right", {{40, 30}, {4, 30}, {4, 4}, {40, 4}}},
        {"there and back along a diagonal", {{4, 4}, {40, 30}, {4, 4}, {40, 30}}},
        {"a corner twice", {{4, 4}, {40, 4}, {40, 30}, {40, 4}}},
        {"a bow tie on the corners", {{4, 4}, {40, 30}, {40, 4}, {4, 30}}},
        {"a line of no width", {{4, 4}, {40, 4}, {40, 4}, {4, 4}}},
        {"a slanted quad on whole pixels", {{4, 4}, {40, 4}, {42, 30}, {4, 30}}},
    };
    for (const Case& c : cases)
        for (uint32_t argb : {0xff3366ccu, 0x7f3366ccu}) {
            SCOPED_TRACE(std::string(c.name) + " in colour " + std::to_string(argb));
            // BoxPair reads only the transform and clip of a setting, so this leaves both bitmaps
            // untransformed and unclipped; the 1 by 1 box is not drawn.
            BoxPair pair(BoxSetting{"", 0, 0, 1, 1});
            const int32_t count = 4;
            EXPECT_TRUE(raster_fill(pair.gr, c.p, &count, 1, argb));
            EXPECT_TRUE(raster_fill_by_area(pair.gs, c.p, &count, 1, argb));
            EXPECT_EQ(first_box_difference(pair.rows, pair.sums), "");
        }
    // A clip of fractional pixels is cairo's: the rows must not ignore it by filling anyway.
    BoxPair pair(BoxSetting{"", 0, 0, 1, 1, 0, 0, 1, true, 10.5f, 10, 20, 20});
    // A third bitmap with the same content stands for the untouched state: a refused fill must
    // return false and leave every pixel as it was.
    Dc before = create_surface_dc(kBoxWidth, kBoxHeight);
    paint_box_content(before);
    // The box spans the whole bitmap, so a fill that ignored the clip would show at once.
    const DevicePoint box[4] = {{0, 0}, {kBoxWidth, 0}, {kBoxWidth, kBoxHeight}, {0, kBoxHeight}};
    const int32_t count = 4;
    EXPECT_FALSE(raster_fill(pair.gr, box, &count, 1, 0xff00ff00));
    EXPECT_EQ(first_box_difference(pair.rows, before), "");
    delete_dc(before);
}
