/*
 * Drives chart sign-in and chart requests against a fake client library, and compares the calls it
 * received with the state left in the unit. A test sets the fake's return codes with answer,
 * starts the work on a unit, then joins the chart threads before it reads any result, because the
 * result is written on another thread.
 */
#include <gtest/gtest.h>

#include <string>

#include "efb/efb.h"
#include "efb/efb_charts.h"
#include "efb/efb_chart_client.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/library.h"
#include "sim/module_context.h"
#include "support/fake_libs/fake_libs.h"

namespace {

// The fake chart client loaded from the add-on's gauges folder.
class EfbCharts : public EfbChartClientTest {
protected:
    // The base set-up goes first because load_client needs root. The loop widens root one char at
    // a time and copies at most kPathSize - 1 of them.
    void SetUp() override {
        EfbFolderTest::SetUp();
        load_client();
        for (int i = 0; root.c_str()[i] && i + 1 < kPathSize; ++i) g_addon_dir_w[i] = root[i];
    }
    // Joining first means no chart thread is still running while the resources are released.
    void TearDown() override {
        chart_threads_join();
        efb_free_resources();
        EfbFolderTest::TearDown();
    }
    void answer(int32_t init, int32_t read = 0) {
        const FakeChartResults r{init, read, 3600};
        set(&r);
    }
    // Keeps the low byte of each unit, which is enough for ASCII text such as an ident.
    static std::string narrow(const char16_t* w) {
        std::string s;
        for (; *w; ++w) s += static_cast<char>(*w);
        return s;
    }
};

TEST_F(EfbCharts, SignInResults) {
    // Codes 1 and 2 sign in: state 3, with page 1 moved to 9 but page 20 kept. Of the failures, -1
    // gives message 38, -2 gives 39, and 0 or 7 falls to 40.
    struct Case {
        int32_t rc;
        int32_t page_before;
        int32_t state, page, message;
    } cases[] = {{1, 1, 3, 9, 0}, {2, 1, 3, 9, 0}, {1, 20, 3, 20, 0},
                 {-1, 1, 0, 1, 38}, {-2, 1, 0, 1, 39}, {0, 20, 0, 20, 40}, {7, 1, 0, 1, 40}};
    for (const Case& c : cases) {
        EfbUnit& u = g_efb_units[1];
        u.page_id = c.page_before;
        u.chart_state = 0;
        u.message_id = 0;
        u.chart_page_mode = 0;
        answer(c.rc);
        chart_connect_start(&u);
        chart_threads_join();
        EXPECT_EQ(calls().init_calls, 1) << c.rc;
        EXPECT_EQ(calls().last_init_argument, 0);
        EXPECT_EQ(u.chart_state, c.state) << c.rc;
        EXPECT_EQ(u.page_id, c.page) << c.rc << " " << c.page_before;
        EXPECT_EQ(u.message_id, c.message) << c.rc;
        EXPECT_EQ(u.chart_page_mode, c.page == 9 ? 1 : 0) << c.rc;
        EXPECT_EQ(g_efb_units[0].chart_state, 0) << "the other unit is not touched";
    }
}

TEST_F(EfbCharts, RequestsCallTheClientOnlyForAValidSlot) {
    answer(1, 5);
    EfbUnit& u = g_efb_units[0];
    ChartAirportSlot& r = u.chart_slot_requests[1];
    std::snprintf(r.icao, sizeof r.icao, "KSEA");
    chart_request_start(&u, 1);
    chart_threads_join();
    FakeChartCalls c = calls();
    EXPECT_EQ(c.read_icao_calls, 1);
    EXPECT_EQ(narrow(c.last_icao), "KSEA");
    EXPECT_EQ(narrow(c.last_folder), root);
    EXPECT_EQ(c.last_first_request, 1) << "the slot's list is empty";
    EXPECT_EQ(r.result, 5);
    EXPECT_EQ(r.state, 2);

    // A slot with charts asks again as a later request.
    ChartRecord chart{};
    // The record is on the stack, so the pointer is taken back below before any clean-up can
    // follow it.
    u.chart_lists[1] = &chart;
    r.state = 0;
    chart_request_start(&u, 1);
    chart_threads_join();
    u.chart_lists[1] = nullptr;
    EXPECT_EQ(calls().last_first_request, 0);

    // Out-of-range parameters and an empty ident end without a call.
    answer(1, 5);
    ChartAirportSlot bad[] = {{2, 0, "KSEA", 0, 0}, {0, 6, "KSEA", 0, 0}, {-1, 0, "KSEA", 0, 0}, {0, 0, "", 0, 0}};
    // The thread functions run here on the test's own thread, so no join is needed.
    for (ChartAirportSlot& b : bad) chart_read_icao_thread(&b);
    chart_read_icao_thread(nullptr);
    int32_t unit2 = 2;
    chart_init_thread(&unit2);
    chart_init_thread(nullptr);
    EXPECT_EQ(calls().read_icao_calls, 0);
    EXPECT_EQ(calls().init_calls, 0);
    for (const ChartAirportSlot& b : bad) EXPECT_EQ(b.state, 0);
}

TEST_F(EfbCharts, WithoutTheClientNothingIsCalled) {
    efb_free_resources();
    EfbUnit& u = g_efb_units[0];
    u.chart_state = 0;
    chart_connect_start(&u);
    chart_threads_join();
    // State 1 shows the start was recorded, with no sign-in result written over it.
    EXPECT_EQ(u.chart_state, 1);
}

}  // namespace
