/*
 * Fills segment set 0 of route legs with straight or arc segments, computing lengths and courses
 * with the great-circle helpers. lay_segments clears the set first, so an arc is laid after it,
 * over an element whose end point is already in place.
 */
#include "support/path_layout.h"

#include <cmath>

#include "fmc/route/route_path.h"

namespace {

void clear_set(FlightPlanLeg* leg) {
    for (PathSegment& s : leg->segments[0]) {
        s = kClearedSegment;
        s.course = -1.0;
    }
    leg->segment_count[0] = 0;
}

}  // namespace

void lay_segments(FlightPlanLeg* leg, std::initializer_list<LatLon> points) {
    clear_set(leg);
    int k = 0;
    LatLon previous{};
    for (LatLon p : points) {
        PathSegment& s = leg->segments[0][k];
        s.lat = p.lat;
        s.lon = p.lon;
        s.length = k == 0 ? 0.0 : gc_distance_nm(&previous, &p);
        // Only element 0 gets a course, toward the second point; the others keep the -1.0 from
        // clear_set.
        if (k == 0 && points.size() > 1) s.course = gc_initial_course(&p, points.begin() + 1);
        previous = p;
        // The set is filled to six elements at most; further points are dropped.
        if (++k == 6) break;
    }
    leg->segment_count[0] = k;
}

// The arc starts at element k - 1, so k must be at least 1.
void lay_arc(FlightPlanLeg* leg, int k, LatLon centre, double radius_nm, int32_t turn_dir) {
    PathSegment& s = leg->segments[0][k];
    LatLon start{leg->segments[0][k - 1].lat, leg->segments[0][k - 1].lon}, end{s.lat, s.lon};
    s.centre_lat = centre.lat;
    s.centre_lon = centre.lon;
    s.radius = radius_nm;
    s.turn_dir = turn_dir;
    double sweep = turn_angle(gc_initial_course(&centre, &start), gc_initial_course(&centre, &end), turn_dir);
    // The swept share of the full circle: 90 degrees at a radius of 2 nm gives about 3.14 nm.
    s.length = std::fabs(sweep) * 2.0 * 3.14159265358979323846 * radius_nm / 360.0;
}

void lay_straight_path(int32_t list) {
    const FlightPlanLeg* previous = g_from_legs[list] && leg_counted(g_from_legs[list]) ? g_from_legs[list] : nullptr;
    for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        // An uncounted leg is left untouched and does not become the previous one, so the next
        // segment spans across it.
        if (!leg_counted(leg)) continue;
        LatLon here{leg->lat, leg->lon};
        if (previous)
            lay_segments(leg, {LatLon{previous->lat, previous->lon}, here});
        else
            lay_segments(leg, {here});
        previous = leg;
    }
}
