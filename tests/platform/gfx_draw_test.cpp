/*
 * Exercises the drawing layer from end to end: shapes, pens, brushes, paths, regions, clips,
 * transforms, text, fonts and bitmap copies. Most tests draw on a fresh Canvas and read back
 * chosen pixels, with alpha 0 meaning that nothing was drawn there. Two of them also turn on
 * recording and check the log of calls kept beside the pixels. The last test draws the same
 * figures by two stroking routes and limits how far the pictures may differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gfx.h"

using namespace plat::gfx;

namespace gfx_draw_test {

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// The bitmap is declared first because the Graphics is made from it; the destructor deletes the
// Graphics before the bitmap.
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
    // The starting values describe an empty box: the first inked pixel replaces all four, and x1
    // stays -1 when there is no ink, which the font test relies on.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
// Even the faintest alpha counts as ink here, so the box takes in antialiased edges.
Box ink(Dc dc) {
    Box b;
    for (int y = 0; y < dc_height(dc); ++y)
        for (int x = 0; x < dc_width(dc); ++x)
            if (dc_pixel(dc, x, y) >> 24) b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y),
                                          b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    return b;
}

// Creates the folder when it is missing and does nothing when it exists, so tests may call it in
// any order.
std::string out_dir() {
    std::string d = std::string(JEXA_BINARY_DIR) + "/test_out/gfx";
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace

// One scene through both backends: the pixels, and the log of what was asked.
TEST(GfxScene, PixelsAndRecordingAgree) {
    Canvas c;
    // Recording starts before the clear, so the clear is the first entry in the log and the pies
    // are entries 1 and 2.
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
    // The exclusive-or cuts the disc out of the square, since the disc lies wholly inside it:
    // centre 150, 50 and radius 30 in a square from 100, 0 to 200, 100.
    ASSERT_TRUE(region_xor_path(region, disc));
    ASSERT_TRUE(fill_region(c.g, blue, region));

    FontFamily sans = font_family_generic_sans();
    Font font = font_create(sans, 20);
    // The translation comes first and the rotation second, so the text turns about its own anchor
    // and the anchor lands on 150, 150.
    ASSERT_TRUE(translate_transform(c.g, 150, 150));
    ASSERT_TRUE(rotate_transform(c.g, 90));
    ASSERT_TRUE(draw_string(c.g, "HDGHDG", font, 0, 0, kAlignCentre, white));
    // The fills and copies that follow are given in plain bitmap coordinates.
    reset_transform(c.g);

    // Colour-keyed copy: the black of the source lets the destination show through.
    Dc src = create_surface_dc(20, 20);
    fill_rect(src, 0, 0, 20, 20, kBlack);
    fill_rect(src, 5, 5, 10, 10, kWhite);
    fill_rect(c.dc, 0, 170, 30, 30, kRed);
    // The source lands at 5, 175, so bitmap pixel 7, 177 is source pixel 2, 2 in the black border,
    // and 15, 185 is source pixel 10, 10 in the white middle.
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
    // Only the area around the text is copied, to the same coordinates, so the box of ink measures
    // the text alone and can be compared with the anchor directly.
    bit_blt(text_only, 120, 100, 60, 100, c.dc, 120, 100);
    Box b = ink(text_only);
    EXPECT_GT(b.y1 - b.y0, 2 * (b.x1 - b.x0));
    EXPECT_NEAR((b.y0 + b.y1) / 2.0, 150.0, 3.0);
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, 150.0, 4.0);

    // The log holds drawing calls on this bitmap only: transforms, the PNG, the copy out of it and
    // the fills of the source bitmap leave no entry.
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
    // The text was drawn at 0, 0; the record holds the point after the transform.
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
        // Each lambda captures nothing, so it converts to a plain function pointer and the cases
        // can stay in an array.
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
    // The operation added last acts on the point first. Scale then translate takes 0, 0 to 10, 0
    // and then 20, 0; translate then scale takes 1, 1 to 2, 2 and then 12, 2. The half turn takes
    // 10, 0 to -10, 0 and then 90, 100.
    for (const Case& k : cases) {
        Canvas c;
        k.apply(c.g);
        PointF p = transform_point(c.g, k.in);
        EXPECT_NEAR(p.x, k.out.x, 1e-4) << k.name;
        EXPECT_NEAR(p.y, k.out.y, 1e-4) << k.name;
    }
}

// Each rejected call must report its failure and leave the Graphics, pen and path usable for the
// calls after it.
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
    // A polyline needs at least two points.
    EXPECT_FALSE(draw_lines(c.g, pen, one, 1));
    // A scale of zero would flatten the plane, and such a transform has no inverse.
    EXPECT_FALSE(scale_transform(c.g, 0, 1));
    EXPECT_FALSE(rotate_transform(c.g, INFINITY));
    EXPECT_FALSE(pen_set_dash(pen, bad_dash, 2));
    EXPECT_FALSE(path_add_arc(p, 0, 0, nan, 10, 0, 90));
    // The refused arc left the path empty, and an empty path cannot be filled.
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
    // Failed drawing calls are logged too, with ok false: the first entry is the line with the NaN
    // end, the last is the rectangle that worked.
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
    // The two rectangles do not overlap, so if the second were intersected with the first, nothing
    // could be drawn at all.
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
    // The triangle is fixed on the bitmap at this moment, shifted by 100. After the reset, 105, 5
    // is therefore inside, 5, 5 is not, and 135, 35 lies past the slanted side because 35 + 35
    // exceeds 40.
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

// A profile's fill: the clip narrowed to a path keeps only what lies inside both, through every drawing path
// (boxes, polygons, text), until a set or reset replaces the two; with no clip the path alone applies.
TEST(GfxClip, IntersectNarrowsTheClipToThePath) {
    Canvas c;
    Brush brush = brush_solid(kRed);
    Path tri = path_create();
    const PointF pts[] = {{0, 0}, {150, 0}, {0, 150}};
    path_add_lines(tri, pts, 3);
    path_close_figure(tri);
    struct Case {
        int x, y;
        // Red needs both coordinates within 20..100 and a sum below 150: 60, 60 passes with 120,
        // 95, 95 fails with 190, and 10, 80 is in the triangle but left of the rectangle.
        bool red;
    } const cases[] = {{25, 25, true}, {10, 80, false}, {80, 10, false}, {60, 60, true}, {95, 95, false}};
    // The first pass fills a rectangle and the second a polygon of the same extent, since the two
    // may reach the bitmap by different routes and both must respect the path.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        graphics_clear(c.g, 0);
        set_clip_rect(c.g, 20, 20, 80, 80);
        ASSERT_TRUE(intersect_clip_path(c.g, tri));
        if (pass == 0) {
            fill_rectangle(c.g, brush, 0, 0, 200, 200);
        } else {
            const PointF quad[] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
            fill_polygon(c.g, brush, quad, 4);
        }
        for (const Case& k : cases) {
            // The trace packs the point into one number: 10, 80 reads as 10080.
            SCOPED_TRACE(k.x * 1000 + k.y);
            EXPECT_EQ(c.at(k.x, k.y) == kRed, k.red);
        }
    }
    EXPECT_FALSE(intersect_clip_path(c.g, nullptr));
    set_clip_rect(c.g, 0, 0, 200, 200);
    graphics_clear(c.g, 0);
    fill_rectangle(c.g, brush, 0, 0, 200, 200);
    EXPECT_EQ(c.at(190, 190), kRed);   // the set dropped the path
    // With the clip reset there is nothing to intersect with, so the triangle alone bounds the
    // fill.
    reset_clip(c.g);
    ASSERT_TRUE(intersect_clip_path(c.g, tri));
    graphics_clear(c.g, 0);
    fill_rectangle(c.g, brush, 0, 0, 200, 200);
    EXPECT_EQ(c.at(5, 5), kRed);
    EXPECT_EQ(c.at(150, 150) >> 24, 0u);
    path_delete(tri);
    brush_delete(brush);
}

// A tape's window: the rectangle less the readout box cut from it; a missing region keeps the clip it had.
TEST(GfxClip, RegionClipsToTheRectangleLessItsPaths) {
    Canvas c;
    Brush brush = brush_solid(kRed);
    Region window = region_from_rect(10, 10, 100, 100);
    Path box = path_create();
    path_add_rectangle(box, 40, 40, 20, 20);
    // The box lies wholly inside the window, so the exclusive-or removes it and adds nothing
    // outside.
    region_xor_path(window, box);
    translate_transform(c.g, 50, 0);
    // The region is taken under the shift of 50: the window covers x from 60 to 160 and the cut
    // box x from 90 to 110, and both stay there after the reset.
    ASSERT_TRUE(set_clip_region(c.g, window));
    reset_transform(c.g);
    // The refused null comes before the fill, so the pixel checks below also prove that the
    // earlier clip survived it.
    EXPECT_FALSE(set_clip_region(c.g, nullptr));
    fill_rectangle(c.g, brush, 0, 0, 200, 200);
    EXPECT_EQ(c.at(65, 15), kRed);
    EXPECT_EQ(c.at(100, 50) >> 24, 0u);   // inside the cut box
    EXPECT_EQ(c.at(155, 105), kRed);
    EXPECT_EQ(c.at(15, 15) >> 24, 0u);    // left of the shifted window
    EXPECT_EQ(c.at(165, 50) >> 24, 0u);
    path_delete(box);
    region_delete(window);
    brush_delete(brush);
}

TEST(GfxPath, FiguresJoinUntilClosedAndFillEvenOdd) {
    Canvas c;
    Brush brush = brush_solid(kRed);
    Path p = path_create();
    // An arc joined to a line from the centre: one closed figure, a quarter disc.
    path_add_arc(p, 0, 0, 100, 100, 180, 90);
    path_add_line(p, 50, 0, 50, 50);
    // The arc runs from 0, 50 to 50, 0, the line goes down to the centre 50, 50, and closing
    // returns to 0, 50, which leaves the upper left quarter of the disc.
    path_close_figure(p);
    // A second figure inside the first cancels under the even-odd rule.
    path_add_rectangle(p, 20, 20, 10, 10);
    fill_path(c.g, brush, p);
    EXPECT_EQ(c.at(15, 40), kRed);
    // This point lies in the quarter disc and in the small square; two layers make an even count,
    // so it stays clear.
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
    // Alpha 0x80 is 128/255, so the white beneath keeps 127/255 of its blue, while red stays full
    // and the result opaque. The tolerance allows for rounding in the blend.
    EXPECT_NEAR(double(px & 0xFF), 127.0, 2.0);

    Dc tile = create_surface_dc(4, 4);
    fill_rect(tile, 0, 0, 1, 1, kBlue);
    Brush tex = brush_texture(tile);
    fill_rectangle(c.g, tex, 100, 100, 12, 12);
    // The tile repeats every 4 pixels and only its first pixel is blue, so 104, 108 hits it and
    // 105, 108 does not. As 100 is a multiple of 4, the result is the same whether tiles start at
    // the bitmap's corner or the rectangle's.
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
    // The red source pixel 2, 3 arrives at 2 + 5, 3 + 6; the pixel checked next is one column left
    // of the copied block and must stay clear.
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
        // The remainder by 3 gives the column and the quotient the row. Alignment 0 puts the text
        // right of and below the point, so its middle is half a width and half a height further
        // on; 4 centres it; 8 puts it left and above.
        double want_x = 100 + size.width * (1 - align % 3) / 2.0;
        double want_y = 100 + size.height * (1 - align / 3) / 2.0;
        EXPECT_NEAR(cx, want_x, 4.0) << align;
        // The vertical tolerance is wide because the measured height covers the whole line, while
        // the ink of capitals fills only part of it.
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
    // The fonts are built by a script when the test runs; if it fails, the test is skipped and not
    // failed, since the machine may lack the tool.
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "font script did not run (python3-fonttools missing?)";
    struct Row {
        const char* file;
        const char* family;
    } rows[] = {{"Jexa737VIZ_CDU.ttf", "Jexa737VIZ_font 1"},   {"Jexa737VIZ_DU.ttf", "Jexa737VIZ_font 3"},
                {"Jexa737VIZ_HUD_1.ttf", "737VIZ_HUD_FONT"},   {"Jexa737VIZ_PFD_W_B.ttf", "Jexa737VIZ_PFD_W_B"},
                {"Jexa737VIZ_PFD_W_S.ttf", "Jexa737VIZ_PFD_W_S"}, {"Jexa_EFB_font.ttf", "Jexa_font_EFB"}};
    for (const Row& r : rows) {
        FontFamily f = font_family_from_file((dir + "/" + r.file).c_str());
        ASSERT_NE(f, nullptr) << r.file;
        // The family name is read from inside the font and need not match the file name, as the
        // first three rows show.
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
    // A missing file and an unknown family both give null and no substitute face, so callers can
    // tell that the font is absent.
    EXPECT_EQ(font_family_from_file((dir + "/missing.ttf").c_str()), nullptr);
    // The machine must have DejaVu Sans installed, or the assertion after this stops the test.
    FontFamily dejavu = font_family_installed("DejaVu Sans");
    ASSERT_NE(dejavu, nullptr);
    EXPECT_EQ(font_family_name(dejavu), "DejaVu Sans");
    font_family_delete(dejavu);
    EXPECT_EQ(font_family_installed("No Such Family 737"), nullptr);
}

// Polygons and open polylines of a few points are filled as their outline rather than stroked by cairo; a dashed pen whose
// first dash outruns the figure leaves them to cairo's stroker, which must give the same picture but for a few
// levels on the edges. Figures the outline cannot stand for (a spike, a join folding back, edges too short)
// still draw.
TEST(GfxStroke, OutlinesMatchCairosStroke) {
    const PointF chevron[] = {{20.5f, 30}, {28.5f, 36}, {36.5f, 30}};
    const PointF open_box[] = {{15, 20}, {15, 60}, {90, 60}, {90, 20}};
    const PointF zigzag[] = {{10, 70}, {30, 45}, {50, 72}, {70, 44}, {95, 75}};
    const PointF spike[] = {{20, 20}, {80, 22}, {20, 24}};
    // These edges are about 1.4 long, shorter than either pen width tried below.
    const PointF short_edges[] = {{40, 40}, {41, 41}, {42, 40}};
    const PointF fold[] = {{20, 50}, {60, 50}, {60, 52}, {21, 53}};
    const PointF triangle[] = {{40, 30}, {47.3f, 42}, {33, 42.5f}};
    struct Case {
        const char* name;
        const PointF* p;
        int n;
        bool closed;
    } cases[] = {{"chevron", chevron, 3, false}, {"open box", open_box, 4, false}, {"zigzag", zigzag, 5, false},
                 {"spike", spike, 3, false},     {"short edges", short_edges, 3, false}, {"fold", fold, 4, false},
                 {"triangle", triangle, 3, true}, {"closed zigzag", zigzag, 5, true}};
    for (const Case& k : cases)
        for (float width : {1.75f, 3.0f}) {
            Canvas fast, slow;
            // The opaque background makes every edge pixel a blend, so differences in coverage
            // show up in the colour channels.
            for (Canvas* c : {&fast, &slow}) graphics_clear(c->g, 0xFF303030);
            const float unbroken[] = {1000, 1};
            for (Canvas* c : {&fast, &slow}) {
                set_clip_rect(c->g, 5, 5, 110, 90);
                Pen pen = pen_create(0xFF00FFFF, width);
                // The dash makes cairo stroke this one, and at 1000 it is longer than any figure
                // here, so no gap appears.
                if (c == &slow) pen_set_dash(pen, unbroken, 2);
                EXPECT_TRUE(k.closed ? draw_polygon(c->g, pen, k.p, k.n) : draw_lines(c->g, pen, k.p, k.n)) << k.name;
                pen_delete(pen);
            }
            int largest = 0, over_eight = 0, inked = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 120; ++x) {
                    const uint32_t p = fast.at(x, y), q = slow.at(x, y);
                    int most = 0;
                    // Compares the four channels one by one and keeps the largest difference; the
                    // shift binds before the mask, so each step isolates one byte.
                    for (int s = 0; s < 32; s += 8) most = std::max(most, std::abs(int(p >> s & 255) - int(q >> s & 255)));
                    largest = std::max(largest, most);
                    over_eight += most > 8;
                    // Counted on cairo's picture, so the yardstick does not depend on the outline
                    // being tested.
                    inked += q != 0xFF303030u;
                }
            // Two blank pictures would agree perfectly, so some ink is required.
            EXPECT_GT(inked, 10) << k.name;
            EXPECT_LE(largest, 16) << k.name << " " << width;
            // At most one inked pixel in twenty may differ by more than 8 levels: with 200 inked
            // pixels, 10 may.
            EXPECT_LE(over_eight, inked / 20) << k.name << " " << width;
        }
}

}  // namespace gfx_draw_test
