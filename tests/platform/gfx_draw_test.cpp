#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gfx.h"

using namespace plat::gfx;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

struct Canvas {
    Dc dc = create_surface_dc(200, 200);
    Graphics g = graphics_from_dc(dc);
    ~Canvas() {
        graphics_delete(g);
        delete_dc(dc);
    }
    uint32_t at(int x, int y) { return dc_pixel(dc, x, y); }
};

// Bounding box of pixels that are not transparent.
struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Box ink(Dc dc) {
    Box b;
    for (int y = 0; y < dc_height(dc); ++y)
        for (int x = 0; x < dc_width(dc); ++x)
            if (dc_pixel(dc, x, y) >> 24) b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y),
                                          b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    return b;
}

std::string out_dir() {
    std::string d = std::string(JEXA_BINARY_DIR) + "/test_out/gfx";
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace

// One scene through both backends: the pixels, and the log of what was asked.
TEST(GfxScene, PixelsAndRecordingAgree) {
    Canvas c;
    dc_start_recording(c.dc);
    ASSERT_TRUE(graphics_clear(c.g, 0));

    Brush red = brush_solid(kRed), blue = brush_solid(kBlue), white = brush_solid(kWhite);
    ASSERT_TRUE(fill_pie(c.g, red, 20, 20, 80, 80, 0, 90));      // lower right quarter of the disc
    ASSERT_TRUE(fill_pie(c.g, blue, 20, 20, 80, 80, 0, -90));    // upper right, swept counter-clockwise

    Pen dashed = pen_create(kWhite, 2.0f);
    const float dash[] = {3, 3};
    ASSERT_TRUE(pen_set_dash(dashed, dash, 2));
    ASSERT_TRUE(draw_arc(c.g, dashed, 20, 110, 80, 80, 180, 180));

    Path disc = path_create();
    ASSERT_TRUE(path_add_ellipse(disc, 120, 20, 60, 60));
    Region region = region_from_rect(100, 0, 100, 100);
    ASSERT_TRUE(region_xor_path(region, disc));
    ASSERT_TRUE(fill_region(c.g, blue, region));

    FontFamily sans = font_family_generic_sans();
    Font font = font_create(sans, 20);
    ASSERT_TRUE(translate_transform(c.g, 150, 150));
    ASSERT_TRUE(rotate_transform(c.g, 90));
    ASSERT_TRUE(draw_string(c.g, "HDGHDG", font, 0, 0, kAlignCentre, white));
    reset_transform(c.g);

    // Colour-keyed copy: the black of the source lets the destination show through.
    Dc src = create_surface_dc(20, 20);
    fill_rect(src, 0, 0, 20, 20, kBlack);
    fill_rect(src, 5, 5, 10, 10, kWhite);
    fill_rect(c.dc, 0, 170, 30, 30, kRed);
    ASSERT_TRUE(transparent_blt(c.dc, 5, 175, 20, 20, src, 0, 0, 0x000000));

    EXPECT_TRUE(write_png(c.dc, (out_dir() + "/scene.png").c_str()));

    EXPECT_EQ(c.at(80, 70), kRed);
    EXPECT_EQ(c.at(80, 50), kBlue);
    EXPECT_EQ(c.at(40, 60) >> 24, 0u);         // left half of the disc stays clear
    EXPECT_EQ(c.at(104, 4), kBlue);            // region: rectangle outside the disc
    EXPECT_EQ(c.at(150, 50) >> 24, 0u);        // inside the disc the exclusive-or leaves it clear
    EXPECT_EQ(c.at(7, 177), kRed);             // key colour transparent
    EXPECT_EQ(c.at(15, 185), kWhite);          // the rest copied

    // Rotated text runs down the screen: taller than wide, centred on the anchor.
    Dc text_only = create_surface_dc(200, 200);
    bit_blt(text_only, 120, 100, 60, 100, c.dc, 120, 100);
    Box b = ink(text_only);
    EXPECT_GT(b.y1 - b.y0, 2 * (b.x1 - b.x0));
    EXPECT_NEAR((b.y0 + b.y1) / 2.0, 150.0, 3.0);
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, 150.0, 4.0);

    std::vector<DrawRecord> log = dc_take_records(c.dc);
    std::vector<std::string> ops;
    for (const DrawRecord& r : log) ops.push_back(r.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"clear", "fill_pie", "fill_pie", "arc", "fill_region", "text",
                                             "fill_rect", "transparent_blt"}));
    const DrawRecord& pie = log[1];
    EXPECT_EQ(pie.argb, kRed);
    EXPECT_FLOAT_EQ(pie.points.front().x, 60.0f);   // the centre, then the arc from 3 o'clock to 6 o'clock
    EXPECT_NEAR(pie.points[1].x, 100.0f, 1e-3);
    EXPECT_NEAR(pie.points.back().y, 100.0f, 1e-3);
    EXPECT_NEAR(log[2].points.back().y, 20.0f, 1e-3);   // negative sweep ends at 12 o'clock
    EXPECT_EQ(log[3].dash, (std::vector<float>{3, 3}));
    EXPECT_FLOAT_EQ(log[3].width, 2.0f);
    const DrawRecord& text = log[5];
    EXPECT_EQ(text.text, "HDGHDG");
    EXPECT_EQ(text.align, kAlignCentre);
    EXPECT_FLOAT_EQ(text.font_size, 20.0f);
    EXPECT_EQ(text.font_family, font_family_name(sans));
    EXPECT_FLOAT_EQ(text.points[0].x, 150.0f);
    EXPECT_FLOAT_EQ(text.points[0].y, 150.0f);

    delete_dc(src);
    delete_dc(text_only);
    font_delete(font);
    font_family_delete(sans);
    region_delete(region);
    path_delete(disc);
    pen_delete(dashed);
    brush_delete(red), brush_delete(blue), brush_delete(white);
}

TEST(GfxTransform, NewOperationsApplyFirst) {
    struct Case {
        const char* name;
        void (*apply)(Graphics);
        PointF in, out;
    } cases[] = {
        {"scale then translate", [](Graphics g) { scale_transform(g, 2, 2), translate_transform(g, 10, 0); },
         {0, 0}, {20, 0}},
        {"translate then scale", [](Graphics g) { translate_transform(g, 10, 0), scale_transform(g, 2, 2); },
         {1, 1}, {12, 2}},
        {"rotate is clockwise", [](Graphics g) { rotate_transform(g, 90); }, {10, 0}, {0, 10}},
        {"rotate about a centre", [](Graphics g) { translate_transform(g, 100, 100), rotate_transform(g, 180); },
         {10, 0}, {90, 100}},
    };
    for (const Case& k : cases) {
        Canvas c;
        k.apply(c.g);
        PointF p = transform_point(c.g, k.in);
        EXPECT_NEAR(p.x, k.out.x, 1e-4) << k.name;
        EXPECT_NEAR(p.y, k.out.y, 1e-4) << k.name;
    }
}

TEST(GfxRobustness, BadGeometryFailsOnlyThatCall) {
    Canvas c;
    dc_start_recording(c.dc);
    Pen pen = pen_create(kWhite, 1.0f);
    Brush brush = brush_solid(kRed);
    const float nan = std::nanf("");
    const float bad_dash[] = {2, -1};
    const PointF one[] = {{1, 1}};
    Path p = path_create();
    EXPECT_FALSE(draw_line(c.g, pen, 0, 0, nan, 5));
    EXPECT_FALSE(fill_ellipse(c.g, brush, 10, 10, 0, 10));
    EXPECT_FALSE(draw_arc(c.g, pen, 10, 10, 20, 20, 0, nan));
    EXPECT_FALSE(fill_pie(c.g, brush, 10, 10, 20, 20, 0, 0));
    EXPECT_FALSE(draw_lines(c.g, pen, one, 1));
    EXPECT_FALSE(scale_transform(c.g, 0, 1));
    EXPECT_FALSE(rotate_transform(c.g, INFINITY));
    EXPECT_FALSE(pen_set_dash(pen, bad_dash, 2));
    EXPECT_FALSE(path_add_arc(p, 0, 0, nan, 10, 0, 90));
    EXPECT_FALSE(fill_path(c.g, brush, p));   // nothing was added
    EXPECT_EQ(pen_create(kWhite, nan), nullptr);
    FontFamily sans = font_family_generic_sans();
    EXPECT_EQ(font_create(sans, -3), nullptr);
    font_family_delete(sans);

    // Coordinates far outside the bitmap neither fail later calls nor corrupt the context.
    draw_line(c.g, pen, -1e30f, -1e30f, 1e30f, 1e30f);
    EXPECT_TRUE(fill_rectangle(c.g, brush, 50, 50, 10, 10));
    EXPECT_EQ(c.at(55, 55), kRed);
    std::vector<DrawRecord> log = dc_take_records(c.dc);
    ASSERT_GE(log.size(), 5u);
    EXPECT_FALSE(log[0].ok);
    EXPECT_TRUE(log.back().ok);
    path_delete(p);
    pen_delete(pen);
    brush_delete(brush);
}

TEST(GfxClip, EachClipReplacesTheLast) {
    Canvas c;
    Brush brush = brush_solid(kRed);
    set_clip_rect(c.g, 0, 0, 50, 50);
    set_clip_rect(c.g, 100, 100, 50, 50);
    fill_rectangle(c.g, brush, 0, 0, 200, 200);
    EXPECT_EQ(c.at(10, 10) >> 24, 0u);
    EXPECT_EQ(c.at(120, 120), kRed);

    // A path clip taken under a transform stays where it was set when the transform changes.
    graphics_clear(c.g, 0);
    Path tri = path_create();
    const PointF pts[] = {{0, 0}, {40, 0}, {0, 40}};
    path_add_lines(tri, pts, 3);
    path_close_figure(tri);
    translate_transform(c.g, 100, 0);
    set_clip_path(c.g, tri);
    reset_transform(c.g);
    fill_rectangle(c.g, brush, 0, 0, 200, 200);
    EXPECT_EQ(c.at(105, 5), kRed);
    EXPECT_EQ(c.at(135, 35) >> 24, 0u);
    EXPECT_EQ(c.at(5, 5) >> 24, 0u);

    reset_clip(c.g);
    fill_rectangle(c.g, brush, 0, 0, 200, 200);
    EXPECT_EQ(c.at(5, 5), kRed);
    path_delete(tri);
    brush_delete(brush);
}

TEST(GfxPath, FiguresJoinUntilClosedAndFillEvenOdd) {
    Canvas c;
    Brush brush = brush_solid(kRed);
    Path p = path_create();
    // An arc joined to a line from the centre: one closed figure, a quarter disc.
    path_add_arc(p, 0, 0, 100, 100, 180, 90);
    path_add_line(p, 50, 0, 50, 50);
    path_close_figure(p);
    // A second figure inside the first cancels under the even-odd rule.
    path_add_rectangle(p, 20, 20, 10, 10);
    fill_path(c.g, brush, p);
    EXPECT_EQ(c.at(15, 40), kRed);
    EXPECT_EQ(c.at(25, 25) >> 24, 0u);
    EXPECT_EQ(c.at(75, 40) >> 24, 0u);
    path_delete(p);
    brush_delete(brush);
}

TEST(GfxBrush, AlphaBlendsAndTexturesTile) {
    Canvas c;
    Brush white = brush_solid(kWhite), half = brush_solid(0x80FF0000);
    fill_rectangle(c.g, white, 0, 0, 10, 10);
    fill_rectangle(c.g, half, 0, 0, 10, 10);
    uint32_t px = c.at(5, 5);
    EXPECT_EQ(px >> 24, 0xFFu);
    EXPECT_EQ((px >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(double(px & 0xFF), 127.0, 2.0);

    Dc tile = create_surface_dc(4, 4);
    fill_rect(tile, 0, 0, 1, 1, kBlue);
    Brush tex = brush_texture(tile);
    fill_rectangle(c.g, tex, 100, 100, 12, 12);
    EXPECT_EQ(c.at(104, 108), kBlue);
    EXPECT_EQ(c.at(105, 108) >> 24, 0u);
    brush_delete(tex);
    delete_dc(tile);
    brush_delete(white), brush_delete(half);
}

TEST(GfxBlit, OffsetsAndEqualSizeStretchCopyExactly) {
    Dc src = create_surface_dc(8, 8);
    Dc dst = create_surface_dc(16, 16);
    fill_rect(src, 0, 0, 8, 8, kBlue);
    fill_rect(src, 2, 3, 1, 1, kRed);
    ASSERT_TRUE(bit_blt(dst, 5, 6, 8, 8, src, 0, 0));
    EXPECT_EQ(dc_pixel(dst, 7, 9), kRed);
    EXPECT_EQ(dc_pixel(dst, 4, 6), 0u);
    Dc copy = create_surface_dc(8, 8);
    ASSERT_TRUE(stretch_blt(copy, 0, 0, 8, 8, src, 0, 0, 8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(dc_pixel(copy, x, y), dc_pixel(src, x, y));
    // Clear to transparent.
    fill_rect(copy, 0, 0, 8, 8, 0);
    EXPECT_EQ(dc_pixel(copy, 2, 3), 0u);
    delete_dc(src), delete_dc(dst), delete_dc(copy);
}

TEST(GfxText, NineAnchorsPlaceTheTextAroundThePoint) {
    FontFamily sans = font_family_generic_sans();
    Font font = font_create(sans, 24);
    Brush white = brush_solid(kWhite);
    for (int32_t align = 0; align < 9; ++align) {
        Canvas c;
        ASSERT_TRUE(draw_string(c.g, "MMM", font, 100, 100, align, white));
        Box b = ink(c.dc);
        SizeF size = measure_string(c.g, "MMM", font);
        double cx = (b.x0 + b.x1) / 2.0, cy = (b.y0 + b.y1) / 2.0;
        double want_x = 100 + size.width * (1 - align % 3) / 2.0;
        double want_y = 100 + size.height * (1 - align / 3) / 2.0;
        EXPECT_NEAR(cx, want_x, 4.0) << align;
        EXPECT_NEAR(cy, want_y, size.height / 3.0) << align;
    }
    Canvas c;
    EXPECT_GT(measure_string(c.g, "WWW", font).width, measure_string(c.g, "iii", font).width);
    // 8-bit texts draw, and leave the context drawing.
    EXPECT_TRUE(draw_string(c.g, "270\xB0", font, 10, 10, kAlignLeftTop, white));
    EXPECT_GT(measure_string(c.g, "\xB0", font).width, 0.0f);
    EXPECT_TRUE(fill_rectangle(c.g, white, 150, 150, 5, 5));
    EXPECT_EQ(c.at(152, 152), kWhite);
    font_delete(font);
    font_family_delete(sans);
    brush_delete(white);
}

TEST(GfxFonts, PrivateFilesReadBackTheirFamilyNames) {
    std::string dir = out_dir() + "/fonts";
    std::string cmd = "/usr/bin/python3 " + std::string(JEXA_SOURCE_DIR) + "/scripts/make_fonts.py '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "font script did not run (python3-fonttools missing?)";
    struct Row {
        const char* file;
        const char* family;
    } rows[] = {{"Jexa737VIZ_CDU.ttf", "Jexa737VIZ_font 1"},   {"Jexa737VIZ_DU.ttf", "Jexa737VIZ_font 3"},
                {"Jexa737VIZ_HUD_1.ttf", "737VIZ_HUD_FONT"},   {"Jexa737VIZ_PFD_W_B.ttf", "Jexa737VIZ_PFD_W_B"},
                {"Jexa737VIZ_PFD_W_S.ttf", "Jexa737VIZ_PFD_W_S"}};
    for (const Row& r : rows) {
        FontFamily f = font_family_from_file((dir + "/" + r.file).c_str());
        ASSERT_NE(f, nullptr) << r.file;
        EXPECT_EQ(font_family_name(f), r.family);
        // The face draws after its family object is gone, as long as a font holds it.
        Font font = font_create(f, 16);
        font_family_delete(f);
        Dc dc = create_surface_dc(80, 30);
        Graphics g = graphics_from_dc(dc);
        Brush w = brush_solid(kWhite);
        EXPECT_TRUE(draw_string(g, "123", font, 2, 2, kAlignLeftTop, w));
        graphics_delete(g);
        EXPECT_GE(ink(dc).x1, 0);
        brush_delete(w);
        font_delete(font);
        delete_dc(dc);
    }
    EXPECT_EQ(font_family_from_file((dir + "/missing.ttf").c_str()), nullptr);
    FontFamily dejavu = font_family_installed("DejaVu Sans");
    ASSERT_NE(dejavu, nullptr);
    EXPECT_EQ(font_family_name(dejavu), "DejaVu Sans");
    font_family_delete(dejavu);
    EXPECT_EQ(font_family_installed("No Such Family 737"), nullptr);
}

namespace {

// A scene of every kind of call a deferred object keeps, with its pens, brushes, font and path deleted as soon
// as they were used.
void deferred_scene(Graphics g, Dc texture) {
    FontFamily sans = font_family_generic_sans();
    Font font = font_create(sans, 14);
    font_family_delete(sans);
    Pen pen = pen_create(kWhite, 1.75f);
    Pen dashed = pen_create(kRed, 2.0f);
    const float dash[] = {4, 3};
    pen_set_dash(dashed, dash, 2);
    Brush blue = brush_solid(kBlue), tiles = brush_texture(texture);
    graphics_clear(g, kBlack);
    set_clip_rect(g, 10, 10.5f, 170, 170);
    const PointF star[] = {{60, 20}, {64, 36}, {80, 40}, {64, 44}, {60, 60}, {56, 44}, {40, 40}, {56, 36}};
    draw_polygon(g, pen, star, 8);
    draw_line(g, dashed, 0, 100, 200, 120);
    fill_rectangle(g, tiles, 120, 20, 30, 30);
    translate_transform(g, 100, 100);
    rotate_transform(g, 30);
    draw_ellipse(g, pen, -20, -10, 40, 20);
    draw_string(g, "FL350", font, 0, 30, kAlignCentre, blue);
    reset_transform(g);
    Path p = path_create();
    path_add_ellipse(p, 20, 120, 60, 60);
    set_clip_path(g, p);
    path_delete(p);
    fill_rectangle(g, blue, 0, 0, 200, 200);
    reset_clip(g);
    draw_arc(g, pen, 100, 100, 90, 90, 200, 100);
    draw_line(g, nullptr, 0, 0, 10, 10);   // fails, and is recorded as failing
    pen_delete(pen);
    pen_delete(dashed);
    brush_delete(blue);
    brush_delete(tiles);
    font_delete(font);
}

bool same_records(const std::vector<DrawRecord>& a, const std::vector<DrawRecord>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const DrawRecord &x = a[i], &y = b[i];
        if (x.op != y.op || x.ok != y.ok || x.argb != y.argb || x.width != y.width || x.dash != y.dash ||
            x.text != y.text || x.align != y.align || x.points.size() != y.points.size())
            return false;
        for (size_t k = 0; k < x.points.size(); ++k)
            if (x.points[k].x != y.points[k].x || x.points[k].y != y.points[k].y) return false;
    }
    return true;
}

}  // namespace

// What a deferred object kept draws at the replay exactly as the calls drawn at once, pixel for pixel and in
// the recording, though its tools are gone; until then the target is untouched.
TEST(GfxDeferred, ReplayDrawsAndRecordsAsTheCallsWould) {
    Dc texture = create_surface_dc(4, 4);
    fill_rect(texture, 0, 0, 2, 2, kRed);
    Canvas direct, later;
    dc_start_recording(direct.dc);
    dc_start_recording(later.dc);
    deferred_scene(direct.g, texture);
    Graphics d = graphics_deferred(later.g);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(graphics_deferred(later.g), nullptr);   // one at a time
    deferred_scene(d, texture);
    EXPECT_TRUE(dc_take_records(later.dc).empty());
    int32_t stride = 0;
    const uint32_t* untouched = dc_pixels(texture, &stride);   // another context: nothing replays
    EXPECT_NE(untouched, nullptr);
    ASSERT_TRUE(graphics_replay(d));
    graphics_delete(d);
    EXPECT_TRUE(same_records(dc_take_records(direct.dc), dc_take_records(later.dc)));
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) differing += direct.at(x, y) != later.at(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(later.at(5, 5), kBlack);   // cleared, outside the clip of what followed
    // The target carries on from where the calls left its transform and clip.
    Brush white = brush_solid(kWhite);
    EXPECT_TRUE(fill_rectangle(later.g, white, 0, 0, 4, 4));
    EXPECT_EQ(later.at(1, 1), kWhite);
    brush_delete(white);
    delete_dc(texture);
}

// Anything that reads or writes the target's bitmap first draws what was kept, so the order holds; deleting
// the object drops what it still keeps.
TEST(GfxDeferred, CopiesAndReadsSeeWhatWasKeptFirst) {
    Brush red = brush_solid(kRed), blue = brush_solid(kBlue);
    {
        Canvas c;
        Graphics d = graphics_deferred(c.g);
        fill_rectangle(d, red, 0, 0, 10, 10);
        EXPECT_EQ(c.at(5, 5), kRed);   // the read replays
        Dc other = create_surface_dc(10, 10);
        fill_rect(other, 0, 0, 10, 10, kBlue);
        fill_rectangle(d, red, 20, 0, 10, 10);
        bit_blt(c.dc, 20, 0, 5, 10, other, 0, 0);   // over the kept red: the red first, the copy after
        EXPECT_EQ(c.at(22, 5), kBlue);
        EXPECT_EQ(c.at(27, 5), kRed);
        fill_rectangle(d, blue, 40, 0, 10, 10);
        fill_rectangle(c.g, red, 40, 0, 5, 10);   // the target itself draws after what was kept
        EXPECT_EQ(c.at(42, 5), kRed);
        EXPECT_EQ(c.at(47, 5), kBlue);
        fill_rectangle(d, red, 60, 0, 10, 10);
        graphics_delete(d);
        EXPECT_EQ(c.at(65, 5), 0u);
        delete_dc(other);
    }
    brush_delete(red);
    brush_delete(blue);
}

// Closed outlines are filled as their stroke's ring where that ring is the stroke, and stroked otherwise: either
// way the pixels are those of the stroke to within the rounding of an edge's coverage.
TEST(GfxStroke, OutlinesDrawAsTheirStroke) {
    struct Case {
        const char* name;
        std::vector<PointF> points;
    } cases[] = {
        {"triangle", {{50.3f, 40.6f}, {57.3f, 52.6f}, {43.3f, 52.6f}}},
        {"star", {{60, 20}, {62.25f, 27.75f}, {70, 30}, {62.25f, 32.25f}, {60, 40}, {57.75f, 32.25f}, {50, 30},
                  {57.75f, 27.75f}}},
        {"hexagon", {{95.8f, 94}, {104.2f, 94}, {108.1f, 100}, {104.2f, 106.3f}, {95.8f, 106.3f}, {91.9f, 100}}},
        {"spike", {{20, 20}, {120, 22}, {20, 24}}},       // beyond the ring's joins: stroked
        {"narrow", {{20, 20}, {21, 20}, {21, 60}, {20, 60}}},   // edges shorter than the width: stroked
        {"crossed", {{20, 20}, {60, 60}, {60, 20}, {20, 60}}},  // not simple: stroked
    };
    for (const Case& c : cases) {
        Canvas ours;
        Pen pen = pen_create(kWhite, 1.75f);
        ASSERT_TRUE(draw_polygon(ours.g, pen, c.points.data(), int32_t(c.points.size()))) << c.name;
        pen_delete(pen);
        cairo_surface_t* ref = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
        cairo_t* cr = cairo_create(ref);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_set_line_width(cr, 1.75);
        cairo_set_miter_limit(cr, 10.0);
        for (size_t i = 0; i < c.points.size(); ++i)
            (i ? cairo_line_to : cairo_move_to)(cr, c.points[i].x, c.points[i].y);
        cairo_close_path(cr);
        cairo_stroke(cr);
        cairo_surface_flush(ref);
        const uint8_t* px = cairo_image_surface_get_data(ref);
        const int stride = cairo_image_surface_get_stride(ref);
        int worst = 0, inked = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const uint32_t want = *reinterpret_cast<const uint32_t*>(px + y * stride + x * 4);
                const int a = int(want >> 24), b = int(ours.at(x, y) >> 24);
                worst = std::max(worst, std::abs(a - b));
                inked += a > 0;
            }
        EXPECT_LE(worst, 16) << c.name;
        EXPECT_GT(inked, 20) << c.name;
        cairo_destroy(cr);
        cairo_surface_destroy(ref);
    }
}
