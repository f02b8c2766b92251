/*
 * Checks the distance to go along a route, the share of a single leg in it, the speed limit ahead
 * and a factor that depends on altitude. The legs lie on one meridian south of the aircraft, where
 * a degree is 60 NM, so expected distances can be added by hand. The first leg is measured from
 * the aircraft, while later legs add the path_dist the test gives them. Position, along-path
 * distance and threshold are globals, which the fixture sets before each test and resets after it.
 */
#include <cmath>

#include "fmc/core/distance_to_go.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/speed_constraint.h"
#include "fmc/route/route_path_state.h"
#include "route_fixture.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

class Distances : public RouteTest {
protected:
    void SetUp() override {
        g_position = {47.0, -122.0};
        g_dist_to_active_wpt = 0.0;
        g_dest_threshold = kUnsetPosition;
    }
    void TearDown() override {
        RouteTest::TearDown();
        g_position = kUnsetPosition;
        g_dist_to_active_wpt = 0.0;
        g_dest_threshold = kUnsetPosition;
    }
    // A leg due south of the aircraft, nm away.
    static FlightPlanLeg* south(const char* name, double nm, double path = 0.0) {
        // 10 NM is 10 / 60 of a degree, which puts the leg at 46.8333 north.
        FlightPlanLeg* leg = add(0, name, 47.0 - nm / 60.0, -122.0);
        leg->path_dist = path;
        return leg;
    }
};

TEST_F(Distances, TheStartSnapsToTheAlongPathDistanceWithin3Nm) {
    FlightPlanLeg* first = south("AAA", 10.0);
    first->cross_this_point = 1;
    // The direct distance is 10 NM. Along-path values of 12 and 7.5 are within 3 NM of it and are
    // used; 14 and 6 are 4 NM off, so the direct distance stands.
    const struct {
        double along, expected;
    } cases[] = {{12.0, 12.0}, {7.5, 7.5}, {14.0, 10.0}, {6.0, 10.0}};
    for (const auto& c : cases) {
        g_dist_to_active_wpt = c.along;
        EXPECT_NEAR(distance_to_go(0, first, 0.0), c.expected, 1e-6) << c.along;
    }
    first->cross_this_point = 0;
    g_dist_to_active_wpt = 20.0;
    EXPECT_NEAR(leg_distance(0, first), 9.0, 1e-6) << "not fly-over: 1 NM less";
}

TEST_F(Distances, AFirstLegHalfAMileAheadNotFlyOverCountsNothing) {
    // 0.5 NM less the 1 NM for a leg not flown over would be negative, so the result is held at
    // zero.
    south("AAA", 0.5);
    g_dist_to_active_wpt = 5.0;
    EXPECT_DOUBLE_EQ(distance_to_go(0, g_route_heads[0], 0.0), 0.0);
}

TEST_F(Distances, LegsHoldsAndTheRunwayThreshold) {
    FlightPlanLeg* a = south("AAA", 10.0);
    a->cross_this_point = 1;
    FlightPlanLeg* hold = add(0, "AAA", a->lat, a->lon, LegType::kHold);
    hold->path_dist = 7.0;
    FlightPlanLeg* b = south("BBB", 30.0, 20.0);
    FlightPlanLeg* c = south("CCC", 45.0, 15.0);
    g_dist_to_active_wpt = 20.0;
    EXPECT_NEAR(distance_to_go(0, a, 0.0), 10.0, 1e-6) << "to the first leg adds no leg";
    EXPECT_DOUBLE_EQ(leg_distance(0, hold), 0.0);
    EXPECT_NEAR(distance_to_go(0, b, 0.0), 30.0, 1e-6) << "the hold adds nothing";
    // 10 + 20 + 15 = 45, less the 2.5 passed in.
    EXPECT_NEAR(distance_to_go(0, c, 2.5), 42.5, 1e-6);
    EXPECT_NEAR(distance_to_go(0, nullptr, 0.0), 45.0, 1e-6) << "without a threshold the route ends at its last leg";
    // A null leg means the destination. The threshold lies 50 NM away, 5 beyond CCC.
    g_dest_threshold = {47.0 - 50.0 / 60.0, -122.0};
    EXPECT_NEAR(leg_distance(0, nullptr), 5.0, 1e-6);
    EXPECT_NEAR(distance_to_go(0, nullptr, 0.0), 50.0, 1e-6);
    EXPECT_DOUBLE_EQ(distance_to_go(4, c, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(leg_distance(-1, c), 0.0);
}

TEST_F(Distances, AnUnlimitedMachComesBackAsItself) {
    FlightPlanLeg* a = south("AAA", 10.0);
    a->flt_phase = LegPhase::kCruise;
    int32_t reason = -1;
    EXPECT_DOUBLE_EQ(next_speed_constraint(0, a, 0, 2, 0.78, 35000, -54, 0, 0, 60000, &reason), 0.78);
    // With no limit found, the reason is left untouched.
    EXPECT_EQ(reason, -1);
}

TEST(CruiseAltitudeFactor, RisesFrom30000To40000Feet) {
    // Linear between the ends: 35000 ft is halfway, 0.15. Outside them the factor stays constant.
    const struct {
        double altitude;
        float expected;
    } cases[] = {{20000, 0.1f}, {30000, 0.1f}, {35000, 0.15f}, {40000, 0.2f}, {45000, 0.2f}};
    for (const auto& c : cases) {
        g_indicated_altitude[0].value = c.altitude;
        EXPECT_NEAR(cruise_altitude_factor(), c.expected, 1e-6f) << c.altitude;
    }
    g_indicated_altitude[0].value = 0.0;
}

}  // namespace
