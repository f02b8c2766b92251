// The drawing layer keeps the glyphs of the texts it draws, per scaled font. A text longer than any it keeps
// (the same text followed by many spaces) is drawn by cairo's own text drawing and lands its glyphs where
// they would land without the spaces: that is the reference every kept text must match to the pixel, under
// what a wrong key would mix up (the same text in another face, size or scale) and after older texts were
// dropped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx.h"

using namespace plat::gfx;

namespace gfx_text_runs_test {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
const std::string kPad(200, ' ');   // longer than any text the drawing keeps

struct Canvas {
    Dc dc = create_surface_dc(700, 90);
    Graphics g = graphics_from_dc(dc);
    Brush white = brush_solid(kWhite);
    ~Canvas() {
        brush_delete(white);
        graphics_delete(g);
        delete_dc(dc);
    }
    std::vector<uint32_t> pixels() {
        int32_t stride = 0;
        const uint32_t* p = dc_pixels(dc, &stride);
        return std::vector<uint32_t>(p, p + stride / 4 * dc_height(dc));
    }
};

struct Look {
    float sx, sy, dx, dy;   // scale, then translation, before the anchor
};
constexpr Look kPlain{1, 1, 0, 0};

std::vector<uint32_t> drawn(Canvas& c, const std::string& text, Font font, Look look, float x, float y,
                            int32_t align) {
    graphics_clear(c.g, 0);
    reset_transform(c.g);
    translate_transform(c.g, look.dx, look.dy);
    scale_transform(c.g, look.sx, look.sy);
    EXPECT_TRUE(draw_string(c.g, text.c_str(), font, x, y, align, c.white));
    std::vector<uint32_t> px = c.pixels();
    size_t ink = 0;
    for (uint32_t p : px) ink += (p >> 24) != 0;
    EXPECT_GT(ink, 0u) << text;
    return px;
}

struct Fonts {
    FontFamily sans = font_family_generic_sans();
    FontFamily mono = font_family_installed("DejaVu Sans Mono");
    std::vector<Font> all;
    Font add(FontFamily f, float em) {
        all.push_back(font_create(f, em));
        return all.back();
    }
    ~Fonts() {
        for (Font f : all) font_delete(f);
        font_family_delete(sans);
        font_family_delete(mono);
    }
};

}  // namespace

TEST(GfxTextRuns, KeptTextsDrawAsCairoDrawsThemInEveryFaceSizeAndScale) {
    Fonts fonts;
    ASSERT_NE(fonts.sans, nullptr);
    std::vector<Font> variants = {fonts.add(fonts.sans, 14.4f), fonts.add(fonts.sans, 9.5f),
                                  fonts.add(fonts.sans, 24.0f)};
    if (fonts.mono) variants.push_back(fonts.add(fonts.mono, 14.4f));
    const Look looks[] = {kPlain, {0.7f, 0.85f, 0, 0}, {1, 1, 0.37f, 0.61f}, {1.25f, 1.25f, -3.3f, 2.2f}};
    // Near the length kept: 63, 64 and 65 bytes, and Latin-1 characters that take two bytes each.
    const std::string texts[] = {"KSEA", "WP042 12000A", "270\xB0/35", "-2.3 L", std::string(63, 'W'),
                                 std::string(64, 'W'), std::string(65, 'W'), std::string(33, '\xB0') + "X"};
    Canvas c;
    for (const std::string& text : texts)
        for (Font font : variants)
            for (const Look& look : looks)
                for (int32_t align : {kAlignLeftTop, kAlignLeftMiddle, kAlignLeftBottom}) {
                    SCOPED_TRACE(text + " size " + std::to_string(look.sx) + " align " + std::to_string(align));
                    const float x = 3.3f, y = 40.7f;
                    const std::vector<uint32_t> reference = drawn(c, text + kPad, font, look, x, y, align);
                    // First as a new text, then from what was kept.
                    EXPECT_EQ(drawn(c, text, font, look, x, y, align), reference);
                    EXPECT_EQ(drawn(c, text, font, look, x, y, align), reference);
                }
}

// Measured and anchored by its width: on the unscaled context the advances are whole pixels, so the kept
// text's width adds up exactly with the spaces cairo measures on its own.
TEST(GfxTextRuns, KeptWidthsMeasureAndAnchorAsCairoDoes) {
    Fonts fonts;
    ASSERT_NE(fonts.sans, nullptr);
    std::vector<Font> variants = {fonts.add(fonts.sans, 14.4f), fonts.add(fonts.sans, 28.8f)};
    if (fonts.mono) variants.push_back(fonts.add(fonts.mono, 14.4f));
    Canvas c;
    for (Font font : variants)
        for (const std::string text : {"iiii", "MMMM", "SEA 270\xB0"}) {
            SCOPED_TRACE(text);
            const float pad = measure_string(c.g, kPad.c_str(), font).width;
            const SizeF kept = measure_string(c.g, text.c_str(), font);
            EXPECT_EQ(measure_string(c.g, (text + kPad).c_str(), font).width, kept.width + pad);
            EXPECT_EQ(measure_string(c.g, text.c_str(), font).width, kept.width);
            for (int32_t align : {kAlignCentreTop, kAlignRightMiddle}) {
                const float x = 400.0f - kept.width * float(align % 3) / 2.0f;
                EXPECT_EQ(drawn(c, text, font, kPlain, 400, 40, align), drawn(c, text + kPad, font, kPlain, x, 40, align - align % 3));
            }
        }
    // One text, two sizes and two faces, each measured after the others.
    EXPECT_GT(measure_string(c.g, "MMMM", variants[1]).width, 1.8f * measure_string(c.g, "MMMM", variants[0]).width);
    if (fonts.mono) {
        EXPECT_EQ(measure_string(c.g, "iiii", variants[2]).width, measure_string(c.g, "MMMM", variants[2]).width);
        EXPECT_LT(measure_string(c.g, "iiii", variants[0]).width, measure_string(c.g, "MMMM", variants[0]).width);
    }
}

// Many more texts than are kept: the first ones come back as they were, and none of the dropped ones is
// drawn from freed memory.
TEST(GfxTextRuns, DroppedTextsComeBackUnchanged) {
    Fonts fonts;
    ASSERT_NE(fonts.sans, nullptr);
    Font font = fonts.add(fonts.sans, 14.4f);
    Canvas c;
    auto name = [](int k) {
        char s[16];
        std::snprintf(s, sizeof s, "E%05d", k);
        return std::string(s);
    };
    std::vector<float> widths;
    for (int k = 0; k < 12000; ++k) {
        widths.push_back(measure_string(c.g, name(k).c_str(), font).width);
        if (k % 4 == 0) draw_string(c.g, name(k).c_str(), font, 5, 5, kAlignLeftTop, c.white);
    }
    for (int k : {0, 1, 4, 5000, 11999}) {
        EXPECT_EQ(measure_string(c.g, name(k).c_str(), font).width, widths[k]) << k;
        EXPECT_EQ(drawn(c, name(k), font, kPlain, 5.5f, 30, 0), drawn(c, name(k) + kPad, font, kPlain, 5.5f, 30, 0));
    }
}

// Two threads measuring and drawing the same texts on their own contexts share what is kept.
TEST(GfxTextRuns, ThreadsShareKeptTexts) {
    Fonts fonts;
    ASSERT_NE(fonts.sans, nullptr);
    Font font = fonts.add(fonts.sans, 12.0f);
    const std::vector<uint32_t> reference = [&] {
        Canvas c;
        return drawn(c, "T1234 T5678" + kPad, font, kPlain, 2, 2, 0);
    }();
    std::vector<uint32_t> last[2];
    auto work = [&](int t) {
        Canvas c;
        for (int k = 0; k < 300; ++k) {
            char s[16];
            std::snprintf(s, sizeof s, "T%d", (k * 7 + t) % 50);
            measure_string(c.g, s, font);
            draw_string(c.g, s, font, 1, 1, 0, c.white);
        }
        last[t] = drawn(c, "T1234 T5678", font, kPlain, 2, 2, 0);
    };
    std::thread a(work, 0), b(work, 1);
    a.join();
    b.join();
    EXPECT_EQ(last[0], reference);
    EXPECT_EQ(last[1], reference);
}

// Kept texts in a solid colour over other pixels, cut by a clip box of whole pixels: the same pixels as cairo
// gives under that box as a clip path, which cairo draws itself, for opaque and translucent colours.
TEST(GfxTextRuns, KeptTextsBlendAndClipAsCairoDoes) {
    Fonts fonts;
    ASSERT_NE(fonts.sans, nullptr);
    Font font = fonts.add(fonts.sans, 14.4f);
    const Look looks[] = {kPlain, {0.8f, 0.8f, 0.3f, 0.45f}};
    for (uint32_t colour : {0xFF00FFFFu, 0x80FF00FFu, 0x40FFFFFFu})
        for (const Look& look : looks) {
            std::vector<uint32_t> picture[2];
            for (int cairo_draws = 0; cairo_draws < 2; ++cairo_draws) {
                Canvas c;
                graphics_clear(c.g, 0xFF405060);
                translate_transform(c.g, look.dx, look.dy);
                scale_transform(c.g, look.sx, look.sy);
                Brush under = brush_solid(0xC0A03010), brush = brush_solid(colour);
                fill_rectangle(c.g, under, 40, 20, 200, 30);
                if (cairo_draws) {
                    Path box = path_create();
                    path_add_rectangle(box, 12, 18, 300, 36);
                    set_clip_path(c.g, box);
                    path_delete(box);
                } else {
                    set_clip_rect(c.g, 12, 18, 300, 36);
                }
                // Across the clip's left, top and bottom sides, over the two colours, and inside it.
                for (const char* text : {"WXYZ 270\xB0", "KSEA", "gjpq", "ABC"})
                    for (float x : {4.6f, 150.3f})
                        for (float y : {12.2f, 30.5f, 47.0f}) EXPECT_TRUE(draw_string(c.g, text, font, x, y, 0, brush));
                brush_delete(under);
                brush_delete(brush);
                picture[cairo_draws] = c.pixels();
            }
            EXPECT_EQ(picture[0], picture[1]) << std::hex << colour << " scale " << look.sx;
        }
}

}  // namespace gfx_text_runs_test
