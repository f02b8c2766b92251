// One path element as the screen geometry a display draws it with: a line, or an arc about a centre with its
// start angle and signed sweep. The display passes its own projection and scale, so that the pieces join
// the waypoints it draws.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "fmc/route/route_list.h"

struct ScreenPoint {
    double x, y;   // pixels, y down
};

struct PathProjection {
    ScreenPoint (*project)(int32_t kind, int32_t side, int32_t mode1, int32_t mode2, LatLon position);
    double (*nm_to_pixels)(int32_t kind, double distance_nm, int32_t side, int32_t mode2);
};

// 0 nothing to draw, 1 a line (start and end written), 2 an arc (all written): angles in [0, 360) clockwise
// from the screen's x axis, the sweep positive clockwise (right turns), the shorter way within 10 degrees.
int32_t path_segment_to_screen(const PathProjection& projection, int32_t kind, int32_t side, int32_t mode1,
                               int32_t mode2, const PathSegment& previous, const PathSegment& element,
                               ScreenPoint* start, ScreenPoint* end, ScreenPoint* centre, double* start_angle,
                               double* sweep, double* radius);
