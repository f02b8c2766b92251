#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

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

// Within a build the courses between fixed points come from the geodesy's kept answers, which answer for
// their own points only: more pairs than are kept, asked twice over in turn, each pair also reversed, and a
// signed zero told apart from zero, each as found with nothing kept.
TEST(FixedCourses, AreTheCoursesOfTheirOwnPoints) {
    const LatLon points[] = {{47.0, -122.0}, {47.2, -121.9}, {46.5, -121.0}, {47.001, -122.5},
                             {-33.9, 151.2}, {78.0, 15.0},   {0.0, 0.0},     {-0.0, -0.0}, {0.5, 0.5}};
    std::vector<LatLon> route(std::begin(points), std::end(points));
    for (int i = 0; i < 36; ++i) route.push_back({47.4 - i * 0.12, -122.3 + ((i % 3) - 1) * 0.15});
    struct Expected {
        double course, reverse, distance;
    };
    std::vector<Expected> expected;
    for (const LatLon& a : route)
        for (const LatLon& b : route) expected.push_back({path::crs(a, b), path::crs(b, a), path::dist(a, b)});
    const GcMemoScope build;
    for (int round = 0; round < 2; ++round) {
        size_t i = 0;
        for (const LatLon& a : route)
            for (const LatLon& b : route) {
                const Expected& e = expected[i++];
                EXPECT_TRUE(same_bits(path::fixed_crs(a, b), e.course)) << a.lat << "," << a.lon << " " << b.lat << "," << b.lon;
                EXPECT_TRUE(same_bits(path::fixed_crs(b, a), e.reverse)) << a.lat << "," << a.lon << " " << b.lat << "," << b.lon;
                EXPECT_TRUE(same_bits(path::fixed_dist(a, b), e.distance)) << a.lat << "," << a.lon << " " << b.lat << "," << b.lon;
            }
    }
    EXPECT_FALSE(same_bits(LatLon{0.0, 0.0}, LatLon{-0.0, 0.0}));
    EXPECT_TRUE(same_bits(LatLon{47.0, -122.0}, LatLon{47.0, -122.0}));
}

// The cosine comparisons from the angles answer as the cosines do: at the ends of the half turn where the
// cosine flattens, about the right angle, across a full turn and beyond, at ties and a hair either side of
// them, and for NaN.
TEST(CosineComparison, AnswersAsTheCosines) {
    const double angles[] = {0.0,   -0.0,   1e-12, 0.005, 0.01,  0.0100000001, 2.5,    -2.5000000000001, 45.0,
                             89.99999999999, 90.0, 90.00000000001, 90.000000000000014, 91.0, -91.0, 179.99, 179.995, 180.0,
                             -180.0, 269.0, 270.0, 359.9999, 360.0, 360.5, -725.0, 1e9,
                             std::numeric_limits<double>::quiet_NaN()};
    for (double x : angles)
        for (double y : angles)
            for (double t : {0.0, 1e-10, -1e-10, 2e-9, -2e-9, 3.7})
                EXPECT_EQ(path::cos_below(x + t, y), std::cos(path::rad(x + t)) < std::cos(path::rad(y)))
                    << x + t << " " << y;
    for (double x : angles)
        for (double y : angles)
            for (double t : {0.0, 1e-10, -2e-9, 3.7})
                EXPECT_EQ(path::cos_at_most(x + t, y), std::cos(path::rad(x + t)) <= std::cos(path::rad(y)))
                    << x + t << " " << y;
    for (double x : angles) {
        for (double t : {0.0, 1e-10, -1e-10, 2e-9, -2e-9, 3.7}) {
            double c = std::cos(path::rad(x + t)), s = path::cos_sign(x + t);
            EXPECT_EQ(s > 0.0, c > 0.0) << x + t;
            EXPECT_EQ(s < 0.0, c < 0.0) << x + t;
            EXPECT_EQ(s <= 0.0, c <= 0.0) << x + t;
        }
    }
}

}  // namespace
