/*
 * Draws unit 0's screen on a recorded surface and checks two results of the frame: the drawing
 * calls, which give texts and colours, and the button_state and hot_button fields the draw leaves
 * on the unit. Each fixture test sets unit fields and the globals behind them, draws, then checks;
 * a changed field shows up in neither result until the next draw. The chart client, aircraft,
 * token and map count values are globals shared with the drawing code. The last test needs no
 * surface and asks the page table directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "efb/efb.h"
#include "efb/efb_render.h"
#include "efb/efb_files.h"
#include "efb/efb_screen.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

namespace gfx = plat::gfx;

// Its address in g_chart_client.init is what tells the menu that a chart library exists; with null
// there, button 3 stays disabled at countdown 4.
int32_t screen_chart_init(int32_t) { return 1; }

// Unit 0 on the MAIN MENU once it offers its applications.
class EfbScreen : public EfbRecordedTest {
protected:
    // The base setup runs first so that the page and countdown set here stand. A countdown of -1
    // means it has run out, so no button is held back by it.
    void SetUp() override {
        EfbRecordedTest::SetUp();
        u.page_id = kEfbPageMainMenu;
        u.power_ramp_count = -1;
    }
    // Collects the ids in ascending order. Any nonzero state counts, so disabled (2) and selected
    // (3) buttons are listed along with usable ones (1); an empty list means the page has no
    // buttons at all.
    std::vector<int32_t> shown() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < kEfbButtonCount; ++i)
            if (u.button_state[i]) ids.push_back(i);
        return ids;
    }
};

TEST_F(EfbScreen, MenuOffersTheApplicationsAsTheCountdownFalls) {
    struct Case {
        int32_t countdown;
        bool chart_library;
        int32_t connection;
        uint8_t initialized, on_ground;
        uint8_t states[10];   // buttons 0..9
    };
    // The first five rows step the countdown down: button 1 is usable by 21, buttons 2, 7 and 8 by
    // 14, and button 3 at 4 but not yet at 5. The connection rows then show button 3 selected and
    // button 4 appearing at 2, and button 3 gone at 7. In the last three, button 9 is disabled
    // only when the flight is initialized and the aircraft is off the ground.
    const Case cases[] = {
        {54, true, 0, 0, 1, {0, 2, 2, 2, 0, 1, 1, 2, 2, 1}},
        {21, true, 0, 0, 1, {0, 1, 2, 2, 0, 1, 1, 2, 2, 1}},
        {14, true, 0, 0, 1, {0, 1, 1, 2, 0, 1, 1, 1, 1, 1}},
        {5, true, 0, 0, 1, {0, 1, 1, 2, 0, 1, 1, 1, 1, 1}},
        {4, true, 0, 0, 1, {0, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        {4, false, 0, 0, 1, {0, 1, 1, 2, 0, 1, 1, 1, 1, 1}},
        {-1, true, 1, 0, 1, {0, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        {-1, true, 3, 0, 1, {0, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        {-1, true, 2, 0, 1, {0, 1, 1, 3, 1, 1, 1, 1, 1, 1}},
        {-1, true, 7, 0, 1, {0, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
        {-1, true, 0, 1, 0, {0, 1, 1, 1, 0, 1, 1, 1, 1, 2}},
        {-1, true, 0, 1, 1, {0, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        {-1, true, 0, 0, 0, {0, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
    };
    // Each row writes all five inputs, so no row depends on what the one before it left.
    for (const Case& c : cases) {
        u.power_ramp_count = c.countdown;
        g_chart_client.init = c.chart_library ? screen_chart_init : nullptr;
        u.chart_state = c.connection;
        u.initialize_flag = c.initialized;
        g_efb_aircraft.on_ground[0] = c.on_ground;
        draw();
        for (int32_t id = 0; id < 10; ++id)
            EXPECT_EQ(u.button_state[id], c.states[id]) << "countdown " << c.countdown << " connection "
                                                        << c.connection << " button " << id;
        EXPECT_EQ(has_text("Connecting to navigraph server."), c.connection == 2 && c.chart_library);
        EXPECT_TRUE(has_text("MAIN MENU"));
        // The label follows initialized alone: it reads CLOSE in the airborne row too, where the
        // button is disabled.
        EXPECT_TRUE(has_text(c.initialized ? "CLOSE" : "INITIALIZE"));
    }
}

TEST_F(EfbScreen, TheButtonUnderThePointerIsPublished) {
    struct Case {
        double x, y;
        int32_t countdown, connection;
        int32_t hot;
    };
    // Button 1 reaches from x 2 to x 172 with both edges inside, so 173 already misses. A disabled
    // or selected button under the pointer gives 0, the same as empty space.
    const Case cases[] = {
        {2, 43, -1, 0, 1},       // the rectangle's corners are inside
        {172, 100, -1, 0, 1},
        {173, 100, -1, 0, 0},
        {442, 72, -1, 0, 0},     // VIDEO's hover area ends before its rectangle does
        {440, 72, -1, 0, 7},
        {300, 560, -1, 0, 9},
        {10, 50, 54, 0, 0},      // disabled
        {10, 200, -1, 2, 0},     // selected while connecting
        {200, 360, -1, 2, 4},
        {100, 300, -1, 0, 0},
    };
    g_chart_client.init = screen_chart_init;
    for (const Case& c : cases) {
        u.power_ramp_count = c.countdown;
        u.chart_state = c.connection;
        // A value no row expects, so a draw that fails to write hot_button is caught even where 0
        // is the right answer.
        u.hot_button = 99;
        draw_at(c.x, c.y);
        EXPECT_EQ(u.hot_button, c.hot) << c.x << ", " << c.y;
    }
}

TEST_F(EfbScreen, PressFlashAndHoverAreDrawnInTheirColours) {
    const uint32_t dark_green = efb_colour_argb(u, kEfbDarkGreen), grey = efb_colour_argb(u, kEfbDarkGrey);
    const uint32_t white = efb_colour_argb(u, kEfbWhite);
    // Finds the IDENT PAGE button by its fill's first corner, (2, 463), and returns the colour; 0
    // if no such fill was recorded. Moving the button in the layout means changing these numbers.
    auto fill_of_ident = [&]() {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "fill_rectangle" && !r.points.empty() && r.points[0].x == 2 && r.points[0].y == 463)
                return r.argb;
        return 0u;
    };
    draw();
    EXPECT_EQ(fill_of_ident(), grey);
    u.pressed_button = 5;
    u.press_count[5] = 3;
    draw();
    EXPECT_EQ(fill_of_ident(), dark_green);
    // pressed_button is still 5 here, so the grey fill below shows that the flash ends with the
    // count. Hovering adds a white outline and leaves the fill alone.
    u.press_count[5] = 0;
    draw_at(50, 480);
    EXPECT_EQ(fill_of_ident(), grey);
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const gfx::DrawRecord& r) {
        return r.op == "rectangle" && r.argb == white;
    }));
}

TEST_F(EfbScreen, NothingIsDrawnOrOfferedWithoutAPageOrUnit) {
    // Drawing index 2 must leave unit 0 alone: the 5 set here has to survive the call.
    u.hot_button = 5;
    draw(2);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(u.hot_button, 5);

    u.page_id = kEfbPageOff;
    // A leftover state with the pointer on that button's place: drawing the off page has to clear
    // both the state and hot_button, or a dark screen could still be clicked.
    u.button_state[5] = 1;
    draw_at(50, 480);
    EXPECT_EQ(u.hot_button, 0);
    EXPECT_TRUE(shown().empty());
}

TEST_F(EfbScreen, AMessageReplacesThePageAndOffersOnlyItsOk) {
    u.page_id = 5;
    u.message_id = 42;
    draw_at(200, 440);
    EXPECT_EQ(shown(), std::vector<int32_t>{236});
    EXPECT_EQ(u.hot_button, 236);
    EXPECT_TRUE(has_text("Airport is not in the database."));
    // The message wins whichever page lies beneath. The pointer is now over menu button 1, yet
    // hot_button is 0 because that button isn't offered.
    u.page_id = kEfbPageMainMenu;
    draw_at(10, 50);
    EXPECT_EQ(shown(), std::vector<int32_t>{236});
    EXPECT_EQ(u.hot_button, 0);
    // Clearing the id is enough to bring the page and its buttons back at the next draw.
    u.message_id = 0;
    draw_at(10, 50);
    EXPECT_EQ(u.hot_button, 1);
}

TEST_F(EfbScreen, IdentShowsModelDateTimeTailAndDatabase) {
    struct Case {
        int32_t variant;
        double year, day_of_year, hour, minute;
        const char* model;   // nullptr: no model line
        const char* date;
        const char* time;
    };
    // The day of the year becomes month and day: 36 is 31 + 5, so FEB05; 60 in 2023 is 31 + 28 +
    // 1, so MAR01; 366 fits the leap year 2024 as DEC31. Day 400 lies in no month and is printed
    // as the number. The year keeps its last two digits, and variant 5 has no model line.
    const Case cases[] = {
        {1, 2023, 36, 7, 5, "A/C MODEL: 737-VIZ8", "DATE: FEB05/23", "TIME: 07:05Z"},
        {4, 2024, 366, 23, 59, "A/C MODEL: 737-VIZ10", "DATE: DEC31/24", "TIME: 23:59Z"},
        {0, 2023, 60, 0, 0, "A/C MODEL: 737-VIZ7", "DATE: MAR01/23", "TIME: 00:00Z"},
        {5, 99, 1, 12, 30, nullptr, "DATE: JAN01/99", "TIME: 12:30Z"},
        {2, 2023, 400, 12, 30, "A/C MODEL: 737-VIZ8200", "DATE: 400/23", "TIME: 12:30Z"},
    };
    u.page_id = 17;
    std::snprintf(g_efb_aircraft.tail_id, sizeof g_efb_aircraft.tail_id, "N738JX");
    std::snprintf(u.map_db_name, sizeof u.map_db_name, "JEXA 2501");
    g_airport_map_count = 12;
    for (const Case& c : cases) {
        g_efb_aircraft.variant = c.variant;
        token_record(kTokZuluYear)->value.n = c.year;
        token_record(kTokZuluDayOfYear)->value.n = c.day_of_year;
        token_record(kTokZuluHour)->value.n = c.hour;
        token_record(kTokZuluMinute)->value.n = c.minute;
        // The pointer rests where the menu has button 1, so the hot_button check below also shows
        // that no menu button lives on under this page.
        draw_at(10, 50);
        EXPECT_EQ(has_text_starting("A/C MODEL"), c.model != nullptr) << c.variant;
        if (c.model) {
            EXPECT_TRUE(has_text(c.model));
        }
        EXPECT_TRUE(has_text(c.date)) << c.date;
        EXPECT_TRUE(has_text(c.time)) << c.time;
        EXPECT_TRUE(has_text("TAIL ID: N738JX"));
        // Too wide for one line at x 10: the count goes on at the next.
        EXPECT_TRUE(has_text("AIRPORT MAP DATABASE: JEXA 2501"));
        EXPECT_TRUE(has_text("(12 AIRPORTS)"));
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(u.hot_button, 0);
    }
    // The count is a global, put back so that later tests don't start with twelve airports.
    g_airport_map_count = 0;
}

TEST(EfbPageTable, TitlesAndBackspaceParents) {
    struct Case {
        int32_t page;
        const char* title;
        int32_t parent;
    };
    // Pages 6 and 12 share a title but go back to 5 and 11, so the parent hangs on the id, not the
    // title. Page 49 has a parent without a title. Ids outside the table, negative ones included,
    // give parent 0 and an empty string, never a null pointer.
    const Case cases[] = {{1, "MAIN MENU", 0}, {2, "AIRPORT MAP", 1}, {6, "AIRPORT SEARCH", 5},
                          {12, "AIRPORT SEARCH", 11}, {17, "IDENT", 1}, {25, "SET FAILURE", 24},
                          {33, "PANEL STYLE", 27}, {45, "DOCUMENTS:DOCUMENT LIBRARY", 1}, {49, "", 48},
                          {42, "", 0}, {0, "", 0}, {-3, "", 0}, {999, "", 0}};
    for (const Case& c : cases) {
        EXPECT_STREQ(efb_page_title(c.page), c.title) << c.page;
        EXPECT_EQ(efb_page_parent(c.page), c.parent) << c.page;
    }
}

}  // namespace
