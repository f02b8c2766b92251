/*
 * Draws the published planes of a CDU onto a recording surface and compares the recorded
 * primitives with positions worked out by hand. The fixture empties the planes and opens the
 * surface; a test then puts characters, colour codes and sizes into cells, draws, and takes the
 * records. Expected positions are in design units, multiplied by the surface's pixels per unit.
 * The geometry tests hand their own fonts to cdu_draw_cells, while cdu_draw_screen, which picks
 * the fonts itself, serves the test of font choice.
 */
#include "cdu/screen/cdu_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cdu/screen/cdu_screen.h"
#include "displays/display_unit.h"
#include "displays/du_surface_state.h"
#include "frame/graphics_state.h"

namespace gfx = plat::gfx;

namespace {

// One cell in design units. The 24 columns and 14 rows make 298.8 by 244 units, so 747 by 488
// pixels give the scales 747 / 298.8 = 2.5 and 488 / 244 = 2.
constexpr float kCellW = 12.45f, kCellH = 17.428571f;

uint32_t ink(int entry) {
    const Rgb& c = g_display_units[4].palette[entry];
    return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

std::string font_file(const char* name) {
    return std::string(JEXA_SOURCE_DIR) + "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/" + name;
}

// CDU 1 drawn on a recording surface of the given size, the planes empty (NUL characters draw nothing)
// except for what the test puts.
class CduDraw : public ::testing::Test {
protected:
    gfx::Dc dc = nullptr;
    gfx::Graphics g = nullptr;
    // Members are initialised in declaration order, so the family has to stay above the two fonts
    // made from it.
    gfx::FontFamily sans = gfx::font_family_generic_sans();
    gfx::Font large = gfx::font_create(sans, 23.0f);
    gfx::Font small = gfx::font_create(sans, 16.5f);

    void SetUp() override {
        std::memset(g_cdu_text, 0, sizeof g_cdu_text);
        std::memset(g_cdu_size, 0, sizeof g_cdu_size);
        std::memset(g_cdu_colour, 0, sizeof g_cdu_colour);
        surface(747, 488);   // 2.5 by 2 pixels a design unit
    }
    void TearDown() override {
        release();
        gfx::font_delete(large);
        gfx::font_delete(small);
        gfx::font_family_delete(sans);
    }
    // Can be called again within a test to change the size. The global width and height are set
    // along with the new surface because the drawing takes its scale from them.
    void surface(int32_t w, int32_t h) {
        release();
        g_du_width[4] = w;
        g_du_height[4] = h;
        dc = gfx::create_surface_dc(w, h);
        gfx::dc_start_recording(dc);
        g = gfx::graphics_from_dc(dc);
    }
    // The graphics goes before the surface it was made from. Nulling both makes a second call do
    // nothing.
    void release() {
        if (g) gfx::graphics_delete(g);
        if (dc) gfx::delete_dc(dc);
        g = nullptr;
        dc = nullptr;
    }
    void put(int row, int col, char ch, uint8_t code, bool is_small = false) {
        g_cdu_text[0][row][col] = ch;
        g_cdu_colour[0][row][col] = code;
        g_cdu_size[0][row][col] = is_small ? 1 : 0;
    }
    std::vector<gfx::DrawRecord> draw() {
        cdu_draw_cells(g, 0, large, small);
        return gfx::dc_take_records(dc);
    }
};

void expect_point(const gfx::PointF& p, float x, float y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-3) << what;
    EXPECT_NEAR(p.y, y, 1e-3) << what;
}

// Measures the bounding box of the recorded points, so the check doesn't depend on their order or
// number.
void expect_box(const gfx::DrawRecord& r, float x, float y, float w, float h, const char* what) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const gfx::PointF& p : r.points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    EXPECT_NEAR(x0, x, 1e-3) << what;
    EXPECT_NEAR(y0, y, 1e-3) << what;
    EXPECT_NEAR(x1 - x0, w, 1e-3) << what;
    EXPECT_NEAR(y1 - y0, h, 1e-3) << what;
}

}  // namespace

TEST_F(CduDraw, BoxDegreeSignsAndArrowsGiveTheirPrimitives) {
    put(0, 0, 'X', kCduBox);                  // the character under a box does not show
    put(0, 1, 'X', kCduArrowLeft, true);      // arrows ignore the size
    put(0, 2, 'X', kCduArrowRight);
    put(0, 3, 'Q', 11);                       // above 10: nothing
    put(1, 0, 'X', kCduDegree);
    put(1, 1, 'X', kCduDegree, true);
    put(1, 2, 'X', kCduMagentaDegree);
    put(1, 3, 'X', kCduReverseDegree, true);
    std::vector<gfx::DrawRecord> log = draw();
    std::vector<std::string> ops;
    for (const gfx::DrawRecord& r : log) ops.push_back(r.op);
    // Cells come out row by row, left to right. The box gives one record, each arrow three lines,
    // code 11 none, and the reverse degree sign a grey cell with the ellipse drawn after it: 1 + 6
    // + 3 + 2 = 12.
    EXPECT_EQ(ops, (std::vector<std::string>{"rectangle", "line", "line", "line", "line", "line", "line", "ellipse",
                                             "ellipse", "ellipse", "fill_rectangle", "ellipse"}));
    ASSERT_EQ(log.size(), 12u);
    for (const gfx::DrawRecord& r : log) EXPECT_TRUE(r.ok) << r.op;
    const float sx = 2.5f, sy = 2.0f;
    // The box is inset by 1 unit at the left and top and by 2 at the right and bottom: 12.45 - 3 =
    // 9.45 wide, which is 23.625 pixels.
    expect_box(log[0], 1.0f * sx, 1.0f * sy, 9.45f * sx, 14.428572f * sy, "box");
    EXPECT_EQ(log[0].argb, ink(1));
    EXPECT_FLOAT_EQ(log[0].width, 1.0f);
    // Left arrow: three lines from the tip at the left.
    float x0 = kCellW, cy = 8.714286f;
    // The shaft runs at half the cell height, 1 unit short of either edge. The head lines end at
    // half the width, 6.225, and at a quarter and three quarters of the height.
    const float left[3][4] = {{x0 + 1, cy, x0 + 11.45f, cy}, {x0 + 1, cy, x0 + 6.225f, 4.357143f},
                              {x0 + 1, cy, x0 + 6.225f, 13.071429f}};
    // Right arrow: the shaft, then two lines from the tip at the right.
    float x2 = 2 * kCellW;
    const float right[3][4] = {{x2 + 1, cy, x2 + 11.45f, cy}, {x2 + 11.45f, cy, x2 + 6.225f, 4.357143f},
                               {x2 + 11.45f, cy, x2 + 6.225f, 13.071429f}};
    for (int i = 0; i < 3; ++i) {
        expect_point(log[1 + i].points[0], left[i][0] * sx, left[i][1] * sy, "left arrow from");
        expect_point(log[1 + i].points[1], left[i][2] * sx, left[i][3] * sy, "left arrow to");
        expect_point(log[4 + i].points[0], right[i][0] * sx, right[i][1] * sy, "right arrow from");
        expect_point(log[4 + i].points[1], right[i][2] * sx, right[i][3] * sy, "right arrow to");
        EXPECT_EQ(log[1 + i].argb, ink(1));
    }
    // Both sizes start at 4.225, so the large circle is centred in the cell (4.225 + 2 = 6.225)
    // and the small one sits half a unit left of centre.
    expect_box(log[7], 4.225f * sx, (kCellH + 1.5f) * sy, 4.0f * sx, 4.0f * sy, "large degree");
    expect_box(log[8], (kCellW + 4.225f) * sx, (kCellH + 3.0f) * sy, 3.0f * sx, 3.0f * sy, "small degree");
    EXPECT_EQ(log[8].argb, ink(1));
    EXPECT_EQ(log[9].argb, ink(8));   // the magenta degree sign
    // This grey cell starts 1.5 units above its own row, which is 3 pixels into the row above.
    expect_box(log[10], (3 * kCellW - 0.25f) * sx, (kCellH - 1.5f) * sy, kCellW * sx, 17.428572f * sy, "grey cell");
    EXPECT_EQ(log[10].argb, ink(4));
}

TEST_F(CduDraw, CharactersSitByCodeAndSizeInTheirColours) {
    // dy is the anchor's distance below the top of the cell. Large characters sit at half the
    // height; small ones 1 unit lower in white and green, and 1.5 lower in cyan, magenta and
    // reverse.
    struct Case {
        uint8_t code;
        bool is_small;
        float dy;
        int ink;
    } cases[] = {
        {kCduWhite, false, 8.714286f, 1}, {kCduGreen, false, 8.714286f, 9}, {kCduCyan, false, 8.714286f, 3},
        {kCduMagenta, false, 8.714286f, 8}, {kCduWhite, true, 9.714286f, 1}, {kCduGreen, true, 9.714286f, 9},
        {kCduCyan, true, 10.214286f, 3}, {kCduMagenta, true, 10.214286f, 8}, {kCduReverse, false, 8.714286f, 1},
        {kCduReverse, true, 10.214286f, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) put(2, int(i), 'A', cases[i].code, cases[i].is_small);
    std::vector<gfx::DrawRecord> texts;
    std::vector<gfx::DrawRecord> fills;
    // Anything other than text lands in fills, so an unexpected primitive would break the count of
    // two below.
    for (const gfx::DrawRecord& r : draw()) (r.op == "text" ? texts : fills).push_back(r);
    ASSERT_EQ(texts.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // For case 4, small white, x = (49.8 + 6.225) * 2.5 = 140.0625 and y = (34.857142 +
        // 9.714286) * 2 = 89.142856.
        expect_point(texts[i].points[0], (kCellW * i + 6.225f) * 2.5f, (2 * kCellH + c.dy) * 2.0f, "anchor");
        EXPECT_EQ(texts[i].argb, ink(c.ink)) << i;
        EXPECT_EQ(texts[i].align, gfx::kAlignCentre);
        EXPECT_FLOAT_EQ(texts[i].font_size, c.is_small ? 16.5f : 23.0f) << i;
        EXPECT_EQ(texts[i].text, "A");
    }
    ASSERT_EQ(fills.size(), 2u);   // the grey cells of the reverse-video characters, under them
    expect_box(fills[0], 8 * kCellW * 2.5f, 2 * kCellH * 2.0f, kCellW * 2.5f, 17.428572f * 2.0f, "large grey");
    expect_box(fills[1], (9 * kCellW - 0.25f) * 2.5f, (2 * kCellH + 2.0f) * 2.0f, kCellW * 2.5f, 15.428572f * 2.0f,
               "small grey");
}

TEST_F(CduDraw, ScalesFollowTheUnitsPixelSizeIndependently) {
    put(13, 23, 'Z', kCduWhite);
    // At width 1000 the anchor lies 292.575 * 1000 / 298.8 = 979.17 pixels across, while its
    // height stays at 470.57.
    for (int32_t width : {747, 1000, 300}) {
        surface(width, 488);
        std::vector<gfx::DrawRecord> log = draw();
        ASSERT_EQ(log.size(), 1u);
        // Two pixels a unit vertically at 488 pixels, whatever the width.
        expect_point(log[0].points[0], (23 * kCellW + 6.225f) * width / 298.8f, (13 * kCellH + 8.714286f) * 2.0f,
                     "bottom right cell");
    }
    // The transform is reset afterwards.
    EXPECT_FLOAT_EQ(gfx::transform_point(g, gfx::PointF{10, 10}).x, 10.0f);
}

TEST_F(CduDraw, AMissingFontDrawsNoCharacterOfItsSizeOnly) {
    put(0, 0, 'L', kCduWhite);
    put(0, 1, 'S', kCduWhite, true);
    put(0, 2, 'B', kCduBox, true);
    put(0, 3, 'R', kCduReverse, true);
    // Called directly because draw() passes both fonts. The small S goes missing, but the box
    // needs no font and the reverse cell still gets its grey background without the R.
    cdu_draw_cells(g, 0, large, nullptr);
    std::vector<std::string> ops;
    for (const gfx::DrawRecord& r : gfx::dc_take_records(dc)) ops.push_back(r.op + ":" + r.text);
    EXPECT_EQ(ops, (std::vector<std::string>{"text:L", "rectangle:", "fill_rectangle:"}));
}

TEST_F(CduDraw, AnotherCduDrawsNothing) {
    // Gives CDU 0 something to draw, so an index wrongly taken for 0 would leave records.
    put(0, 0, 'A', kCduWhite);
    for (int32_t cdu : {2, -1}) {
        cdu_draw_screen(g, cdu);
        cdu_draw_cells(g, cdu, large, small);
    }
    EXPECT_TRUE(gfx::dc_take_records(dc).empty());
}

TEST_F(CduDraw, CharactersGoThroughTheFixedWindows1252Table) {
    EXPECT_EQ(cdu_char_to_unicode('A'), u'A');
    EXPECT_EQ(cdu_char_to_unicode(0x80), u'\u20AC');
    EXPECT_EQ(cdu_char_to_unicode(0x81), u'\u0081');
    EXPECT_EQ(cdu_char_to_unicode(0x99), u'\u2122');
    EXPECT_EQ(cdu_char_to_unicode(0x9F), u'\u0178');
    EXPECT_EQ(cdu_char_to_unicode(0xB0), u'\u00B0');
    EXPECT_EQ(cdu_char_to_unicode(0xFF), u'\u00FF');
    // Where char is signed this cell holds -128, so the drawing must read it as an unsigned byte
    // to find entry 0x80.
    put(0, 0, '\x80', kCduWhite);
    put(0, 1, '\xB0', kCduWhite);
    std::vector<gfx::DrawRecord> log = draw();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, "\xE2\x82\xAC");   // recorded as UTF-8
    EXPECT_EQ(log[1].text, "\xC2\xB0");
}

TEST_F(CduDraw, FontsComeFromTheCduFamilyOrTheFallback) {
    gfx::FontFamily cdu_family = gfx::font_family_from_file(font_file("Jexa737VIZ_CDU.ttf").c_str());
    gfx::FontFamily other = gfx::font_family_from_file(font_file("Jexa737VIZ_DU.ttf").c_str());
    if (!cdu_family || !other) GTEST_SKIP() << "the generated fonts are missing";
    put(0, 0, 'A', kCduWhite);
    put(0, 1, 'a', kCduWhite, true);
    g_font_families[0] = cdu_family;
    cdu_draw_screen(g, 0);
    std::vector<gfx::DrawRecord> log = gfx::dc_take_records(dc);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].font_family, "Jexa737VIZ_font 1");
    EXPECT_FLOAT_EQ(log[0].font_size, 23.0f);
    EXPECT_EQ(log[1].font_family, "Jexa737VIZ_font 1");
    EXPECT_FLOAT_EQ(log[1].font_size, 16.5f);
    // A family of another name: the font is looked up among the installed ones, else sans-serif.
    g_font_families[0] = other;
    // The expected name depends on the machine, so the test holds whether or not the font is
    // installed.
    gfx::FontFamily installed = gfx::font_family_installed("Jexa737VIZ_font 1");
    std::string expected = installed ? "Jexa737VIZ_font 1" : gfx::font_family_name(sans);
    gfx::font_family_delete(installed);
    cdu_draw_screen(g, 0);
    log = gfx::dc_take_records(dc);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].font_family, expected);
    EXPECT_EQ(log[1].font_family, expected);
    // Covers the case of no family, and also drops the global pointer before the family is deleted
    // below.
    g_font_families[0] = nullptr;
    cdu_draw_screen(g, 0);
    EXPECT_EQ(gfx::dc_take_records(dc)[0].font_family, expected);
    gfx::font_family_delete(cdu_family);
    gfx::font_family_delete(other);
}
