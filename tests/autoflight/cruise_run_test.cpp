// The cruise scenario through jexa-sim: a stable LNAV/VNAV cruise with the acceleration option steps the
// simulation rate up once, the module pauses before the top of descent, and a descent brings the rate back.
#include <cmath>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

using Key = sim_run::KeyLine;

std::vector<Key> only(const std::vector<Key>& keys, unsigned id) {
    std::vector<Key> out;
    for (const Key& k : keys)
        if (k.id == id) out.push_back(k);
    return out;
}

}  // namespace

TEST(CruiseRun, AStableCruiseDoublesTheRatePausesBeforeTheDescentAndADescentEndsIt) {
    // LNAV needs the path rebuilt between frames, which the render thread does: the CDU's panel keeps it.
    const sim_run::Shared& run = sim_run::shared_run(
        {sim_run::scenario_file("cruise.txt"), 1800, "--companion --trace '@RUN@/trace.csv'", sim_run::kCduOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Key> keys = sim_run::key_lines(run.log());
    const std::vector<Key> up = only(keys, 65789), down = only(keys, 65790), pause = only(keys, 65794);
    // One step up: the module reads rate 2 back from the simulator (token 336 at 512) and stops stepping.
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].value, 0);
    EXPECT_GT(up[0].frame, 251 + 90) << "not before the cruise has been stable for 90 frames";
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].value, 0);
    EXPECT_GE(down[0].frame, 1552) << "the stable cruise ends with the V/S descent";
    EXPECT_LE(down[0].frame, 1560);
    ASSERT_EQ(pause.size(), 1u);
    EXPECT_EQ(pause[0].value, 1);
    EXPECT_GT(pause[0].frame, up[0].frame) << "100 NM before the top of descent, in the accelerated cruise";
    EXPECT_LT(pause[0].frame, 1500) << "before the pilot resumes";

    bool stepped = false, paused = false;
    for (auto& r : sim_run::trace_rows(run.file("trace.csv"))) {
        const int frame = static_cast<int>(r["frame"]);
        const double expected = frame <= up[0].frame || frame > down[0].frame ? 1.0 : 2.0;
        if (frame <= up[0].frame + 1 || (frame > down[0].frame && frame <= down[0].frame + 1)) continue;
        EXPECT_EQ(r["rate"], expected) << frame;
        stepped = stepped || r["rate"] == 2.0;
        const bool should_pause = frame > pause[0].frame && frame < 1500;
        EXPECT_EQ(r["paused"] != 0, should_pause) << frame;
        paused = paused || should_pause;
    }
    EXPECT_TRUE(stepped && paused);
}

// Level at FL200 after DIRECT TO SEA: the prediction cycle that follows the route change gives SEA the altitude
// the aircraft holds, rather than smoothing toward it from what the old route had predicted there.
TEST(CruiseRun, TheLegsAfterADirectToArePredictedAtTheCruiseAltitude) {
    const sim_run::Shared& run = sim_run::shared_run(
        {sim_run::scenario_file("cruise.txt"), 1800, "--companion --trace '@RUN@/trace.csv'", sim_run::kCduOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    for (const char* name : {"out/CDU1_00400.txt", "out/CDU1_01000.txt"}) {
        const std::string legs = run.file(name);
        ASSERT_EQ(legs.size(), sim_run::kCduTextBytes) << name;
        const std::string sea = sim_run::cdu_row(legs, 2);
        EXPECT_EQ(legs.substr(0, 24).substr(2, 15), "ACT RTE 1 LEGS ") << name;
        EXPECT_EQ(sea.substr(0, 4), "SEA ") << name;
        EXPECT_EQ(sea.substr(18, 5), "FL200") << name << ": " << sea;
    }
}


// FL200 lies far below the crossover of the ECON climb speeds: VNAV flies the cruise Mach as its CAS, and the
// altitude hold keeps the level steady against the autothrottle's CAS at rate 1 and at rate 2 alike.
TEST(CruiseRun, BelowTheCrossoverTheCruiseIsFlownAsACasOnASteadyLevel) {
    const sim_run::Shared& run = sim_run::shared_run(
        {sim_run::scenario_file("cruise.txt"), 1800, "--companion --trace '@RUN@/trace.csv'", sim_run::kCduOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Key> keys = sim_run::key_lines(run.log());
    EXPECT_TRUE(only(keys, 66038).empty()) << "no Mach target below the crossover";
    const std::vector<Key> cas = only(keys, 66037);
    ASSERT_FALSE(cas.empty());
    EXPECT_GE(cas.back().frame, 251) << "set by VNAV";
    EXPECT_NEAR(static_cast<double>(cas.back().value), 300, 15) << "the CAS of the ECON Mach at FL200";

    int rows = 0, at_rate_2 = 0;
    for (auto& r : sim_run::trace_rows(run.file("trace.csv"))) {
        const int frame = static_cast<int>(r["frame"]);
        // From 150 frames after VNAV engaged to the V/S descent.
        if (frame < 400 || frame >= 1550 || r["paused"] != 0) continue;
        ++rows;
        at_rate_2 += r["rate"] == 2.0;
        EXPECT_LE(std::fabs(r["vs_fpm"]), 15) << frame;
        EXPECT_LE(std::fabs(r["alt_ft"] - 20000), 10) << frame;
    }
    EXPECT_GT(rows, 800);
    EXPECT_GT(at_rate_2, 150);
}
