/*
 * Checks the application preferences page (20): which groups it offers, what the runway length box
 * shows, where the marks stand and how a change reaches the saved settings. The page draws from
 * the working copy u.settings_edit, which clicks and typed text change, while u.settings keeps the
 * old values until SAVE, button 313, copies them over and leaves for page 19. Texts and marks are
 * found in the records by their fixed coordinates, so moving the layout means changing these
 * numbers too.
 */
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "efb_sim_menu_draw.h"
#include "efb/efb_buttons.h"
#include "efb/efb_main.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_page_homes.h"
#include "sim/sim_mirror.h"

namespace {

namespace gfx = plat::gfx;

constexpr int32_t kPage = 20, kRunwayField = 43;

class EfbPreferencesPage : public EfbSimMenuDraw {
protected:
    void SetUp() override {
        EfbSimMenuDraw::SetUp();
        // Working and saved settings start equal, so a difference seen later comes from the test's
        // own edit.
        u.settings_edit = EfbSettings{1500.0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        u.settings = u.settings_edit;
    }
    // The ids the page offered among the keyboard toggle and its own.
    std::vector<int32_t> offered() const {
        std::vector<int32_t> ids;
        for (int32_t id = 0; id < kEfbButtonCount; ++id)
            if (u.button_state[id] != kStateAbsent && (id == 77 || (id >= 309 && id <= 340))) ids.push_back(id);
        return ids;
    }
    // The ranges include both ends and have to be given in ascending order, because the result is
    // compared element by element with offered(), which counts upwards.
    static std::vector<int32_t> ids(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
        std::vector<int32_t> v;
        for (auto [first, last] : ranges)
            for (int32_t id = first; id <= last; ++id) v.push_back(id);
        return v;
    }
    // The runway box's text (drawn from x 15) and the unit word after it.
    std::string box_text() const {
        const gfx::DrawRecord* r = nullptr;
        for (const gfx::DrawRecord& d : records)
            if (d.op == "text" && d.points[0].x == 15 && d.points[0].y == 93) r = &d;
        return r ? r->text : "<none>";
    }
    std::string unit_word() const {
        for (const gfx::DrawRecord& d : records)
            if (d.op == "text" && d.points[0].x == 130 && d.points[0].y == 93) return d.text;
        return "<none>";
    }
    // The green fills' top vertices: where a choice's mark or a check mark stands.
    std::vector<gfx::PointF> green_marks() const {
        std::vector<gfx::PointF> v;
        for (const gfx::DrawRecord& d : records)
            if (d.op == "fill_polygon" && d.argb == colour(kEfbGreen)) v.push_back(d.points[1]);
        return v;
    }
};

// Ids 313 and 314 are SAVE and CANCEL, 315 to 319 show in all four cases, 320 and 321 are the
// weight units, and 322 to 333 are the six lower groups with two choices each. Synchronised units
// hide the weight and lower groups. The keyboard brings its toggle 77 and hides SAVE, CANCEL and
// the lower groups, but leaves the weight units in place when units are set separately.
TEST_F(EfbPreferencesPage, GroupsFollowTheSyncChoiceAndTheKeyboard) {
    const char* const kLower[] = {"TEMPERATURE UNITS", "WIND SPEED UNITS", "DISTANCE UNITS", "HEIGHT UNITS",
                                  "OBSTACLE DISTANCE REFERENCE", "OBSTACLE HEIGHT REFERENCE"};
    struct Case {
        uint8_t sync, keyboard;
        bool weight, lower;
        std::vector<int32_t> offered;
    } cases[] = {
        {1, 0, false, false, ids({{313, 319}})},
        {0, 0, true, true, ids({{313, 333}})},
        {0, 1, true, false, ids({{77, 77}, {315, 321}})},
        {1, 1, false, false, ids({{77, 77}, {315, 319}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sync " << int(c.sync) << " keyboard " << int(c.keyboard));
        u.settings_edit.sync_units = c.sync;
        u.keyboard_flag = c.keyboard;
        // Zeroed so that the 330 checked below must come from this draw; with the keyboard closed
        // the page leaves it alone.
        u.keyboard_top = 0;
        draw(kPage);
        EXPECT_EQ(offered(), c.offered);
        EXPECT_TRUE(has_text("APPLICATION PREFERENCES"));
        EXPECT_TRUE(has_text("NEAREST AIRPORTS CRITERIA"));
        EXPECT_TRUE(has_text("GENERAL SETTINGS"));
        EXPECT_EQ(has_text("WEIGHT UNITS"), c.weight);
        EXPECT_EQ(has_text("Kilograms"), c.weight);
        for (const char* title : kLower) EXPECT_EQ(has_text(title), c.lower) << title;
        EXPECT_EQ(has_text("SAVE"), !c.keyboard);
        EXPECT_EQ(has_text("CANCEL"), !c.keyboard);
        EXPECT_EQ(u.keyboard_top, c.keyboard ? 330 : 0);
    }
}

// The length is kept in metres, so 1500 / 0.3048 = 4921.3 shows as 4921 in feet. Typed digits win
// over it even when the box is no longer being typed into, and fifteen digits show as the first
// eight. The cursor bar appears only while typing: it is there at ticks 3 and 7 and gone at 8 and
// 9.
TEST_F(EfbPreferencesPage, RunwayBoxShowsTypedDigitsOrTheLengthInTheWorkingUnit) {
    struct Case {
        double metres;
        uint8_t feet;
        int32_t field;
        const char* typed;
        double tick;
        const char* shown;
        const char* word;
    } cases[] = {
        {1500, 1, 0, "", 0, "4921", "Feet"},
        {1500, 0, 0, "", 0, "1500", "Meter"},
        {0, 1, 0, "", 0, "0", "Feet"},
        {1500, 1, 0, "2000", 0, "2000", "Feet"},
        {1500, 1, kRunwayField, "12", 3, "12|", "Feet"},
        {1500, 0, kRunwayField, "12", 9, "12", "Meter"},
        {1500, 1, kRunwayField, "", 7, "|", "Feet"},
        {1500, 1, kRunwayField, "", 8, "", "Feet"},
        {1500, 1, kRunwayField, "12", -3, "12|", "Feet"},   // the remainder keeps the count's sign
        {1500, 1, 0, "123456789012345", 0, "12345678", "Feet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.metres << " " << int(c.feet) << " field " << c.field << " '"
                                        << c.typed << "' tick " << c.tick);
        u.settings_edit.nearest_runway_length = c.metres;
        u.settings_edit.distance_unit = c.feet;
        u.entry_field = c.field;
        std::snprintf(u.entry_text[kRunwayField], sizeof u.entry_text[kRunwayField], "%s", c.typed);
        g_tok_tick18.value.n = c.tick;
        draw(kPage);
        EXPECT_EQ(box_text(), c.shown);
        EXPECT_EQ(unit_word(), c.word);
    }
}

// A click reaches the choice the page drew under the pointer, and the box shows the new unit before SAVE.
TEST_F(EfbPreferencesPage, TheBoxFollowsTheWorkingUnitBeforeSave) {
    // The distance choices are drawn only when units are set separately, so the click below needs
    // this.
    u.settings_edit.sync_units = 0;
    u.page_id = kPage;
    draw_at(12 + 100, 343 + 15);   // DISTANCE UNITS, "Feet"
    ASSERT_EQ(u.hot_button, 326);
    efb_click_app_buttons(&u, u.hot_button, nullptr);
    u.pointer_x = u.pointer_y = -50;
    draw(kPage);
    // The click changed the unit and not the length: the same 1500 m now reads as feet.
    EXPECT_EQ(box_text(), "4921");
    EXPECT_EQ(unit_word(), "Feet");
    EXPECT_EQ(u.settings.distance_unit, 0);
    // A length typed now is in the feet the box shows, not the saved metres.
    u.entry_field = kRunwayField;
    std::snprintf(u.entry_text[kRunwayField], sizeof u.entry_text[kRunwayField], "5000");
    // The entry is converted with the working unit, so 5000 becomes 1524 m; going by the saved
    // unit, still metres, would store 5000.
    EXPECT_EQ(efb_text_entry(&u), 0);
    u.entry_field = 0;
    EXPECT_NEAR(u.settings_edit.nearest_runway_length, 5000 * 0.3048, 0.01);
    draw(kPage);
    EXPECT_EQ(box_text(), "5000");
    efb_button_action(&u, 313);
    EXPECT_EQ(u.settings.distance_unit, 1);
    EXPECT_EQ(u.page_id, 19);
    // A hidden group's place offers nothing.
    u.settings_edit.sync_units = 1;
    u.page_id = kPage;
    draw_at(12 + 100, 343 + 15);
    EXPECT_EQ(u.hot_button, 0);
}

TEST_F(EfbPreferencesPage, MarksStandOnTheWorkingChoices) {
    // Groups in the left column hold 0 and mark their lower row, those in the right column hold 1
    // and mark their upper row. A group drawn from its neighbour's byte would therefore put its
    // mark in the wrong row.
    u.settings_edit = EfbSettings{1500.0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1};
    draw(kPage);
    // Each diamond's top vertex is (row x + 15, row y + 6); the check mark's second vertex is (box x + 7.4, ...).
    const std::vector<gfx::PointF> want = {
        {237.5f + 7.4f, 44 + 10.8f},   // Precision Approach ticked, Jet Fuel not
        {27, 179 + 6},                 // Set Seperate
        {250.5f, 141 + 6},             // Pounds
        {27, 280 + 6},                 // Celsius
        {250.5f, 242 + 6},             // Knots
        {27, 381 + 6},                 // Meters
        {250.5f, 343 + 6},             // Feet
        {27, 482 + 6},                 // Liftoff End
        {250.5f, 444 + 6},             // Runway Start
    };
    const std::vector<gfx::PointF> got = green_marks();
    // Asserted first because the loop indexes got by want's length. The order matters as well:
    // want lists the marks as the page draws them.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 0.01) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 0.01) << i;
    }
    // A working byte other than 0 or 1 marks neither choice of its pair.
    u.settings_edit.weight_unit = 2;
    draw(kPage);
    EXPECT_EQ(green_marks().size(), want.size() - 1);
}

TEST_F(EfbPreferencesPage, OnlyUnitsZeroAndOneAndPagesNineteenAndTwentyDraw) {
    // The drawing functions are called directly because draw() takes no unit number.
    for (int32_t unit : {-1, 2}) {
        u.page_id = kPage;
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        efb_draw_system_pages(g, unit);
        efb_draw_preferences(g, unit);
        gfx::graphics_delete(g);
        EXPECT_TRUE(gfx::dc_take_records(dc).empty()) << unit;
    }
    draw(19);
    EXPECT_FALSE(has_text("GENERAL SETTINGS"));
    EXPECT_EQ(u.button_state[318], kStateAbsent);
}

}  // namespace
