// The demo's takeoff trim as jexa-sim's log shows it: the scheduler's elevator trim in frames 1 to 10.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "perf/takeoff_trim.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "support/sim_run.h"

namespace {

TEST(TakeoffTrimRun, DemoSendsTheTrimOfItsWeightAndCentreOfGravity) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_on_battery());
    ASSERT_EQ(run.status, 0) << run.problem;
    // The demo's 737-8 Charter livery: LEAP-1B28; 68,039 kg at 25 % MAC, flap 0, TO.
    g_variant = 1;
    g_engine_rating = 2;
    const double trim = takeoff_stab_trim(68039.0, 25.0, 0, 0, nullptr, nullptr);
    const double expected = ((2 * 15.0 * ((trim + 0.2) / 17.1) - 15.0) / 15.0) * -16383.0;
    const std::string want = "key 65766 " + std::to_string(static_cast<uint32_t>(static_cast<int32_t>(expected)));
    std::istringstream lines(sim_run::log_until(run.log(), 14));
    std::string line;
    int sent = 0;
    while (std::getline(lines, line)) {
        if (line.find("key 65766 ") == std::string::npos) continue;
        ++sent;
        EXPECT_NE(line.find(want), std::string::npos) << line << " instead of " << want;
    }
    EXPECT_EQ(sent, 10);
}

}  // namespace
