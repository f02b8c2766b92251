// The demo inside jexa-sim: the captain's CDU opens POS INIT, RTE and the DEP/ARR INDEX by its keys, and
// the text the companion reads of each agrees with the page; the SDK block carries the last one.
#include <gtest/gtest.h>

#include <string>

#include "support/sim_run.h"

namespace {


TEST(SimRun, DemoOpensPositionRouteAndDepArrPages) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string pos = run.file("out/CDU1_00228.txt");
    std::string rte = run.file("out/CDU1_00234.txt");
    std::string index = run.file("out/CDU1_00240.txt");
    ASSERT_EQ(pos.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(rte.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(index.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(pos, 0), "      POS INIT      1/3 ");
    EXPECT_EQ(sim_run::cdu_row(pos, 7), "             SET IRS POS");   // IRS 1 aligns afresh
    EXPECT_EQ(sim_run::cdu_row(pos, 10), "1700.2Z         JUN21/26");   // the simulator's clock, 12.7 s after 1700Z
    EXPECT_EQ(sim_run::cdu_row(pos, 12), "<INDEX            ROUTE>");
    EXPECT_EQ(sim_run::cdu_row(pos, 8 + 28), "000000555655050555565505");   // the position entry's boxes
    EXPECT_EQ(sim_run::cdu_row(rte, 0), "  ACT RTE 1         1/3 ");   // the route entered before
    EXPECT_EQ(sim_run::cdu_row(rte, 28).substr(2, 9), "000000000");      // an active route's title in white
    EXPECT_EQ(sim_run::cdu_row(rte, 12), "<RTE 2        PERF INIT>");
    EXPECT_EQ(sim_run::cdu_row(index, 0), "      DEP/ARR INDEX     ");
    EXPECT_EQ(sim_run::cdu_row(index, 2), "<DEP      KSEA      ARR>");
    EXPECT_EQ(sim_run::cdu_row(index, 11), "<DEP     OTHER      ARR>");
    for (int f : {228, 234, 240})
        EXPECT_TRUE(std::filesystem::exists(run.dir / ("out/CDU1_IFR_CAPT_IFR_f00" + std::to_string(f) + ".png"))) << f;
    // The SDK block's CDU 1 rows (24 bytes each from offset 1068) hold the same text at the end of the run.
    std::string sdk = run.file(sim_run::sdk_after(242));
    ASSERT_GE(sdk.size(), 1068u + 14 * 24);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(sdk.substr(1068 + 24 * r, 24), sim_run::cdu_row(index, r)) << r;
}

}  // namespace
