// The autoflight scenario through jexa-sim: the crew readies the aircraft so that CMD A engages, and the
// MCP's V/S and LVL CHG climbs capture and hold their altitudes with the autothrottle holding the speed.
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

class AutoflightRun : public SimRun {};

}  // namespace

TEST_F(AutoflightRun, VerticalSpeedAndLevelChangeClimbsCaptureAndHold) {
    std::string trace = "--trace '" + (tmp / "trace.csv").string() + "'";
    ASSERT_EQ(run_file(source / "data/scenarios/autoflight.txt", 9200, "--companion " + trace), 0);
    int first_elevator = first_key_frame(log(), 65694);
    EXPECT_GE(first_elevator, 230) << "CMD A engaged by the MCP, flying the elevator from then on";
    EXPECT_LE(first_elevator, 232);
    std::vector<Row> rows = trace_rows(sim_run::read_file(tmp / "trace.csv"));
    ASSERT_GE(rows.size(), 9100u);
    auto window = [&](int from, int to, auto&& check) {
        for (const Row& r : rows)
            if (r.frame >= from && r.frame < to) check(r);
    };
    // V/S +1500 from frame 245: the vertical speed after 30 s, the capture without overshoot, the hold.
    window(245 + 540, 3500, [](const Row& r) { EXPECT_NEAR(r.vs, 1500, 100) << r.frame; });
    double highest = 0;
    window(245, 5600, [&](const Row& r) { highest = std::max(highest, r.alt); });
    EXPECT_LT(highest, 10100);
    window(4500, 4500 + 18 * 60, [](const Row& r) {
        EXPECT_NEAR(r.alt, 10000, 50) << r.frame;
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
    });
    // HDG SEL from frame 5610, 090 to 180 with the selector at 25 degrees: the bank stays within a degree of
    // the limit and the heading passes 180 by less than 2 degrees, then holds it; ALT HOLD keeps 10,000 ft
    // and the autothrottle 250 kt through the turn.
    double most_bank = 0, overshoot = -180;
    window(5500, 5610, [](const Row& r) { EXPECT_NEAR(r.hdg_mag, 90, 3) << r.frame; });
    window(5610, 7400, [&](const Row& r) {
        most_bank = std::max(most_bank, std::fabs(r.bank));
        overshoot = std::max(overshoot, std::remainder(r.hdg_mag - 180, 360.0));
        EXPECT_NEAR(r.alt, 10000, 100) << r.frame;
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
    });
    EXPECT_LE(most_bank, 26.0);
    EXPECT_GT(most_bank, 20.0);
    EXPECT_LT(overshoot, 2.0);
    window(7000, 7400, [](const Row& r) { EXPECT_NEAR(r.hdg_mag, 180, 1) << r.frame; });
    // LVL CHG to 12,000 ft from frame 7410: a thrust climb at the MCP speed, levelling at the altitude.
    double climb = 0;
    window(7500, 8200, [&](const Row& r) {
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
        climb = std::max(climb, r.vs);
    });
    EXPECT_GT(climb, 2000);
    window(8700, 9100, [](const Row& r) {
        EXPECT_NEAR(r.alt, 12000, 50) << r.frame;
        EXPECT_NEAR(r.ias, 250, 5) << r.frame;
    });
}

}  // namespace autoflight_run_test
