// The alerts through jexa-sim, parked on the battery: the lights test and the take-off configuration warning as
// the state export carries them, and the horn in the host's sound log.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "links/sdk_blocks.h"
#include "support/sim_run.h"

namespace alert_run_test {

namespace {

// Script times, in the same frames that log_frame_of returns, since the horn checks compare the
// two directly. They must stay ascending with room between them for the dumps: the lights test
// ends at 43, well before the levers move at 60.
constexpr int kLightsTestAt = 40, kLeversUpAt = 60, kLeversBackAt = 80, kAcknowledgedAt = 86, kEltOnAt = 90;
constexpr size_t kOverheadGroup = 9;

sim_run::RunInputs parked() {
    // snprintf cuts a longer script short without stopping the test. The present one fills roughly
    // half of the buffer.
    char s[640];
    // The eleven numbers after the text fill the "at %d" lines from top to bottom, so a scripted
    // line added in the middle needs its time at the matching place. Each dump comes a few frames
    // after its event, for example levers at 60 and dump at 64.
    std::snprintf(s, sizeof s,
                  "at 0 token 60 1\n"
                  "at 0 place 47.4436 -122.3016 433 270 0 ground\n"
                  "at 20 send 668 1 0 0\n"
                  "at 21 send 669 1 2 1\n"
                  "at 22 send 1356 1 1 0\n"
                  "at %d send 0 1 0 0\n"
                  "at %d sdk-dump\n"
                  "at %d send 1 1 0 0\n"
                  "at %d key-event 65820 16383\n"
                  "at %d sdk-dump\n"
                  "at %d key-event 65820 0\n"
                  "at %d sdk-dump\n"
                  "at %d send 1377 1 0 0\n"
                  "at %d sdk-dump\n"
                  "at %d send 70 1 1 1\n"
                  "at %d sdk-dump\n",
                  kLightsTestAt, kLightsTestAt + 2, kLightsTestAt + 3, kLeversUpAt, kLeversUpAt + 4, kLeversBackAt,
                  kLeversBackAt + 4, kAcknowledgedAt, kAcknowledgedAt + 2, kEltOnAt, kEltOnAt + 2);
    // The value 94 lies two frames past the last dump, scripted at 92, and has to stay beyond it
    // if the script grows.
    return {s, kEltOnAt + 4, "--companion", sim_run::kSystemOnly};
}

uint8_t byte_at(const std::string& sdk, size_t offset) {
    // The cast gives a value from 0 to 255 even where char is signed. An offset past the end
    // yields 0xFF, which equals neither 0 nor 2, so a short dump fails the exact comparisons
    // instead of being read out of bounds.
    return offset < sdk.size() ? static_cast<uint8_t>(sdk[offset]) : 0xFF;
}

}  // namespace

TEST(AlertsRun, LightsTestAndTakeoffConfigurationOnTheBattery) {
    const sim_run::Shared& run = sim_run::shared_run(parked());
    ASSERT_EQ(run.status, 0) << run.problem;
    // The argument is one frame before the scripted dump: 41 for the dump at 42. Moving a dump in
    // the script means moving the matching argument here.
    const std::string test = run.file(sim_run::sdk_after(kLightsTestAt + 1));
    for (size_t g = 0; g < 12; ++g)
        EXPECT_EQ(byte_at(test, offsetof(SdkStateBlock, alerts_indications) + g), 2) << "annunciator " << g;
    EXPECT_EQ(byte_at(test, offsetof(SdkStateBlock, master_caution)), 2);

    const std::string up = run.file(sim_run::sdk_after(kLeversUpAt + 3));
    const std::string back = run.file(sim_run::sdk_after(kLeversBackAt + 3));
    for (size_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NE(byte_at(up, offsetof(SdkStateBlock, alerts_arrays) + s), 0) << "parking brake set, lever forward";
        EXPECT_EQ(byte_at(back, offsetof(SdkStateBlock, alerts_arrays) + s), 0);
    }
    // The lights test was released at 43 and this dump is from 84, so a lit annunciator here would
    // mean the test had stuck.
    EXPECT_EQ(byte_at(back, offsetof(SdkStateBlock, alerts_indications)), 0) << "the test has ended";

    const std::string horn = "Misc\\Jexa737VIZ_TakeOffConfig.wav";
    const std::string log = run.log();
    // The pattern includes "loop", so a single, unlooped play of the same file would not match.
    const int started = sim_run::log_frame_of(log, "sound play " + horn + " loop");
    const int stopped = sim_run::log_frame_of(log, "sound stop " + horn);
    EXPECT_GE(started, kLeversUpAt);
    // Together the two bounds place the start between the levers going forward and coming back,
    // which ties the horn to the levers.
    EXPECT_LT(started, kLeversBackAt);
    EXPECT_GE(stopped, kLeversBackAt);
}

// With the battery's cautions acknowledged, the ELT switched ON, a fault of the passenger signs' step, lights the
// OVERHEAD annunciator and the master caution again (the first officer's, the captain's being held in).
TEST(AlertsRun, EltOnLightsTheOverheadAnnunciatorAndTheMasterCaution) {
    const sim_run::Shared& run = sim_run::shared_run(parked());
    ASSERT_EQ(run.status, 0) << run.problem;
    const size_t overhead = offsetof(SdkStateBlock, alerts_indications) + kOverheadGroup;
    const size_t caution = offsetof(SdkStateBlock, master_caution) + 1;
    // This dump, taken two frames after the acknowledgement, is the dark baseline; without it the
    // lights found later could be left over from earlier cautions.
    const std::string quiet = run.file(sim_run::sdk_after(kAcknowledgedAt + 1));
    EXPECT_EQ(byte_at(quiet, overhead), 0);
    EXPECT_EQ(byte_at(quiet, caution), 0);
    const std::string elt = run.file(sim_run::sdk_after(kEltOnAt + 1));
    EXPECT_NE(byte_at(elt, overhead), 0);
    EXPECT_NE(byte_at(elt, caution), 0);
}

}  // namespace alert_run_test
