// The HGS inside jexa-sim: at a KSEA gate on both generators the HGS has power, so the CDU's HGS DATA page
// offers its values, IMC selected on HGS MODES is the mode the HGS uses from the next update, and the runway
// values follow the active route.
#include <string>

#include "support/sim_run.h"

namespace hgs_compute_run_test {

namespace {

sim_run::RunInputs hgs_pages_run() {
    return {"at 0 token 60 1.0\n"
            "at 0 token 336 256\n"
            "at 0 title \"Jexa 737-8\"\n"
            "at 0 elevation 433\n"
            "at 0 place 47.4436 -122.3016 433 160 0 ground\n"
            "at 0 engines 1\n"
            "at 2 send 710 1 1 0\n"     // both start levers at IDLE
            "at 2 send 712 1 1 0\n"
            "at 20 send 668 1 0 0\n"    // the battery switch's guard opened
            "at 21 send 669 1 2 1\n"    // battery ON
            "at 30 send 654 1 0 0\n"    // both engine generators ON
            "at 30 send 657 1 0 0\n"
            "at 40 cdu-key 1 MENU\n"
            "at 42 cdu-key 1 LSK5L\n"   // HGS DATA
            "at 44 cdu-text 1\n"
            "at 46 cdu-key 1 LSK6L\n"   // HGS MODES
            "at 48 cdu-key 1 LSK2L\n"   // IMC
            "at 50 cdu-text 1\n",
            51, "--companion", sim_run::kCduOnly};
}

}  // namespace

TEST(HgsRun, PoweredHgsOffersItsDataAndUsesTheSelectedMode) {
    const sim_run::Shared& run = sim_run::shared_run(hgs_pages_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string data = run.file("out/CDU1_00044.txt");
    ASSERT_EQ(data.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(data, 0), "        HGS DATA        ");
    // No route: the runway values are the HGS's own, shown with their prompts only while it is available.
    EXPECT_EQ(sim_run::cdu_row(data, 2).substr(0, 7), "<    0M");
    EXPECT_EQ(sim_run::cdu_row(data, 6).substr(0, 9), "<-0.00DEG");
    const std::string modes = run.file("out/CDU1_00050.txt");
    ASSERT_EQ(modes.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(modes, 0), "        HGS MODES       ");
    EXPECT_EQ(sim_run::cdu_row(modes, 2).substr(0, 4), "<PRI");
    EXPECT_EQ(sim_run::cdu_row(modes, 4).substr(0, 4), " IMC") << "the mode in use, in reverse video";
}

// The demo's active route ends on KPDX 10R: HGS DATA shows that runway's length (3353 m) and elevation.
TEST(HgsRun, RunwayDataFollowTheActiveRoute) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string data = run.file("out/CDU1_00520.txt");
    ASSERT_EQ(data.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(data, 0), "        HGS DATA        ");
    EXPECT_EQ(sim_run::cdu_row(data, 2).substr(0, 7), "< 3353M");
    EXPECT_EQ(sim_run::cdu_row(data, 4).substr(0, 9), "<   22FT ");
}

}  // namespace hgs_compute_run_test
