// Toward Mount Olympus over the generated tile (data/scenarios/terrain.txt): the host's ground follows the
// tiles, and the look-ahead warns before any other GPWS mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/sim_run.h"

namespace terrain_run_test {

const sim_run::Shared& terrain_run() {
    return sim_run::shared_run(
        {sim_run::scenario_file("terrain.txt"), 1560, "--trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
}

// The GPWS aurals the log names as played, with their frames, in order.
std::vector<std::pair<int, std::string>> aurals(const std::string& log) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream lines(log);
    const std::string mark = "sound play EGPWS\\Jexa737VIZ_";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(mark);
        int frame = 0;
        if (at == std::string::npos || std::sscanf(line.c_str(), "frame %d:", &frame) != 1) continue;
        std::string word = line.substr(at + mark.size());
        out.emplace_back(frame, word.substr(0, word.find(".wav")));
    }
    return out;
}

TEST(TerrainRun, CautionTerrainThenPullUpTowardOlympus) {
    const sim_run::Shared& run = terrain_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const auto heard = aurals(run.log());
    ASSERT_FALSE(heard.empty()) << run.log();
    EXPECT_EQ(heard.front().second, "CautionTerrain") << run.log();
    size_t pull_up = 0;
    while (pull_up < heard.size() && heard[pull_up].second == "CautionTerrain") ++pull_up;
    ASSERT_LT(pull_up, heard.size()) << "no aural after the caution\n" << run.log();
    EXPECT_EQ(heard[pull_up].second, "TerrainPullUP") << run.log();
    // The caution repeats while it lasts, for some 30 s of flight before the warning.
    EXPECT_GE(pull_up, 3u);
}

// Over the sea the ground reads 0 ft; past the warning the coast's cliff lies below the aircraft.
TEST(TerrainRun, TheGroundFollowsTheTiles) {
    const sim_run::Shared& run = terrain_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const auto rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GT(rows.size(), 1500u);
    const auto ground = [&](size_t i) { return rows[i].at("alt_ft") - rows[i].at("agl_ft"); };
    EXPECT_NEAR(ground(40), 0.0, 1.0) << "the sea off the coast";
    EXPECT_GT(ground(rows.size() - 1), 1000.0) << "the coast's cliff under the aircraft";
    EXPECT_GT(rows.back().at("agl_ft"), 0.0) << "still flying";
}

}  // namespace terrain_run_test
