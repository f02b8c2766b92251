/*
 * Checks that the distance left before a turn equals the given distance minus the radius times the
 * tangent of half the bounded change. A non-zero radius from the caller is used and left as it is.
 * A zero one is filled from turn_radius, and the result must then agree with
 * turn_anticipation_distance, which takes no radius.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fmc/path/turn_anticipation.h"
#include "perf/turn_performance.h"
#include "sim/sim_mirror.h"

namespace turn_anticipation_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(TurnAnticipation, KeptRadiusTakesTheChangeWithinItsBounds) {
    // With a 2 NM radius kept by the caller the anticipation is 2·tan(c/2) for the bounded change c.
    struct Case {
        // The size of the change is brought into 10 to 135 degrees, so 5 counts as 10 and 170 as
        // 135; the sign drops out in the fabs below.
        double change, used;
    } cases[] = {
        {90, 90}, {-90, -90}, {5, 10}, {0, 10}, {-3, -10}, {170, 135}, {-170, -135}, {135, 135}, {10, 10},
    };
    for (const Case& c : cases) {
        double r = 2.0;
        double left = turn_anticipation_with_radius(10.0, c.change, 5000, 250, 0, &r);
        // For a change of 90 this is 2·tan(45°) = 2, which leaves 8 of the 10.
        EXPECT_NEAR(left, 10.0 - std::fabs(2.0 * std::tan(c.used / 2 * kPi / 180)), 1e-12) << c.change;
        EXPECT_EQ(r, 2.0) << c.change;
    }
}

TEST(TurnAnticipation, RadiusComesFromTheTurnPerformance) {
    g_gross_weight_kg = 60000;
    struct Case {
        double change, altitude, speed;
        int32_t flag;
    } cases[] = {{90, 5000, 250, 0}, {90, 5000, 250, 1}, {-40, 30000, 450, 0}, {170, 2000, 10, 0}};
    for (const Case& c : cases) {
        double kept = 0.0;
        double left = turn_anticipation_with_radius(3.0, c.change, c.altitude, c.speed, c.flag, &kept);
        double bounded = std::fabs(c.change) > 135 ? 135 : std::fabs(c.change);
        // Only the upper bound is repeated here because no case is below 10 degrees; the speed of
        // 10 in the last case is raised to 30.
        double r = turn_radius(c.flag, bounded, c.altitude, c.speed < 30 ? 30 : c.speed);
        EXPECT_DOUBLE_EQ(kept, r) << c.change;
        EXPECT_DOUBLE_EQ(left, 3.0 - r * std::tan(bounded / 2 * kPi / 180)) << c.change;
        EXPECT_DOUBLE_EQ(turn_anticipation_distance(3.0, c.change, c.altitude, c.speed, c.flag), left) << c.change;
    }
    // The larger turn anticipates more, and a turn longer than the distance leaves a negative rest.
    EXPECT_LT(turn_anticipation_distance(3, 90, 5000, 250, 1), turn_anticipation_distance(3, 90, 5000, 250, 0));
    EXPECT_LT(turn_anticipation_distance(0.5, 120, 30000, 450, 0), 0.0);
    // A change that is not a number must not spread into the result.
    EXPECT_TRUE(std::isfinite(turn_anticipation_distance(3, std::nan(""), 5000, 250, 0)));
}

}  // namespace

}  // namespace turn_anticipation_test
