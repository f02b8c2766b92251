/*
 * Checks where the aircraft is held to be relative to the path: the cross-track error with its
 * choice of active leg and segment, the vertical deviation, and the LNAV capture result. The tests
 * lay straight segments along meridians, so that distances follow from differences in latitude,
 * then set the aircraft's position in globals and call one function. The functions under test
 * share those globals, and lnav_cross_track() also leaves its chosen leg and segment in them.
 * TearDown therefore puts them back to their unset values. The value -100000 stands for "no
 * result" throughout.
 */
#include <cmath>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/vnav_speed_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_path_state.h"
#include "route_fixture.h"
#include "sim/sim_mirror.h"
#include "support/path_layout.h"
#include "systems/irs_model.h"

namespace {

class Deviations : public RouteTest {
protected:
    // These are the conditions for a result: list 0 is the one LNAV flies, a route is active, and
    // no hold limits the search.
    void SetUp() override {
        g_lnav_list = 0;
        g_active_route = 1;
        g_in_hold = 0;
    }
    void TearDown() override {
        RouteTest::TearDown();
        g_lnav_list = -1;
        g_active_route = 0;
        g_in_hold = 0;
        g_position = kUnsetPosition;
        g_vertical_path_count = 0;
        g_route_offset[0] = 0.0;
        g_xtk_error = -100000.0;
        g_abeam_point = kUnsetPosition;
        g_cruise_alt = 0;
        g_indicated_altitude[0].value = 0.0;
    }
    // A leg flown southward along 122 W from 47.0 N to 46.9 N (6 NM).
    static FlightPlanLeg* southbound(const char* name) {
        FlightPlanLeg* leg = add(0, name, 46.9, -122.0);
        // The segment ends at the leg's own waypoint, so positions past 46.9 N on the way south
        // are beyond the leg.
        lay_segments(leg, {{47.0, -122.0}, {46.9, -122.0}});
        return leg;
    }
};

TEST_F(Deviations, ASegmentQualifiesUpTo002NmBeyondItsEnd) {
    southbound("AAA");
    g_in_hold = 1;   // only the first leg's own segments are tried
    // A negative value is short of the segment's end and a positive one past it. The pair 0.01 and
    // 0.03 brackets the limit of 0.02 NM.
    const struct {
        double beyond_nm;
        bool found;
    } cases[] = {{-3.0, true}, {0.01, true}, {0.03, false}};
    for (const auto& c : cases) {
        // A minute of latitude is 1 NM, while the 0.2 NM to the east must be divided by the cosine
        // of the latitude to become degrees of longitude.
        g_position = {46.9 - c.beyond_nm / 60.0, -122.0 + 0.2 / 60.0 / std::cos(46.9 * 3.14159265358979 / 180.0)};
        const double xtk = lnav_cross_track();
        if (c.found) {
            EXPECT_NEAR(xtk, -0.2, 0.001) << c.beyond_nm << ": east of a southbound path is left";
            EXPECT_EQ(g_active_segment, 0);
            EXPECT_EQ(g_active_leg, g_route_heads[0]);
        } else {
            EXPECT_EQ(xtk, -100000.0) << c.beyond_nm;
            // A failed search must also clear the leg and segment, since the previous case had set
            // them.
            EXPECT_EQ(g_active_leg, nullptr);
            EXPECT_EQ(g_active_segment, -1);
        }
    }
}

TEST_F(Deviations, EqualCrossTrackKeepsTheFirstInTestOrder) {
    g_from_legs[0] = new_leg("FROM", 46.9, -122.0);
    // The FROM leg gets the same segment as AAA, so both give the same cross-track error. The FROM
    // leg is tried first, and a later candidate has to be strictly closer to replace it.
    lay_segments(g_from_legs[0], {{47.0, -122.0}, {46.9, -122.0}});
    southbound("AAA");
    g_position = {46.95, -121.99};
    lnav_cross_track();
    EXPECT_EQ(g_active_leg, g_from_legs[0]);
}

TEST_F(Deviations, AHoldEntrySearchesTheFirstLegOnly) {
    southbound("AAA");
    FlightPlanLeg* second = add(0, "BBB", 46.8, -122.1);
    lay_segments(second, {{46.9, -122.1}, {46.8, -122.1}});
    // The point is 3 NM past the end of the first leg, so that leg cannot qualify and only the
    // second one can be found.
    g_position = {46.85, -122.098};   // on the second leg's path
    g_in_hold = 1;
    lnav_cross_track();
    EXPECT_NE(g_active_leg, second);
    g_in_hold = 0;
    lnav_cross_track();
    EXPECT_EQ(g_active_leg, second) << "outside a hold the second leg is tried";
}

TEST_F(Deviations, VerticalDeviationAgainstThePublishedPath) {
    FlightPlanLeg* a = southbound("AAA");
    g_position = {47.0, -122.0};
    g_vertical_path_count = 3;
    for (int i = 0; i < 3; ++i) {
        TrajectoryPoint& p = g_vertical_path[i];
        p = TrajectoryPoint{};
        // The points carry the key of the leg being flown, which ties them to that leg.
        std::strcpy(p.key, a->key);
        // The points lie at 0, 2 and 4 NM with 9,000, 10,000 and 11,000 ft.
        p.leg_flown = i * 2.0;
        p.altitude = 9000.0 + i * 1000.0;
    }
    g_dist_to_active_wpt = 3.0;   // halfway between points 1 and 2: 10,500 ft
    // The deviation is the aircraft's altitude less the path's: 10,000 - 10,500 = -500. With a
    // cruise altitude of 10,000 ft the path is held to that, so 9,700 ft gives -300.
    const struct {
        const char* what;
        int32_t cruise;
        double altitude, expected;
    } cases[] = {
        {"below the path", 35000, 10000.0, -500.0},
        {"above it", 35000, 11000.0, 500.0},
        {"a path above the cruise altitude uses the cruise altitude", 10000, 10000.0, 0.0},
        {"... below it", 10000, 9700.0, -300.0},
    };
    for (const auto& c : cases) {
        g_cruise_alt = c.cruise;
        g_indicated_altitude[0].value = c.altitude;
        EXPECT_NEAR(vnav_path_deviation(), c.expected, 1e-9) << c.what;
        EXPECT_EQ(g_vertical_path_index, 1) << c.what;
    }
    g_dist_to_active_wpt = 0.0;
    g_active_route = 0;
    EXPECT_EQ(vnav_path_deviation(), -100000.0);
}

TEST_F(Deviations, CaptureByTheDistanceToTheOffsetPath) {
    FlightPlanLeg* first = add(0, "AAA", 46.5, -122.0);
    g_from_legs[0] = new_leg("FROM", 47.0, -122.0);
    g_abeam_point = {46.8, -122.0};
    g_position = {46.8, -121.94};
    token_record(kTokPlaneHeading)->value.n = 180.0;   // parallel to the path: no intercept
    // The result goes by the distance to the path in use. About 0.5 NM gives 2, and 2.5 NM gives
    // 1; at 5 NM on a parallel heading it is 3. An offset counts only once its positions are laid,
    // which separates the first two rows.
    const struct {
        const char* what;
        double offset, xtk;
        bool offset_positions;
        int32_t expected;
    } cases[] = {
        {"2.5 NM right of a 2 NM offset path", 2.0, 2.5, true, 2},
        {"offset not laid: 2.5 NM off the path", 2.0, 2.5, false, 1},
        {"0.5 NM off, no offset", 0.0, 0.5, false, 2},
        {"5 NM off, parallel", 0.0, 5.0, false, 3},
    };
    for (const auto& c : cases) {
        g_route_offset[0] = c.offset;
        g_xtk_error = c.xtk;
        // A coordinate of -200 marks an offset position that has not been laid.
        const double lat = c.offset_positions ? 46.5 : -200.0;
        first->offset_lat = g_from_legs[0]->offset_lat = lat;
        first->offset_lon = g_from_legs[0]->offset_lon = c.offset_positions ? -121.95 : -200.0;
        EXPECT_EQ(lnav_capture_check(), c.expected) << c.what;
    }
    g_abeam_point = kUnsetPosition;
    EXPECT_EQ(lnav_capture_check(), 0) << "no abeam point";
    // TearDown does not reset the heading token, so the test does it here.
    token_record(kTokPlaneHeading)->value.n = 0.0;
}

}  // namespace
