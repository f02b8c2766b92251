#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/geodesy.h"
#include "navdb/magnetic_courses.h"
#include "sim/magvar.h"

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

uint64_t bits(double x) { return std::bit_cast<uint64_t>(x); }

// Every answer the scope keeps, asked of one pair of points.
struct Answers {
    uint64_t course, course_d, distance, end_course, end_course_d, end_distance, to_end_distance, destination[2],
        ray_along, variation, sine;
};
Answers answers(const LatLon& a, const LatLon& b) {
    Answers r{};
    double d = 0.0, e = 0.0;
    const GcEnd ea = gc_end(&a), eb = gc_end(&b);
    r.distance = bits(gc_distance_nm(&a, &b));
    r.course = bits(gc_initial_course(&a, &b));
    r.course_d = bits(gc_initial_course(&a, &b, &d)) ^ bits(d);
    r.end_course = bits(gc_initial_course(ea, &b));
    r.end_course_d = bits(gc_initial_course(ea, &b, &e)) ^ bits(e);
    r.end_distance = bits(gc_distance_nm(ea, &b));
    r.to_end_distance = bits(gc_distance_nm(&a, eb));
    const LatLon p = gc_destination(&a, b.lon, b.lat);
    r.destination[0] = bits(p.lat), r.destination[1] = bits(p.lon);
    r.ray_along = bits(course_ray(&a, b.lon).along.x);
    r.variation = bits(magvar_at(&b));
    r.sine = bits(gc_sin_cos(a.lat).sin) ^ bits(unit_vector(&b).y);
    return r;
}
void expect_same(const Answers& x, const Answers& y, const char* what) {
    EXPECT_EQ(x.distance, y.distance) << what;
    EXPECT_EQ(x.course, y.course) << what;
    EXPECT_EQ(x.course_d, y.course_d) << what;
    EXPECT_EQ(x.end_course, y.end_course) << what;
    EXPECT_EQ(x.end_course_d, y.end_course_d) << what;
    EXPECT_EQ(x.end_distance, y.end_distance) << what;
    EXPECT_EQ(x.to_end_distance, y.to_end_distance) << what;
    EXPECT_EQ(x.destination[0], y.destination[0]) << what;
    EXPECT_EQ(x.destination[1], y.destination[1]) << what;
    EXPECT_EQ(x.ray_along, y.ray_along) << what;
    EXPECT_EQ(x.variation, y.variation) << what;
    EXPECT_EQ(x.sine, y.sine) << what;
}

// Pairs that differ from the first in one coordinate by one bit, and the pair the other way: a kept answer
// given for any but its own points shows here.
std::vector<std::pair<LatLon, LatLon>> neighbouring_pairs() {
    const LatLon a{47.4, -122.3}, b{47.28, -122.15};
    auto up = [](double x) { return std::nextafter(x, 1e9); };
    return {{a, b}, {{up(a.lat), a.lon}, b}, {{a.lat, up(a.lon)}, b}, {a, {up(b.lat), b.lon}}, {a, {b.lat, up(b.lon)}},
            {b, a}, {a, a}, {{89.99995, 10.0}, b}, {{10.0, 179.9}, {10.2, -179.5}}};
}

// Asked in a scope, first time or again, in any order, each answer is the one found with none open.
TEST(GeodesyForms, KeptAnswersAreTheAnswersFoundAnew) {
    const auto pairs = neighbouring_pairs();
    std::vector<Answers> plain;
    for (const auto& [a, b] : pairs) plain.push_back(answers(a, b));
    const GcMemoScope scope;
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < pairs.size(); ++i) expect_same(answers(pairs[i].first, pairs[i].second), plain[i], "in order");
        for (size_t i = pairs.size(); i-- > 0;) expect_same(answers(pairs[i].first, pairs[i].second), plain[i], "reversed");
    }
}

// The grid stands for any input a kept answer was made from: a scope keeps the variation while it is open,
// a nested scope's closing leaves it kept, and a scope opened later finds the grid as it is then.
TEST(GeodesyForms, NothingKeptOutlivesTheOutermostScope) {
    std::vector<float> saved(&g_magvar_grid[0][0], &g_magvar_grid[0][0] + kMagvarColumns * kMagvarRows);
    auto fill = [](float v) {
        for (auto& column : g_magvar_grid)
            for (float& x : column) x = v;
    };
    const LatLon p{10.5, 20.5};
    fill(3.0f);
    {
        const GcMemoScope outer;
        EXPECT_EQ(magvar_at(&p), -3.0);
        {
            const GcMemoScope inner;
            fill(5.0f);
            EXPECT_EQ(magvar_at(&p), -3.0);
        }
        EXPECT_EQ(magvar_at(&p), -3.0);
    }
    EXPECT_EQ(magvar_at(&p), -5.0);
    {
        const GcMemoScope again;
        EXPECT_EQ(magvar_at(&p), -5.0);
        fill(7.0f);
    }
    {
        const GcMemoScope later;
        EXPECT_EQ(magvar_at(&p), -7.0);
    }
    std::copy(saved.begin(), saved.end(), &g_magvar_grid[0][0]);
}

}  // namespace
