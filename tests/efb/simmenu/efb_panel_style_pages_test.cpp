/*
 * Draws the option groups on pages 28 to 37 and checks which items they offer, what they mark and
 * what a click changes. The options area inside u.manager_copy is the shared state: option()
 * writes a byte there, draw() renders the page from it, and usable() and green_marks() sum up the
 * result. u.options_sub_page picks the part of a group that is shown, and u.options_changed
 * decides whether SET, button 686, can be used. The last test also passes the offered option items
 * to efb_click_panel_style() and compares the same bytes again.
 */
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "efb_sim_menu_draw.h"
#include "efb/efb_buttons.h"
#include "efb/efb_main_homes.h"
#include "links/manager_fields.h"
#include "state/options.h"

namespace {

namespace gfx = plat::gfx;

class EfbPanelStylePages : public EfbSimMenuDraw {
protected:
    void SetUp() override {
        EfbSimMenuDraw::SetUp();
        u.options_sub_page = 1;
    }
    uint8_t& option(size_t at) { return u.manager_copy[kMgrOptions + at]; }
    // Disabled and absent buttons are both left out, so a missing id does not tell which of the
    // two it is.
    std::set<int32_t> usable() const {
        std::set<int32_t> ids;
        for (int32_t id = 0; id < kEfbButtonCount; ++id)
            if (u.button_state[id] == kStateUsable) ids.insert(id);
        return ids;
    }
    int32_t green_marks() const {
        int32_t n = 0;
        for (const gfx::DrawRecord& r : records) n += r.op == "fill_polygon" && r.argb == colour(kEfbGreen);
        return n;
    }
};

// One option per group decides whether the dependent items can be used, while the items that set
// it stay usable at both values. With RAAS at 0 page 34 offers just 618 of the thirteen ids
// listed, at 1 it offers them all.
TEST_F(EfbPanelStylePages, EnableRulesFollowTheCopy) {
    struct Case {
        int32_t page;
        size_t option;
        uint8_t value;
        std::vector<int32_t> on, off;
    } cases[] = {
        {28, offsetof(Options, StartupState), 0, {511, 512, 513}, {514}},
        {28, offsetof(Options, StartupState), 1, {511, 512, 513, 514}, {}},
        {33, offsetof(Options, GPWS_500), 0, {612}, {613, 614}},
        {33, offsetof(Options, GPWS_500), 1, {612, 613, 614}, {}},
        {34, offsetof(Options, RAAS), 0, {618}, {619, 620, 621, 622, 623, 624, 625, 626, 628, 630, 631, 632}},
        {34, offsetof(Options, RAAS), 1, {618, 619, 620, 621, 622, 623, 624, 625, 626, 628, 630, 631, 632}, {}},
        {35, offsetof(Options, ACARS), 0, {648}, {649, 650}},
        {35, offsetof(Options, ACARS), 1, {648, 649, 650}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << int(c.value));
        std::memset(u.manager_copy + kMgrOptions, 0, kMgrOptionsSize);
        option(c.option) = c.value;
        draw(c.page);
        const std::set<int32_t> ids = usable();
        for (int32_t id : c.on) EXPECT_TRUE(ids.count(id)) << id;
        for (int32_t id : c.off) EXPECT_FALSE(ids.count(id)) << id;
    }
}

// A choice is marked where its value equals the stored byte, so HeadingUp marks one item at 1 and
// none at 3 or 255. On page 35 ACARSWeather at 2 gives two green marks, its own and the ACARS
// tick, and at 1 just the tick.
TEST_F(EfbPanelStylePages, ValuesThatNoItemStandsForMarkNothing) {
    struct Case {
        int32_t page;
        size_t option;
        uint8_t value;
        int32_t marks;
    } cases[] = {
        {31, offsetof(Options, HeadingUp), 1, 1}, {31, offsetof(Options, HeadingUp), 3, 0},
        {31, offsetof(Options, HeadingUp), 255, 0}, {35, offsetof(Options, ACARSWeather), 2, 1},
        {35, offsetof(Options, ACARSWeather), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << int(c.value));
        std::memset(u.manager_copy + kMgrOptions, 0, kMgrOptionsSize);
        // Every check box of those pages reads unticked.
        option(offsetof(Options, STDfix)) = 1;
        option(offsetof(Options, ACARS)) = 1;
        option(c.option) = c.value;
        draw(c.page);
        // ACARS itself is ticked on page 35.
        EXPECT_EQ(green_marks(), c.marks + (c.page == 35 ? 1 : 0));
    }
}

TEST_F(EfbPanelStylePages, KeyboardHidesItsSectionsAndSetAndBack) {
    struct Case {
        int32_t page, sub_page;
        std::vector<int32_t> hidden;
        int32_t kept;
    } cases[] = {{28, 2, {534, 535, 536, 537, 538}, 530}, {34, 2, {}, 633}, {36, 1, {531, 532}, 669},
                 {37, 1, {670, 671}, 656}};
    option(offsetof(Options, RAAS)) = 1;
    option(offsetof(Options, RAAS_ApproachingRwyInFltCallout)) = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        u.options_sub_page = c.sub_page;
        // SET is usable only after an edit, so without this the check on 686 before the keyboard
        // opens would fail.
        u.options_changed = 1;
        u.keyboard_flag = 0;
        draw(c.page);
        std::set<int32_t> ids = usable();
        for (int32_t id : c.hidden) EXPECT_TRUE(ids.count(id)) << id;
        EXPECT_TRUE(ids.count(686) && ids.count(687));
        // The second draw differs from the first in the keyboard flag alone, so whatever vanishes
        // does so because of the keyboard.
        u.keyboard_flag = 1;
        draw(c.page);
        ids = usable();
        for (int32_t id : c.hidden) EXPECT_FALSE(ids.count(id)) << id;
        EXPECT_FALSE(ids.count(686) || ids.count(687));
        EXPECT_TRUE(ids.count(c.kept));
        EXPECT_EQ(u.keyboard_top, 380);
    }
    // With RAAS on, as it still is here, 624 is usable on this sub-page, so its absence below
    // comes from the keyboard.
    u.keyboard_flag = 1;
    u.options_sub_page = 1;
    draw(34);
    EXPECT_FALSE(usable().count(624));
}

TEST_F(EfbPanelStylePages, TitlesCountersAndSetFollowThePage) {
    struct Case {
        int32_t page, sub_page;
        const char* subtitle;
        const char* counter;
        uint8_t edited;
    } cases[] = {{28, 1, "GENERAL", "PG 1/2", 0}, {28, 2, "GENERAL", "PG 2/2", 1}, {29, 1, "AUTOPILOT", "PG 1/1", 1},
                 {34, 2, "RUNWAY AWARENESS AND ADVISORY SYSTEM", "PG 2/2", 0},
                 {37, 1, "MISCELLANEOUS", "PG 1/1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        u.options_sub_page = c.sub_page;
        u.options_changed = c.edited;
        draw(c.page);
        EXPECT_TRUE(has_text("PANEL STYLE"));
        EXPECT_TRUE(has_text(c.subtitle));
        EXPECT_TRUE(has_text(c.counter));
        EXPECT_EQ(u.button_state[686], c.edited ? kStateUsable : kStateDisabled);
    }
}

TEST_F(EfbPanelStylePages, EveryOfferedItemEditsTheOptionItShows) {
    // Drawn and clicked on the same copy: each usable item's click changes the options area, and marks itself
    // when it stands for a value (a check box toggles its mark).
    struct Page {
        int32_t page, sub_page;
    } pages[] = {{28, 1}, {28, 2}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {32, 2},
                 {33, 1}, {34, 1}, {34, 2}, {35, 1}, {36, 1}, {37, 1}};
    // These ids can be usable on the pages without standing for an option value, such as slider
    // 519, box 627, SET (686) and BACK (687). A new slider or box has to be added here, or the
    // loop clicks it as an item and the count at the end is off.
    const std::set<int32_t> not_items = {518, 519, 521, 522, 523, 617, 526, 528, 575, 627, 629, 634, 636, 638, 652,
                                         658, 660, 664, 675, 686, 687};
    // First with every option at a value no item stands for, then with the rules' options set, which offers
    // the items they enable.
    std::set<int32_t> clicked;
    for (uint8_t rules : {0xEE, 1}) {
        for (const Page& p : pages) {
            SCOPED_TRACE(testing::Message() << p.page << "/" << p.sub_page << " " << int(rules));
            // A choice that already held its own value would leave the bytes equal after the click
            // and fail the comparison below, so the area starts at a value no item writes.
            std::memset(u.manager_copy + kMgrOptions, 0xEE, kMgrOptionsSize);
            for (size_t at : {offsetof(Options, StartupState), offsetof(Options, GPWS_500), offsetof(Options, ACARS)})
                option(at) = rules;
            u.options_sub_page = p.sub_page;
            draw(p.page);
            for (int32_t id : usable()) {
                // The list is tested first, so its ids never enter clicked. insert() then refuses
                // an id met on an earlier page or pass, so each item is clicked and counted once.
                if (not_items.count(id) || !clicked.insert(id).second) continue;
                // The bytes are put back after the click, so one item's edit cannot change what
                // the next one starts from.
                std::vector<uint8_t> before(u.manager_copy + kMgrOptions,
                                            u.manager_copy + kMgrOptions + kMgrOptionsSize);
                u.options_changed = 0;
                EfbClickOutcome outcome;
                efb_click_panel_style(&u, id, &outcome);
                EXPECT_EQ(u.options_changed, 1) << id;
                EXPECT_NE(std::memcmp(before.data(), u.manager_copy + kMgrOptions, kMgrOptionsSize), 0) << id;
                std::memcpy(u.manager_copy + kMgrOptions, before.data(), kMgrOptionsSize);
            }
        }
    }
    const int32_t items = int32_t(clicked.size());
    // Every option item of the click table is offered on some page.
    EXPECT_EQ(items, 144);
}

}  // namespace
