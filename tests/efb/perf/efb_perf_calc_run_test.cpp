// The captain's EFB through jexa-sim (data/scenarios/efb_perf.txt): after the demo's weights and FMC data,
// A/C ON and A/I OFF chosen from their lists make CALC available, and CALC shows the takeoff speeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"

namespace {

using efb_demo::Screen;
using efb_demo::white;
using efb_demo::snapshot;

const sim_run::Shared& perf_run() {
    return sim_run::shared_run({sim_run::scenario_file("efb_perf.txt"), 330});
}

bool green(int r, int g, int b) { return g > 120 && r < 100 && b < 100; }
bool grey(int r, int g, int b) { return r > 80 && r < 150 && std::abs(r - g) < 12 && std::abs(g - b) < 12; }

TEST(EfbPerfClickRun, ChosenListItemsShowAndOfferCalc) {
    const sim_run::Shared& run = perf_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen s = snapshot(run, 288);
    ASSERT_NE(s.dc, nullptr);
    // Both lists closed on their items: the item texts stand in the boxes, in green.
    EXPECT_GT(s.count(232, 180, 80, 20, green), 40) << "A/C ON";
    EXPECT_GT(s.count(232, 217, 80, 20, green), 40) << "A/I OFF";
    EXPECT_LT(s.count(325, 180, 90, 80, grey), 200) << "no list left open";
    // CALC filled grey, no longer the disabled outline.
    EXPECT_GT(s.count(372, 54, 70, 35, grey), 800) << "CALC offered";
}

TEST(EfbPerfClickRun, CalcShowsTheTakeoffSpeeds) {
    const sim_run::Shared& run = perf_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen before = snapshot(run, 288);
    const Screen s = snapshot(run, 320);
    ASSERT_NE(s.dc, nullptr);
    ASSERT_NE(before.dc, nullptr);
    // The results box below the weights: empty before CALC, then V1, VR and V2 with the rest.
    EXPECT_LT(before.count(92, 395, 260, 185, white), 60);
    EXPECT_GT(s.count(92, 395, 260, 185, white), 600);
    EXPECT_GT(s.count(325, 405, 35, 130, white), 120) << "the three speeds";
    // The result key: runway and assumed temperature on green.
    EXPECT_GT(s.count(370, 333, 73, 40, green), 1000);
    EXPECT_LT(before.count(370, 333, 73, 40, green), 100);
}

}  // namespace
