// The GPWS system test through jexa-sim: parked on the engines' generators, SYS TEST pressed. The test aural
// (30 s) plays once the button is released, then each call-out in turn, then the second test aural.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/sim_run.h"

namespace gpws_test_run_test {

// The sounds of one folder the log names as played, with their frames, in order.
std::vector<std::pair<int, std::string>> plays(const std::string& log, const std::string& folder) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream lines(log);
    const std::string mark = "sound play " + folder + "\\Jexa737VIZ_";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(mark);
        int frame = 0;
        if (at == std::string::npos || std::sscanf(line.c_str(), "frame %d:", &frame) != 1) continue;
        std::string word = line.substr(at + mark.size());
        out.emplace_back(frame, word.substr(0, word.find(".wav")));
    }
    return out;
}

TEST(GpwsTestRun, TheTestAuralThenTheCallOutsInOrder) {
    const sim_run::Shared& run =
        sim_run::shared_run({sim_run::scenario_file("gpws_test.txt"), 880, "", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const auto heard = plays(log, "EGPWS");
    std::vector<std::string> words;
    for (const auto& [frame, word] : heard) words.push_back(word);
    const std::vector<std::string> expected = {
        "GPWS_test",   "CallOut_ApproachMinimums", "CallOut_Minimums", "CallOut_2500", "CallOut_1000",
        "CallOut_500", "CallOut_400",              "CallOut_300",      "CallOut_200",  "CallOut_100",
        "CallOut_50",  "CallOut_40",               "CallOut_30",       "CallOut_20",   "CallOut_10",
        "GPWS_test1"};
    ASSERT_EQ(words, expected) << log;
    // The press and the release each click; the test aural plays ten updates after the release.
    const auto clicks = plays(log, "Switches");
    std::vector<int> switch_small;
    for (const auto& [frame, word] : clicks)
        if (word == "SwitchSmall") switch_small.push_back(frame);
    ASSERT_EQ(switch_small.size(), 2u) << log;
    EXPECT_EQ(switch_small[0], 60);
    EXPECT_EQ(heard[0].first, switch_small[1] + 10);
    // The next call-out waits for the 30-second test aural's end.
    EXPECT_GE(heard[1].first - heard[0].first, 30 * 18);
    EXPECT_LE(heard[1].first - heard[0].first, 31 * 18 + 11);
}

}  // namespace gpws_test_run_test
