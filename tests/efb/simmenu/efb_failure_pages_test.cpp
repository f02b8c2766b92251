/*
 * Draws the failure pages and their menus, then checks the recorded drawing and the button states.
 * A test sets the unit's fields and, where needed, a slot's armed flag and countdown in the
 * manager block, calls draw with a page number and reads the results. Page 24 lists the failures
 * of one category, and page 25 sets a single one. Each draw starts its records and button states
 * afresh, so a changed field shows only after another draw. Slot s of the list has button 358 + s,
 * and a null g_manager_view stands for a missing block.
 */
#include <cstring>
#include <string>

#include "efb_sim_menu_draw.h"
#include "efb/efb_buttons.h"

namespace {

namespace gfx = plat::gfx;

using EfbFailurePages = EfbSimMenuDraw;

// Rows are 70 apart from y 43, and a name is centred 29 below its row's top with 18 between lines.
// One line sits on the centre, two start 9 above it and three 18 above. Slot 5 is in row 5 of
// category 1: 43 + 5 x 70 = 393, so its three lines start at 393 + 29 - 18 = 404.
TEST_F(EfbFailurePages, EntriesWrapTheirNamesIntoTheirColumn) {
    struct Case {
        int32_t category, slot;
        std::vector<std::string> lines;
        float x, first_y;   // the first line's anchor
        int32_t align;
    } cases[] = {
        {6, 46, {"No.1 Engine Low Oil", "Pressure"}, 5, 113 + 29 - 9, kEfbLeft},
        {1, 5, {"Control Cabin Zone", "Duct Overheat", "(Failed Sensor)"}, 5, 393 + 29 - 18, kEfbLeft},
        {9, 74, {"First Officers's", "EFIS Control PanelT"}, 5, 533 + 29 - 9, kEfbLeft},
        {6, 53, {"No.2 Engine Flame", "Out"}, 440, 43 + 29 - 9, kEfbRight},
        {2, 16, {"Window (Left", "Forward) Overheat", "Fail"}, 5, 183 + 29 - 18, kEfbLeft},
        {13, 109, {"PSEU Fault"}, 5, 113 + 29, kEfbLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        u.failure_category = c.category;
        draw(24);
        EXPECT_EQ(u.button_state[358 + c.slot], kStateUsable);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const gfx::DrawRecord* r = text_at(c.lines[i], c.x);
            // The assertion stops the test here, because the lines below dereference the record.
            ASSERT_NE(r, nullptr) << c.lines[i];
            EXPECT_FLOAT_EQ(r->points[0].x, c.x);
            EXPECT_FLOAT_EQ(r->points[0].y, c.first_y + 18 * float(i));
            EXPECT_EQ(r->font_size, 18);
        }
    }
}

// Category 6 has 15 entries from slot 45: eight fill the left column, and slots 53 to 59 go to the
// right. Categories 0 and 15 lie outside the list and give an empty title and no entries.
TEST_F(EfbFailurePages, CategoriesFillEightRowsLeftThenTheRight) {
    struct Case {
        int32_t category;
        const char* title;
        int32_t first_slot, left, right;
    } cases[] = {{3, "AUTOFLIGHT", 23, 3, 0}, {6, "ENGINES, APU", 45, 8, 7}, {14, "WARNING SYSTEMS", 110, 2, 0},
                 {15, "", 0, 0, 0}, {0, "", 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        u.failure_category = c.category;
        draw(24);
        int32_t left = 0, right = 0;
        for (const gfx::DrawRecord& r : records) {
            if (r.op != "fill_rectangle" || r.points.empty()) continue;
            // An entry's face is known by its left edge, 2 or 275; the limit on y keeps out
            // rectangles drawn above the first row.
            if (r.points[0].x == 2 && r.points[0].y >= 43) ++left;
            if (r.points[0].x == 275 && r.points[0].y >= 43) ++right;
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        // Counting over the whole range 358 to 469, which is slots 0 to 111, also catches a button
        // offered for a slot of another category.
        int32_t offered = 0;
        for (int32_t id = 358; id <= 469; ++id) offered += u.button_state[id] == kStateUsable;
        EXPECT_EQ(offered, c.left + c.right);
        if (c.left) {
            EXPECT_EQ(u.button_state[358 + c.first_slot], kStateUsable);
        }
        // The title is found by its anchor, not its words, since an unknown category must still
        // draw one with empty text.
        const gfx::DrawRecord* title = nullptr;
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.points[0].x == 223.5f && r.points[0].y == 10) title = &r;
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, c.title);
        EXPECT_TRUE(has_text("FAILURE"));
        EXPECT_TRUE(has_text("1/1"));
    }
}

// The face is dark green when the entry is armed, its countdown is above 0 or its button is
// flashing. A countdown of 0 is already grey. Without a block, armed 1 and countdown 120 have no
// effect, but the flash still shows.
TEST_F(EfbFailurePages, EntryFaceFollowsArmedCountdownAndPressFlash) {
    const uint32_t dark = colour(kEfbDarkGreen), grey = colour(kEfbDarkGrey);
    struct Case {
        bool block;
        uint8_t armed;
        int32_t countdown;
        bool flashing;
        uint32_t face;
    } cases[] = {
        {true, 0, 120, false, dark}, {true, 1, -1, false, dark}, {true, 0, 0, false, grey},
        {true, 0, -1, false, grey},  {true, 0, 0, true, dark},   {false, 1, 120, false, grey},
        {false, 0, -1, true, dark},
    };
    u.failure_category = 3;   // slot 24 at left row 1
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.armed) << " " << c.countdown << " " << c.flashing);
        g_manager_view = c.block ? view.data() : nullptr;
        set_entry(24, c.armed, c.countdown);
        // Button 382 is 358 + 24, the button of the slot under test.
        u.pressed_button = c.flashing ? 382 : 0;
        u.press_count[382] = c.flashing ? 3 : 0;
        draw(24);
        EXPECT_EQ(fill_at(2, 113), c.face);
        EXPECT_TRUE(has_text("Autopilot FCC No.2"));
    }
}

TEST_F(EfbFailurePages, EntryUnderThePointerIsHotAndOutlined) {
    u.failure_category = 6;
    // The right edge belongs to the button: 445 hits and 445.5 misses.
    u.pointer_x = 445;   // the right column's far edge, row 0: slot 53
    u.pointer_y = 100;
    draw(24);
    EXPECT_EQ(u.hot_button, 358 + 53);
    u.pointer_x = 445.5;
    draw(24);
    EXPECT_NE(u.hot_button, 358 + 53);
}

// Drawing the list also writes the names of the shown category into the block and into
// g_manager_image. The varied fill makes stray writes and uncleared bytes visible.
TEST_F(EfbFailurePages, NamesLandOnlyInTheirOwnFieldsOfBothCopies) {
    for (size_t i = 0; i < view.size(); ++i) view[i] = uint8_t(i * 7 + 3);
    std::memcpy(g_manager_image, view.data(), kManagerRecordSize);
    const std::vector<uint8_t> before = view;
    u.failure_category = 1;
    draw(24);
    for (int32_t s = 0; s < kEfbFailureSlots; ++s) {
        const size_t at = kEfbFailureEntries + kEfbFailureStride * size_t(s);
        // Category 1 owns slots 0 to 13. Names of other slots must stay untouched, which the final
        // comparison of the view checks.
        if (s <= 13) {
            const std::string name = efb_failure_name(s);
            EXPECT_STREQ(reinterpret_cast<const char*>(view.data() + at), name.c_str());
            EXPECT_STREQ(reinterpret_cast<const char*>(g_manager_image + at), name.c_str());
            // The rest of the field is cleared; nothing beyond it changes.
            for (size_t k = name.size(); k < kEfbFailureNameSize; ++k) ASSERT_EQ(view[at + k], 0);
            // Putting the old bytes back in the name field alone leaves any other change in the
            // view to fail the comparison after the loop.
            std::memcpy(view.data() + at, before.data() + at, kEfbFailureNameSize);
        }
    }
    EXPECT_TRUE(view == before);
    // Without a block nothing is written, yet every name is shown.
    g_manager_view = nullptr;
    // The first draw left a name here, so it is zeroed to show that a draw without a block does
    // not write the image either.
    std::memset(g_manager_image + kEfbFailureEntries, 0, kEfbFailureNameSize);
    draw(24);
    EXPECT_EQ(g_manager_image[kEfbFailureEntries], 0);
    EXPECT_TRUE(has_text("Supply Equipment"));
}

// The minutes shown are countdown / 60 in whole numbers, plus 1: 600 gives 11, 599 gives 10 and 0
// gives 1. At 0 the status still announces the failure, but option 1 already reads ACTIVATE. Once
// armed, option 2 is disabled.
TEST_F(EfbFailurePages, SetFailureStatusAndOptionsFollowTheEntry) {
    struct Case {
        uint8_t armed;
        int32_t countdown;
        const char* status;
        const char* option1;
        uint8_t option2_state;
    } cases[] = {
        {0, 600, "FAILURE WILL BE ACTIVATED IN 11 MINUTE(S)", "CLEAR", kStateUsable},
        {0, 599, "FAILURE WILL BE ACTIVATED IN 10 MINUTE(S)", "CLEAR", kStateUsable},
        {0, 0, "FAILURE WILL BE ACTIVATED IN 1 MINUTE(S)", "ACTIVATE", kStateUsable},
        {0, -1, "FAILURE HAVE NOT BEEN ACTIVATED.", "ACTIVATE", kStateUsable},
        {1, -1, "FAILURE HAVE BEEN ACTIVATED.", "CLEAR", kStateDisabled},
    };
    u.failure_selected = 53;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        set_entry(53, c.armed, c.countdown);
        draw(25);
        EXPECT_TRUE(has_text("No.2 Engine Flame Out"));
        EXPECT_TRUE(has_text(c.status));
        EXPECT_TRUE(has_text(c.option1));
        EXPECT_EQ(u.button_state[470], kStateUsable);
        EXPECT_EQ(u.button_state[471], c.option2_state);
        ASSERT_NE(text_at("SET FAILURE", 283.5f), nullptr);
        EXPECT_EQ(text_at("SET FAILURE", 283.5f)->argb, colour(c.armed ? kEfbCyan : kEfbWhite));
    }
}

TEST_F(EfbFailurePages, SetFailureMarksMinutesAndBottomButtons) {
    u.failure_selected = 10;
    const uint32_t green = colour(kEfbGreen);
    // Counts the green polygons, which mark the chosen option.
    auto green_marks = [&] {
        int32_t n = 0;
        for (const gfx::DrawRecord& r : records) n += r.op == "fill_polygon" && r.argb == green;
        return n;
    };
    draw(25);
    EXPECT_EQ(green_marks(), 0);
    EXPECT_EQ(u.button_state[472], kStateDisabled);   // no option chosen
    EXPECT_EQ(u.button_state[473], kStateUsable);
    EXPECT_FALSE(has_text("0"));
    u.failure_option = 2;
    // Zero minutes is a value and is shown as 0; before it was set, no 0 appeared.
    u.failure_minutes = 0;
    draw(25);
    EXPECT_EQ(green_marks(), 1);
    EXPECT_EQ(u.button_state[472], kStateUsable);
    EXPECT_TRUE(has_text("0"));
    // Text in this entry field is shown although failure_minutes is still 0.
    std::strcpy(u.entry_text[44], "12");
    draw(25);
    EXPECT_TRUE(has_text("12"));
    // With the keyboard shown SET and BACK give way to it.
    u.keyboard_flag = 1;
    draw(25);
    EXPECT_EQ(u.button_state[472], kStateAbsent);
    EXPECT_EQ(u.button_state[473], kStateAbsent);
    EXPECT_EQ(u.keyboard_top, 380);
}

TEST_F(EfbFailurePages, SetFailureWithoutAnEntryOffersOnlySetAndBack) {
    for (bool block : {false, true}) {
        g_manager_view = block ? view.data() : nullptr;
        // There are two ways to have no entry: a good slot without a block, or a block with slot
        // 112, one past the last.
        u.failure_selected = block ? 112 : 5;
        u.failure_option = 1;
        draw(25);
        EXPECT_TRUE(has_text("SET FAILURE"));
        EXPECT_FALSE(has_text("CURRENT STATUS"));
        std::vector<int32_t> shown;
        // Scanning the full button range, with any nonzero state counted as shown, catches option
        // buttons left over on the page.
        for (int32_t id = 0; id < kEfbButtonCount; ++id)
            if (u.button_state[id]) shown.push_back(id);
        EXPECT_EQ(shown, (std::vector<int32_t>{472, 473}));
    }
}

// Each menu must show exactly one unbroken run of ids, so a missing button fails as well as an
// extra one. Disabled buttons count as shown.
TEST_F(EfbFailurePages, MenusOfferTheirButtons) {
    struct Case {
        int32_t page, first, last;
        const char* title;
    } cases[] = {{21, 334, 340, "SIM MENU"}, {22, 341, 343, "FAILURE MENU"}, {23, 344, 357, "ADD/CLEAR FAILURE"},
                 {27, 501, 510, "PANEL STYLE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        draw(c.page);
        std::vector<int32_t> shown, want;
        for (int32_t id = 0; id < kEfbButtonCount; ++id)
            if (u.button_state[id]) shown.push_back(id);
        for (int32_t id = c.first; id <= c.last; ++id) want.push_back(id);
        EXPECT_EQ(shown, want);
        EXPECT_TRUE(has_text(c.title));
    }
    // SYSTEM, the way in: the fault acknowledgement is offered disabled.
    draw(19);
    EXPECT_TRUE(has_text("SYSTEM FAULT LOG"));
    EXPECT_EQ(u.button_state[309], kStateDisabled);
    for (int32_t id : {310, 311, 312}) EXPECT_EQ(u.button_state[id], kStateUsable) << id;
}

}  // namespace
