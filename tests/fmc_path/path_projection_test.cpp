/*
 * Checks how a pair of path elements becomes a line or an arc on the screen. A simple projection
 * stands in for a display's own, so the expected pixels can be worked out by hand. Both tests hand
 * path_segment_to_screen a start element and an end element and look at its result: 2 for an arc,
 * 1 for a line and 0 for nothing to draw. The arc outputs are compared just for result 2.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fmc/path/path_projection.h"

namespace {

// North up about 47N 122W, 10 pixels per NM; the mode values offset the picture to show they pass through.
ScreenPoint project(int32_t, int32_t, int32_t mode1, int32_t mode2, LatLon p) {
    // A degree of latitude is 60 NM, hence 600 pixels, and the minus sign puts north at the top as
    // screen y grows downward. Longitude is shortened by the cosine of 47 degrees.
    return {(p.lon + 122.0) * 60.0 * std::cos(47.0 * M_PI / 180) * 10 + mode1, -(p.lat - 47.0) * 600 + mode2};
}
double pixels(int32_t, double nm, int32_t, int32_t) { return nm * 10; }
constexpr PathProjection kProjection{project, pixels};

// Starts from a cleared element and fills in just what the projection tests vary; the element's
// end is its position.
PathSegment element_at(LatLon end, LatLon centre, double radius, int32_t dir) {
    PathSegment e = kClearedSegment;
    e.lat = end.lat, e.lon = end.lon;
    e.centre_lat = centre.lat, e.centre_lon = centre.lon;
    e.radius = radius;
    e.turn_dir = dir;
    return e;
}

// The start lies due north of the centre, which is 270 degrees in screen angles counted clockwise
// from the right. Going to the east point is then +90 to the right and -270 to the left.
TEST(PathProjection, ArcsSweepTheirWayAndLinesJoinTheirEnds) {
    LatLon c{47.0, -122.0};
    // The third point is 6 degrees round the circle, inside the 10 degree limit, so both
    // directions must give +6 and not -354 for the left turn.
    LatLon north = gc_destination(&c, 0, 2), east = gc_destination(&c, 90, 2), near = gc_destination(&c, 6, 2);
    PathSegment from = element_at(north, kUnsetPosition, 0, 0);
    struct Case {
        LatLon end;
        LatLon centre;
        double radius;
        int32_t dir, result;
        double start_angle, sweep;
    } cases[] = {
        {east, c, 2, kTurnRight, 2, 270, 90},
        {east, c, 2, kTurnLeft, 2, 270, -270},
        {east, c, 2, kTurnShortest, 2, 270, -270},   // no direction counts as left
        {near, c, 2, kTurnLeft, 2, 270, 6},          // within 10 degrees the short way
        {near, c, 2, kTurnRight, 2, 270, 6},
        {east, kUnsetPosition, 2, kTurnRight, 1, 0, 0},   // a radius without a centre is a line
        {east, c, 0, kTurnRight, 1, 0, 0},
    };
    for (const Case& k : cases) {
        ScreenPoint s, e, centre{};
        double angle = -1, sweep = 0, radius = 0;
        // The modes 3 and 5 shift the picture by that many pixels, so an end that misses the shift
        // shows they were not handed on.
        int32_t r = path_segment_to_screen(kProjection, 0, 0, 3, 5, from, element_at(k.end, k.centre, k.radius, k.dir),
                                           &s, &e, &centre, &angle, &sweep, &radius);
        SCOPED_TRACE(k.dir * 100 + k.result);
        ASSERT_EQ(r, k.result);
        ScreenPoint want_s = project(0, 0, 3, 5, north), want_e = project(0, 0, 3, 5, k.end);
        EXPECT_DOUBLE_EQ(s.x, want_s.x);
        EXPECT_DOUBLE_EQ(e.y, want_e.y);
        if (r != 2) continue;
        EXPECT_NEAR(angle, k.start_angle, 0.05);
        EXPECT_NEAR(sweep, k.sweep, 0.1);
        // The 2 NM radius goes through pixels() at 10 per NM.
        EXPECT_DOUBLE_EQ(radius, 20.0);
    }
}

TEST(PathProjection, NothingToDrawWithoutEndsOrOutputs) {
    LatLon c{47.0, -122.0};
    LatLon north = gc_destination(&c, 0, 2), east = gc_destination(&c, 90, 2);
    PathSegment from = element_at(north, kUnsetPosition, 0, 0), arc = element_at(east, c, 2, kTurnRight);
    ScreenPoint s, e, centre;
    double angle, sweep, radius;
    // A cleared element has no position, so neither a missing start nor a missing end may produce
    // a line.
    EXPECT_EQ(path_segment_to_screen(kProjection, 0, 0, 0, 0, kClearedSegment, arc, &s, &e, &centre, &angle, &sweep,
                                     &radius), 0);
    EXPECT_EQ(path_segment_to_screen(kProjection, 0, 0, 0, 0, from, kClearedSegment, &s, &e, &centre, &angle, &sweep,
                                     &radius), 0);
    EXPECT_EQ(path_segment_to_screen(kProjection, 0, 0, 0, 0, from, arc, nullptr, &e, &centre, &angle, &sweep, &radius),
              0);
    // An arc without its arc outputs is not drawn as a line either.
    EXPECT_EQ(path_segment_to_screen(kProjection, 0, 0, 0, 0, from, arc, &s, &e, nullptr, nullptr, nullptr, nullptr), 0);
}

}  // namespace
