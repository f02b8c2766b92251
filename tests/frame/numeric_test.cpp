/*
 * Feeds single calculations of the frame code with chosen inputs and compares them with worked
 * values, outside the simulator fixture. The heading tests reach their function through token
 * records, which set_token writes directly, while the EFIS test sets and reads global arrays.
 * Between calls mostly one input changes and the rest stay, so a check depends on what was set
 * above it.
 */
#include "base/numeric.h"
#include "perf/speed_trend.h"
#include "controls/mcp/efis_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "controls/mcp/efis_panel.h"
#include "sim/sim_mirror.h"
#include "state/options.h"

TEST(NormaliseAngle, Table) {
    struct Case {
        double in, out;
    };
    // 1e9 + 0.25 holds 2,777,777 whole turns (999,999,720), leaving 280.25. For -1e-20, adding 360
    // rounds to 360 itself, which has to come out as 0 to stay below a full turn.
    const Case cases[] = {
        {360, 0}, {-360, 0}, {720.5, 0.5}, {-0.5, 359.5}, {0, 0}, {359.75, 359.75}, {-1e-20, 0.0}, {1e9 + 0.25, 280.25},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(normalise_angle_360(c.in), c.out) << c.in;
    double negative_zero = normalise_angle_360(-0.0);
    EXPECT_EQ(negative_zero, 0.0);
    // -0.0 compares equal to 0.0, so only the sign bit shows that it is kept.
    EXPECT_TRUE(std::signbit(negative_zero));
    EXPECT_TRUE(std::isnan(normalise_angle_360(std::nan(""))));
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(normalise_angle_360(inf), inf);
    EXPECT_EQ(normalise_angle_360(-inf), -inf);
}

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
    // 30 degrees of bank carries weight, so the zero now comes from the turn rate alone.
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
    // Wind 100 less variation 10 less heading 0 gives 90. At full weight the result is 40 x (cos
    // 89 - cos 90) x 18 = 12.57; 10 of 25 degrees of bank leaves 5.03.
    double a = 90.0;
    double expected = 0.4 * (40 * (std::cos((a - 1) * M_PI / 180) - std::cos(a * M_PI / 180)) * 18);
    EXPECT_NEAR(heading_projection_delta(), expected, 1e-9);
    set_token(79, 45);                       // beyond 25 degrees: full weight
    EXPECT_NEAR(heading_projection_delta(), expected / 0.4, 1e-9);
}

TEST(SingleEfisSync, CopiesOnlyWithTheOptionAndAPoweredSource) {
    g_efis_radio_mins[1] = 200;
    g_efis_baro_preselect[1] = 29.5;
    g_efis_baro_units[1] = 1;
    g_efis_panel_powered[1] = 1;
    single_efis_sync(1);
    EXPECT_EQ(g_efis_radio_mins[0], -1000);   // option off
    g_options.SingleEFIS = 1;
    g_efis_panel_powered[1] = 0;
    single_efis_sync(1);
    EXPECT_EQ(g_efis_radio_mins[0], -1000);   // source unpowered
    g_efis_panel_powered[1] = 1;
    single_efis_sync(7);                      // any non-zero side is the first officer
    EXPECT_EQ(g_efis_radio_mins[0], 200);
    EXPECT_EQ(g_efis_baro_preselect[0], 29.5);
    EXPECT_EQ(g_efis_baro_units[0], 1);
}

TEST(PerfGradient, ZeroStepAndSymmetry) {
    EXPECT_EQ(perf_gradient(10000, 250, 0), 0.0);
    EXPECT_DOUBLE_EQ(perf_gradient(10000, 250, -1000), -perf_gradient(10000, 250, 1000));
}
