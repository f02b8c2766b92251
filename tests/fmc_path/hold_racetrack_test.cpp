#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fmc/path/lateral_path.h"
#include "fmc/route/route_path_state.h"
#include "path_fixture.h"
#include "perf/turn_performance.h"

namespace hold_racetrack_test {

namespace {

double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
double course(LatLon a, LatLon b) { return gc_initial_course(&a, &b); }
LatLon end_of(const PathSegment& e) { return {e.lat, e.lon}; }

constexpr double kPi = 3.14159265358979323846;

using HoldRacetrack = PathTest;

TEST_F(HoldRacetrack, FarAheadTheLegTimeAtTheSpeedNearItTheComputedDistanceAndTheTurnsByTheDirection) {
    struct Case {
        const char* dir;
        double leg_time, leg_dist, computed, ahead;   // ahead: the active waypoint distance, NM
        AltitudeConstraint alt_kind;
        int32_t alt2;
        double pred_cas;
        double altitude, length;   // expected: altitude of the turn radius, outbound length (< 0: time x speed)
        bool right;
        double puget_lat = 47.6;   // 21 NM before the hold; 47.32: 4 NM
    } cases[] = {
        {"R", 1.5, -1, 4.0, 30, AltitudeConstraint::kNone, 0, 210, 0, -1, true},       // far: altitude 0, time at the speed
        {"R", 1.5, -1, 4.0, 30, AltitudeConstraint::kAtOrAbove, 5000, 210, 5000, -1, true}, // far, at or above 5,000 ft
        {"L", 1.0, -1, 4.0, 5, AltitudeConstraint::kNone, 0, 210, 3000, 4.0, false, 47.32},  // near: its own altitude and computed distance
        {"L", 1.0, -1, 4.0, 5, AltitudeConstraint::kNone, 0, 210, 0, -1, false},       // 5 NM to go and 21 along the route: far
        {"", 1.0, 6.5, 4.0, 30, AltitudeConstraint::kNone, 0, 210, 0, 6.5, false},     // a set distance holds; "" turns left
        {"R", 1.0, -1, 4.0, 30, AltitudeConstraint::kNone, 0, 60, 0, -1, true},        // slow: at least 100 kt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dir) + " " + std::to_string(c.ahead) + " " + std::to_string(c.pred_cas) + " " +
                     std::to_string(c.puget_lat));
        load("ksea_hold.txt");
        find(kRte1, "PUGET")->lat = c.puget_lat;
        FlightPlanLeg* hold = find(kRte1, "TACOM")->next;
        std::snprintf(hold->hold->dir, sizeof hold->hold->dir, "%s", c.dir);
        hold->hold->leg_time = c.leg_time;
        hold->hold->leg_dist = c.leg_dist;
        hold->hold->hold_speed_dist = c.computed;
        hold->alt_kind = c.alt_kind;
        hold->alt2 = c.alt2;
        hold->pred_speed = c.pred_cas;
        g_dist_to_active_wpt = c.ahead;
        build_lateral_path(PathSet::kNominal);
        ASSERT_EQ(hold->segment_count[0], 5);
        const PathSegment* e = hold->segments[0];
        int32_t codes[5] = {108, c.right ? 70 : 71, 72, c.right ? 73 : 74, 75};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(e[k].code, codes[k]) << k;
        LatLon fix{hold->lat, hold->lon};
        double h = e[1].speed;
        EXPECT_GE(h, 100.0);
        if (c.pred_cas < 100) {
            EXPECT_EQ(h, 100.0);
        }
        double r = turn_radius(0, 90, c.altitude, h);
        EXPECT_NEAR(e[1].radius, r, 1e-9);
        EXPECT_NEAR(e[3].radius, r, 1e-9);
        // The outbound turn ends 2R abeam the fix on the side of the turns, heading outbound.
        EXPECT_NEAR(nm(fix, end_of(e[1])), 2 * r, 1e-6);
        EXPECT_NEAR(turn_angle(340, course(fix, end_of(e[1])), 0), c.right ? 90 : -90, 1e-6);
        EXPECT_NEAR(e[1].course, 160, 1e-9);
        EXPECT_NEAR(e[1].length, kPi * r, 1e-6);
        double length = c.length >= 0 ? c.length : c.leg_time * h / 60;
        EXPECT_NEAR(e[2].length, length, 1e-6);
        EXPECT_NEAR(e[3].course, 340, 1e-9);
        EXPECT_LT(nm(end_of(e[4]), fix), 1e-9);
        EXPECT_NEAR(e[4].length, length, 0.01);
        // The leg after the hold starts at the fix on the inbound course.
        const PathSegment& next = find(kRte1, "OLYMP")->segments[0][0];
        EXPECT_EQ(next.code, 158);
        EXPECT_EQ(next.course, 340);
        leg_list_free(kRte1);
    }
    g_dist_to_active_wpt = 0;
}

}  // namespace

}  // namespace hold_racetrack_test
