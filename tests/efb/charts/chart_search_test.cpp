// ROUTE SETUP's airport search: a box typed on the keyboard, SEARCH IDENT or SEARCH ALL, the search page's
// rows and the box they fill, through the screen's click path and on the drawn pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "efb/apps/charts/chart_clicks.h"
#include "efb/charts/runway_table.h"
#include "efb/efb_buttons.h"
#include "efb/efb_main.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "navdb/nav_tables.h"
#include "support/efb_rig.h"

namespace chart_search_test {

constexpr int32_t kRouteSetup = 9, kSearchIdent = 65, kSearchAll = 66, kFirstRow = 68;
constexpr int32_t kKeyA = 18, kKeyQuery = 50, kKeyZero = 51, kKeyOne = 52;
constexpr int32_t kFirstBox = 237, kFirstField = 37;

void runway(const char* airport, const char* designator, const char* name, LatLon at) {
    RunwayRecord& r = add_runway(airport, name);
    std::snprintf(r.designator, sizeof r.designator, "%s", designator);
    r.threshold = at;
}

// Two Portland-area airports and Seattle, each airport's runways together; the first record is the one kept.
void airports() {
    g_runway_count = 0;
    runway("KSEA", "16L", "SEATTLE TACOMA", {47.46, -122.31});
    runway("KPDX", "10R", "PORTLAND INTL", {45.59, -122.60});
    runway("KPDX", "28L", "PORTLAND INTL", {45.58, -122.57});
    runway("KPAE", "16R", "PAINE FIELD", {47.91, -122.28});
    runway("KTTD", "07", "PORTLAND TROUTDALE", {45.55, -122.41});
}

class RouteSetupSearch : public EfbRig {
protected:
    void SetUp() override {
        EfbRig::SetUp();
        airports();
        unit().page_id = kRouteSetup;
        unit().chart_page_mode = 2;   // the four alternates' boxes, 239..242, show
    }
    // Types on the on-screen keyboard, as ROUTE SETUP always shows it.
    static void type(const char* text) {
        for (const char* c = text; *c; ++c) {
            keyboard_shown(0, 330);
            const int32_t key = *c >= 'A' && *c <= 'Z' ? kKeyA + (*c - 'A')
                                : *c == '?'              ? kKeyQuery
                                : *c == '0'              ? kKeyZero
                                                         : kKeyOne + (*c - '1');
            click(0, key, 200.0, 400.0);
        }
        frames(11);
    }
};

TEST_F(RouteSetupSearch, ABoxTypedAndSearchedOpensTheSearchForThatBoxOrSaysWhy) {
    struct Case {
        const char* name;
        int32_t box;          // the box clicked before typing, 0 none
        const char* typed;
        int32_t search;
        int32_t page, slot, count, message;
    } cases[] = {
        {"ident", 239, "KP", kSearchIdent, 10, 2, 2, 0},
        {"a name by SEARCH ALL", 242, "TROU", kSearchAll, 10, 5, 1, 0},
        {"a name is no ident", 242, "TROU", kSearchIdent, kRouteSetup, -1, 0, 42},
        {"\"?\" any character", 240, "K??X", kSearchIdent, 10, 3, 1, 0},
        {"no such airport", 241, "ZZ", kSearchAll, kRouteSetup, -1, 0, 42},
        // Five characters are no ident: refused, though the search runs.
        {"too long", 240, "KPDXX", kSearchIdent, kRouteSetup, -1, 0, 41},
        {"too long, found", 240, "TLAND", kSearchAll, kRouteSetup, -1, 2, 41},
        {"no box typed", 0, "", kSearchIdent, kRouteSetup, -1, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EfbUnit& u = unit();
        u.page_id = kRouteSetup;
        u.message_id = 0;
        u.chart_search_slot = -1;
        u.search_count = 9;   // an earlier search's results, which only a search replaces
        std::memset(u.entry_text, 0, sizeof u.entry_text);
        if (c.box) {
            click_and_run(0, c.box);
            ASSERT_EQ(u.entry_field, c.box - kFirstBox + kFirstField);
            type(c.typed);
            ASSERT_STREQ(u.entry_text[u.entry_field], c.typed);
        }
        click_and_run(0, c.search);
        EXPECT_EQ(u.page_id, c.page);
        EXPECT_EQ(u.chart_search_slot, c.slot);
        EXPECT_EQ(u.search_count, c.count);
        EXPECT_EQ(u.message_id, c.message);
        if (c.page == 10) {
            EXPECT_EQ(u.search_page, 0);
        }
        // The typed text stays in its box until an airport is chosen.
        if (c.box) {
            EXPECT_STREQ(u.entry_text[c.box - kFirstBox + kFirstField], c.typed);
        }
    }
}

TEST_F(RouteSetupSearch, AChosenRowFillsTheSearchedSlotAndReturnsToRouteSetup) {
    struct Case {
        const char* name;
        int32_t slot, hover;
        const char* ident;   // the slot's airport after the choice
        const char* airport_name;
        double lat;
    } cases[] = {
        {"the first result", 2, 0, "KPDX", "PORTLAND INTL", 45.59},
        {"the second, into ALT4", 5, 1, "KPAE", "PAINE FIELD", 47.91},
        {"past the results: nothing chosen", 3, 2, "", "", 0.0},
        {"no result under the pointer", 4, -1, "", "", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EfbUnit& u = unit();
        std::memset(u.chart_airports, 0, sizeof u.chart_airports);
        u.page_id = kRouteSetup;
        click_and_run(0, kFirstBox + c.slot);
        type("KP");
        click_and_run(0, kSearchIdent);
        ASSERT_EQ(u.page_id, 10);
        ASSERT_EQ(u.search_count, 2);
        u.search_hover = c.hover;   // the renderer's row under the pointer
        click_and_run(0, kFirstRow + (c.hover < 0 ? 0 : c.hover));
        EXPECT_EQ(u.page_id, kRouteSetup);
        EXPECT_EQ(u.entry_field, 0);
        for (int32_t s = 0; s < kEfbChartSlots; ++s) {
            const bool chosen = s == c.slot;
            EXPECT_STREQ(u.chart_airports[s].ident, chosen ? c.ident : "") << s;
            if (chosen) {
                EXPECT_STREQ(u.chart_airports[s].name, c.airport_name);
                EXPECT_DOUBLE_EQ(u.chart_airports[s].position.lat, c.lat);
            }
        }
        EXPECT_STREQ(u.entry_text[kFirstField + c.slot], c.ident[0] ? "" : "KP") << "a choice empties the box's text";
    }
}

TEST_F(RouteSetupSearch, ASlotOutOfRangeIsNeverWritten) {
    EfbUnit& u = unit();
    EfbChartAirport other[kEfbChartSlots];
    std::memcpy(other, g_efb_units[1].chart_airports, sizeof other);
    click_and_run(0, 239);
    type("KP");
    click_and_run(0, kSearchIdent);
    ASSERT_EQ(u.page_id, 10);
    for (int32_t slot : {-1, 6, 1 << 30}) {
        u.page_id = 10;
        u.chart_search_slot = slot;
        u.search_hover = 0;
        click_and_run(0, kFirstRow);
        for (const EfbChartAirport& a : u.chart_airports) EXPECT_STREQ(a.ident, "") << slot;
        EXPECT_EQ(std::memcmp(g_efb_units[1].chart_airports, other, sizeof other), 0);
    }
}

// The pages as drawn: the results the search found on page 10, its hover choosing the row, and the box after.
class RouteSetupSearchDrawn : public EfbRecordedTest {
protected:
    void SetUp() override {
        EfbRecordedTest::SetUp();
        airports();
        u.page_id = kRouteSetup;
        u.chart_page_mode = 1;
    }
    void click(int32_t button) {
        EfbClickOutcome out;
        efb_click_charts(&u, button, &out);
    }
};

TEST_F(RouteSetupSearchDrawn, TheResultsShowAndTheRowUnderThePointerFillsTheBox) {
    u.entry_field = kFirstField + 1;   // DESTINATION being typed
    std::snprintf(u.entry_text[kFirstField + 1], sizeof u.entry_text[0], "PORT");
    draw();
    ASSERT_EQ(u.button_state[kSearchAll], kStateUsable);
    ASSERT_TRUE(efb_chart_control(u, kSearchAll));
    click(kSearchAll);
    ASSERT_EQ(u.page_id, 10);
    draw();
    EXPECT_TRUE(has_text("AIRPORT SEARCH"));
    for (const char* text : {"KPDX", "PORTLAND INTL", "KTTD", "PORTLAND TROUTDALE"})
        EXPECT_TRUE(has_text(text)) << text;
    EXPECT_FALSE(has_text("KSEA"));
    EXPECT_FALSE(has_text("KPAE"));
    EXPECT_EQ(u.button_state[kSearchIdent], kStateDisabled) << "page 10 searches from ROUTE SETUP only";
    EXPECT_EQ(u.button_state[64], 0) << "no search field";
    // The second row, under the pointer, is the one chosen.
    draw_at(300, 43.5 + 51.75 + 20);
    ASSERT_EQ(u.hot_button, kFirstRow + 1);
    ASSERT_EQ(u.search_hover, 1);
    ASSERT_TRUE(efb_chart_control(u, kFirstRow + 1));
    click(kFirstRow + 1);
    efb_button_action(&u, kFirstRow + 1);
    EXPECT_EQ(u.page_id, kRouteSetup);
    draw();
    EXPECT_TRUE(has_text("KTTD"));
    EXPECT_TRUE(has_text("PORTLAND TROUTDALE"));
    EXPECT_FALSE(has_text("PORT"));
    EXPECT_EQ(u.button_state[245], kStateUsable) << "COMPLETE has an airport to ask for";
}

TEST(ChartSearchControls, TheChartsTakeTheSearchOnlyOnTheirOwnPages) {
    struct Case {
        int32_t page, button;
        bool charts;
    } cases[] = {{9, 65, true}, {9, 66, true}, {12, 65, false}, {3, 66, false}, {10, 68, true}, {12, 71, true},
                 {3, 68, false}, {6, 70, false}, {9, 68, false}, {10, 72, false}, {1, 3, true}, {13, 298, true}};
    EfbUnit& u = g_efb_units[0];
    for (const Case& c : cases) {
        u.page_id = c.page;
        EXPECT_EQ(efb_chart_control(u, c.button), c.charts) << c.page << " " << c.button;
    }
}

}  // namespace chart_search_test
