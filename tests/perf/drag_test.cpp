/*
 * Checks the drag table lookup over altitude, speed, weight and gear, with the speedbrake as a
 * factor on top. Expected values are raw table entries times a 1.005 margin, while ratios and
 * differences between two calls isolate one input at a time.
 */
#include <gtest/gtest.h>

#include "perf/drag.h"

namespace {

TEST(Drag, TellingRowsTimesTheMargin) {
    struct Case {
        double alt, speed, weight_lb;
        uint8_t gear;
        double table;
    } cases[] = {
        {0, 130, 86000, 0, 6027},     {0, 130, 121000, 0, 10717},   {0, 130, 177000, 0, 19021},
        {10000, 250, 86000, 0, 7973}, {10000, 250, 149000, 0, 10140}, {35000, 340, 156000, 0, 22850},
        {35000, 340, 177000, 0, 23401}, {0, 250, 86000, 1, 14019},  {0, 250, 177000, 1, 15508},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(perf_table_weight_speed_alt(c.alt, c.speed, c.weight_lb, c.gear, 0.0), c.table * 1.005, 1e-6)
            << c.alt << " " << c.speed << " " << c.weight_lb;
}

TEST(Drag, SpeedbrakeZeroSkipsTheFactorAndAnyOtherInterpolatesIt) {
    const double base = perf_table_weight_speed_alt(0, 130, 86000, 0, 0.0);
    // Exact equality holds because speedbrake 0 takes no part in the arithmetic. An input of 1.0
    // already goes through the interpolation, so it must land just above the base.
    EXPECT_EQ(base, 6027 * 1.005);
    double tiny = perf_table_weight_speed_alt(0, 130, 86000, 0, 1.0);
    EXPECT_GT(tiny, base);
    EXPECT_LT(tiny, base * 1.001);
    // Dividing by the clean value cancels the table entry and the margin, leaving the bare
    // speedbrake factor. Full deflection gives 1.66 with gear up but 1.47 with gear down.
    EXPECT_NEAR(perf_table_weight_speed_alt(0, 130, 86000, 0, 16384.0) / base, 1.66, 1e-9);
    EXPECT_NEAR(perf_table_weight_speed_alt(0, 180, 142000, 0, 4096.0) /
                    perf_table_weight_speed_alt(0, 180, 142000, 0, 0.0), 1.14, 1e-9);
    EXPECT_NEAR(perf_table_weight_speed_alt(0, 130, 86000, 1, 16384.0) /
                    perf_table_weight_speed_alt(0, 130, 86000, 1, 0.0), 1.47, 1e-9);
}

TEST(Drag, OutsideTheAxesTheEndSegmentsExtrapolate) {
    auto d = [](double alt, double v, double w) { return perf_table_weight_speed_alt(alt, v, w, 0, 0.0); };
    // Three evenly spaced points on one straight line satisfy f(120) = 2 f(130) - f(140), so this
    // fails if the lookup clamps at 130.
    EXPECT_NEAR(d(0, 120, 86000), 2 * d(0, 130, 86000) - d(0, 140, 86000), 1e-6);
    EXPECT_NEAR(d(0, 350, 86000), 2 * d(0, 340, 86000) - d(0, 330, 86000), 1e-6);
    EXPECT_NEAR(d(0, 130, 79000), 2 * d(0, 130, 86000) - d(0, 130, 93000), 1e-6);
    EXPECT_NEAR(d(45000, 250, 100000), 2 * d(43000, 250, 100000) - d(41000, 250, 100000), 1e-6);
}

TEST(Drag, GearDownAddsDragAtLowSpeedOnly) {
    for (double alt : {0.0, 5000.0, 20000.0})
        for (double w : {90000.0, 150000.0}) {
            double extra130 = perf_table_weight_speed_alt(alt, 130, w, 1, 0) - perf_table_weight_speed_alt(alt, 130, w, 0, 0);
            EXPECT_NEAR(extra130, 2300 * 1.005, 300);
            // By 335 kt the gear no longer changes the result at all, so the two calls must agree
            // exactly.
            EXPECT_EQ(perf_table_weight_speed_alt(alt, 335, w, 1, 0), perf_table_weight_speed_alt(alt, 335, w, 0, 0));
        }
}

}  // namespace
