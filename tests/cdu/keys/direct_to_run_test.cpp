// The demo in flight inside jexa-sim: DIRECT TO LEWIS on RTE 1 LEGS with ABEAM PTS, executed, as the CDU's screen
// text shows the active route afterwards.
#include <regex>
#include <string>

#include "support/sim_run.h"

namespace {


TEST(SimRun, DemoDirectToLewisWithAbeamPoints) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string legs = run.file("out/CDU1_00572.txt");
    ASSERT_EQ(legs.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(legs, 0).substr(0, 17), "  ACT RTE 1 LEGS ") << "executed: no MOD left";
    // The bypassed fixes' abeam points (three letters of the fix and a number) lead to LEWIS; the fixes of the
    // departure before it are gone.
    EXPECT_TRUE(std::regex_match(sim_run::cdu_row(legs, 2), std::regex(R"([A-Z]{3}\d{2} .*)"))) << sim_run::cdu_row(legs, 2);
    EXPECT_TRUE(std::regex_match(sim_run::cdu_row(legs, 4), std::regex(R"([A-Z]{3}\d{2} .*)"))) << sim_run::cdu_row(legs, 4);
    EXPECT_EQ(sim_run::cdu_row(legs, 6).substr(0, 6), "LEWIS ");
    for (int row = 2; row <= 8; row += 2) EXPECT_EQ(sim_run::cdu_row(legs, row).find("TACOM"), std::string::npos);
    EXPECT_EQ(sim_run::cdu_row(legs, 12).substr(0, 11), "<RTE 2 LEGS");
}

}  // namespace
