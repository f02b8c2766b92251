// The demo's route entry inside jexa-sim: RTE 1 from KSEA 16L to KPDX made active at the gate, the reference
// airport and gate on POS INIT, and the transition altitude from a Supplemental airport file, as the SDK
// block exports it.
#include <cstring>
#include <string>

#include "support/route_entry_run.h"
#include "support/sim_run.h"

namespace route_entry_run_test {

namespace {


int32_t at(const std::string& bytes, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

TEST(SimRun, DemoEntersTheRouteAndTheSupplementalTransitionAltitudeWins) {
    const sim_run::Shared& run = sim_run::shared_run(route_entry_run::inputs());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string rte = run.file("out/CDU1_00234.txt");
    std::string pos = run.file("out/CDU1_00218.txt");
    ASSERT_EQ(rte.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(pos.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(rte, 0), "  ACT RTE 1         1/3 ");
    EXPECT_EQ(sim_run::cdu_row(rte, 2), "KSEA                KPDX");
    EXPECT_EQ(sim_run::cdu_row(rte, 6), "16L                     ");
    EXPECT_EQ(sim_run::cdu_row(pos, 4), "KSEA  N47 26.9 W122 18.6");
    EXPECT_EQ(sim_run::cdu_row(pos, 6), "A2    N47 26.6 W122 18.1");
    std::string sdk = run.file("sdk.bin");
    ASSERT_EQ(sdk.size(), 3240u + 168u + 16u + 48u);
    EXPECT_EQ(at(sdk, sdk.size() - 48 + 32), 6000) << "KSEA's Supplemental transition altitude";
    EXPECT_EQ(at(sdk, sdk.size() - 48 + 36), 18000) << "KPDX's transition level";
}

}  // namespace

}  // namespace route_entry_run_test
