// The demo in flight inside jexa-sim: SEA looked up on REF NAV DATA, VOR L tuned to 116.80 on NAV STATUS by
// the key event the module sends, and MENU leading to HGS DATA, each page as the SDK block exports it.
#include <string>

#include "support/sim_run.h"

namespace menu_demo_run_test {

namespace {


TEST(SimRun, DemoLooksUpSeaTunesVorLAndShowsHgsData) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    EXPECT_NE(run.log().find("frame 508: key 65708 5760"), std::string::npos) << "NAV 1 to 116.80 in BCD";
    std::string nav_data = run.file("out/CDU1_00500.txt");
    std::string nav_status = run.file("out/CDU1_00512.txt");
    std::string hgs_data = run.file("out/CDU1_00520.txt");
    for (const std::string* page : {&nav_data, &nav_status, &hgs_data}) ASSERT_EQ(page->size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(nav_data, 0), "   REF NAV DATA         ");
    EXPECT_EQ(sim_run::cdu_row(nav_data, 2), "                     SEA");
    EXPECT_EQ(sim_run::cdu_row(nav_data, 6), "N47 26.1       W122 18.6");
    EXPECT_EQ(sim_run::cdu_row(nav_data, 8), "116.80                  ");
    EXPECT_EQ(sim_run::cdu_row(nav_status, 0), "      NAV STATUS    1/2 ");
    EXPECT_EQ(sim_run::cdu_row(nav_status, 2), "SEA M116.80      M108.00") << "VOR L tuned by the pilot";
    EXPECT_EQ(sim_run::cdu_row(hgs_data, 0), "        HGS DATA        ");
    EXPECT_EQ(sim_run::cdu_row(hgs_data, 12), "<HGS MODES     HGS TEST>");
    EXPECT_EQ(sim_run::cdu_row(hgs_data, 13), std::string(24, ' ')) << "the held CLR left an empty scratchpad";
}

}  // namespace

}  // namespace menu_demo_run_test
