// StartupState 1 and 2 through jexa-sim: the first update sets the cold-and-dark cockpit, whose switches the SDK
// block shows, or starts both engines in the simulator, whose flight model then runs them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "links/sdk_blocks.h"
#include "support/sim_run.h"

namespace startup_state_run_test {

namespace {

// StartupState=2 in the add-on's Styles.ini selects the engines-running cockpit. The run is longer
// than the cold one, 90 against 30, which gives the simulated engines time to pass the N1 expected
// in the last trace row.
sim_run::RunInputs engines_running() {
    sim_run::RunInputs inputs("at 0 token 60 1\nat 0 place 47.4436 -122.3016 433 270 0 ground\n", 90,
                              "--trace '@RUN@/trace.csv'", sim_run::kSystemOnly);
    inputs.documents.push_back({"Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Styles.ini", "[Styles]\r\nStartupState=2\r\n"});
    return inputs;
}

// The switches are read from the block that --dump-sdk writes to sdk.bin, so this run needs no
// trace.
sim_run::RunInputs cold_and_dark() {
    sim_run::RunInputs inputs("at 0 token 60 1\nat 0 place 47.4436 -122.3016 433 270 0 ground\n", 30,
                              "--companion --dump-sdk '@RUN@/sdk.bin'", sim_run::kSystemOnly);
    inputs.documents.push_back(
        {"Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Styles.ini", "[Styles]\r\nStartupState=1\r\n"});
    return inputs;
}

}  // namespace

TEST(StartupStateRun, ColdAndDarkSetsItsPanelsAtTheFirstUpdate) {
    const sim_run::Shared& run = sim_run::shared_run(cold_and_dark());
    ASSERT_EQ(run.status, 0) << run.problem;
    EXPECT_EQ(run.log().find("set-data 29 "), std::string::npos) << "no engine is started";
    const std::string sdk = run.file("sdk.bin");
    // The lambda below indexes the dump without a bounds check, so a file shorter than the block
    // has to stop the test here.
    ASSERT_GE(sdk.size(), sizeof(SdkStateBlock));
    // Going through unsigned char keeps a byte of 128 or more from turning negative where char is
    // signed. One byte is read per call, so offset + 1 reaches the second pack.
    auto at = [&](size_t offset) { return static_cast<int>(static_cast<unsigned char>(sdk[offset])); };
    EXPECT_EQ(at(offsetof(SdkStateBlock, isolation_valve)), 2);
    EXPECT_EQ(at(offsetof(SdkStateBlock, packs)), 0);
    EXPECT_EQ(at(offsetof(SdkStateBlock, packs) + 1), 0);
    EXPECT_EQ(at(offsetof(SdkStateBlock, battery)), 1) << "OFF under the open guard";
    EXPECT_EQ(at(offsetof(SdkStateBlock, cab_util)), 0);
    EXPECT_EQ(at(offsetof(SdkStateBlock, ife_pass_seat)), 0);
}

TEST(StartupStateRun, EnginesRunningStartsBothEnginesAtTheFirstUpdate) {
    const sim_run::Shared& run = sim_run::shared_run(engines_running());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const size_t first = log.find("set-data 29 ");
    ASSERT_NE(first, std::string::npos);
    const size_t second = log.find("set-data 30 ");
    ASSERT_NE(second, std::string::npos);
    // Both in the same frame, each with the value 1.
    const std::string line1 = log.substr(log.rfind('\n', first) + 1, log.find('\n', first) - log.rfind('\n', first) - 1);
    // On the log's first line rfind gives npos, and the unsigned arithmetic still holds: npos + 1
    // wraps to 0 and the length comes out as the newline's position.
    const std::string line2 = log.substr(log.rfind('\n', second) + 1, log.find('\n', second) - log.rfind('\n', second) - 1);
    EXPECT_EQ(line1.substr(0, line1.find(':')), line2.substr(0, line2.find(':'))) << line1 << " / " << line2;
    // The line holds at least the matched text, so size() - 2 cannot underflow. A value of 10
    // would end in "10" and fail.
    EXPECT_EQ(line1.substr(line1.size() - 2), "=1") << line1;
    EXPECT_EQ(line2.substr(line2.size() - 2), "=1") << line2;
    const auto rows = sim_run::trace_rows(run.file("trace.csv"));
    // back() on an empty container is undefined, so the test stops here if the trace has no rows.
    ASSERT_FALSE(rows.empty());
    EXPECT_GT(rows.back().at("n1_1"), 15.0);
    EXPECT_GT(rows.back().at("n1_2"), 15.0);
}

}  // namespace startup_state_run_test
