/*
 * Sends numeric click ids through efb_click_charts and checks what each leaves behind: the unit's
 * page, its chart slots and lists, and the calls counted by a fake chart client. The tests work on
 * the global g_efb_units, so they first fill in the slots, lists and page a click depends on, and
 * the tear-down frees the lists again. Where a click may reach the client, the test joins the
 * chart threads before it reads counters or request states.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "efb/apps/charts/chart_clicks.h"
#include "efb/apps/charts/chart_index.h"
#include "efb/efb.h"
#include "efb/efb_chart_client.h"
#include "efb/efb_charts.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_units.h"
#include "efb/charts/runway_table.h"
#include "platform/win.h"

namespace chart_clicks_test {

// The fake chart client in the add-on's gauges folder; unit 0 clicks.
class ChartClicks : public EfbChartClientTest {
protected:
    EfbUnit& u = g_efb_units[0];
    // Names EfbFolderTest's set-up directly and loads the client itself, so each test begins with
    // a client that can answer. The two unit indices are set here because requests are checked for
    // the unit they carry.
    void SetUp() override {
        EfbFolderTest::SetUp();
        load_client();
        u.unit_index = 0;
        g_efb_units[1].unit_index = 1;
    }
    // The join comes first so that no chart thread is still at work when the lists are freed. Both
    // units are swept because some tests fill lists on unit 1 too.
    void TearDown() override {
        chart_threads_join();
        for (EfbUnit& each : g_efb_units)
            for (int s = 0; s < kEfbChartSlots; ++s) chart_list_free(each, s);
        // Must tolerate a repeated call: the search test has already released the resources once
        // by the time it gets here.
        efb_free_resources();
        EfbFolderTest::TearDown();
    }
    // Always clicks on unit 0 and drops the outcome; tests judge a click by the unit's state. A
    // click on unit 1 has to call efb_click_charts itself.
    void click(int id) {
        EfbClickOutcome out;
        efb_click_charts(&u, id, &out);
    }
    void airport(int slot, const char* ident) {
        std::snprintf(u.chart_airports[slot].ident, sizeof u.chart_airports[slot].ident, "%s", ident);
    }
    // The order argument becomes the record's number, which picks its section in Data.ini: 4 goes
    // with [Charts.4]. Everything not set here, links included, starts zeroed.
    static ChartRecord chart(const char* airport, const char* index, int order) {
        ChartRecord c{};
        std::snprintf(c.airport, sizeof c.airport, "%s", airport);
        std::snprintf(c.index_number, sizeof c.index_number, "%s", index);
        c.number = order;
        return c;
    }
};

TEST_F(ChartClicks, CompleteAsksOncePerAirportAndDropsAnotherAirportsList) {
    airport(0, "KSEA");
    airport(2, "KSEA");
    airport(3, "KPDX");
    chart_list_add(u.chart_lists[3], chart("KBFI", "10-9", 0));   // an earlier airport's charts
    chart_list_add(u.chart_lists[0], chart("KSEA", "10-9", 0));   // already there: not asked again
    // Points the view at the head of the KBFI list, which the click must free because slot 3 now
    // names KPDX.
    u.chart_view = u.chart_lists[3];
    click(245);
    chart_threads_join();
    const FakeChartCalls c = calls();
    EXPECT_EQ(c.read_icao_calls, 1) << "KPDX alone: KSEA's list is there and slot 2 repeats slot 0";
    EXPECT_EQ(u.chart_lists[3], nullptr);
    EXPECT_EQ(u.chart_view, nullptr) << "no pointer into the freed list";
    EXPECT_STREQ(u.chart_slot_requests[2].icao, "KSEA");
    EXPECT_STREQ(u.chart_slot_requests[3].icao, "KPDX");
    EXPECT_EQ(u.chart_slot_requests[3].state, 2);
}

TEST_F(ChartClicks, ARowOpensItsChartAndAsksForAMissingPicture) {
    write_text(root + "/EFB/Airport/KSEA/Data.ini", "[Setting]\r\nItems=1\r\n[Charts.4]\r\nindex_number=20-1\r\n");
    std::snprintf(u.chart_slot_requests[1].icao, 8, "KSEA");
    ChartRecord missing = chart("KSEA", "20-1", 4);
    missing.in_clip = 1;
    chart_list_add(u.chart_lists[1], missing);
    u.chart_slot = 1;
    u.chart_list_page = 1;
    // Rotation and menu start non-zero so that the zeros expected below prove the click reset
    // them.
    u.chart_rotation = 90;
    u.chart_menu_shown = 1;
    click(253);
    chart_threads_join();
    EXPECT_EQ(u.page_id, kEfbPageChartView);
    EXPECT_EQ(u.chart_view_slot, 1);
    EXPECT_EQ(u.chart_view_number, 4);
    EXPECT_EQ(u.chart_rotation, 0);
    EXPECT_EQ(u.chart_menu_shown, 0);
    char value[8];
    plat::get_private_profile_string("Charts.4", "download", "", value, sizeof value,
                                     (root + "/EFB/Airport/KSEA/Data.ini").c_str());
    EXPECT_STREQ(value, "1");
    EXPECT_EQ(calls().read_icao_calls, 1);
    // Zero marks a later request, for which the client fetches only charts marked for download;
    // that is why the mark must be in Data.ini before the call.
    EXPECT_EQ(calls().last_first_request, 0);
    // A row past the list's end opens nothing.
    u.page_id = kEfbPageChartList;
    click(254);
    EXPECT_EQ(u.page_id, kEfbPageChartList);
}

TEST_F(ChartClicks, TheOtherUnitsClipIsCopiedRecordByRecord) {
    EfbUnit& other = g_efb_units[1];
    std::snprintf(other.chart_airports[0].ident, sizeof other.chart_airports[0].ident, "KSEA");
    std::snprintf(other.chart_slot_requests[0].icao, 8, "KSEA");
    for (const char* index : {"10-9", "10-10", "11-1"}) chart_list_add(other.chart_lists[0], chart("KSEA", index, 0));
    // The head is 10-10, not the 10-9 added first: indexes sort as text, and '1' comes before '9'
    // in the fourth character. One flagged record shows that the flag is copied with its own
    // record.
    other.chart_lists[0]->in_clip = 1;
    // Unit 1 has nothing in slot 4, so the copy must empty this slot as well as fill slot 0.
    chart_list_add(u.chart_lists[4], chart("KPDX", "10-9", 0));
    u.chart_current = u.chart_lists[4];
    click(305);
    EXPECT_EQ(u.chart_lists[4], nullptr);
    EXPECT_EQ(u.chart_current, nullptr);
    EXPECT_STREQ(u.chart_airports[0].ident, "KSEA");
    EXPECT_STREQ(u.chart_slot_requests[0].icao, "KSEA");
    EXPECT_EQ(u.chart_slot_requests[0].unit, 0);
    std::string order;
    const ChartRecord* previous = nullptr;
    // Runs while either list has records, so a copy that is too short or too long fails the
    // assertion before a null pointer is followed.
    for (const ChartRecord* c = u.chart_lists[0], *o = other.chart_lists[0]; c || o; c = c->next, o = o->next) {
        ASSERT_TRUE(c && o);
        EXPECT_NE(c, o) << "a record of its own";
        EXPECT_EQ(c->previous, previous);
        EXPECT_EQ(c->in_clip, o->in_clip);
        order += std::string(order.empty() ? "" : " ") + c->index_number;
        previous = c;
    }
    EXPECT_EQ(order, "10-10 10-9 11-1");
}

TEST_F(ChartClicks, TerminalChartsSignsInOnceOrShowsTheRouteSetupOfAConnectedService) {
    u.page_id = kEfbPageMainMenu;
    click(3);
    chart_threads_join();
    EXPECT_EQ(calls().init_calls, 1);
    EXPECT_EQ(u.chart_state, kChartConnected);
    EXPECT_EQ(u.page_id, 9);
    EfbUnit& other = g_efb_units[1];
    other.page_id = kEfbPageMainMenu;
    EfbClickOutcome out;
    efb_click_charts(&other, 3, &out);
    chart_threads_join();
    EXPECT_EQ(calls().init_calls, 1) << "the other unit's connection serves";
    EXPECT_EQ(other.page_id, 9);
    EXPECT_EQ(other.chart_state, kChartConnected);
}

TEST_F(ChartClicks, AnAirportChosenOnTheChartListsSearchReplacesTheSlotsCharts) {
    // Empties the runway table so that the airport name checked below can only come from the two
    // rows added here; the search result itself is given just an ident.
    g_runway_count = 0;
    add_runway("KSEA", "SEATTLE TACOMA");
    add_runway("KPDX", "PORTLAND INTL");
    u.page_id = kEfbPageChartSearch2;
    u.chart_slot = 2;
    u.search_count = 2;
    std::snprintf(u.search_results[1].ident, sizeof u.search_results[1].ident, "KPDX");
    airport(2, "KBFI");
    chart_list_add(u.chart_lists[2], chart("KBFI", "10-9", 0));
    chart_list_add(u.chart_lists[0], chart("KSEA", "10-9", 0));
    u.chart_view = u.chart_lists[2];
    // Hover and click id name the same row: 1 with id 69 takes result 1, and later 0 with id 68
    // takes result 0.
    u.search_hover = 1;
    click(69);
    chart_threads_join();
    EXPECT_STREQ(u.chart_airports[2].ident, "KPDX");
    EXPECT_STREQ(u.chart_airports[2].name, "PORTLAND INTL");
    EXPECT_EQ(u.chart_lists[2], nullptr) << "KBFI's charts are gone";
    EXPECT_EQ(u.chart_view, nullptr);
    EXPECT_NE(u.chart_lists[0], nullptr) << "another slot keeps its charts";
    const FakeChartCalls c = calls();
    EXPECT_EQ(c.read_icao_calls, 1);
    EXPECT_EQ(c.last_first_request, 1);
    const ChartAirportSlot& r = u.chart_slot_requests[2];
    EXPECT_STREQ(r.icao, "KPDX");
    EXPECT_EQ(r.unit, 0);
    EXPECT_EQ(r.slot, 2);
    EXPECT_EQ(r.state, 2);

    // Without a client to read charts the airport is still taken, and the slot's list is left alone.
    efb_free_resources();
    chart_list_add(u.chart_lists[2], chart("KPDX", "10-9", 0));
    u.search_hover = 0;
    std::snprintf(u.search_results[0].ident, sizeof u.search_results[0].ident, "KSEA");
    click(68);
    EXPECT_STREQ(u.chart_airports[2].ident, "KSEA");
    EXPECT_NE(u.chart_lists[2], nullptr);
    // The request still names KPDX from the first click, since no new one was made for KSEA.
    EXPECT_STREQ(u.chart_slot_requests[2].icao, "KPDX");
}

}  // namespace chart_clicks_test
