// The inboard display units' mouse: the point's shift and scaling, the lower page's cursor and items, and the
// popup toggle with its options.
#include "displays/du_mouse.h"

#include <gtest/gtest.h>

#include "systems/du_page_items.h"
#include "displays/display_unit.h"
#include "displays/du_surface_state.h"
#include "sim/gauge_api.h"
#include "state/option_files.h"
#include "state/options.h"
#include "support/fake_sim.h"

namespace {

constexpr int32_t kClick = int32_t(plat::kMouseLeftSingle), kMove = int32_t(plat::kMouseMove),
                  kWheel = int32_t(plat::kMouseWheelUp);

class DuMouse : public ::testing::Test {
protected:
    fake::Sim sim;
    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        set_option_defaults();
        for (int u : {0, 2}) {
            g_du_width[u] = 700;
            g_du_height[u] = 525;
            DisplayUnit& du = g_display_units[u];
            du.format[0] = 5;
            du.format[1] = 6;
            du.cursor_x[0] = du.cursor_x[1] = du.cursor_y[0] = du.cursor_y[1] = -1;
            du.page_item[0] = du.page_item[1] = 0;
        }
    }
    void TearDown() override { ImportTable.entries[0].table = nullptr; }
    plat::PixelPoint event(int32_t x, int32_t y, int32_t flags, int32_t unit = 0) {
        plat::PixelPoint p{x, y};
        du_mouse_event(&p, flags, unit);
        return p;
    }
    bool open(uint32_t window) { return sim.visible_windows[window]; }
    // Unit 0's left half on the page with AUTO selected, and the mode elsewhere.
    DisplayUnit& page_with_auto_selected() {
        DisplayUnit& du = g_display_units[0];
        du.format[0] = 7;
        du.sub_page[0] = 2;
        du.page_item[0] = 1;
        g_n1_set_mode = kN1SetEng1;
        return du;
    }
};

}  // namespace

TEST_F(DuMouse, PointMovedTwoUpAndLeft) {
    const int32_t cases[][2] = {{0, -1}, {1, 0}, {2, 0}, {3, 1}, {100, 98}};
    for (const auto& c : cases) EXPECT_EQ(event(c[0], c[0], 0).x, c[1]) << c[0];
}

TEST_F(DuMouse, CursorOnALowerPageHalf) {
    DisplayUnit& du = g_display_units[0];
    du.format[1] = 7;
    du.sub_page[1] = 2;
    event(502, 302, kMove);
    EXPECT_EQ(du.cursor_x[1], 150);
    EXPECT_EQ(du.cursor_y[1], 300);
    EXPECT_EQ(du.cursor_x[0], -1);
    // At twice the size the pixels halve.
    g_du_width[0] = 1400;
    g_du_height[0] = 1050;
    event(1002, 602, kMove);
    EXPECT_EQ(du.cursor_x[1], 150);
    EXPECT_EQ(du.cursor_y[1], 300);
    // The first column of a small element: x clamped to 0, y below 0 kept (which hides the cursor).
    g_du_width[0] = 350;
    g_du_height[0] = 262;
    du.format[0] = 7;
    event(0, 0, kMove);
    EXPECT_EQ(du.cursor_x[0], 0);
    EXPECT_EQ(du.cursor_y[0], -1);
}

TEST_F(DuMouse, ClicksOnItemsAndElsewhere) {
    DisplayUnit& du = g_display_units[0];
    du.format[1] = 7;
    du.sub_page[1] = 2;
    du.page_item[1] = 8;   // ENG 2 under the cursor: taken, no popup
    event(400, 260, kClick);
    EXPECT_EQ(g_n1_set_mode, kN1SetEng2);
    EXPECT_FALSE(open(10220));
    du.page_item[1] = 0;   // empty page area: the popup opens, and closes again
    event(400, 460, kClick);
    EXPECT_TRUE(open(10220));
    event(400, 460, kClick);
    EXPECT_FALSE(open(10220));
    event(100, 100, kClick);   // the ND half
    EXPECT_TRUE(open(10220));
    // A wheel turn off any lower page does nothing.
    sim.visible_windows.clear();
    event(100, 100, kWheel);
    EXPECT_FALSE(open(10220));
    EXPECT_EQ(du.cursor_x[0], -1);
}

TEST_F(DuMouse, PopupOptions) {
    event(100, 100, kClick, 2);   // the first officer's inboard popup is inhibited by default
    EXPECT_FALSE(open(10225));
    g_options.InhibitPopupRightInboard = 0;
    event(100, 100, kClick, 2);
    EXPECT_TRUE(open(10225));
    g_options.InhibitPopupLeftInboard = 1;
    event(100, 100, kClick, 0);
    EXPECT_FALSE(open(10220));
    // CursorControl 1: clicks only toggle, no cursor and no item.
    g_options.InhibitPopupLeftInboard = 0;
    g_options.CursorControl = 1;
    DisplayUnit& du = page_with_auto_selected();
    event(50, 50, kMove | kClick);
    EXPECT_TRUE(open(10220));
    EXPECT_EQ(du.cursor_x[0], -1);
    EXPECT_EQ(g_n1_set_mode, kN1SetEng1);
}

TEST_F(DuMouse, UnknownSizeStillToggles) {
    g_du_width[0] = 0;
    DisplayUnit& du = page_with_auto_selected();
    event(50, 50, kMove | kClick);
    EXPECT_EQ(du.cursor_x[0], -1);
    EXPECT_EQ(g_n1_set_mode, kN1SetEng1);
    EXPECT_TRUE(open(10220));
}
