// The contamination depth dialog and the Non-Normal Configuration page: what they draw and offer, and what
// their COMPLETE and CANCEL do with the entered values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "efb/efb_perf.h"
#include "perf_screen.h"

namespace perf_test {
namespace {

// Checks the depth dialog and the configuration list from two sides. Drawing tests set the unit's
// fields, draw a frame and read back texts, green marks, button states and the hot button; action
// tests call the button's action directly and read the stored values. Entry slot 12 carries the
// typed depth between them, and an action empties it whether the depth is taken, refused or
// cancelled.
class PerfDialogs : public PerfScreen {
protected:
    // A green fill (the selection mark) whose first vertex lies at x.
    bool green_mark_at(float x, float y) const {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "fill_polygon" && r.argb == colour(kEfbGreen) && !r.points.empty() &&
                std::abs(r.points[0].x - x) < 0.01 && std::abs(r.points[0].y - y) < 0.01)
                return true;
        return false;
    }
    bool any_green_mark() const {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "fill_polygon" && r.argb == colour(kEfbGreen)) return true;
        return false;
    }
    void depth(const char* text) {
        u.entry_field = 12;
        std::snprintf(u.entry_text[12], sizeof u.entry_text[12], "%s", text);
    }
};

// The COMPLETE button depends on the dialog: 231 plus its number, so 232, 233 or 234, with just
// the current one offered. Changing the unit flag or the side changes the limits on the next draw,
// without any conversion step in between.
TEST_F(PerfDialogs, DialogAsksForTheDepthWithItsLimits) {
    u.overlay_id = 1;
    u.perf_side = 0;
    u.takeoff_distance_unit = 0;
    draw();
    EXPECT_TRUE(has_text("What is the depth of the STNDNG WTR?"));
    EXPECT_TRUE(has_text("Maximum STNDNG WTR depth = 13 mm"));
    for (int32_t id : {229, 230, 231, 232, 235}) EXPECT_EQ(u.button_state[id], 1) << id;
    EXPECT_EQ(u.button_state[233], 0);
    EXPECT_EQ(u.entry_field, 12);
    EXPECT_EQ(u.keyboard_top, 380);
    EXPECT_TRUE(green_mark_at(80.5f, 100)) << "MM chosen";
    // The unit flag of the side being entered picks the limits, at once.
    u.takeoff_distance_unit = 1;
    u.overlay_id = 3;
    draw();
    EXPECT_TRUE(has_text("Minimum DRY SNOW depth = 1.18 inches"));
    EXPECT_TRUE(green_mark_at(260.5f, 100)) << "INCH chosen";
    EXPECT_EQ(u.button_state[234], 1);
    u.perf_side = 1;
    u.landing_distance_unit = 0;
    draw();
    EXPECT_TRUE(has_text("Maximum DRY SNOW depth = 130 mm"));

    const struct {
        double x, y;
        int32_t hot;
    } points[] = {{400, 300, 0}, {150, 310, 234}, {300, 310, 235}, {100, 100, 230}, {300, 100, 231}, {350, 310, 0}};
    // Points beside the buttons are included to show that nothing is hot there, such as x 350 on
    // the row where x 300 hits CANCEL.
    for (const auto& p : points) {
        draw_at(p.x, p.y);
        EXPECT_EQ(u.hot_button, p.hot) << p.x << ", " << p.y;
    }
}

// Limits are inclusive, so 13 mm passes and 13.5 is refused with message 29; 0.5 inches falls
// below dry snow's minimum of 1.18. Text that is not a number, such as 1.2.3 or 3a, gives message
// 28. An empty entry is accepted and keeps the old depth of 4. The accepted number is stored as
// typed, in the unit chosen.
TEST_F(PerfDialogs, CompleteChecksTheDepthAgainstTheContaminantsLimits) {
    struct Case {
        int32_t side, dialog;
        uint8_t inches;
        const char* typed;
        int32_t message;
        double depth;
    } cases[] = {{0, 1, 0, "13", 0, 13},     {0, 1, 0, "13.5", 29, 4}, {0, 1, 0, "1.2.3", 28, 4},
                 {1, 3, 1, "0.5", 29, 4},    {1, 3, 1, "5.12", 0, 5.12}, {0, 2, 0, "", 0, 4},
                 {1, 2, 1, "0.12", 0, 0.12}, {0, 3, 0, "3a", 28, 4}};
    for (const Case& c : cases) {
        u.perf_side = c.side;
        u.overlay_id = c.dialog;
        // Both sides get the same unit, depth and condition, so the case's side alone decides
        // which pair is read back.
        u.takeoff_distance_unit = u.landing_distance_unit = c.inches;
        u.takeoff_depth = u.landing_depth = 4;
        u.takeoff.condition = u.landing.condition = 1;
        depth(c.typed);
        efb_perf_action(&u, 231 + c.dialog);
        const double stored = c.side ? u.landing_depth : u.takeoff_depth;
        const int32_t condition = c.side ? u.landing.condition : u.takeoff.condition;
        EXPECT_EQ(u.message_id, c.message) << c.typed;
        EXPECT_DOUBLE_EQ(stored, c.depth) << c.typed;
        EXPECT_STREQ(u.entry_text[12], "") << c.typed;
        if (c.message == 0) {
            EXPECT_EQ(u.overlay_id, 0) << c.typed;
            // Dialogs 1, 2 and 3 stand for conditions 3, 4 and 6; the numbers do not run on, so
            // the mapping is spelled out.
            EXPECT_EQ(condition, c.dialog == 1 ? 3 : c.dialog == 2 ? 4 : 6) << c.typed;
        } else {
            EXPECT_EQ(u.overlay_id, c.dialog) << "a refused depth keeps the dialog open";
            EXPECT_EQ(condition, 1);
        }
        u.message_id = 0;
    }
}

TEST_F(PerfDialogs, CancelKeepsTheConditionAndItsDepth) {
    u.perf_side = 0;
    u.takeoff.condition = 1;
    u.takeoff_depth = 7;
    u.overlay_id = 2;
    depth("9");
    efb_perf_action(&u, 235);
    EXPECT_EQ(u.overlay_id, 0);
    EXPECT_EQ(u.takeoff.condition, 1);
    EXPECT_EQ(u.takeoff_depth, 7);
    EXPECT_STREQ(u.entry_text[12], "");
}

// The first list page has 14 rows, 34 apart from y 70. Row 13 is hot at y 527 and gives button
// 218; one row lower there is nothing. The stored configuration 4 does not count as a pick, so
// COMPLETE stays disabled until a row is chosen on this visit.
TEST_F(PerfDialogs, NonNormalPageListsTheConfigurations) {
    u.page_id = 7;
    u.landing_dispatch = 1;
    u.landing_pending_config = 0;
    u.landing.non_normal = 4;
    draw();
    EXPECT_EQ(u.button_state[203], 2) << "nothing picked yet";
    EXPECT_EQ(u.button_state[201], 2);
    EXPECT_EQ(u.button_state[202], 1);
    EXPECT_TRUE(has_text("1/2"));
    EXPECT_EQ(text_colour("COMPLETE"), colour(kEfbCyan));
    for (int32_t r : {0, 13}) {
        draw_at(200, 70 + 34 * r + 15);
        EXPECT_EQ(u.hot_button, 205 + r) << r;
    }
    draw_at(200, 70 + 34 * 14 + 15);
    EXPECT_EQ(u.hot_button, 0);

    // Page 2: items 15 to 23 on nine rows, the rest empty; "≤" drawn as itself.
    u.landing_dispatch = 2;
    draw_at(200, 70 + 34 * 8 + 15);
    EXPECT_EQ(u.hot_button, 227);
    draw_at(200, 70 + 34 * 9 + 15);
    EXPECT_EQ(u.hot_button, 0);
    EXPECT_TRUE(has_text("(1 \xe2\x89\xa4 FLAP LEVER <15)"));
    EXPECT_TRUE(has_text("TRAILING EDGE FLAP Disagree"));
    EXPECT_EQ(u.button_state[201], 1);

    // A pick is marked on its own list page only, and survives the page switches.
    u.landing_pending_config = 9;
    draw();
    EXPECT_FALSE(any_green_mark());
    EXPECT_EQ(u.button_state[203], 1);
    u.landing_dispatch = 1;
    draw();
    // Configuration 9 is the ninth item of the first page, so its mark lies on row 8, at y 70 +
    // 272 + 15 = 357.
    EXPECT_TRUE(green_mark_at(107, 70 + 34 * 8 + 15));
}

// COMPLETE moves the pending pick into the landing inputs and drops results computed for the old
// configuration. CANCEL clears the pick and leaves the stored 6. Both go back to page 5.
TEST_F(PerfDialogs, NonNormalCompleteStoresThePickAndCancelForgetsIt) {
    u.page_id = 7;
    u.landing_pending_config = 6;
    u.landing_results.valid = 1;
    efb_perf_action(&u, 203);
    EXPECT_EQ(u.landing.non_normal, 6);
    EXPECT_EQ(u.landing_results.valid, 0);
    EXPECT_EQ(u.page_id, 5);
    u.page_id = 7;
    u.landing_pending_config = 2;
    efb_perf_action(&u, 204);
    EXPECT_EQ(u.landing.non_normal, 6);
    EXPECT_EQ(u.landing_pending_config, 0);
    EXPECT_EQ(u.page_id, 5);
}

}  // namespace
}  // namespace perf_test
