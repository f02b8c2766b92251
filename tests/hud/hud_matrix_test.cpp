/*
 * Checks that zero angles give the identity matrix and that the point transform rotates in place,
 * on the first count entries.
 */
#include "hud/hud_matrix.h"

#include <gtest/gtest.h>

TEST(HudMatrix, RotationAndPointTransform) {
    Matrix4 r = matrix_rotation_xyz(0, 0, 0);
    // Indices 0, 5, 10 and 15 are the diagonal.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r.m[i], i % 5 == 0 ? 1.0 : 0.0);
    HudPointSet set{};
    set.count = 0;
    set.transformed[0] = HudPoint{1, 2, 3, 1};
    hud_transform_points(&set, matrix_rotation_xyz(0, 0, 90));
    EXPECT_EQ(set.transformed[0].x, 1.0);   // nothing done without points
    set.count = 1;
    hud_transform_points(&set, matrix_rotation_xyz(0, 0, 90));
    EXPECT_NEAR(set.transformed[0].x, -2.0, 1e-12);   // (x, y) x Rz(90) = (-y, x)
    EXPECT_NEAR(set.transformed[0].y, 1.0, 1e-12);
    EXPECT_NEAR(set.transformed[0].z, 3.0, 1e-12);
}
