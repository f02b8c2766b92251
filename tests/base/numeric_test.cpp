#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NormaliseAngle, Table) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {360, 0}, {-360, 0}, {720.5, 0.5}, {-0.5, 359.5}, {0, 0}, {359.75, 359.75}, {-1e-20, 0.0}, {1e9 + 0.25, 280.25},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(normalise_angle_360(c.in), c.out) << c.in;
    double negative_zero = normalise_angle_360(-0.0);
    EXPECT_EQ(negative_zero, 0.0);
    EXPECT_TRUE(std::signbit(negative_zero));
    EXPECT_TRUE(std::isnan(normalise_angle_360(std::nan(""))));
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(normalise_angle_360(inf), inf);
    EXPECT_EQ(normalise_angle_360(-inf), -inf);
}
