#include <cmath>
#include <cstring>

#include "efb/apps/charts/chart_tools.h"
#include "efb/apps/charts/nearest_airports.h"
#include "efb/charts/chart_screen_fixture.h"
#include "efb/efb_test_util.h"
#include "sim/sim_mirror.h"

namespace chart_pages_test {

namespace gfx = plat::gfx;

class ChartList : public ChartScreenTest {
protected:
    void SetUp() override {
        ChartScreenTest::SetUp();
        u.page_id = kEfbPageChartList;
        u.chart_slot = 0;
        u.chart_list_page = u.chart_type_page = 1;
    }
    int rows_drawn(int first, int count) const {
        int n = 0;
        for (int id = first; id < first + count; ++id) n += u.button_state[id] != 0;
        return n;
    }
};

TEST_F(ChartList, TenRowsAPageColumnByColumnAndOnlyTheChartsTheModeLists) {
    char index[16];
    for (int i = 0; i < 30; ++i) {
        std::snprintf(index, sizeof index, "%02d-1", i);
        add(0, index, i, i % 5, i < 11);
    }
    u.chart_list_pages = 2;
    draw();
    EXPECT_TRUE(has_text("1 / 2"));
    EXPECT_EQ(rows_drawn(253, 10), 10);
    EXPECT_EQ(text_at("00-1 (CHART)").x, 32) << "column 0, title at x + 30";
    EXPECT_EQ(text_at("05-1 (CHART)").x, 258) << "the sixth row starts column 1";
    u.chart_list_page = 2;
    draw();
    EXPECT_EQ(rows_drawn(253, 10), 1);
    EXPECT_TRUE(has_text("10-1 (CHART)"));
    // Three of the thirty in the clip: one column.
    for (ChartRecord* c = u.chart_lists[0]; c; c = c->next) c->in_clip = c->number == 4 || c->number == 17 || c->number == 29;
    u.chart_list_page = 1;
    draw();
    EXPECT_EQ(rows_drawn(253, 10), 3);
    EXPECT_EQ(u.button_state[256], 0);
    // Editing, category arrival: six of the thirty, narrower rows with their previews.
    u.chart_clip_edit = 1;
    u.chart_type = kChartArrival;
    draw();
    EXPECT_TRUE(has_text("EDIT CHART CLIP"));
    EXPECT_EQ(rows_drawn(274, 10), 6);
    EXPECT_EQ(rows_drawn(284, 10), 6);
    EXPECT_EQ(rows_drawn(253, 10), 0);
}

TEST_F(ChartList, AFourLineTitleInEditModeAndTheCutTitle) {
    add(0, "10-9", 0, kChartAirport, false, "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN");
    std::string long_title(255, 'X');
    add(0, "99-99999999999", 1, kChartAirport, false, long_title.c_str());
    u.chart_clip_edit = 1;
    u.chart_type = kChartCategoryAll;
    draw();
    const float t = 70 + 43;
    std::vector<float> ys;
    for (const auto& r : records)
        if (!r.points.empty() && r.points[0].x == 32 && r.points[0].y > t && r.points[0].y < t + 57) ys.push_back(r.points[0].y);
    ASSERT_EQ(ys.size(), 4u);
    EXPECT_FLOAT_EQ(ys[0], t + 9.5f);
    EXPECT_FLOAT_EQ(ys[1], t + 22.5f);
    EXPECT_FLOAT_EQ(ys[2], t + 35.5f);
    EXPECT_FLOAT_EQ(ys[3], t + 48.5f);
    for (const auto& r : records) EXPECT_LE(r.text.size(), 259u);
}

TEST_F(ChartList, TabsNameEmptySlotsAndTheChosenOneIsMarked) {
    std::snprintf(u.chart_airports[2].ident, sizeof u.chart_airports[2].ident, "KPDX");
    draw();
    for (const char* name : {"ORIG", "DEST", "KPDX", "ALT2", "ALT3", "ALT4"}) EXPECT_TRUE(has_text(name)) << name;
    EXPECT_FALSE(has_text("ALT1"));
    for (int id = 246; id <= 251; ++id) EXPECT_EQ(u.button_state[id], 1) << id;
    draw_at(130, 492);
    EXPECT_EQ(u.hot_button, 246);
    u.chart_clip_edit = 1;
    draw();
    EXPECT_TRUE(has_text("ALL"));
    EXPECT_EQ(u.button_state[246], 0);
    EXPECT_EQ(u.button_state[271], 1);
}

TEST_F(ChartList, UtilitiesOfferTheNearestAirportsOnlyForAValidPosition) {
    u.page_id = kChartPageUtilities;
    struct Case {
        double lat, lon;
        uint8_t state;
    } cases[] = {{90.0, 0, 1}, {90.0001, 0, 2}, {-90.0, 180.0, 1}, {0, -180.0001, 2}};
    for (const Case& c : cases) {
        g_efb_aircraft.position = LatLon{c.lat, c.lon};
        draw();
        EXPECT_EQ(u.button_state[306], c.state) << c.lat << " " << c.lon;
    }
    EXPECT_EQ(u.button_state[304], 2) << "no FMS airports";
    std::snprintf(g_efb_aircraft.destination, sizeof g_efb_aircraft.destination, "KPDX");
    draw();
    EXPECT_EQ(u.button_state[304], 1);
}

class RouteSetup : public ChartScreenTest {
protected:
    void SetUp() override {
        ChartScreenTest::SetUp();
        u.page_id = kChartPageRouteSetup;
        u.chart_page_mode = 1;
    }
};

TEST_F(RouteSetup, BoxesAreHotOnlyWhereTheyAreAndOnTheirPage) {
    struct Case {
        int page;
        double x, y;
        int hot;
    } cases[] = {{1, 442, 70, 238}, {1, 443, 70, 0}, {1, 5, 60, 237}, {1, 100, 140, 0}, {2, 100, 140, 241},
                 {2, 442, 156, 242}, {2, 442, 70, 240}};
    for (const Case& c : cases) {
        u.chart_page_mode = c.page;
        draw_at(c.x, c.y);
        EXPECT_EQ(u.hot_button, c.hot) << c.page << " " << c.x << ", " << c.y;
    }
    EXPECT_EQ(u.button_state[243], 0) << "USE ARPTS FROM FMS is absent on page 2";
    EXPECT_TRUE(has_text("ORIG/DEST"));
    u.chart_page_mode = 1;
    draw();
    EXPECT_EQ(u.button_state[243], 2);
    EXPECT_TRUE(has_text("ALTS"));
    EXPECT_EQ(u.button_state[245], 2) << "no airport to ask for";
    EXPECT_EQ(u.keyboard_top, 330);
}

TEST_F(RouteSetup, TypedTextComesBeforeTheAirportAndTheSearchNeedsTwoCharacters) {
    std::snprintf(u.chart_airports[0].ident, sizeof u.chart_airports[0].ident, "KSEA");
    std::snprintf(u.chart_airports[0].name, sizeof u.chart_airports[0].name, "SEATTLE TACOMA");
    draw();
    EXPECT_TRUE(has_text("KSEA"));
    EXPECT_TRUE(has_text("SEATTLE TACOMA"));
    EXPECT_EQ(u.button_state[245], 1);
    std::snprintf(u.entry_text[37], sizeof u.entry_text[37], "KP");
    draw();
    EXPECT_TRUE(has_text("KP"));
    EXPECT_FALSE(has_text("KSEA"));
    EXPECT_EQ(u.button_state[65], 2) << "no field typed";
    struct Case {
        const char* text;
        uint8_t state;
    } cases[] = {{"K", 2}, {"KP", 1}, {"KPDX", 1}};
    for (const Case& c : cases) {
        u.entry_field = 38;
        std::snprintf(u.entry_text[38], sizeof u.entry_text[38], "%s", c.text);
        draw();
        EXPECT_EQ(u.button_state[65], c.state) << c.text;
        EXPECT_EQ(u.button_state[66], c.state) << c.text;
    }
    // The cursor blinks on the box being typed: 8 ticks on, 8 off.
    for (const auto& [tick, text] : {std::pair{3, "KPDX|"}, {8, "KPDX"}, {15, "KPDX"}, {16, "KPDX|"}}) {
        g_tok_tick18.value.n = tick;
        draw();
        EXPECT_TRUE(has_text(text)) << tick;
    }
}

}  // namespace chart_pages_test
