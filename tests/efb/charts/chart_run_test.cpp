// The first officer's EFB in the demo on the 2-D panel: TERMINAL CHARTS signs in through the chart client
// stand-in, USE ARPTS FROM FMS and COMPLETE ask for KSEA's and KPDX's charts, the clip shows KSEA's airport
// diagram, which opens and turns a quarter; the nearest airports are listed with and without the criteria; the
// module's unload removes the chart cache again. In flight, ROUTE SETUP's airport search fills an alternate.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gfx.h"
#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"

namespace chart_run_test {

namespace gfx = plat::gfx;

using efb_demo::demo_on_2d_panel;
using efb_demo::grey_face;
using efb_demo::Screen;
using efb_demo::white;
using efb_demo::snapshot;

bool cyan(int r, int g, int b) { return b > 150 && g > 150 && r < 100; }
bool green(int r, int g, int b) { return g > 150 && r < 120 && b < 120; }

TEST(ChartRun, TheClipOfTheAnnouncedAirportOpensItsDiagram) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string summary = sim_run::read_file(run.dir / "out/summary.txt");
    EXPECT_NE(summary.find("chart requests    2\n"), std::string::npos) << "one request for each airport";

    const Screen setup = snapshot(run, 213, "EFB2_Screen_POPUP");
    ASSERT_NE(setup.dc, nullptr);
    EXPECT_TRUE(grey_face(setup.at(370, 125))) << "ROUTE SETUP's USE ARPTS FROM FMS";
    EXPECT_FALSE(grey_face(setup.at(370, 265))) << "COMPLETE, with no airport yet, is disabled";

    const Screen list = snapshot(run, 235, "EFB2_Screen_POPUP");
    ASSERT_NE(list.dc, nullptr);
    EXPECT_TRUE(grey_face(list.at(200, 115))) << "the clip's one row";
    EXPECT_FALSE(grey_face(list.at(200, 185))) << "and no second";
    EXPECT_GT(list.count(35, 130, 150, 20, white), 40) << "10-9 (AIRPORT DIAGRAM)";
    EXPECT_GT(list.count(131, 493, 54, 38, green), 0) << "KSEA's tab chosen";

    const Screen chart = snapshot(run, 243, "EFB2_Screen_POPUP");
    ASSERT_NE(chart.dc, nullptr);
    EXPECT_GT(chart.count(100, 100, 250, 300, white), 30000) << "the diagram's white sheet fills the view";
    EXPECT_EQ(chart.count(0, 0, 447, 60, white) < 3000, true) << "only texts in the header band";
    const Screen turned = snapshot(run, 257, "EFB2_Screen_POPUP");
    ASSERT_NE(turned.dc, nullptr);
    EXPECT_TRUE(grey_face(turned.at(350, 90))) << "the menu shown: NIGHT MODE";
    // Turned a quarter, the diagram's header bar runs down its right side.
    EXPECT_LT(chart.at(223, 85) & 0xff, 60u);
    EXPECT_LT(turned.at(430, 300) & 0xff, 60u);
    EXPECT_GT(turned.at(223, 150) & 0xff, 200u);

    // NEAREST AIRPORTS at the gate: the airports of the criteria, their box drawn; without the criteria none.
    const Screen nearest = snapshot(run, 288, "EFB2_Screen_POPUP");
    const Screen all = snapshot(run, 298, "EFB2_Screen_POPUP");
    ASSERT_NE(nearest.dc, nullptr);
    ASSERT_NE(all.dc, nullptr);
    for (const Screen* page : {&nearest, &all}) {
        for (int row = 0; row < 5; ++row) EXPECT_TRUE(grey_face(page->at(200, 118 + 70 * row))) << row;
        EXPECT_GT(page->count(7, 120, 45, 18, white), 40) << "the first row's ident";
    }
    EXPECT_GT(nearest.count(123, 475, 3, 102, cyan), 60) << "the criteria's frame";
    EXPECT_EQ(all.count(123, 475, 3, 102, cyan), 0);

    const std::filesystem::path cache =
        run.dir / "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/EFB/Airport";
    EXPECT_FALSE(std::filesystem::exists(cache)) << "the chart cache goes with the module";
}

// In flight, on the demo's own panel: ROUTE SETUP's ALT1 box typed KPDX, SEARCH IDENT lists the airport on the
// search page, and its row fills ALT1 with the airport and its name.
TEST(ChartRun, ARouteSetupBoxIsFilledFromTheAirportSearch) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen typed = snapshot(run, 648, "EFB2_Screen_POPUP");
    const Screen found = snapshot(run, 660, "EFB2_Screen_POPUP");
    const Screen chosen = snapshot(run, 675, "EFB2_Screen_POPUP");
    ASSERT_NE(typed.dc, nullptr);
    ASSERT_NE(found.dc, nullptr);
    ASSERT_NE(chosen.dc, nullptr);

    EXPECT_GT(typed.white_in(7, 62, 195, 22), 100) << "KPDX typed into ALT1's box";
    EXPECT_EQ(typed.white_in(5, 88, 200, 20), 0) << "no airport chosen yet";
    EXPECT_TRUE(grey_face(typed.at(40, 200))) << "SEARCH IDENT usable";

    EXPECT_TRUE(grey_face(found.at(200, 60))) << "the search page's one row";
    EXPECT_FALSE(grey_face(found.at(200, 120))) << "and no second";
    EXPECT_GT(found.white_in(250, 48, 192, 42), 300) << "KPDX and its name in the row";
    EXPECT_FALSE(grey_face(found.at(40, 200))) << "the page searches nothing itself";
    EXPECT_GT(found.count(2, 190, 80, 43, cyan), 300) << "SEARCH IDENT drawn disabled";

    EXPECT_GT(chosen.white_in(7, 62, 195, 22), 100) << "ALT1's airport";
    EXPECT_GT(chosen.white_in(5, 88, 200, 20), 200) << "its name under the box";
}

}  // namespace chart_run_test
