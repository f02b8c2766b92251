// The demo in flight inside jexa-sim: FIX INFO on SEA with a 25 NM ring crossing RTE 1, then PROGRESS 1/5, as
// the CDU's screen text shows them.
#include <regex>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace progress_run_test {

namespace {

std::string colour_row(const std::string& screen, int row) { return sim_run::cdu_row(screen, 28 + row); }

TEST(SimRun, DemoFixInfoCrossingAndProgressInFlight) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string fix = run.file("out/CDU1_00440.txt");
    std::string prog = run.file("out/CDU1_00446.txt");
    ASSERT_EQ(fix.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(prog.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(fix, 0), "      FIX INFO      1/6 ");
    EXPECT_EQ(sim_run::cdu_row(fix, 2).substr(0, 4), "SEA ");
    EXPECT_EQ(sim_run::cdu_row(fix, 4).substr(0, 4), "090/");
    // The ring's line: the radial it crosses at, 25 NM, the crossing's ETA to the tenth of a minute and its DTG,
    // both from the entry's own prediction run.
    EXPECT_TRUE(std::regex_match(sim_run::cdu_row(fix, 6), std::regex(R"(\d{3}/25  \d{4}\.\d +\d+ .*)"))) << sim_run::cdu_row(fix, 6);
    EXPECT_EQ(sim_run::cdu_row(prog, 0), "           PROGRESS 1/5 ");
    // Placed in the air by a reposition, which gives no track to sequence it on, the departure's altitude leg
    // is still the TO waypoint.
    std::string to = sim_run::cdu_row(prog, 4);
    EXPECT_TRUE(std::regex_match(to, std::regex(R"(\(2000\)    +\d+\.?\d* \d{4}Z .*)"))) << to;
    EXPECT_EQ(colour_row(prog, 4).substr(0, 5), "33333") << "the TO waypoint in magenta";
    EXPECT_EQ(sim_run::cdu_row(prog, 7).substr(0, 4), "DEST");
    EXPECT_EQ(sim_run::cdu_row(prog, 8).substr(0, 4), "KPDX");
}

// Minutes of the day of an "HHMMZ" time ending in the given column; -1 when there is none.
int clock_minutes(const std::string& row, int last_column) {
    std::smatch m;
    std::string cell = row.substr(static_cast<size_t>(last_column) - 3, 5);
    if (!std::regex_match(cell, m, std::regex(R"((\d\d)(\d\d)Z)"))) return -1;
    return std::stoi(m[1]) * 60 + std::stoi(m[2]);
}

// The demo's placing passes nothing: no FROM line. The descent's flight passes OLM (DIRECT TO it in the run's
// first minute, from 8 NM east): its ATA within the run, before the page and the TO waypoint's ETA.
TEST(SimRun, ProgressShowsWhenTheFromWaypointWasPassed) {
    const sim_run::Shared& demo = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(demo.status, 0) << demo.problem;
    std::string placed = demo.file("out/CDU1_00446.txt");
    ASSERT_EQ(placed.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(placed, 2), std::string(24, ' '));

    // The descent's run, which the fly-by turn's checks share.
    const sim_run::Shared& run = sim_run::shared_run({sim_run::scenario_file("lnav_descent.txt"), 5400,
                                                      "--companion --trace '@RUN@/trace.csv'", sim_run::kCduOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string prog = run.file("out/CDU1_04000.txt");
    ASSERT_EQ(prog.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(prog, 2).substr(0, 4), "OLM ");
    const int ata = clock_minutes(sim_run::cdu_row(prog, 2), 17);
    const int eta = clock_minutes(sim_run::cdu_row(prog, 4), 17);
    ASSERT_GE(ata, 0) << sim_run::cdu_row(prog, 2);
    ASSERT_GE(eta, 0) << sim_run::cdu_row(prog, 4);
    // The run's clock starts at 1700Z; frame 4000 is 1703Z.
    EXPECT_GE(ata, 17 * 60) << sim_run::cdu_row(prog, 2);
    EXPECT_LE(ata, 17 * 60 + 3) << sim_run::cdu_row(prog, 2);
    EXPECT_LE(ata, eta) << sim_run::cdu_row(prog, 2) << " / " << sim_run::cdu_row(prog, 4);
}

// The distances of the LEGS lines up to the runway, each in the label row above its leg.
double legs_distance_to_runway(const std::vector<std::string>& pages, bool* reached) {
    double sum = 0.0;
    for (const std::string& page : pages) {
        for (int row = 2; row <= 8; row += 2) {
            std::smatch m;
            std::string label = sim_run::cdu_row(page, row - 1);
            if (std::regex_search(label, m, std::regex(R"(([\d.]+)NM)"))) sum += std::stod(m[1]);
            if (sim_run::cdu_row(page, row).rfind("RW", 0) == 0) {
                *reached = true;
                return sum;
            }
        }
    }
    return sum;
}

TEST(SimRun, DemoProgressDestinationDistanceIsTheLegsSum) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string prog = run.file("out/CDU1_00604.txt");
    std::vector<std::string> legs = {run.file("out/CDU1_00610.txt"), run.file("out/CDU1_00616.txt"),
                                     run.file("out/CDU1_00622.txt")};
    ASSERT_EQ(prog.size(), sim_run::kCduTextBytes);
    for (const std::string& page : legs) ASSERT_EQ(page.size(), sim_run::kCduTextBytes);
    bool reached = false;
    const double sum = legs_distance_to_runway(legs, &reached);
    ASSERT_TRUE(reached) << "the runway on the LEGS pages";
    std::smatch m;
    std::string dest = sim_run::cdu_row(prog, 8);
    ASSERT_TRUE(std::regex_match(dest, m, std::regex(R"(KPDX +(\d+) .*)"))) << dest;
    EXPECT_NEAR(std::stod(m[1]), sum, 1.0) << "the active leg's distance to go included";
}

}  // namespace

}  // namespace progress_run_test
