// A landing through jexa-sim on the host flight model: the flap lever's detent reaches the simulator's
// handle in flight, the armed speed brake deploys the spoilers at touchdown, and the armed autobrake brakes
// after touchdown through both brake axes, its servo stepping the command toward the deceleration of
// autobrake 3.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

using sim_run::KeyLine;
using sim_run::key_lines;

// The first frame of the trace on the ground after the given frame, or -1.
int touchdown_frame(const std::string& trace, int after) {
    std::istringstream in(trace);
    std::string line, header;
    std::getline(in, header);
    int column = 0;
    {
        std::istringstream h(header);
        std::string name;
        for (int i = 0; std::getline(h, name, ','); ++i)
            if (name == "on_ground") column = i;
    }
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string cell;
        std::vector<std::string> cells;
        while (std::getline(row, cell, ',')) cells.push_back(cell);
        if (static_cast<int>(cells.size()) <= column) continue;
        const int frame = std::stoi(cells[0]);
        if (frame > after && std::stod(cells[column]) != 0.0) return frame;
    }
    return -1;
}

TEST(LandingRun, FlapsInFlightAndTheAutobrakeFromTheFifthGroundUpdate) {
    const sim_run::Shared& run = sim_run::shared_run(
        {sim_run::scenario_file("landing.txt"), 1000, "--trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<KeyLine> keys = key_lines(run.log());
    const int touchdown = touchdown_frame(run.file("trace.csv"), 700);
    ASSERT_GT(touchdown, 700);

    int flaps_30 = -1, first_brake = -1, deploy = -1;
    std::set<long long> left_values;
    size_t left = 0, right = 0;
    for (const KeyLine& k : keys) {
        if (k.id == 65698 && k.value == 14336 && flaps_30 < 0) flaps_30 = k.frame;
        if (k.id == 66382 && k.value == 16383 && deploy < 0) deploy = k.frame;
        if (k.id == 66387 || k.id == 66388) {
            if (first_brake < 0) first_brake = k.frame;
            EXPECT_GE(k.value, -16383);
            EXPECT_LE(k.value, 16383);
            (k.id == 66387 ? left : right) += 1;
            if (k.id == 66387) left_values.insert(k.value);
        }
    }
    EXPECT_GT(flaps_30, 100) << "the lever's detent, sent once the aircraft is in the air";
    EXPECT_LT(flaps_30, 700);
    EXPECT_EQ(first_brake - touchdown, 5) << "touchdown at frame " << touchdown;
    EXPECT_GE(deploy, touchdown) << "the armed speed brake deploys on the ground, not before";
    EXPECT_LE(deploy, touchdown + 2);
    EXPECT_EQ(left, right);
    EXPECT_GE(left_values.size(), 5u) << "the servo steps the command";
}

// The aircraft's yaw damper takes the place of the simulator's: a simulator yaw damper switched on is
// switched off once, and the host follows.
TEST(LandingRun, TheSimulatorsYawDamperIsSwitchedOff) {
    const sim_run::Shared& run =
        sim_run::shared_run({"at 0 token 60 1.0\nat 50 key-event 66069 0\n", 70, "", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    size_t offs = 0;
    int frame = -1;
    for (const KeyLine& k : key_lines(run.log()))
        if (k.id == 66071 && k.value == 0) ++offs, frame = k.frame;
    EXPECT_EQ(offs, 1u);
    EXPECT_GE(frame, 50);
}

// The demo sets the parking brake at frame 30 (option ParkingBrake off): the simulator's parking brake is
// brought into line once.
TEST(LandingRun, TheDemosParkingBrakeReachesTheSimulatorOnce) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<int> frames;
    for (const KeyLine& k : key_lines(sim_run::log_until(run.log(), 80)))
        if (k.id == 65752) frames.push_back(k.frame);
    EXPECT_EQ(frames, std::vector<int>{30});
}

}  // namespace
