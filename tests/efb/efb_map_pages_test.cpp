// The AIRPORT MAP page's header and buttons and the AIRPORT SEARCH pages, drawn by the screen frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "efb/apps/map/efb_map.h"
#include "efb/efb_buttons.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "efb/efb_test_util.h"
#include "platform/gfx.h"
#include "sim/sim_mirror.h"
#include "systems/map_display_records.h"

namespace efb_map_pages {

namespace gfx = plat::gfx;

// Unit 0 drawn by the screen frame, its map centred on the test airport.
class EfbMapPages : public EfbRecordedTest {
protected:
    // The centre must be set for the map to be drawn at all. The range of 1 NM is what gives the
    // "1.9 KM" text that a later test looks for.
    void SetUp() override {
        EfbRecordedTest::SetUp();
        u.map_centre = LatLon{47.0, 8.0};
        u.map_range = 1.0;
        u.map_north_up = 1;
    }
    // Idents run K000, K001 and so on, and stay distinct up to 1000 results, so a row can be
    // recognised on the page by its ident alone.
    void results(int32_t n) {
        u.search_count = n;
        for (int32_t i = 0; i < n; ++i) {
            std::snprintf(u.search_results[i].ident, sizeof u.search_results[i].ident, "K%03u", unsigned(i % 1000));
            std::snprintf(u.search_results[i].name, sizeof u.search_results[i].name, "FIELD %d", i);
        }
    }
    // Reads the state that the last draw() left, so it means something only after a draw.
    uint8_t state(int32_t id) const { return u.button_state[id]; }
};

// With one page or less, the page buttons and the count are absent; with more, the button that has
// nowhere to go is disabled but still there.
TEST_F(EfbMapPages, ResultsPageByFours) {
    u.page_id = kEfbPageMapSearch;
    // Page 37 of 150 results starts at 37 x 4 = 148, so it holds results 148 and 149, two rows,
    // and is the last page.
    struct Case {
        int32_t count, page;
        uint8_t previous, next;
        int32_t rows;
        const char* found;
    } cases[] = {
        {4, 0, kStateAbsent, kStateAbsent, 4, nullptr},
        {5, 0, kStateDisabled, kStateUsable, 4, "5 FOUND"},
        {5, 1, kStateUsable, kStateDisabled, 1, "5 FOUND"},
        {9, 1, kStateUsable, kStateUsable, 4, "9 FOUND"},
        {150, 37, kStateUsable, kStateDisabled, 2, "150FOUND"},
        {0, 0, kStateAbsent, kStateAbsent, 0, nullptr},
    };
    for (const Case& k : cases) {
        results(k.count);
        u.search_page = k.page;
        draw();
        EXPECT_EQ(state(72), k.previous) << k.count << "/" << k.page;
        EXPECT_EQ(state(73), k.next) << k.count << "/" << k.page;
        int32_t rows = 0;
        // Counts every ident that reached the page, so a row from a neighbouring page would show
        // up as one too many.
        for (int32_t i = 0; i < k.count; ++i) rows += has_text(u.search_results[i].ident);
        EXPECT_EQ(rows, k.rows) << k.count << "/" << k.page;
        if (k.found) {
            EXPECT_TRUE(has_text(k.found)) << k.found;
        }
        EXPECT_EQ(state(67), kStateUsable);
    }
}

TEST_F(EfbMapPages, TheSearchButtonsWantTwoCharactersAndAField) {
    // One character is too few and two are enough. On the last page listed there is no field, and
    // there even four characters leave the search buttons disabled.
    struct Case {
        int32_t page;
        const char* text;
        uint8_t search;
        bool field;
    } cases[] = {
        {kEfbPageMapSearch, "K", kStateDisabled, true},     {kEfbPageMapSearch, "KS", kStateUsable, true},
        {kEfbPagePerfSearch, "KSEA", kStateUsable, true},   {kEfbPageChartSearch2, "", kStateDisabled, true},
        {kEfbPageChartSearch, "KSEA", kStateDisabled, false},
    };
    for (const Case& k : cases) {
        u.page_id = k.page;
        std::snprintf(u.search_text, sizeof u.search_text, "%s", k.text);
        // The tick has to be set before the draw, as it decides whether the cursor follows the
        // text. At 3 it is shown and at 9 it is not.
        g_tok_tick18.value.n = 3.0;   // the cursor's half of its period
        draw();
        EXPECT_EQ(state(65), k.search) << k.page << k.text;
        EXPECT_EQ(state(66), k.search) << k.page << k.text;
        EXPECT_EQ(state(64), k.field ? kStateUsable : kStateAbsent) << k.page;
        EXPECT_EQ(has_text(std::string(k.text) + "|"), k.field) << k.page;
        EXPECT_EQ(u.keyboard_top, 330);
        g_tok_tick18.value.n = 9.0;
        draw();
        EXPECT_FALSE(has_text(std::string(k.text) + "|")) << k.page;
    }
}

// Row faces start at 43.5 and repeat every 51.75 units: 95.25, then 147. A row reacts from 2 units
// below its top to 48.75, and from x = 95, with the edges tested counting as inside.
TEST_F(EfbMapPages, RowsReactTwoUnitsInsideTheirFace) {
    u.page_id = kEfbPageMapSearch;
    results(6);
    u.search_page = 1;   // rows 0 and 1 show results 4 and 5
    // The expected button is 68 plus the row, and the expected result is 4 x page plus the row.
    // The pointer on row 1 of page 1 gives button 69 and result 5.
    struct Case {
        double x, y;
        int32_t hot, selected;
    } cases[] = {
        {200, 43.5 + 1.0, 0, -1},     {200, 43.5 + 2.0, 68, 4},       {200, 43.5 + 48.75, 68, 4},
        {200, 43.5 + 49.0, 0, -1},    {95, 95.25 + 2.0, 69, 5},       {441, 95.25 + 30.0, 69, 5},
        {94.9, 95.25 + 30.0, 0, -1},  {300, 147.0 + 10.0, 0, -1},     // row 2 has no result
    };
    for (const Case& k : cases) {
        // Cleared for each case, so that a result picked by the previous pointer position can't
        // satisfy the check.
        u.search_hover = -1;
        u.pointer_x = k.x;
        u.pointer_y = k.y;
        draw();
        EXPECT_EQ(u.hot_button, k.hot) << k.x << ", " << k.y;
        EXPECT_EQ(u.search_hover, k.selected) << k.x << ", " << k.y;
    }
    // The search field is a hit box only: hot, and nothing drawn for it.
    u.pointer_x = 300;
    u.pointer_y = 320;
    draw();
    EXPECT_EQ(u.hot_button, 64);
    // A hot button that drew its own frame would add a second rectangle at this corner.
    const auto outlines = std::count_if(records.begin(), records.end(), [](const gfx::DrawRecord& r) {
        return r.op == "rectangle" && !r.points.empty() && r.points[0].x == 2.0f && r.points[0].y == 306.0f;
    });
    EXPECT_EQ(outlines, 1);   // the field's own outline
}

TEST_F(EfbMapPages, TheRouteSlotOffersTheAirportNotOnTheMap) {
    u.page_id = kEfbPageMap;
    std::snprintf(u.map_airport_ident, sizeof u.map_airport_ident, "KSEA");
    // The origin has the first claim: with neither airport on the map, button 12 shows and 13 does
    // not. An airport already on the map is not offered, and neither is an empty ident.
    struct Case {
        const char* origin;
        const char* destination;
        uint8_t s12, s13;
    } cases[] = {
        {"KPDX", "KSEA", kStateUsable, kStateAbsent}, {"KSEA", "KPDX", kStateAbsent, kStateUsable},
        {"KPDX", "KLAX", kStateUsable, kStateAbsent}, {"KSEA", "KSEA", kStateAbsent, kStateAbsent},
        {"", "", kStateAbsent, kStateAbsent},         {"", "KPDX", kStateAbsent, kStateUsable},
    };
    for (const Case& k : cases) {
        std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "%s", k.origin);
        std::snprintf(g_efb_aircraft.destination, sizeof g_efb_aircraft.destination, "%s", k.destination);
        draw();
        EXPECT_EQ(state(12), k.s12) << k.origin << k.destination;
        EXPECT_EQ(state(13), k.s13) << k.origin << k.destination;
        // Treats the states as true or false, which relies on the absent state being zero.
        if (k.s12 || k.s13) {
            EXPECT_TRUE(has_text(k.s12 ? k.origin : k.destination));
        }
    }
}

TEST_F(EfbMapPages, TheHeaderFollowsOrientationAndMenu) {
    u.page_id = kEfbPageMap;
    // North-up reads TRU even with the magnetic reference selected; MAG appears just for
    // heading-up with the flag set. Buttons 10 and 11 swap with the orientation, 16 goes with
    // north-up, and a hidden menu takes all of them away.
    struct Case {
        uint8_t north_up, hidden, magnetic;
        const char* orientation;
        const char* reference;
        uint8_t s10, s11, s14, s16, s17;
    } cases[] = {
        {1, 0, 1, "NORTH-UP", "TRU", 1, 0, 1, 1, 1},
        {0, 0, 1, "HDG-UP", "MAG", 0, 1, 1, 0, 1},
        {0, 0, 0, "HDG-UP", "TRU", 0, 1, 1, 0, 1},
        {1, 1, 0, "NORTH-UP", "TRU", 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        u.map_north_up = k.north_up;
        u.map_menu_hidden = k.hidden;
        g_heading_is_magnetic = k.magnetic;
        draw();
        EXPECT_TRUE(has_text(k.orientation));
        EXPECT_TRUE(has_text(k.reference));
        EXPECT_TRUE(has_text("AIRPORT MAP"));
        EXPECT_EQ(state(10), k.s10);
        EXPECT_EQ(state(11), k.s11);
        EXPECT_EQ(state(14), k.s14);
        EXPECT_EQ(state(16), k.s16);
        EXPECT_EQ(state(17), k.s17);
        // Stays usable in both states, otherwise a hidden menu could not be brought back.
        EXPECT_EQ(state(15), kStateUsable);
        EXPECT_TRUE(has_text(k.hidden ? "SHOW MENU" : "HIDE MENU"));
    }
}

TEST_F(EfbMapPages, TheMapStaysOffWhileARouteAirportsPressShows) {
    u.page_id = kEfbPageMap;
    // The range text is drawn with the map, so it stands for the whole map. The lambda looks at
    // the latest draw each time it is called.
    const auto map_drawn = [this] { return has_text("1.9 KM"); };
    draw();
    EXPECT_TRUE(map_drawn());
    for (int32_t button : {12, 13}) {
        u.pressed_button = button;
        // Zero already counts as a press being shown, while -1 means none.
        u.press_count[button] = 0;
        draw();
        EXPECT_FALSE(map_drawn()) << button;
        // The button is still the pressed one here, so the count alone brings the map back.
        u.press_count[button] = -1;
        draw();
        EXPECT_TRUE(map_drawn()) << button;
    }
    // Button 14 is not a route airport's, so its press, although still showing, leaves the map
    // drawn.
    u.pressed_button = 14;
    u.press_count[14] = 3;
    draw();
    EXPECT_TRUE(map_drawn());
}

}  // namespace efb_map_pages
