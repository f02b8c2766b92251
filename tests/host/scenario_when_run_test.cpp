// A scenario's waiting commands through jexa-sim: each runs once, at the start of the first frame the host's
// aircraft meets its condition, and not before the frame it waits from.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/sim_run.h"

namespace {

// Descending from 5000 ft, slowing: the line numbers are the log's names of the commands.
const sim_run::Shared& descent() {
    return sim_run::shared_run({"at 0 place 47.20 -122.31 5000 105 250 air\n"   // 1
                                "at 0 engines 1\n"                              // 2
                                "at 1 fly pitch -8\n"                           // 3
                                "at 1 throttle 0\n"                             // 4
                                "at 5 when alt_below 6000 key-event 69001 0\n"  // 5: holds at once
                                "at 5 when alt_below 4900 key-event 69002 0\n"  // 6
                                "at 1 when ias_above 400 key-event 69001 0\n"   // 7: never
                                "at 60 when alt_below 5100 key-event 69002 0\n" // 8: waits for its frame
                                "at 2 when alt_above 4000 key-event 69002 0\n", // 9: holds at once
                                200, "--trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
}

// The frames of the log's lines that name a scenario line's condition.
std::map<int, std::vector<int>> fired_frames(const std::string& log) {
    std::map<int, std::vector<int>> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        int frame = 0, scenario_line = 0;
        if (std::sscanf(line.c_str(), "frame %d: scenario line %d: its condition holds", &frame, &scenario_line) == 2)
            out[scenario_line].push_back(frame);
    }
    return out;
}

TEST(ScenarioWhenRun, EachRunsOnceAtTheFirstFrameItsConditionHolds) {
    const sim_run::Shared& run = descent();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<std::map<std::string, double>> rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 190u);
    // The first frame whose start sees the altitude under 4900 ft: the row of the frame before it.
    int below = -1;
    for (size_t i = 0; i < rows.size() && below < 0; ++i)
        if (rows[i].at("frame") >= 5 && rows[i].at("alt_ft") < 4900) below = static_cast<int>(rows[i].at("frame")) + 1;
    ASSERT_GT(below, 60) << "the descent is too quick to tell the waits apart";
    ASSERT_LT(below, 200) << "no descent through 4900 ft";

    const std::map<int, std::vector<int>> fired = fired_frames(run.log());
    const std::map<int, std::vector<int>> want = {{5, {5}}, {6, {below}}, {8, {60}}, {9, {2}}};
    EXPECT_EQ(fired, want);
    // What each ran: two events nothing answers, once for each command that fired.
    std::vector<std::pair<int, unsigned>> events;
    for (const sim_run::KeyLine& k : sim_run::key_lines(run.log()))
        if (k.id == 69001 || k.id == 69002) events.push_back({k.frame, k.id});
    const std::vector<std::pair<int, unsigned>> want_events = {{2, 69002}, {5, 69001}, {60, 69002}, {below, 69002}};
    EXPECT_EQ(events, want_events);
}

}  // namespace
