// The fake chart client loaded from the add-on's gauges folder, with its results set and its calls read.
#pragma once
#include "efb/efb.h"
#include "efb_test_util.h"
#include "platform/library.h"
#include "support/fake_libs/fake_libs.h"

class EfbChartClientTest : public EfbFolderTest {
protected:
    FakeChartSetFn set = nullptr;
    FakeChartCallsTakenFn taken = nullptr;
    // The resources load with the test's clock already chosen.
    void load_client() {
        ASSERT_TRUE(place_fake_lib(root + "/gauges", kFakeChartClient));
        efb_load_resources();
        ASSERT_NE(g_chart_client.library, nullptr);
        set = reinterpret_cast<FakeChartSetFn>(plat::get_proc_address(g_chart_client.library, "FakeChartSet"));
        taken = reinterpret_cast<FakeChartCallsTakenFn>(
            plat::get_proc_address(g_chart_client.library, "FakeChartCallsTaken"));
        ASSERT_TRUE(set && taken);
    }
    FakeChartCalls calls() {
        FakeChartCalls c{};
        taken(&c);
        return c;
    }
};
