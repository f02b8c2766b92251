// The route edits scenario inside jexa-sim: the arrival's FL190B at LEWIS below the entered cruise altitude, and
// a position entered on the first RTE line after a DIRECT TO, as the CDU's screen text shows them.
#include <string>

#include "support/sim_run.h"

namespace route_edits_run_test {

namespace {

std::string text_row(const std::string& screen, int row) { return screen.substr(static_cast<size_t>(row) * 25, 24); }

const sim_run::Shared& route_edits_run() {
    return sim_run::shared_run({sim_run::scenario_file("route_edits.txt"), 190, "--companion", sim_run::kCduOnly});
}

TEST(SimRun, AnAtOrBelowFlightLevelLeavesTheCruiseAltitudeAlone) {
    const sim_run::Shared& run = route_edits_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string perf = run.file("out/CDU1_00140.txt");
    std::string legs = run.file("out/CDU1_00148.txt");
    ASSERT_EQ(perf.size(), 42u * 25u);
    ASSERT_EQ(legs.size(), 42u * 25u);
    EXPECT_EQ(text_row(perf, 0), "  ACT PERF INIT     1/2 ");
    EXPECT_EQ(text_row(perf, 2).substr(17), "  12000") << "CRZ ALT as entered";
    EXPECT_EQ(text_row(perf, 13).find("CRZ ALT CHANGED"), std::string::npos) << text_row(perf, 13);
    EXPECT_EQ(text_row(legs, 0), "  ACT RTE 1 LEGS    2/3 ");
    EXPECT_EQ(text_row(legs, 2).substr(0, 6), "LEWIS ");
    EXPECT_EQ(text_row(legs, 2).substr(17), "/FL190B") << "the STAR's at-or-below constraint";
    EXPECT_EQ(text_row(legs, 13).find("CRZ ALT CHANGED"), std::string::npos) << text_row(legs, 13);
}

TEST(SimRun, APositionOnTheFirstRteLineGoesInFrontOfItsFix) {
    const sim_run::Shared& run = route_edits_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string rte = run.file("out/CDU1_00180.txt");
    std::string legs = run.file("out/CDU1_00186.txt");
    ASSERT_EQ(rte.size(), 42u * 25u);
    ASSERT_EQ(legs.size(), 42u * 25u);
    EXPECT_EQ(text_row(rte, 0), "  MOD RTE 1         2/3 ");
    EXPECT_EQ(text_row(rte, 2), "DIRECT             WPT01");
    EXPECT_EQ(text_row(rte, 5), "-- ROUTE DISCONTINUITY -");
    EXPECT_EQ(text_row(rte, 6).substr(19), "PDXIF") << "the DIRECT TO fix is kept behind the discontinuity";
    EXPECT_EQ(text_row(rte, 8), "I10R               PDXFA");
    EXPECT_EQ(text_row(legs, 0).substr(0, 17), "  MOD RTE 1 LEGS ");
    EXPECT_EQ(text_row(legs, 2).substr(0, 6), "WPT01 ");
    EXPECT_EQ(text_row(legs, 5), "-- ROUTE DISCONTINUITY -");
    EXPECT_EQ(text_row(legs, 6).substr(0, 6), "PDXIF ");
    EXPECT_EQ(text_row(legs, 8).substr(0, 6), "PDXFA ");
}

}  // namespace

}  // namespace route_edits_run_test
