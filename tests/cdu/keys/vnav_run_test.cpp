// The demo's VNAV entries inside jexa-sim: in flight the captain's CLB target speed 250/.78 waits in the climb
// modification, and the DES FORECASTS line FL240 with 270/35 is active after EXEC.
#include <string>

#include "support/sim_run.h"

namespace vnav_run_test {

namespace {

// A row's colours, which follow its text and sizes.
std::string colour_row(const std::string& screen, int row) { return sim_run::cdu_row(screen, 28 + row); }

TEST(SimRun, DemoPlansTheClimbSpeedAndADescentForecast) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string clb = run.file("out/CDU1_00345.txt");
    std::string crz = run.file("out/CDU1_00350.txt");
    std::string forecasts = run.file("out/CDU1_00370.txt");
    ASSERT_EQ(clb.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(crz.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(forecasts.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(clb, 4).substr(0, 8), "250/.780");
    EXPECT_EQ(colour_row(clb, 4).substr(0, 8), "44444444") << "the entered pair, modified";
    EXPECT_EQ(sim_run::cdu_row(clb, 12).substr(18), "ERASE>");
    EXPECT_EQ(sim_run::cdu_row(crz, 0).substr(6, 3), "CRZ");
    EXPECT_EQ(sim_run::cdu_row(forecasts, 0), "      DES FORECASTS 1/1 ") << "executed: no MOD";
    EXPECT_EQ(sim_run::cdu_row(forecasts, 6), "FL240         270 / 35KT");
    EXPECT_EQ(sim_run::cdu_row(forecasts, 8).substr(0, 5), "-----");
}

}  // namespace

}  // namespace vnav_run_test
