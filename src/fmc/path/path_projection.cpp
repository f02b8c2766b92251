/*
 * Projects one path element to the screen through the caller's callbacks, as a line from the
 * previous element's end or as an arc. The arc's angles are measured between projected points, so
 * they fit whatever rotation the projection applies.
 */
#include "fmc/path/path_projection.h"

#include <cmath>

#include "base/numeric.h"
#include "base/units.h"

namespace {


// The screen direction from the centre to the point.
double screen_angle(ScreenPoint c, ScreenPoint p) {
    double a;
    // The arctangent covers only the right half, so points left of the centre are shifted by half
    // a turn. A point one pixel left and one down gives -45 - 180 = -225, normalised to 135.
    if (p.x > c.x) a = std::atan((p.y - c.y) / (p.x - c.x)) * 180.0 / kPi;
    else if (p.x < c.x) a = std::atan((p.y - c.y) / (p.x - c.x)) * 180.0 / kPi + (p.y > c.y ? -180.0 : 180.0);
    else a = c.y > p.y ? 270.0 : 90.0;
    return normalise_angle_360(a);
}

}  // namespace

int32_t path_segment_to_screen(const PathProjection& projection, int32_t kind, int32_t side, int32_t mode1,
                               int32_t mode2, const PathSegment& previous, const PathSegment& element,
                               ScreenPoint* start, ScreenPoint* end, ScreenPoint* centre, double* start_angle,
                               double* sweep, double* radius) {
    LatLon a{previous.lat, previous.lon}, b{element.lat, element.lon};
    if (!latlon_valid(&a) || !latlon_valid(&b) || !start || !end || !projection.project) return 0;
    *start = projection.project(kind, side, mode1, mode2, a);
    *end = projection.project(kind, side, mode1, mode2, b);
    LatLon c{element.centre_lat, element.centre_lon};
    // Start and end are already written, so an element without a centre or a positive radius is
    // complete as a line.
    if (!latlon_valid(&c) || !(element.radius > 0.0)) return 1;
    if (!centre || !start_angle || !sweep || !radius || !projection.nm_to_pixels) return 0;
    *centre = projection.project(kind, side, mode1, mode2, c);
    *radius = projection.nm_to_pixels(kind, element.radius, side, mode2);
    *start_angle = screen_angle(*centre, *start);
    double end_angle = screen_angle(*centre, *end);
    *sweep = turn_angle(*start_angle, end_angle, element.turn_dir == kTurnRight ? kTurnRight : kTurnLeft);
    return 2;
}
