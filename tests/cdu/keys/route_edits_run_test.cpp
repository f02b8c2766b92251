// The route edits scenario inside jexa-sim: the arrival's FL190B at LEWIS below the entered cruise altitude, a
// position entered on the first RTE line after a DIRECT TO, as the CDU's screen text shows them, and the ILS of
// the approach's runway on APPROACH REF and in the NAV receivers' auto tuning.
#include <cstdio>
#include <sstream>
#include <string>

#include "support/sim_run.h"

namespace route_edits_run_test {

namespace {


const sim_run::Shared& route_edits_run() {
    return sim_run::shared_run({sim_run::scenario_file("route_edits.txt"), 300, "--companion", sim_run::kCduOnly});
}

TEST(SimRun, AnAtOrBelowFlightLevelLeavesTheCruiseAltitudeAlone) {
    const sim_run::Shared& run = route_edits_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string perf = run.file("out/CDU1_00140.txt");
    std::string legs = run.file("out/CDU1_00148.txt");
    ASSERT_EQ(perf.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(legs.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(perf, 0), "  ACT PERF INIT     1/2 ");
    EXPECT_EQ(sim_run::cdu_row(perf, 2).substr(17), "  12000") << "CRZ ALT as entered";
    EXPECT_EQ(sim_run::cdu_row(perf, 13).find("CRZ ALT CHANGED"), std::string::npos) << sim_run::cdu_row(perf, 13);
    EXPECT_EQ(sim_run::cdu_row(legs, 0), "  ACT RTE 1 LEGS    2/3 ");
    EXPECT_EQ(sim_run::cdu_row(legs, 2).substr(0, 6), "LEWIS ");
    EXPECT_EQ(sim_run::cdu_row(legs, 2).substr(17), "/FL190B") << "the STAR's at-or-below constraint";
    EXPECT_EQ(sim_run::cdu_row(legs, 13).find("CRZ ALT CHANGED"), std::string::npos) << sim_run::cdu_row(legs, 13);
}

TEST(SimRun, APositionOnTheFirstRteLineGoesInFrontOfItsFix) {
    const sim_run::Shared& run = route_edits_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string rte = run.file("out/CDU1_00180.txt");
    std::string legs = run.file("out/CDU1_00186.txt");
    ASSERT_EQ(rte.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(legs.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(rte, 0), "  MOD RTE 1         2/3 ");
    EXPECT_EQ(sim_run::cdu_row(rte, 2), "DIRECT             WPT01");
    EXPECT_EQ(sim_run::cdu_row(rte, 5), "-- ROUTE DISCONTINUITY -");
    EXPECT_EQ(sim_run::cdu_row(rte, 6).substr(19), "PDXIF") << "the DIRECT TO fix is kept behind the discontinuity";
    EXPECT_EQ(sim_run::cdu_row(rte, 8), "I10R               PDXFA");
    EXPECT_EQ(sim_run::cdu_row(legs, 0).substr(0, 17), "  MOD RTE 1 LEGS ");
    EXPECT_EQ(sim_run::cdu_row(legs, 2).substr(0, 6), "WPT01 ");
    EXPECT_EQ(sim_run::cdu_row(legs, 5), "-- ROUTE DISCONTINUITY -");
    EXPECT_EQ(sim_run::cdu_row(legs, 6).substr(0, 6), "PDXIF ");
    EXPECT_EQ(sim_run::cdu_row(legs, 8).substr(0, 6), "PDXFA ");
    // PDXIF stays a fix of the path, in its place: no discontinuity after it, and PDXFA's distance from it.
    EXPECT_NE(sim_run::cdu_row(legs, 7), "-- ROUTE DISCONTINUITY -");
    EXPECT_NE(sim_run::cdu_row(legs, 7).substr(0, 15).find("NM"), std::string::npos) << sim_run::cdu_row(legs, 7);
}

TEST(SimRun, TheApproachRunwaysIlsIsSelectedAndAutoTuned) {
    const sim_run::Shared& run = route_edits_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string ref = run.file("out/CDU1_00192.txt");
    ASSERT_EQ(ref.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(ref, 0).substr(0, 18), "      APPROACH REF");
    EXPECT_EQ(sim_run::cdu_row(ref, 7).substr(0, 12), " ILS 10R/CRS");
    EXPECT_EQ(sim_run::cdu_row(ref, 8).substr(0, 15), "111.30IPDX/104 ") << "the localizer of 10R, as the receivers have it";
    // Neither receiver was tuned by hand: without a station they return to auto and take the localizer, 111.30.
    std::istringstream log(run.log());
    bool tuned[2] = {false, false};
    for (std::string line; std::getline(log, line);) {
        int frame = 0;
        unsigned id = 0, value = 0;
        if (std::sscanf(line.c_str(), "frame %d: key %u %u", &frame, &id, &value) != 3) continue;
        if (id != 65708 && id != 65709) continue;
        EXPECT_EQ(value, 0x1130u) << line;
        tuned[id - 65708] = true;
    }
    EXPECT_TRUE(tuned[0]);
    EXPECT_TRUE(tuned[1]);
}

}  // namespace

}  // namespace route_edits_run_test
