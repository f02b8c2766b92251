#include <gtest/gtest.h>

#include "fmc/path/path_geometry.h"

namespace {

// The pole-based cross-track the turn probes use agrees with the course-and-distance one, both sides, near
// and far, at high latitudes and across the date line.
TEST(CrossTrackLine, AgreesWithTheCourseAndDistanceForm) {
    struct Case {
        LatLon o;
        double k;
        LatLon q;
    } cases[] = {
        {{47.0, -122.0}, 0, {47.2, -121.9}},     {{47.0, -122.0}, 0, {47.2, -122.1}},
        {{47.0, -122.0}, 135, {46.5, -121.0}},   {{47.0, -122.0}, 270, {47.001, -122.5}},
        {{-33.9, 151.2}, 45, {-33.0, 152.0}},    {{78.0, 15.0}, 200, {77.0, 10.0}},
        {{10.0, 179.9}, 90, {10.2, -179.5}},     {{47.0, -122.0}, 10, {47.0, -122.0}},
    };
    for (const Case& c : cases) {
        double expected = path::cross_track(c.o, c.k, c.q);
        EXPECT_NEAR(path::CrossTrackLine(c.o, c.k)(c.q), expected, 1e-7 + 1e-9 * std::fabs(expected))
            << c.o.lat << " " << c.k << " " << c.q.lat << "," << c.q.lon;
    }
}

// The kept courses between fixed points answer for their own points only: more pairs than are kept, asked
// twice over in turn, each pair also reversed, and a signed zero told apart from zero.
TEST(FixedCourses, AreTheCoursesOfTheirOwnPoints) {
    const LatLon points[] = {{47.0, -122.0}, {47.2, -121.9}, {46.5, -121.0}, {47.001, -122.5},
                             {-33.9, 151.2}, {78.0, 15.0},   {0.0, 0.0},     {-0.0, -0.0}, {0.5, 0.5}};
    for (int round = 0; round < 2; ++round) {
        for (const LatLon& a : points) {
            for (const LatLon& b : points) {
                EXPECT_EQ(path::fixed_crs(a, b), path::crs(a, b)) << a.lat << "," << a.lon << " " << b.lat << "," << b.lon;
                EXPECT_EQ(path::fixed_crs(b, a), path::crs(b, a)) << a.lat << "," << a.lon << " " << b.lat << "," << b.lon;
            }
        }
    }
    EXPECT_FALSE(path::same_bits(LatLon{0.0, 0.0}, LatLon{-0.0, 0.0}));
    EXPECT_TRUE(path::same_bits(LatLon{47.0, -122.0}, LatLon{47.0, -122.0}));
}

}  // namespace
