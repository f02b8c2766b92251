// A rejected takeoff through jexa-sim on the host flight model: the pilot's levers reach the autobrake and the
// speed brake through the throttle axes, so that a takeoff roll with thrust is never braked, and levers back to
// idle above 88 kt brake it hard at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/sim_run.h"

namespace {

using sim_run::KeyLine;

constexpr int kRetard = 390;   // the scenario's levers to idle
constexpr int kReverse = 396;

const sim_run::Shared& rto_run() {
    return sim_run::shared_run(
        {sim_run::scenario_file("rto.txt"), 520, "--trace '@RUN@/trace.csv' --models all", sim_run::kSystemOnly});
}

TEST(RtoRun, TheRollWithThrustIsNotBrakedAndLeversToIdleAbove88KnotsBrake) {
    const sim_run::Shared& run = rto_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::map<int, std::map<std::string, double>> trace;
    for (const auto& row : sim_run::trace_rows(run.file("trace.csv"))) trace[static_cast<int>(row.at("frame"))] = row;
    ASSERT_TRUE(trace.count(kRetard) && trace.count(520));

    // Above 88 kt with the levers forward for a good while before they come back.
    int fast_with_thrust = 0;
    for (const auto& [frame, row] : trace)
        if (frame < kRetard && row.at("gs_kt") > 88.0 && row.at("lever1") > 0.5 && row.at("lever2") > 0.5)
            ++fast_with_thrust;
    EXPECT_GT(fast_with_thrust, 18);
    EXPECT_NEAR(trace[kRetard].at("gs_kt"), 100.0, 5.0);

    std::vector<KeyLine> brakes;
    int deploy = -1;
    for (const KeyLine& k : sim_run::key_lines(run.log())) {
        if (k.id == 66387 || k.id == 66388) brakes.push_back(k);
        if (k.id == 66382 && k.value == 16383 && deploy < 0) deploy = k.frame;
    }
    ASSERT_GE(brakes.size(), 2u);
    for (const KeyLine& k : brakes) EXPECT_GE(k.frame, kRetard) << "a brake axis during the takeoff roll";
    EXPECT_EQ(brakes[0].frame, kRetard);
    EXPECT_EQ(brakes[0].value, 16000);
    EXPECT_EQ(brakes[1].frame, kRetard);
    EXPECT_EQ(brakes[1].value, 16000);
    EXPECT_NE(brakes[0].id, brakes[1].id) << "both brakes";
    for (const KeyLine& k : brakes) EXPECT_EQ(k.value, 16000) << "RTO holds the brakes on to the end";

    // Idle thrust alone barely slows the aircraft: the brakes take 40 kt off in 7 seconds.
    EXPECT_LT(trace[kRetard + 126].at("gs_kt"), trace[kRetard].at("gs_kt") - 40.0);
    for (int f = kRetard + 18; f <= 520; f += 18) EXPECT_LT(trace[f].at("gs_kt"), trace[f - 18].at("gs_kt")) << f;

    EXPECT_GE(deploy, kReverse) << "the reversers pulled with the levers at idle deploy the speed brake";
    EXPECT_LE(deploy, kReverse + 2);
}

// The exterior shows the deployed speed brake: the flight spoilers at their pairs' limit and the ground
// spoilers up, none raised before.
TEST(RtoRun, TheSpeedBrakeRaisesTheExteriorsSpoilers) {
    const sim_run::Shared& run = rto_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::map<std::string, std::vector<std::pair<int, double>>> spoilers;
    std::istringstream in(run.log());
    for (std::string line; std::getline(in, line);) {
        int frame = 0;
        char name[64];
        double value = 0;
        if (std::sscanf(line.c_str(), "frame %d: named %63s = %lf", &frame, name, &value) == 3 &&
            std::strncmp(name, "Animation_Spoiler_", 18) == 0)
            spoilers[name].push_back({frame, value});
    }
    for (const char* name : {"Animation_Spoiler_01_VAL", "Animation_Spoiler_02_VAL", "Animation_Spoiler_06_VAL"}) {
        const auto& writes = spoilers[name];
        ASSERT_GT(writes.size(), 500u) << name << " is written every update";
        int first_up = -1;
        for (const auto& [frame, value] : writes)
            if (value > 0.0 && first_up < 0) first_up = frame;
        EXPECT_GE(first_up, kReverse) << name;
        EXPECT_LE(first_up, kReverse + 4) << name;
    }
    EXPECT_NEAR(spoilers["Animation_Spoiler_02_VAL"].back().second, 66.0, 1e-3);
    EXPECT_NEAR(spoilers["Animation_Spoiler_01_VAL"].back().second, 120.0, 1e-3);
    EXPECT_NEAR(spoilers["Animation_Spoiler_06_VAL"].back().second, 104.0, 1e-3);
}

}  // namespace
