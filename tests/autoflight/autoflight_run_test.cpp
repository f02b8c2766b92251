// The autoflight scenario through jexa-sim in two runs: the crew readies the aircraft so that CMD A engages,
// and the MCP's V/S climb captures and holds 10,000 ft; from there HDG SEL turns within the bank limit and
// LVL CHG climbs and holds 12,000 ft, the autothrottle holding the speed throughout.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace autoflight_run_test {

namespace {

struct Row {
    int frame;
    double alt, ias, vs, hdg_mag, bank;
};

std::vector<Row> trace_rows(const std::string& trace) {
    std::vector<Row> rows;
    for (auto& r : sim_run::trace_rows(trace))
        rows.push_back(Row{static_cast<int>(r["frame"]), r["alt_ft"], r["ias_kt"], r["vs_fpm"], r["hdg_mag"], r["bank"]});
    return rows;
}

int first_key_frame(const std::string& log, unsigned id) {
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        int frame = 0;
        unsigned key = 0;
        long long value = 0;
        if (std::sscanf(line.c_str(), "frame %d: key %u %lld", &frame, &key, &value) == 3 && key == id) return frame;
    }
    return -1;
}

// A window of the trace's rows, frames from..to.
template <typename Check>
void window(const std::vector<Row>& rows, int from, int to, Check&& check) {
    for (const Row& r : rows)
        if (r.frame >= from && r.frame < to) check(r);
}

}  // namespace

// The climb: autoflight.txt to the end of the hold at 10,000 ft, before its turn.
TEST(AutoflightRun, VerticalSpeedClimbCapturesAndHolds) {
    const sim_run::Shared& run = sim_run::shared_run({sim_run::scenario_file("autoflight.txt"), 5600,
                                                      "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    int first_elevator = first_key_frame(run.log(), 65694);
    EXPECT_GE(first_elevator, 230) << "CMD A engaged by the MCP, flying the elevator from then on";
    EXPECT_LE(first_elevator, 232);
    std::vector<Row> rows = trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 5590u);
    // V/S +1500 from frame 245: the vertical speed after 30 s, the capture without overshoot, the hold.
    window(rows, 245 + 540, 3500, [](const Row& r) { EXPECT_NEAR(r.vs, 1500, 100) << r.frame; });
    double highest = 0;
    window(rows, 245, 5600, [&](const Row& r) { highest = std::max(highest, r.alt); });
    EXPECT_LT(highest, 10100);
    window(rows, 4500, 4500 + 18 * 60, [](const Row& r) {
        EXPECT_NEAR(r.alt, 10000, 50) << r.frame;
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
    });
}

// The turn and the level change from 10,000 ft: autoflight_turn.txt, HDG SEL at 810 and LVL CHG at 2610.
TEST(AutoflightRun, HeadingSelectTurnsAndLevelChangeClimbs) {
    const sim_run::Shared& run = sim_run::shared_run({sim_run::scenario_file("autoflight_turn.txt"), 4400,
                                                      "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<Row> rows = trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 4390u);
    constexpr int kHdgSel = 810, kLvlChg = 2610;
    // HDG SEL from 090 to 180 with the selector at 25 degrees: the bank stays within a degree of the limit and
    // the heading passes 180 by less than 2 degrees, then holds it; ALT HOLD keeps 10,000 ft and the
    // autothrottle 250 kt through the turn.
    double most_bank = 0, overshoot = -180;
    window(rows, kHdgSel - 110, kHdgSel, [](const Row& r) { EXPECT_NEAR(r.hdg_mag, 90, 3) << r.frame; });
    window(rows, kHdgSel, kLvlChg - 10, [&](const Row& r) {
        most_bank = std::max(most_bank, std::fabs(r.bank));
        overshoot = std::max(overshoot, std::remainder(r.hdg_mag - 180, 360.0));
        EXPECT_NEAR(r.alt, 10000, 100) << r.frame;
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
    });
    EXPECT_LE(most_bank, 26.0);
    EXPECT_GT(most_bank, 20.0);
    EXPECT_LT(overshoot, 2.0);
    // The roll-out: from 3 degrees before the heading to within half a degree of it for good takes at most
    // 5 s, and it does not pass the heading by more than a quarter of a degree.
    int near = -1, settled = -1;
    window(rows, kHdgSel, kLvlChg - 10, [&](const Row& r) {
        const double e = std::remainder(r.hdg_mag - 180, 360.0);
        if (near < 0 && e > -3) near = r.frame;
        if (near >= 0 && std::fabs(e) > 0.5) settled = -1;
        else if (near >= 0 && settled < 0) settled = r.frame;
    });
    ASSERT_GE(near, 0);
    ASSERT_GE(settled, 0);
    EXPECT_LE(settled - near, 5 * 18) << "from frame " << near;
    EXPECT_LT(overshoot, 0.25);
    window(rows, kLvlChg - 410, kLvlChg - 10, [](const Row& r) { EXPECT_NEAR(r.hdg_mag, 180, 1) << r.frame; });
    // LVL CHG to 12,000 ft: a thrust climb at the MCP speed, levelling at the altitude.
    double climb = 0;
    window(rows, kLvlChg + 90, kLvlChg + 790, [&](const Row& r) {
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
        climb = std::max(climb, r.vs);
    });
    EXPECT_GT(climb, 2000);
    window(rows, kLvlChg + 1290, kLvlChg + 1690, [](const Row& r) {
        EXPECT_NEAR(r.alt, 12000, 50) << r.frame;
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
    });
}

}  // namespace autoflight_run_test
