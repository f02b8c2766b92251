// The captain's EFB in the demo on the 2-D panel: MENU, PERFORMANCE and WT AND BALANCE, where READ P3D DATA
// shows the simulator's loading against the limits and on the envelope; COMPLETE and COPY FMC DATA then fill
// the takeoff entries.
#include <gtest/gtest.h>

#include <string>

#include "efb_demo_screen.h"
#include "support/sim_run.h"

namespace efb_perf_run_test {

namespace {

using efb_demo::demo_on_2d_panel;
using efb_demo::Screen;
using efb_demo::white;
using efb_demo::snapshot;

bool magenta(int r, int g, int b) { return r > 150 && b > 150 && g < 120; }
bool green(int r, int g, int b) { return g > 120 && r < 100 && b < 100; }
bool amber(int r, int g, int b) { return r > 180 && g > 120 && b < 100; }
bool dark_green(int r, int g, int b) { return g > r + 40 && g > b + 40 && g < 160; }

TEST(EfbPerfRun, WeightAndBalanceShowsTheSimulatorsLoading) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen s = snapshot(run, 236);
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.count(170, 0, 110, 20, white), 30) << "PERFORMANCE - WT AND BAL";
    EXPECT_GT(s.count(92, 53, 10, 10, dark_green), 50) << "PAX is the tab shown";
    EXPECT_GT(s.count(5, 333, 10, 10, dark_green), 50) << "WT AND BALANCE is selected";
    // The zones' passengers as read from the simulator, not yet retyped.
    EXPECT_GT(s.count(256, 110, 58, 170, magenta), 40);
    EXPECT_GT(s.count(90, 352, 270, 20, white), 150) << "the four weights";
    // The envelope: its landing and zero-fuel lines and the takeoff point's label.
    EXPECT_GT(s.count(126, 411, 225, 134, green), 100);
    EXPECT_GT(s.count(126, 411, 225, 134, amber), 100);
    EXPECT_GT(s.count(126, 411, 225, 134, white), 150) << "takeoff line, cross and TOW";
}

TEST(EfbPerfRun, TakeoffEntriesTakeTheWeightsAndTheFmcAirport) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen s = snapshot(run, 260);
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.count(150, 0, 150, 20, white), 30) << "PERFORMANCE - TAKEOFF";
    EXPECT_GT(s.count(130, 68, 80, 25, magenta), 20) << "the FMC's departure airport";
    // COPY FMC DATA takes the FMC's gross weight and takeoff CG too, over what COMPLETE carried: magenta.
    EXPECT_GT(s.count(201, 344, 58, 18, magenta), 20) << "the takeoff weight";
    EXPECT_GT(s.count(317, 344, 34, 18, magenta), 10) << "and its CG";
    EXPECT_GT(s.count(130, 108, 80, 20, magenta), 15) << "the FMC's departure runway";
    EXPECT_GT(s.count(230, 144, 60, 20, magenta), 15) << "the FMC's takeoff flaps";
    EXPECT_NE(run.log().find("snapshot"), std::string::npos);
}

}  // namespace

}  // namespace efb_perf_run_test
