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

}  // namespace
