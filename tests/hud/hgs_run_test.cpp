// AIII through jexa-sim on the KSEA 16L ILS: the captain's HGS MODES page as the approach goes on, from AIII
// that may only be armed, to AIII proposed once both receivers hold the beams, to AIII in use after its key, and kept down to the flare.
#include <gtest/gtest.h>

#include <string>

#include "support/sim_run.h"

namespace hgs_run_test {

namespace {

// The approach flight's own run, which its autoflight test reads too.
const sim_run::Shared& approach() {
    return sim_run::shared_run(
        {sim_run::scenario_file("approach.txt"), 6400, "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
}

// One row's 24 characters, and its colour codes, of the CDU text written at the frame.
struct CduScreen {
    std::string all;
    std::string row(int r) const { return all.substr(static_cast<size_t>(r) * 25, 24); }
    std::string colours(int r) const { return all.substr(static_cast<size_t>(28 + r) * 25, 24); }
};

CduScreen screen_at(const sim_run::Shared& run, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "out/CDU1_%05d.txt", frame);
    return {run.file(name)};
}

}  // namespace

TEST(AiiiRun, AiiiProposedOnTheLocalizerThenEngagedByItsKey) {
    const sim_run::Shared& run = approach();
    ASSERT_EQ(run.status, 0) << run.problem;
    struct Case {
        int frame;
        const char* pri_row;
        const char* aiii_row;
    };
    const Case cases[] = {
        {972, " PRI", "<AIII ARM"},   // on the intercept: only arming
        {2500, " PRI", "<AIII    "},  // on both beams: proposed, the key engages
        {2602, " PRI", " AIII    "},  // counting down to engagement
        {2700, "<PRI", " AIII    "},  // in use
        {5350, "<PRI", " AIII    "},  // still in use in the flare, no fallback on the way down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const CduScreen s = screen_at(run, c.frame);
        ASSERT_EQ(s.all.size(), sim_run::kCduTextBytes);
        EXPECT_EQ(s.row(0).substr(8, 9), "HGS MODES");
        EXPECT_EQ(s.row(2).substr(0, 4), c.pri_row);
        EXPECT_EQ(s.row(8).substr(0, 9), c.aiii_row);
    }
    for (int frame : {2700, 5350}) EXPECT_EQ(screen_at(run, frame).colours(8).substr(1, 4), "4444") << frame;
}

}  // namespace hgs_run_test
