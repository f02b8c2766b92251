// Engine 2 started on the APU's bleed air through jexa-sim, on the host flight model's spool.
#include <gtest/gtest.h>

#include <string>

#include "support/sim_run.h"

namespace {

using sim_run::log_frame_of;

// The APU runs and feeds both buses and the left duct; with both packs off the isolation valve opens, so the
// right duct has the air that engages engine 2's starter at GND. Fuel comes 90 updates after the start lever
// reaches IDLE at the most the starter turns the core, and the switch is back at OFF at the end.
TEST(EngineStartRun, EngineTwoStartsOnApuBleed) {
    const sim_run::Shared& run = sim_run::shared_run({sim_run::scenario_file("engine_start.txt"), 3400,
                                                      "--companion --dump-sdk '@RUN@/sdk.bin'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    EXPECT_EQ(log_frame_of(log, "key 66704 0"), 25) << "APU START";
    EXPECT_EQ(log.find("key 66705"), std::string::npos) << "the APU keeps running";
    EXPECT_EQ(log_frame_of(log, "send command 89 play 1 value 1"), 1125) << "APU bleed ON";
    EXPECT_EQ(log_frame_of(log, "key 65938 1"), 1130) << "the starter engages with the switch at GND";
    EXPECT_EQ(log_frame_of(log, "key 65938 0"), -1) << "the duct keeps its pressure through the start";
    const int fuel = log_frame_of(log, "key 65920 16384");
    EXPECT_GE(fuel, 1840 + 90) << "no fuel before the lever's delay";
    EXPECT_LE(fuel, 1840 + 92);
    EXPECT_EQ(log_frame_of(log, "key 65920 0"), -1);

    const std::string sdk = run.file("sdk.bin");
    ASSERT_GE(sdk.size(), 656u);
    EXPECT_EQ(sdk[652], 1) << "engine 1's start switch stayed at OFF";
    EXPECT_EQ(sdk[653], 1) << "engine 2's switch sprang back to OFF at the starter cut-out";
    EXPECT_EQ(sdk[655], 3) << "engine 2's start lever at IDLE";
}

// Without the APU generators the transfer buses are dead and the isolation valve stays closed: the right duct
// has no air and the starter never engages.
TEST(EngineStartRun, BatteryAloneLeavesTheRightDuctEmpty) {
    std::string scenario = sim_run::scenario_file("engine_start.txt");
    for (const char* gen : {"at 1120 send 661 1 2 0", "at 1120 send 664 1 2 0"}) {
        const size_t at = scenario.find(gen);
        ASSERT_NE(at, std::string::npos) << gen;
        scenario.replace(at, 2, "#");
    }
    const sim_run::Shared& run = sim_run::shared_run({scenario, 1300, "", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string text = run.log();
    EXPECT_EQ(log_frame_of(text, "send command 708 play 1 value 0"), 1130);
    EXPECT_EQ(log_frame_of(text, "key 65938"), -1);
}

}  // namespace
