// The demo in flight inside jexa-sim: FIX INFO on SEA with a 25 NM ring crossing RTE 1, then PROGRESS 1/5, as
// the CDU's screen text shows them.
#include <regex>
#include <string>

#include "support/sim_run.h"

namespace progress_run_test {

namespace {

std::string text_row(const std::string& screen, int row) { return screen.substr(static_cast<size_t>(row) * 25, 24); }
std::string colour_row(const std::string& screen, int row) { return text_row(screen, 28 + row); }

TEST(SimRun, DemoFixInfoCrossingAndProgressInFlight) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string fix = run.file("out/CDU1_00440.txt");
    std::string prog = run.file("out/CDU1_00446.txt");
    ASSERT_EQ(fix.size(), 42u * 25u);
    ASSERT_EQ(prog.size(), 42u * 25u);
    EXPECT_EQ(text_row(fix, 0), "      FIX INFO      1/6 ");
    EXPECT_EQ(text_row(fix, 2).substr(0, 4), "SEA ");
    EXPECT_EQ(text_row(fix, 4).substr(0, 4), "090/");
    // The ring's line: the radial it crosses at, 25 NM, the crossing's ETA to the tenth of a minute and its DTG,
    // both from the entry's own prediction run.
    EXPECT_TRUE(std::regex_match(text_row(fix, 6), std::regex(R"(\d{3}/25  \d{4}\.\d +\d+ .*)"))) << text_row(fix, 6);
    EXPECT_EQ(text_row(prog, 0), "           PROGRESS 1/5 ");
    std::string to = text_row(prog, 4);
    EXPECT_TRUE(std::regex_match(to, std::regex(R"([A-Z]{5}    +\d+\.?\d* \d{4}Z .*)"))) << to;
    EXPECT_EQ(colour_row(prog, 4).substr(0, 5), "33333") << "the TO waypoint in magenta";
    EXPECT_EQ(text_row(prog, 7).substr(0, 4), "DEST");
    EXPECT_EQ(text_row(prog, 8).substr(0, 4), "KPDX");
}

}  // namespace

}  // namespace progress_run_test
