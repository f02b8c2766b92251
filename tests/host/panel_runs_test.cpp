// A run on the System gauge alone stands for one on the 2-D panel for every check that reads no pixels and no
// display text: the module's log, the flight, the cockpit sound and the SDK blocks do not depend on what is
// drawn. The CDU screens
// in the SDK block are the exception: a drawn CDU composes them, so checks of them stay on a panel with the CDU.
#include <gtest/gtest.h>

#include <string>

#include "support/sim_run.h"

namespace {

constexpr size_t kCduScreens = 1068, kCduScreensEnd = 1068 + 2 * 336;   // both CDUs' rows of 24 bytes

TEST(ScenarioPanels, TheLogTraceSoundAndSdkBlocksAreTheSameWithoutDisplayUnits) {
    // The System panel's run is the one DisengageRun reads.
    const sim_run::Shared& drawn = sim_run::shared_run(sim_run::with_audio(sim_run::disengage_at(400, "panel_2d.cfg")));
    const sim_run::Shared& bare =
        sim_run::shared_run(sim_run::with_audio(sim_run::disengage_at(400, sim_run::kSystemOnly)));
    ASSERT_EQ(drawn.status, 0) << drawn.problem;
    ASSERT_EQ(bare.status, 0) << bare.problem;
    const std::string log = drawn.log(), trace = drawn.file("trace.csv"), sdk = drawn.file("sdk.bin");
    ASSERT_NE(log.find("frame 300: "), std::string::npos) << "the run reached the DISENGAGE bar";
    ASSERT_GE(sim_run::trace_rows(trace).size(), 400u);
    ASSERT_GE(sdk.size(), kCduScreensEnd);
    EXPECT_EQ(log, bare.log());
    EXPECT_EQ(trace, bare.file("trace.csv"));
    const std::string sound = drawn.file("cockpit.wav");
    ASSERT_GT(sound.size(), 44u);
    EXPECT_EQ(sound, bare.file("cockpit.wav"));
    const std::string other = bare.file("sdk.bin");
    ASSERT_EQ(other.size(), sdk.size());
    EXPECT_EQ(sdk.substr(0, kCduScreens), other.substr(0, kCduScreens));
    EXPECT_EQ(sdk.substr(kCduScreensEnd), other.substr(kCduScreensEnd));
}

}  // namespace
