/*
 * Draws SIM MENU pages with chosen timers, pointer positions and button states, then checks what
 * was recorded and which button became hot. The drawing tests set fields of the unit, call draw
 * with a page number and read the records it left. Other checks go straight to a row of
 * kEfbSimMenuButtons, calling its label and visibility functions or reading its look flags. The
 * pushback label also depends on the manager block, so that test writes the block's image first.
 */
#include <cstring>
#include <string>

#include "efb_sim_menu_draw.h"
#include "efb/apps/simmenu/efb_sim_menu_buttons.h"
#include "efb/efb_buttons.h"
#include "links/manager_fields.h"

namespace {

namespace gfx = plat::gfx;

using EfbSimMenuButtons = EfbSimMenuDraw;

TEST_F(EfbSimMenuButtons, FailureNoticesShowFromZeroAndSetReadsDoneFromOne) {
    struct Case {
        int32_t timer;
        bool notice;
        const char* set_label;
    } cases[] = {{-1, false, "SET"}, {0, true, "SET"}, {1, true, "DONE"}, {36, true, "DONE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        // All three counts move together, so one draw covers every notice. At 0 the notices
        // already show while the button still reads SET; from 1 it reads DONE; -1 means neither.
        u.random_done_count = u.clear_done_count = u.set_done_count = c.timer;
        draw(22);
        EXPECT_EQ(has_text("HAVE BEEN SET"), c.notice);
        EXPECT_EQ(has_text("HAVE BEEN DELETED"), c.notice);
        EXPECT_EQ(has_text("CLEAR ALL FAILURES"), !c.notice);
        const gfx::DrawRecord* random = text("RANDOM FAILURE");
        ASSERT_NE(random, nullptr);
        // The notice moves RANDOM FAILURE up, from y 142 to 133.
        EXPECT_FLOAT_EQ(random->points[0].y, c.notice ? 133 : 142);
        u.failure_selected = 3;
        u.failure_option = 1;
        draw(25);
        EXPECT_TRUE(has_text(c.set_label));
        // Disabled, SET never reads DONE.
        u.failure_option = 0;
        draw(25);
        EXPECT_EQ(u.button_state[472], kStateDisabled);
        EXPECT_TRUE(has_text("SET"));
    }
}

const EfbButtonRow& row(int32_t id) {
    for (const EfbButtonRow& r : kEfbSimMenuButtons)
        if (r.id == id) return r;
    // An unknown id fails the test but still returns a valid row, because the function has to
    // return a reference.
    ADD_FAILURE() << "no row " << id;
    return kEfbSimMenuButtons[0];
}

// The pushback page comes with the ground pages: its button's row is asked directly.
TEST_F(EfbSimMenuButtons, PushbackButtonReadsTheStateWordAndGivesWayToTheKeyboard) {
    struct Case {
        bool block;
        int32_t state;
        uint8_t button;
        const char* label;
    } cases[] = {{true, 0, kStateUsable, "STOP NOW"},   {true, 2, kStateUsable, "STOP NOW"},
                 {true, 3, kStateUsable, "START NOW"},  {true, 7, kStateUsable, "UNAVAILABLE"},
                 {false, 3, kStateUsable, "UNAVAILABLE"}, {true, 3, kStateDisabled, "UNAVAILABLE"}};
    const EfbButtonRow& r = row(685);
    ASSERT_NE(r.label_text, nullptr);
    ASSERT_NE(r.shown, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A null view stands for a missing manager block, which gives UNAVAILABLE even with state
        // 3, otherwise START NOW.
        g_manager_view = c.block ? view.data() : nullptr;
        std::memcpy(g_manager_image + kMgrPushback + 16, &c.state, sizeof c.state);
        u.button_state[685] = c.button;
        EXPECT_STREQ(r.label_text(u, 0), c.label);
    }
    u.keyboard_flag = 0;
    EXPECT_TRUE(r.shown(u));
    u.keyboard_flag = 1;
    EXPECT_FALSE(r.shown(u));
}

TEST_F(EfbSimMenuButtons, RightColumnHoverEndsAt440AndSimMenuLabelIsGreen) {
    // A hot value of 0 means no button. On page 23 x 440 still hits button 352 and x 442 hits
    // nothing.
    struct Case {
        int32_t page;
        double x, y;
        int32_t hot;
    } cases[] = {{23, 440, 60, 352}, {23, 442, 60, 0},  {23, 172, 590, 351}, {23, 173, 100, 0},
                 {27, 300, 150, 510}, {27, 442, 150, 0}, {21, 2, 43, 334}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.x);
        u.pointer_x = c.x;
        u.pointer_y = c.y;
        draw(c.page);
        EXPECT_EQ(u.hot_button, c.hot);
    }
    // The SYSTEM page's own renderer comes later: the row's look is asked directly.
    EXPECT_TRUE(row(311).looks & kLookGreenLabel);
    EXPECT_TRUE(row(470).looks & kLookHitBox);
    EXPECT_TRUE(row(489).looks & kLookFont17);
}

TEST_F(EfbSimMenuButtons, SetFailureBoxesAreHitWithoutCoveringThePage) {
    u.failure_selected = 3;
    u.pointer_x = 300;
    u.pointer_y = 250;
    draw(25);
    EXPECT_EQ(u.hot_button, 471);
    // The pass adds only the white hover outline over the option box the page filled.
    int32_t fills = 0;
    // The option box is recognised by its exact top left corner. A second fill there would mean
    // the button pass had painted over the page's own box.
    for (const gfx::DrawRecord& r : records)
        fills += r.op == "fill_rectangle" && r.points[0].x == 253.5f && r.points[0].y == 220;
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(has_text("SHOW"));
    u.keyboard_flag = 1;
    draw(25);
    EXPECT_TRUE(has_text("HIDE"));
}

}  // namespace
