// The on-screen keyboard's grid, its closed hit intervals and the inert SYMB and SHIFT boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "efb/efb_page_homes.h"
#include "efb/efb_render.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

namespace gfx = plat::gfx;

constexpr int32_t kNoKey = 777;   // the hot button the page found before the keyboard

// Unit 0's keyboard drawn straight onto the recorded surface.
class EfbKeyboardDraw : public EfbRecordedTest {
protected:
    void draw(int32_t top, int32_t unit = 0) {
        // Preset so that a key found by the pointer shows as a change; a draw that hits nothing
        // leaves 777.
        u.hot_button_draw = kNoKey;
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        efb_draw_keyboard(g, unit, top);
        gfx::graphics_delete(g);
        records = gfx::dc_take_records(dc);
    }
    // Matches on the colour as the unit's brightness makes it now. The pointers aim into records,
    // which the next draw replaces, so they are good until then.
    std::vector<const gfx::DrawRecord*> of(const std::string& op, int32_t slot) const {
        std::vector<const gfx::DrawRecord*> out;
        for (const gfx::DrawRecord& r : records)
            if (r.op == op && r.argb == efb_colour_argb(u, slot)) out.push_back(&r);
        return out;
    }
    const gfx::DrawRecord* text(const std::string& t) const {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.text == t) return &r;
        return nullptr;
    }
};

TEST_F(EfbKeyboardDraw, SixRowsOfEqualPitchFillTheBandDownTo589) {
    // The pitch is (589 - top) / 6: 259 / 6 = 43.1667 at 330 and 209 / 6 = 34.8333 at 380.
    const struct {
        int32_t top;
        double pitch;
    } cases[] = {{330, 43.1667}, {380, 34.8333}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        draw(c.top);
        const auto faces = of("fill_rectangle", kEfbDarkGrey);
        // Six rows of eight columns make 48 cells; SYMB and SHIFT fill the first three of the top
        // row, which leaves 45 faces.
        ASSERT_EQ(faces.size(), 45u);
        std::set<float> xs, ys;
        for (const gfx::DrawRecord* r : faces) {
            ASSERT_EQ(r->points.size(), 4u);
            xs.insert(r->points[0].x);
            ys.insert(r->points[0].y);
            EXPECT_NEAR(r->points[2].x - r->points[0].x, 54.375, 1e-4);
            EXPECT_NEAR(r->points[2].y - r->points[0].y, c.pitch - 1, 1e-3);
        }
        // The sets merge equal values alone, so sizes of 8 and 6 also prove that the keys of one
        // column or row share exactly the same edge.
        const std::vector<float> columns(xs.begin(), xs.end()), rows(ys.begin(), ys.end());
        ASSERT_EQ(columns.size(), 8u);
        ASSERT_EQ(rows.size(), 6u);
        for (size_t i = 0; i < columns.size(); ++i) EXPECT_NEAR(columns[i], 2 + 55.375 * i, 1e-4);
        EXPECT_FLOAT_EQ(rows[0], float(c.top));
        for (size_t i = 1; i < rows.size(); ++i) EXPECT_NEAR(rows[i] - rows[i - 1], c.pitch, 1e-3);
        EXPECT_NEAR(rows[5] + c.pitch, 589.0, 1e-3);

        const gfx::DrawRecord* a = text("A");
        ASSERT_NE(a, nullptr);
        // A is the first key after SHIFT, in column 3, and its label is centred on the pitch: 2 +
        // 3.5 * 55.375 = 195.8125.
        EXPECT_NEAR(a->points[0].x, 195.8125, 1e-4);
        EXPECT_NEAR(a->points[0].y, c.top + 1 + 0.5 * c.pitch, 1e-3);
        EXPECT_EQ(a->font_size, 19.0f);
        EXPECT_EQ(a->argb, efb_colour_argb(u, kEfbWhite));
        const gfx::DrawRecord* clr = text("CLR");
        const gfx::DrawRecord* fld = text("FLD");
        ASSERT_TRUE(clr && fld);
        EXPECT_NEAR(clr->points[0].x, 306.5625, 1e-4);
        EXPECT_NEAR(fld->points[0].y - clr->points[0].y, 16.0, 1e-3);
        EXPECT_NEAR((fld->points[0].y + clr->points[0].y) / 2, c.top + 1 + 5.5 * c.pitch, 1e-3);
    }
}

TEST_F(EfbKeyboardDraw, ThePointerFindsTheKeyTestedLastOnClosedIntervals) {
    const double h330 = (589.0 - 330) / 6;
    // A point on a shared line hits and outlines both neighbours, and the key tested last wins: ?
    // (50) over F (23), and F over A (18) above it. The hit area covers the full pitch and not
    // just the face, so x = 445 still finds E (22), whose face ends at 444.
    const struct {
        const char* what;
        int32_t top;
        double x, y;
        int32_t hot;
        size_t outlines;
    } cases[] = {
        {"inside F", 330, 190, 330 + 1.5 * h330, 23, 1},
        {"on the line between ? and F", 330, 168.125, 330 + 1.5 * h330, 50, 2},
        {"just right of the line", 330, 168.2, 330 + 1.5 * h330, 23, 1},
        {"on the line between rows 0 and 1", 330, 190, 330 + h330, 23, 2},
        {"the right edge", 330, 445, 340, 22, 1},
        {"past the right edge", 330, 445.1, 340, kNoKey, 0},
        {"the foot", 380, 2, 589, 61, 1},
        {"below the foot", 380, 2, 589.1, kNoKey, 0},
        {"above the top", 380, 200, 379.9, kNoKey, 0},
        {"on SYMB", 330, 40, 345, kNoKey, 0},
        {"on SHIFT", 380, 120, 395, kNoKey, 0},
        {"left of the keys", 330, 1.9, 500, kNoKey, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        u.pointer_x = c.x;
        u.pointer_y = c.y;
        draw(c.top);
        EXPECT_EQ(u.hot_button_draw, c.hot);
        EXPECT_EQ(of("rectangle", kEfbWhite).size(), c.outlines);
    }
}

TEST_F(EfbKeyboardDraw, SymbAndShiftAreCyanOutlinesWithTheirLabels) {
    draw(330);
    const auto boxes = of("rectangle", kEfbCyan);
    ASSERT_EQ(boxes.size(), 2u);
    const double h = (589.0 - 330) / 6;
    // The two boxes share three columns, 166.125 wide, so each has half, 83.0625. An inset of 1 at
    // the left and a width 3 less than the half give 3.0 and 86.0625 with 80.0625 across.
    const float left[] = {3.0f, 86.0625f};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(boxes[i]->points[0].x, left[i]);
        EXPECT_FLOAT_EQ(boxes[i]->points[0].y, 331.0f);
        EXPECT_NEAR(boxes[i]->points[2].x - boxes[i]->points[0].x, 80.0625, 1e-4);
        EXPECT_NEAR(boxes[i]->points[2].y - boxes[i]->points[0].y, h - 3, 1e-3);
    }
    for (const char* label : {"SYMB", "SHIFT"}) {
        const gfx::DrawRecord* r = text(label);
        ASSERT_NE(r, nullptr) << label;
        EXPECT_EQ(r->argb, efb_colour_argb(u, kEfbCyan));
    }
}

TEST_F(EfbKeyboardDraw, OnlyTheLastClickedKeyIsDarkGreenWhileItsFlashRuns) {
    // The flash needs a count above zero and a pressed button that is a key: 0 and -1 give none,
    // nor does button 5.
    const struct {
        int32_t pressed, timer;
        size_t dark;
    } cases[] = {{30, 3, 1}, {30, 0, 0}, {30, -1, 0}, {5, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        u.pressed_button = c.pressed;
        u.press_count[c.pressed] = c.timer;
        draw(380);
        const auto dark = of("fill_rectangle", kEfbDarkGreen);
        ASSERT_EQ(dark.size(), c.dark);
        // The dark face replaces the grey one instead of covering it, so the two counts add up to
        // 45.
        EXPECT_EQ(of("fill_rectangle", kEfbDarkGrey).size(), 45 - c.dark);
        if (c.dark) {
            EXPECT_NEAR(dark[0]->points[0].x, 278.875, 1e-4);   // M
        }
        u.press_count[c.pressed] = kEfbIdle;
    }
}

TEST_F(EfbKeyboardDraw, AnotherUnitNumberDrawsAndFindsNothing) {
    // This point lies on F in unit 0's grid, so a unit number let through would find a key.
    u.pointer_x = 190;
    u.pointer_y = 400;
    for (int32_t unit : {-1, 2}) {
        draw(330, unit);
        EXPECT_TRUE(records.empty()) << unit;
        EXPECT_EQ(u.hot_button_draw, kNoKey) << unit;
    }
}

TEST_F(EfbKeyboardDraw, TheScreenPublishesTheKeyUnderThePointerAsItsHotButton) {
    u.page_id = 5;   // PERFORMANCE, whose entries show the keyboard at 380
    u.keyboard_flag = 1;
    u.pointer_x = 168.125;
    // The line between ? and F again, now with the top at 380. Missing the keys publishes 0 here,
    // since draw() and its 777 preset are not used.
    u.pointer_y = 380 + 1.5 * (589.0 - 380) / 6;
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    efb_draw_screen(g, 0);
    gfx::graphics_delete(g);
    EXPECT_EQ(u.keyboard_top, 380);
    EXPECT_EQ(u.hot_button, 50);
    u.pointer_x = 40;   // on SYMB
    u.pointer_y = 395;
    g = gfx::graphics_from_dc(dc);
    efb_draw_screen(g, 0);
    gfx::graphics_delete(g);
    EXPECT_EQ(u.hot_button, 0);
}

// The pixels Cairo paints: a face in grey, the gap between keys untouched, the pointer's outline white.
TEST_F(EfbKeyboardDraw, CairoPaintsFacesGapsAndThePointerOutline) {
    // Black first, so pixels the keyboard does not touch read as 0.
    gfx::fill_rect(dc, 0, 0, 447, 591, 0xFF000000);
    u.pointer_x = 250;   // on Q (row 3, column 4)
    u.pointer_y = 330 + 3.5 * (589.0 - 330) / 6;
    draw(330);
    auto rgb = [&](int32_t x, int32_t y) { return gfx::dc_pixel(dc, x, y) & 0xFFFFFF; };
    const uint32_t face = efb_colour_argb(u, kEfbDarkGrey) & 0xFFFFFF;
    EXPECT_EQ(rgb(100, 560), face) << "a face away from its label";
    // The gaps between keys are a pixel wide but off the pixel grid: what Cairo blends there is darker.
    EXPECT_LT(rgb(56, 560) & 0xFF, face & 0xFF) << "the column gap";
    // Row 0's face ends at 330 + 42.1667 = 372.1667 and row 1 starts at 373.1667, so pixel 372 is
    // mostly gap.
    EXPECT_LT(rgb(300, 372) & 0xFF, face & 0xFF) << "the row gap";
    EXPECT_EQ(rgb(1, 560), 0u) << "left of the keys";
    EXPECT_EQ(rgb(446, 560), 0u) << "right of the keys";
    // Q's left edge is 2 + 4 * 55.375 = 223.5, the middle of pixel 223.
    EXPECT_EQ(rgb(223, 470), efb_colour_argb(u, kEfbWhite) & 0xFFFFFF) << "Q's outline";
    EXPECT_EQ(rgb(230, 470), efb_colour_argb(u, kEfbDarkGrey) & 0xFFFFFF) << "inside Q's outline";
}

}  // namespace
