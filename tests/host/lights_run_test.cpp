// The exterior lights, the spoiler handle and the spoiler arming through jexa-sim: the module drives the
// simulator's switches, and the host's switches follow its events, so each is sent once.
#include <gtest/gtest.h>

#include <string>

#include "support/sim_run.h"

namespace lights_run_test {

namespace {

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The demo starts with the simulator's strobes on: at frame 5 the position switch takes STROBE & STEADY,
// and the strobes, unpowered on the battery, are switched off in the simulator once. The forward cargo door
// the demo opens at frame 33 stays open and lights its lamp alone.
TEST(LightsRun, DemoStrobesAtFrameFive) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string text = sim_run::log_until(run.log(), 40);
    EXPECT_EQ(count_of(text, "frame 5: key 66054 0\n"), 1u);
    EXPECT_EQ(count_of(text, "key 66054"), 1u);
    EXPECT_EQ(count_of(text, "key 66377 1"), 1u) << "token 622 follows";
    const std::string sdk = run.file(sim_run::sdk_after(40));
    ASSERT_GT(sdk.size(), 46u);
    EXPECT_EQ(sdk[20], 0) << "STROBE & STEADY";
    constexpr int kForwardCargoLamp = 12;
    for (int b = 33; b <= 46; ++b) EXPECT_EQ(sdk[b], b - 33 == kForwardCargoLamp ? 2 : 0) << "door lamp " << b - 33;
}

// Without the speed brake's power the spoilers the pilot raised in the simulator are driven down once, and
// the simulator's own arming is undone once.
TEST(LightsRun, SpoilerHandleAndArmingFollowTheModule) {
    const sim_run::Shared& run = sim_run::shared_run({"at 0 token 60 1\n"
                                                      "at 0 place 47.4436 -122.3016 433 270 0 ground\n"
                                                      "at 20 key-event 66382 16383\n"
                                                      "at 30 token 324 1\n",
                                                      60, "", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string text = run.log();
    EXPECT_EQ(count_of(text, "key 66382 -16383"), 1u);
    EXPECT_EQ(count_of(text, "key 66067 1"), 1u);
}

// Parked with the parking brake on battery power, the forward entry door the simulator opens lights its lamp
// (SDK byte 33) while the gear position sensing has power; its failure darkens every door lamp.
TEST(LightsRun, DoorLampsNeedTheGearPositionSensing) {
    const std::string parked =
        "at 0 token 60 1\n"
        "at 0 place 47.4436 -122.3016 433 270 0 ground\n"
        "at 10 send 1356 1 1 0\n"
        "at 20 send 668 1 0 0\n"
        "at 21 send 669 1 2 1\n"
        "at 20 var \"EXIT CONTROL\" Bool 0 1\n";
    for (const bool failed : {false, true}) {
        const std::string scenario = parked + (failed ? "at 60 failure 109 1 -1 1\n" : "");
        const sim_run::Shared& run =
            sim_run::shared_run({scenario, 120, "--companion --dump-sdk '@RUN@/sdk.bin'", sim_run::kSystemOnly});
        ASSERT_EQ(run.status, 0) << run.problem;
        const std::string sdk = run.file("sdk.bin");
        ASSERT_GT(sdk.size(), 46u);
        EXPECT_EQ(sdk[33], failed ? 0 : 2) << "FWD ENTRY";
        for (int b = 34; b <= 46; ++b) EXPECT_EQ(sdk[b], 0) << "door lamp " << b - 33;
    }
}

}  // namespace

}  // namespace lights_run_test
