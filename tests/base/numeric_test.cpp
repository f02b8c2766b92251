/*
 * Pins the edges of angle wrapping and of conversion from double to integers, where rounding, NaN
 * and infinity matter.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NormaliseAngle, Table) {
    struct Case {
        double in, out;
    };
    // A tiny negative angle gives 0 because 360 - 1e-20 rounds to 360, which is outside the range.
    const Case cases[] = {
        {360, 0}, {-360, 0}, {720.5, 0.5}, {-0.5, 359.5}, {0, 0}, {359.75, 359.75}, {-1e-20, 0.0}, {1e9 + 0.25, 280.25},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(normalise_angle_360(c.in), c.out) << c.in;
    double negative_zero = normalise_angle_360(-0.0);
    EXPECT_EQ(negative_zero, 0.0);
    // Negative zero equals zero in a comparison, so its kept sign needs a check of its own.
    EXPECT_TRUE(std::signbit(negative_zero));
    EXPECT_TRUE(std::isnan(normalise_angle_360(std::nan(""))));
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(normalise_angle_360(inf), inf);
    EXPECT_EQ(normalise_angle_360(-inf), -inf);
}

TEST(SaturatingConversions, TruncateInsideAndHoldTheLimitsOutside) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        int32_t i32;
        int64_t i64;
    };
    // 9223372036854775808.0 is 2^63, one more than INT64_MAX; a plain cast of it would be
    // undefined, so the limit must be applied first.
    const Case cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {2147483647.5, INT32_MAX, 2147483647},
        {-2147483648.5, INT32_MIN, -2147483648},
        {4294967296.0, INT32_MAX, 4294967296},
        {9223372036854775808.0, INT32_MAX, INT64_MAX},
        {-9223372036854775808.0, INT32_MIN, INT64_MIN},
        {9223372036854774784.0, INT32_MAX, 9223372036854774784},   // the last double below 2^63
        {1e308, INT32_MAX, INT64_MAX},
        {-inf, INT32_MIN, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saturate_to_i32(c.in), c.i32) << c.in;
        EXPECT_EQ(saturate_to_i64(c.in), c.i64) << c.in;
    }
    // NaN has no nearest limit, so the caller's second argument is returned.
    EXPECT_EQ(saturate_to_i32(std::nan(""), 7), 7);
    EXPECT_EQ(saturate_to_i64(std::nan(""), -7), -7);
}
