// The standby instrument's step in the running module, on the demo's flight on battery.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

// The frames of the log's plays of the buttons' click.
std::vector<int> click_frames(const std::string& log) {
    std::vector<int> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        int frame = 0;
        if (line.find("sound play Switches\\Jexa737VIZ_ButtonSmall.wav") != std::string::npos &&
            std::sscanf(line.c_str(), "frame %d:", &frame) == 1)
            out.push_back(frame);
    }
    return out;
}

TEST(IsfdRun, AttRstClicksAtThePressAndAsItsHoldRunsOut) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_on_battery());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<int> clicks;
    for (int f : click_frames(run.log()))
        if (f >= 380) clicks.push_back(f);
    // A command acts before its frame's update: clicked at once, the release on the second update; held from
    // 386, on the twelfth.
    EXPECT_EQ(clicks, (std::vector<int>{380, 381, 386, 397}));
}

}  // namespace
