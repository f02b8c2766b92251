/*
 * Feeds wind, variation, heading, turn rate and bank to heading_projection_delta through shared
 * token records and compares the result with values worked out here; perf_gradient takes plain
 * arguments. Token values outlast a test, so each heading test sets all six itself.
 */
#include "perf/speed_trend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/sim_mirror.h"

namespace speed_trend_test {

namespace {
void set_token(int32_t id, double v) { token_record(id)->value.n = v; }
}  // namespace

TEST(HeadingProjectionDelta, ZeroWithoutBankOrTurnRate) {
    set_token(343, 40);    // wind speed
    set_token(344, 270);   // wind direction
    set_token(82, 10);     // magnetic variation
    set_token(81, 90);     // heading
    set_token(70, 500);    // turn rate
    for (double bank : {0.0, 360.0}) {
        set_token(79, bank);
        EXPECT_EQ(heading_projection_delta(), 0.0);
    }
    set_token(79, 30);
    set_token(70, 0);
    EXPECT_EQ(heading_projection_delta(), 0.0);
}

TEST(HeadingProjectionDelta, WeightsTheProjectionChangeByBank) {
    set_token(343, 40);
    set_token(344, 100);
    set_token(82, 10);
    set_token(81, 0);
    set_token(70, 65536.0 / 360.0 * 18);   // one degree per update
    set_token(79, 350);                      // 10 degrees left: weight 0.4
    // Wind direction 100 less variation 10 and heading 0 leaves 90 degrees, and 89 one update
    // later. 40 x cos 89 is about 0.698, times 18 updates 12.57, times the weight 0.4 about 5.03.
    double a = 90.0;
    double expected = 0.4 * (40 * (std::cos((a - 1) * M_PI / 180) - std::cos(a * M_PI / 180)) * 18);
    EXPECT_NEAR(heading_projection_delta(), expected, 1e-9);
    set_token(79, 45);                       // beyond 25 degrees: full weight
    EXPECT_NEAR(heading_projection_delta(), expected / 0.4, 1e-9);
}

TEST(PerfGradient, ZeroStepAndSymmetry) {
    EXPECT_EQ(perf_gradient(10000, 250, 0), 0.0);
    EXPECT_DOUBLE_EQ(perf_gradient(10000, 250, -1000), -perf_gradient(10000, 250, 1000));
}

}  // namespace speed_trend_test
