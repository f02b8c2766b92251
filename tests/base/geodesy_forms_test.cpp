#include <gtest/gtest.h>

#include <cmath>

#include "base/geodesy.h"

namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;

// Near and far, coincident, a start at the pole, across the date line and almost antipodal: the shared forms
// give exactly the separate forms' answers.
TEST(GeodesyForms, CourseWithItsDistanceIsBitForBitTheSeparateForms) {
    struct Case {
        LatLon a, b;
    } cases[] = {
        {{47.4, -122.3}, {47.28, -122.15}},   {{47.4, -122.3}, {47.4005, -122.3008}}, {{47.4, -122.3}, {47.4, -122.3}},
        {{89.99995, 10.0}, {89.0, 40.0}},     {{-89.99995, 0.0}, {-88.0, 0.0}},      {{10.0, 179.9}, {10.2, -179.5}},
        {{0.0, 0.0}, {0.0001, 179.9999}},     {{-33.9, 151.2}, {51.5, -0.1}},        {{47.0, -122.0}, {47.0, -122.0005}},
    };
    for (const Case& c : cases) {
        double d = -1.0, e = -1.0;
        double course = gc_initial_course(&c.a, &c.b, &d);
        EXPECT_EQ(course, gc_initial_course(&c.a, &c.b)) << c.a.lat << "," << c.a.lon << " " << c.b.lat << "," << c.b.lon;
        EXPECT_EQ(d, gc_distance_nm(&c.a, &c.b)) << c.a.lat << "," << c.a.lon << " " << c.b.lat << "," << c.b.lon;
        GcEnd end = gc_end(&c.a);
        EXPECT_EQ(gc_initial_course(end, &c.b, &e), course) << c.a.lat << "," << c.a.lon;
        EXPECT_EQ(e, d) << c.a.lat << "," << c.a.lon;
    }
}

// The points of a fan with their terms are gc_destination's points, and the terms are the sines and cosines
// of their own angles: at mid and high latitudes, over the date line and on every side.
TEST(GeodesyForms, FanPointsAreTheDestinationsWithTheirTerms) {
    const LatLon starts[] = {{47.4, -122.3}, {-33.9, 151.2}, {0.0, 179.95}, {84.0, 10.0}, {-60.0, -179.99}};
    for (const LatLon& s : starts) {
        for (double r : {0.3, 3.0, 40.0}) {
            const GcFan fan = gc_fan(&s, r);
            const GcFanPoints points = gc_fan_points(&s, r);
            for (double course = -90.0; course < 720.0; course += 17.5) {
                GcPoint q = gc_destination(points, course);
                LatLon expected = gc_destination(fan, course);
                ASSERT_EQ(q.p.lat, expected.lat) << s.lat << " " << r << " " << course;
                ASSERT_EQ(q.p.lon, expected.lon) << s.lat << " " << r << " " << course;
                EXPECT_NEAR(q.sin_lat, std::sin(q.p.lat * kRadPerDeg), 1e-15);
                EXPECT_NEAR(q.cos_lat, std::cos(q.p.lat * kRadPerDeg), 1e-15);
                EXPECT_NEAR(q.sin_lon, std::sin(q.p.lon * kRadPerDeg), 1e-14) << s.lat << " " << r << " " << course;
                EXPECT_NEAR(q.cos_lon, std::cos(q.p.lon * kRadPerDeg), 1e-14) << s.lat << " " << r << " " << course;
            }
        }
    }
}

// The distance between unit vectors is the great-circle distance from a few feet to almost half the world.
TEST(GeodesyForms, VectorDistanceIsTheGreatCircleDistance) {
    const LatLon a{47.4, -122.3};
    for (double course : {0.0, 45.0, 181.0, 300.0}) {
        for (double nm : {0.002, 0.6, 12.0, 700.0, 2000.0}) {
            LatLon b = gc_destination(&a, course, nm);
            double d = gc_distance_nm(unit_vector(&a), unit_vector(&b));
            EXPECT_NEAR(d, gc_distance_nm(&a, &b), 1e-8) << course << " " << nm;
            EXPECT_NEAR(d, nm, 1e-8 + 1e-11 * nm) << course << " " << nm;
        }
    }
    const LatLon far[] = {{-47.3, 57.6}, {-47.4, 57.7}, {-40.0, 60.0}, {10.0, -150.0}};
    for (const LatLon& b : far)
        EXPECT_NEAR(gc_distance_nm(unit_vector(&a), unit_vector(&b)), gc_distance_nm(&a, &b), 1e-6) << b.lat;
    GcPoint p{a, std::sin(a.lat * kRadPerDeg), std::cos(a.lat * kRadPerDeg), std::sin(a.lon * kRadPerDeg),
              std::cos(a.lon * kRadPerDeg)};
    Vec3 u = unit_vector(p), v = unit_vector(&a);
    EXPECT_NEAR(u.x, v.x, 1e-15);
    EXPECT_NEAR(u.y, v.y, 1e-15);
    EXPECT_NEAR(u.z, v.z, 1e-15);
}

}  // namespace
