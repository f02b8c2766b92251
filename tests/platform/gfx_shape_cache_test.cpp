/*
 * Draws each scene with the shape cache off, which gives cairo's own picture, then again with it
 * on, and demands identical pixels. picture() carries every drawing: a new surface, the patterned
 * background, a drawing object handed to the scene, then the pixels copied out. The cache switch
 * and its hit counter belong to no context, so a test sets the switch itself before drawing and
 * judges hits only against a count read just before. Equal pixels alone would not show that the
 * cache was used, so the scene and texture tests check the counter as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_shape_cache.h"

using namespace plat::gfx;

namespace gfx_shape_cache_test {

namespace {

constexpr int32_t kSize = 120;

// A background that is not one colour, so that a blend that reads the wrong pixel shows.
void paint_background(Dc dc) {
    // The largest coordinate, 119, gives 238, so red and green each stay within their byte. Red
    // follows x and green follows y: a read one pixel off changes one of them by 2.
    int32_t stride = 0;
    uint32_t* p = dc_pixels(dc, &stride);
    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < kSize; ++x)
            p[size_t(y) * (stride / 4) + x] = 0xFF000000u | uint32_t(x * 2) << 16 | uint32_t(y * 2) << 8 | 0x40u;
}

std::vector<uint32_t> pixels(Dc dc) {
    // The stride is in bytes, so rows lie stride / 4 words apart. Taking kSize words from each row
    // keeps any padding at the row ends out of the comparison.
    int32_t stride = 0;
    const uint32_t* p = dc_pixels(dc, &stride);
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < kSize; ++y) out.insert(out.end(), p + size_t(y) * (stride / 4), p + size_t(y) * (stride / 4) + kSize);
    return out;
}

// The picture of one drawing on the background, the kept coverage on or off.
std::vector<uint32_t> picture(const std::function<void(Graphics)>& draw) {
    Dc dc = create_surface_dc(kSize, kSize);
    paint_background(dc);
    // Surface and drawing object are new for each call, so no clip or transform carries over from
    // one drawing to the next, and kept coverage has to outlive both.
    Graphics g = graphics_from_dc(dc);
    draw(g);
    graphics_delete(g);
    std::vector<uint32_t> out = pixels(dc);
    delete_dc(dc);
    return out;
}

// A text at (x, y), turned about it.
struct TurnedText {
    FontFamily family;
    float em;
    uint32_t argb;
    float x, y, turn;
    const char* text;
    int32_t align;
};
void draw_turned(Graphics g, const TurnedText& t) {
    Font font = font_create(t.family, t.em);
    Brush b = brush_solid(t.argb);
    // The translation comes before the rotation, so the text turns about (x, y). Drawn at the
    // origin, it is then placed around that point by its alignment. In the other order the anchor
    // itself would swing about the surface's corner.
    translate_transform(g, t.x, t.y);
    rotate_transform(g, t.turn);
    draw_string(g, t.text, font, 0, 0, t.align, b);
    brush_delete(b);
    font_delete(font);
}

std::shared_ptr<FontFamilyRec> far_ink_family() {
    // The deleter releases the family when the last owner goes. The scene's lambda is such an
    // owner, and copies of its std::function share the same family.
    return std::shared_ptr<FontFamilyRec>(
        font_family_from_file(JEXA_SOURCE_DIR "/tests/fixtures/fonts/ink_beyond_em.ttf"), font_family_delete);
}

struct Scene {
    const char* name;
    std::function<void(Graphics)> draw;
};

// Figures and texts the fast fillers leave to cairo: shallow lines, wide arcs, dashes, hairlines, curved fills,
// turned transforms and texts, path and box clips, texts in colours that are not opaque.
std::vector<Scene> scenes() {
    const auto with_pen = [](uint32_t argb, float width, std::function<void(Graphics, Pen)> f) {
        // Captured by copy, because the closure runs after with_pen has returned and its arguments
        // are gone. Each call makes and deletes its own pen, so a repeated drawing never reuses
        // the earlier pen.
        return [=](Graphics g) {
            Pen pen = pen_create(argb, width);
            f(g, pen);
            pen_delete(pen);
        };
    };
    const auto with_brush = [](uint32_t argb, std::function<void(Graphics, Brush)> f) {
        return [=](Graphics g) {
            Brush brush = brush_solid(argb);
            f(g, brush);
            brush_delete(brush);
        };
    };
    return {
        {"shallow line", with_pen(0xFFFFFFFF, 2.5f, [](Graphics g, Pen p) { draw_line(g, p, 3.3f, 40.2f, 110.7f, 52.9f); })},
        {"shallow line in a box clip",
         with_pen(0xFFFF8000, 3.0f, [](Graphics g, Pen p) {
             // The box spans x 8 to 108 while the line runs from 5 to 115, so both ends are cut
             // and the coverage has to stop at the box's sides.
             set_clip_rect(g, 8, 50, 100, 30);
             draw_line(g, p, 5.0f, 60.5f, 115.0f, 70.25f);
         })},
        {"wide arc", with_pen(0xFF00FF00, 4.0f, [](Graphics g, Pen p) { draw_arc(g, p, 10, 10, 100, 90, 200, 140); })},
        {"hairline polyline", with_pen(0xFFFFFF00, 0.0f, [](Graphics g, Pen p) {
             const PointF pts[] = {{4, 100}, {50, 20}, {60, 110}, {117, 3}};
             draw_lines(g, p, pts, 4);
         })},
        {"dashed turned rectangle", with_pen(0xFF00FFFF, 1.5f, [](Graphics g, Pen p) {
             const float dash[] = {3.0f, 2.0f};
             pen_set_dash(p, dash, 2);
             translate_transform(g, 60, 60);
             rotate_transform(g, 17.5f);
             draw_rectangle(g, p, -40, -25, 80, 50);
         })},
        {"curved fill under a path clip", with_brush(0xFFFF00FF, [](Graphics g, Brush b) {
             // The path is deleted before the fill, so the scene relies on the clip keeping the
             // outline without it.
             Path clip = path_create();
             path_add_ellipse(clip, 15, 20, 90, 70);
             set_clip_path(g, clip);
             path_delete(clip);
             fill_pie(g, b, 5, 5, 110, 110, 30, 250);
         })},
        {"sharp star in a box clip", with_brush(0xFF204080, [](Graphics g, Brush b) {
             // The box covers x 10 to 100 and y 12 to 92, so all five tips of the star lie outside
             // it. The outline also crosses itself, which brings the fill rule for the middle into
             // the comparison.
             set_clip_rect(g, 10, 12, 90, 80);
             const PointF star[] = {{60, 2}, {72, 100}, {5, 40}, {115, 40}, {48, 100}};
             fill_polygon(g, b, star, 5);
         })},
        {"turned text", [](Graphics g) {
             FontFamily sans = font_family_generic_sans();
             draw_turned(g, TurnedText{sans, 15.0f, 0xFF30FF60, 60, 60, 28.0f, "HDG 247\xB0", kAlignCentre});
             font_family_delete(sans);
         }},
        {"turned text, half alpha, in a box clip", [](Graphics g) {
             FontFamily sans = font_family_generic_sans();
             set_clip_rect(g, 10, 10, 100, 100);
             draw_turned(g, TurnedText{sans, 13.0f, 0x70FF60FF, 50, 70, -61.0f, "TRK 128 M", kAlignLeftMiddle});
             font_family_delete(sans);
         }},
        {"text under a path clip, half alpha", [](Graphics g) {
             FontFamily sans = font_family_generic_sans();
             Font font = font_create(sans, 17.5f);
             Brush b = brush_solid(0x90FFC000);
             Path clip = path_create();
             path_add_ellipse(clip, 5, 30, 110, 50);
             set_clip_path(g, clip);
             path_delete(clip);
             draw_string(g, "FL 350 MAX", font, 60.3f, 55.7f, kAlignCentre, b);
             brush_delete(b);
             font_delete(font);
             font_family_delete(sans);
         }},
        // The face lives as long as the scenes, so that its scaled fonts and their coverage are found again.
        {"turned text whose glyphs reach far outside its em", [far = far_ink_family()](Graphics g) {
             // A failed assertion returns from this lambda only: the test is marked failed, while
             // picture() still finishes and frees its objects.
             ASSERT_NE(far.get(), nullptr);
             draw_turned(g, TurnedText{far.get(), 14.0f, 0xFFFFFFFF, 60, 60, 23.0f, "N 01", kAlignCentre});
         }},
        {"turned ring with a wide pen", with_pen(0xFFE0E0E0, 6.0f, [](Graphics g, Pen p) {
             // Unequal scales followed by a rotation skew the ellipse, so it is no longer one with
             // its axes along the pixel rows.
             scale_transform(g, 1.3f, 0.8f);
             rotate_transform(g, -33.0f);
             draw_ellipse(g, p, 10, 30, 60, 40);
         })},
    };
}

}  // namespace

// Every figure's and text's pixels are the same whether cairo draws it, its coverage is taken from cairo's drawing, or the
// kept coverage draws it.
TEST(GfxShapeCache, KeptCoverageGivesCairosPixels) {
    for (const Scene& s : scenes()) {
        SCOPED_TRACE(s.name);
        // The reference has to be drawn with the cache off, or a wrong kept coverage could appear
        // on both sides and compare equal.
        set_shape_cache_enabled(false);
        const std::vector<uint32_t> cairo = picture(s.draw);
        set_shape_cache_enabled(true);
        // The baseline for this scene: hits from earlier scenes must not count for it.
        const int64_t hits = shape_cache_hits();
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            const std::vector<uint32_t> kept = picture(s.draw);
            // Stops before the loop below could index past the end of the shorter picture.
            ASSERT_EQ(kept.size(), cairo.size());
            size_t differ = 0;
            // Counting the differing pixels makes a failure report one number instead of two lists
            // of 14400 values.
            for (size_t i = 0; i < kept.size(); ++i) differ += kept[i] != cairo[i];
            EXPECT_EQ(differ, 0u);
        }
        EXPECT_GT(shape_cache_hits(), hits) << "the third drawing went through kept coverage";
    }
}

// The colour is not part of what is kept: one figure in two colours, each as cairo draws it.
TEST(GfxShapeCache, ColourChangesKeepTheirOwnPixels) {
    const auto line = [](uint32_t argb) {
        return [argb](Graphics g) {
            Pen pen = pen_create(argb, 2.0f);
            draw_arc(g, pen, 20, 20, 80, 80, 10, 300);
            pen_delete(pen);
        };
    };
    // The same arc each time, opaque, translucent and fully transparent. Each colour is drawn once
    // with the cache on, so coverage it finds there was kept under an earlier colour; had the
    // colour been kept too, green would come out red. Alpha 0 must leave the background as it was.
    for (uint32_t argb : {0xFFFF0000u, 0xFF00FF00u, 0x600000FFu, 0x00FFFFFFu, 0xFF0000FFu}) {
        SCOPED_TRACE(argb);
        set_shape_cache_enabled(false);
        const std::vector<uint32_t> cairo = picture(line(argb));
        set_shape_cache_enabled(true);
        EXPECT_EQ(picture(line(argb)), cairo);
    }
}

// A tile whose rows and columns do not divide the picture, with opaque dots, their soft edges and a pixel that
// is not opaque: what a textured fill lays through its coverage.
Brush dot_texture() {
    // 120 is 10 * 11 + 10 and 17 * 7 + 1, so the last tile is cut off in both directions and an
    // error in wrapping shows at the edges.
    Dc tile = create_surface_dc(11, 7);
    Graphics g = graphics_from_dc(tile);
    graphics_clear(g, 0);
    Brush dots = brush_solid(0xFF20C0A0), half = brush_solid(0x80FF4000);
    fill_ellipse(g, dots, 1, 1, 3, 3);
    fill_ellipse(g, dots, 6.5f, 3.2f, 3, 3);
    fill_rectangle(g, half, 9, 0, 1, 2);
    graphics_delete(g);
    // The tile's context is deleted below while the brush goes on to the caller, so the texture
    // has to last without it. The caller deletes the brush.
    Brush texture = brush_texture(tile);
    brush_delete(dots), brush_delete(half);
    delete_dc(tile);
    return texture;
}

// The figure filled with the texture, with or without the taken coverage, first, second and third time.
TEST(GfxShapeCache, TextureThroughCoverageGivesCairosPixels) {
    const auto turned_boxes = [](Graphics g, Brush b) {
        Path path = path_create();
        // Nine boxes turned by about -30 degrees around (60, 60), all in one path and one fill. A
        // step of 13 against a width of 11.5 leaves narrow gaps between them. The first corner,
        // (-50, -40), lands near (-3.3, 50.1), so the figure also hangs over the left edge.
        const double a = -0.52, c = std::cos(a), s = std::sin(a);
        for (int k = 0; k < 9; ++k) {
            const double x = -50 + 13.0 * k, y = -40 + 7.5 * (k % 4), w = 11.5, h = 21.0;
            const double xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
            PointF q[4];
            for (int i = 0; i < 4; ++i) q[i] = PointF{float(60 + xs[i] * c - ys[i] * s), float(60 + xs[i] * s + ys[i] * c)};
            // Each box is a figure of its own; without this its first corner would be joined to
            // the box before.
            path_start_figure(path);
            path_add_lines(path, q, 4);
            path_close_figure(path);
        }
        fill_path(g, b, path);
        path_delete(path);
    };
    struct Case {
        const char* name;
        bool laid;   // through the coverage; else left to cairo
        std::function<void(Graphics, Brush)> draw;
    };
    const std::vector<Case> cases = {
        {"turned boxes", true, turned_boxes},
        {"turned boxes moved by whole pixels", true, [&](Graphics g, Brush b) { translate_transform(g, -7, 5), turned_boxes(g, b); }},
        {"turned boxes in a box clip", true, [&](Graphics g, Brush b) { set_clip_rect(g, 20, 15, 70, 60), turned_boxes(g, b); }},
        {"a circle", true, [](Graphics g, Brush b) { fill_ellipse(g, b, 12.3f, 20.6f, 80, 75); }},
        {"a box of whole pixels", true, [](Graphics g, Brush b) { fill_rectangle(g, b, 3, 4, 100, 90); }},
        // Resampled by cairo, or clipped through the clip's own coverage.
        {"moved by part of a pixel", false, [&](Graphics g, Brush b) { translate_transform(g, 2.5f, 0), turned_boxes(g, b); }},
        {"scaled", false, [&](Graphics g, Brush b) { scale_transform(g, 1.5f, 1.5f), turned_boxes(g, b); }},
        {"under a path clip", false, [&](Graphics g, Brush b) {
             Path clip = path_create();
             path_add_ellipse(clip, 15, 20, 90, 70);
             set_clip_path(g, clip);
             path_delete(clip);
             turned_boxes(g, b);
         }},
    };
    Brush texture = dot_texture();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The one texture is made before any count is read and serves every case, so its own dots
        // never count as hits.
        const auto scene = [&](Graphics g) { k.draw(g, texture); };
        set_shape_cache_enabled(false);
        const std::vector<uint32_t> cairo = picture(scene);
        set_shape_cache_enabled(true);
        const int64_t hits = shape_cache_hits();
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            const std::vector<uint32_t> laid = picture(scene);
            size_t differ = 0;
            for (size_t i = 0; i < laid.size(); ++i) differ += laid[i] != cairo[i];
            EXPECT_EQ(differ, 0u);
        }
        // Checked both ways: a case marked false must leave the counter where it was through all
        // three rounds, even if its pixels match.
        EXPECT_EQ(shape_cache_hits() > hits, k.laid) << "the third fill went through kept coverage";
    }
    brush_delete(texture);
}

}  // namespace gfx_shape_cache_test
