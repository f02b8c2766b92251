/*
 * Checks the steps that turn route legs into positions: the lift-off and climb distances, the
 * computed ends of conditional legs, the offset waypoints, and the FROM leg from which the path
 * starts. The first two tests call plain functions with numbers. The others build a route in
 * kRte1, set the aircraft, runway and sensor globals, run one step and read the results from the
 * legs. A latitude or offset of -200 means "not computed", and several tests rely on it to show
 * that a step did or did not act. Variation is zeroed for these tests and restored afterwards.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "fmc/core/fmc_values.h"
#include "fmc/core/path_work.h"
#include "fmc/path/lateral_path.h"
#include "fmc/path/path_elements.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_tidy.h"
#include "route_fixture.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "support/path_layout.h"
#include "systems/irs_model.h"

namespace path_work_test {

namespace {

// Takes the points by value, so that results and literals can be passed directly to a function
// that wants addresses.
double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
LatLon pos(const FlightPlanLeg* leg) { return {leg->lat, leg->lon}; }
LatLon offset_pos(const FlightPlanLeg* leg) { return {leg->offset_lat, leg->offset_lon}; }

TEST(PathWork, LiftOffFromTheRunwayAndTheSpeed) {
    // The speed gives 4 * (V / 8)^2 / 1000 + V / 3000, which is 1.40625 + 0.05 = 1.45625 NM at 150
    // kt. A short runway reduces that, but never below 1 NM. At 220 kt the formula would give
    // about 3.10 NM, and the result is held to 2.
    struct Case {
        double runway_ft, v2, nm;
    } cases[] = {
        {5000, 150, 1.0},                                   // 0.70 NM raised to the minimum
        {11901, 150, 1.45625},                              // KSEA 16L
        {11901, 100, 4 * (125 / 8.0) * (125 / 8.0) / 1000 + 125 / 3000.0},   // V2 not above 100: 125 kt
        {11901, -1, 4 * (125 / 8.0) * (125 / 8.0) / 1000 + 125 / 3000.0},
        {20000, 220, 2.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(lift_off_distance(c.runway_ft, c.v2), c.nm, 1e-9) << c.runway_ft << " " << c.v2;
}

TEST(PathWork, ClimbAndDescentRatesHaveFloors) {
    // The rate of 500 ft/min is raised to the climb floor of 2,000, so 4,000 ft take 2 minutes, or
    // 6 NM at 180 kt.
    EXPECT_DOUBLE_EQ(altitude_change_distance(4000, 500, true, 180), 4000 / 2000.0 / 60 * 180);
    EXPECT_DOUBLE_EQ(altitude_change_distance(4000, 3000, true, 180), 4000 / 3000.0 / 60 * 180);
    // Descent rates are negative and have a lower floor of 1,000 ft/min: 4 minutes, or 12 NM.
    EXPECT_DOUBLE_EQ(altitude_change_distance(4000, -500, false, 180), 4000 / 1000.0 / 60 * 180);
    EXPECT_DOUBLE_EQ(altitude_change_distance(4000, -2500, false, 180), 4000 / 2500.0 / 60 * 180);
    // A comparison with NaN is false, so the floor has to be the outcome in that case too;
    // otherwise NaN would spread into the leg positions.
    EXPECT_DOUBLE_EQ(altitude_change_distance(4000, std::nan(""), true, 180), 4000 / 2000.0 / 60 * 180);
}

// Starts each test with the aircraft on the ground at the threshold of a 5,000 ft runway heading
// north, with V2 at 150. That makes the lift-off distance exactly 1 NM.
class PathWorkRoute : public RouteTest {
protected:
    std::vector<float> grid;
    void SetUp() override {
        // The grid is saved before it is zeroed, because it is global and tests outside this class
        // may need the real values.
        grid.assign(&g_magvar_grid[0][0], &g_magvar_grid[0][0] + kMagvarColumns * kMagvarRows);
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        g_active_route = 1;
        g_position = {47.0, -122.0};
        g_irs_heading = g_irs_track = 0.0;
        g_gross_weight_kg = 60000;
        g_tok_on_ground.value.n = 1;
        g_tok_altitude.value.n = 400;
        g_tok_cas.value.n = 0;
        g_origin_runway_data[0].runway.threshold = {47.0, -122.0};
        g_origin_runway_data[0].runway.heading = 0;
        g_origin_runway_data[0].runway.length_ft = 5000;
        g_v2 = 150;
    }
    void TearDown() override {
        std::memcpy(g_magvar_grid, grid.data(), sizeof g_magvar_grid);
        g_active_route = 0;
        g_route_offset[0] = 0;
        // Clearing the first character makes both names empty, so no offset limits carry over to
        // the next test.
        g_offset_start[0][0] = g_offset_end[0][0] = 0;
        g_from_refresh_request = g_from_ppos_request = 0;
        RouteTest::TearDown();
    }
    // A climb to the field's own altitude: the shortest climb, 0.3 NM past the lift-off.
    FlightPlanLeg* climb_leg() {
        // The endpoint starts as -200, so a test can tell whether it was computed.
        FlightPlanLeg* leg = add(kRte1, "(400)", -200, -200);
        leg->condition_point = 1;
        leg->condition = LabelKind::kAltitude;
        leg->condition_alt = 400;
        leg->course = 0;
        add(kRte1, "NEXT", 48.0, -122.0);
        return leg;
    }
};

TEST_F(PathWorkRoute, ClimbLegOnTheGroundEndsPastTheLiftOffAndMakesTheFromLeg) {
    FlightPlanLeg* leg = climb_leg();
    // One call does both jobs: it creates the missing FROM leg at the runway and places the end of
    // the climb leg ahead of it.
    conditional_leg_endpoints();
    ASSERT_NE(g_from_legs[kRte1], nullptr);
    EXPECT_EQ(g_from_legs[kRte1]->is_departure_runway, 1);
    EXPECT_EQ(g_from_legs[kRte1]->cross_this_point, 1);
    EXPECT_NEAR(nm({47.0, -122.0}, pos(leg)), 1.0 + 0.3, 1e-6);   // lift-off 1 NM, at least 0.3 NM on
    EXPECT_NEAR(leg->lon, -122.0, 1e-9);
}

TEST_F(PathWorkRoute, FarFromTheRunwayTheNewFromLegIsAtTheAircraft) {
    climb_leg();
    // This is more than 70 NM from the threshold, so the runway cannot be where the flight starts.
    g_position = {46.0, -121.0};
    g_irs_track = 33.0;
    conditional_leg_endpoints();
    FlightPlanLeg* from = g_from_legs[kRte1];
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->lat, 46.0);
    EXPECT_EQ(from->lon, -121.0);
    // In this step the FROM leg takes its course from the track; update_nav_position_data() uses
    // the heading instead.
    EXPECT_EQ(from->course, 33.0);
    EXPECT_EQ(from->type, LegType::kFix);
    EXPECT_EQ(from->is_departure_runway, 0);
}

TEST_F(PathWorkRoute, AirborneOrWeightlessTheFirstLegStays) {
    FlightPlanLeg* leg = climb_leg();
    g_tok_on_ground.value.n = 0;
    conditional_leg_endpoints();
    // In the air the first leg's end is not computed, so it keeps its unset position.
    EXPECT_EQ(leg->lat, -200.0);
    g_tok_on_ground.value.n = 1;
    g_gross_weight_kg = 0;   // the climb rate divides by the weight
    conditional_leg_endpoints();
    EXPECT_EQ(leg->lat, -200.0);
}

TEST_F(PathWorkRoute, ADistanceLegEndsInThePartialTurnThatCrossesTheCircleElseOnItsCourse) {
    g_tok_on_ground.value.n = 0;
    LatLon start{47.0, -122.0};
    FlightPlanLeg* a = add(kRte1, "AAA", start.lat, start.lon);
    a->course = 0;
    a->pred_alt = 3000;
    a->pred_speed = 200;
    FlightPlanLeg* leg = add(kRte1, "D1", -200, -200);
    leg->condition_point = 1;
    leg->condition = LabelKind::kNavaid;
    leg->course = 90;
    leg->turn_dir = kTurnRight;
    // The reference point is the start of the turn itself, so the leg's distance is measured from
    // there.
    leg->ref_lat = start.lat;
    leg->ref_lon = start.lon;
    add(kRte1, "NEXT", 47.0, -120.0);
    double arc = 0;
    leg_turn_point(kRte1, leg, start, 0, 90, 90, &arc);
    // A quarter turn has an arc of r * pi / 2, which gives the radius back.
    double r = arc / (3.14159265358979 / 2);
    // The exit of the full turn is r * sqrt(2) from the start, so a radius above 1 NM ensures that
    // the 1 NM circle is crossed during the turn.
    ASSERT_GT(r, 1.0);
    // A 1 NM circle around the start: the end is the first 10 degree partial exit outside it, the one before
    // it still inside (each partial turn has the radius of its own angle).
    leg->dist = 1.0;
    conditional_leg_endpoints();
    LatLon inside = start, outside = kUnsetPosition;
    // Repeats the search in steps of 10 degrees and stops at the first exit on or outside the
    // circle. The variable inside then holds the last exit before it.
    for (double turn = 10; turn <= 90 && !latlon_valid(&outside); turn += 10) {
        LatLon exit = leg_turn_point(kRte1, leg, start, 0, turn, 90, &arc);
        if (nm(start, exit) >= 1.0) outside = exit; else inside = exit;
    }
    ASSERT_TRUE(latlon_valid(&outside));
    EXPECT_LT(nm(start, inside), 1.0);
    EXPECT_NEAR(nm(pos(leg), outside), 0.0, 1e-9);
    // A 12 NM circle lies beyond the whole turn: the leg ends where its course meets it.
    leg->dist = 12.0;
    conditional_leg_endpoints();
    EXPECT_NEAR(nm(start, pos(leg)), 12.0, 1e-6);
    LatLon exit = leg_turn_point(kRte1, leg, start, 0, 90, 90, &arc);
    LatLon end = pos(leg);
    // The bearing from the end of the turn to the leg's end must still be 090: the leg was
    // extended along its course, not aimed from the start point.
    EXPECT_NEAR(gc_initial_course(&exit, &end), 90.0, 0.1);
}

TEST_F(PathWorkRoute, OffsetWaypointsOnTheBisectors) {
    g_route_offset[0] = 2.0;   // right of track
    add(kRte1, "AAA", 0.0, 0.0);
    FlightPlanLeg* b = add(kRte1, "BBB", 0.0, 1.0);   // east, then a left turn north
    FlightPlanLeg* c = add(kRte1, "CCC", 1.0, 1.0);
    c->cross_this_point = 1;   // the offset ends here
    add(kRte1, "DDD", 1.0, 2.0);
    offset_waypoints_build(kRte1);
    FlightPlanLeg* a = g_route_heads[kRte1];
    EXPECT_NEAR(nm(pos(a), offset_pos(a)), 2.0, 1e-6);
    // The first leg runs east, so 2 NM to the right is 2 / 60 of a degree to the south.
    EXPECT_NEAR(offset_pos(a).lat, -2.0 / 60, 1e-4);
    // At a 90 degree turn the point on the bisector must be 2 NM from both tracks, which puts it 2
    // / cos(45) = 2.83 NM from the waypoint. Right of both east and north is the direction 135.
    EXPECT_NEAR(nm(pos(b), offset_pos(b)), 2.0 * std::sqrt(2.0), 1e-3);
    LatLon bp = pos(b), bo = offset_pos(b);
    EXPECT_NEAR(gc_initial_course(&bp, &bo), 135.0, 0.1);
    EXPECT_TRUE(latlon_valid(reinterpret_cast<LatLon*>(&c->offset_lat)));   // the end leg is placed
    // The leg after the end of the offset gets no offset position.
    EXPECT_EQ(c->next->offset_lat, -200.0);
    // A turn of more than 135 degrees at the end leg: the bisector is limited, the distance stays finite.
    c->lat = -0.5;
    c->lon = 0.0;
    offset_waypoints_build(kRte1);
    EXPECT_TRUE(std::isfinite(c->offset_lat));
    EXPECT_LT(nm(pos(c), offset_pos(c)), 2.0 / std::cos(67.5 * 3.14159265358979 / 180) + 1e-6);
}

TEST_F(PathWorkRoute, OffsetStartEqualToEndPlacesNothing) {
    g_route_offset[0] = -1.0;
    add(kRte1, "AAA", 0.0, 0.0);
    add(kRte1, "BBB", 0.0, 1.0);
    add(kRte1, "CCC", 1.0, 1.0);
    std::strcpy(g_offset_start[0], "BBB");
    std::strcpy(g_offset_end[0], "BBB");
    // The value 5 stands for old results. Finding -200 afterwards shows that the build clears
    // every leg and does not merely skip it.
    for (FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next) l->offset_lat = 5;
    offset_waypoints_build(kRte1);
    for (FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next) EXPECT_EQ(l->offset_lat, -200.0) << l->name;
    std::strcpy(g_offset_end[0], "CCC");
    offset_waypoints_build(kRte1);
    // The offset now starts at BBB, so AAA ahead of it stays without an offset position.
    EXPECT_EQ(g_route_heads[kRte1]->offset_lat, -200.0);
    EXPECT_TRUE(std::isfinite(g_route_heads[kRte1]->next->offset_lat));
    EXPECT_NE(g_route_heads[kRte1]->next->offset_lat, -200.0);
}

TEST_F(PathWorkRoute, DirectToKeepsTheFromLegAtTheAircraft) {
    add(kRte1, "AAA", 48.0, -122.0)->course = 10.0;
    FlightPlanLeg* from = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(from, true);
    // The name is a marker: it survives the first call and is cleared by the second, which shows
    // whether the refresh acted.
    std::strcpy(from->name, "OLD");
    g_from_legs[kRte1] = from;
    g_position = {47.2, -122.1};
    g_irs_track = 12.0;
    g_tok_cas.value.n = 249.6;
    g_tok_altitude.value.n = 11999.7;
    active_from_leg_refresh();
    EXPECT_STREQ(from->name, "OLD");   // nothing without both requests
    g_from_refresh_request = g_from_ppos_request = 1;
    active_from_leg_refresh();
    EXPECT_EQ(from->name[0], 0);
    EXPECT_EQ(from->lat, 47.2);
    EXPECT_EQ(from->course, 12.0);
    // Speed and altitude are rounded to the nearest whole number, not cut: 249.6 becomes 250 and
    // 11,999.7 becomes 12,000.
    EXPECT_EQ(from->speed_kt, 250);
    EXPECT_EQ(from->pred_alt, 12000);
    EXPECT_EQ(from->leg_type, LegClass::kCourse);
    EXPECT_EQ(g_route_heads[kRte1]->leg_type, LegClass::kCourse);
    // This is the course of the first leg, 10, and not the FROM leg's track of 12.
    EXPECT_EQ(g_direct_to_course, 10.0);
}

// The active route without a FROM leg gets one where it is flown from: in the air at the aircraft on its
// heading with element 1000, from which the path resumes; on the ground at the runway threshold within 10 NM,
// else at the aircraft. A FROM leg with a position, or no valid position or heading, leaves things alone.
TEST_F(PathWorkRoute, TheNavigationDataStepGivesTheActiveRouteItsFromLeg) {
    // Near the runway the aircraft is 3 NM from the threshold and the FROM leg takes the runway's
    // position and heading 0, not the aircraft's 90. The far row is well past 10 NM. A negative
    // heading and kUnsetPosition are the invalid inputs, for which no leg is made.
    const struct {
        const char* name;
        bool air, from_before;
        LatLon aircraft;
        double heading;
        bool made;
        LatLon at;
        double course;
        uint8_t runway;
        int32_t elements;
    } cases[] = {
        {"in the air", true, false, {47.2, -122.1}, 200.0, true, {47.2, -122.1}, 200.0, 0, 1},
        {"near the runway", false, false, {47.05, -122.0}, 90.0, true, {47.0, -122.0}, 0.0, 1, 0},
        {"far from it", false, false, {47.3, -121.5}, 90.0, true, {47.3, -121.5}, 90.0, 0, 0},
        {"one kept", true, true, {47.2, -122.1}, 200.0, true, {46.5, -122.5}, 10.0, 0, 0},
        {"no heading", true, false, {47.2, -122.1}, -1.0, false, {}, 0.0, 0, 0},
        {"no position", true, false, kUnsetPosition, 200.0, false, {}, 0.0, 0, 0},
    };
    for (const auto& c : cases) {
        add(kRte1, "AAA", 47.5, -122.2);
        add(kRte1, "BBB", 47.9, -122.4);
        if (c.from_before) {
            // This position differs from the aircraft's and the runway's, so a replaced FROM leg
            // would show.
            FlightPlanLeg* f = ensure_from_leg(kRte1);
            f->lat = 46.5, f->lon = -122.5, f->course = 10.0;
        }
        g_tok_on_ground.value.n = c.air ? 0 : 1;
        g_tok_cas.value.n = c.air ? 250 : 0;
        g_position = c.aircraft;
        g_irs_heading = c.heading;
        update_nav_position_data();
        const FlightPlanLeg* from = g_from_legs[kRte1];
        ASSERT_EQ(from != nullptr, c.made) << c.name;
        if (from) {
            EXPECT_EQ(from->lat, c.at.lat) << c.name;
            EXPECT_EQ(from->lon, c.at.lon) << c.name;
            EXPECT_EQ(from->course, c.course) << c.name;
            EXPECT_EQ(from->is_departure_runway, c.runway) << c.name;
            ASSERT_EQ(from->segment_count[0], c.elements) << c.name;
        }
        if (c.elements == 1) {
            const PathSegment& e = from->segments[0][0];
            EXPECT_EQ(e.code, 1000) << c.name;
            EXPECT_EQ(e.state, 10) << c.name;
            EXPECT_EQ(e.radius, 0.0) << c.name;
            EXPECT_EQ(e.course, c.heading) << c.name;
            EXPECT_EQ(element_end(e).lat, c.aircraft.lat) << c.name;
            EXPECT_EQ(from->leg_type, LegClass::kCourse) << c.name;
            EXPECT_EQ(from->cross_this_point, 1) << c.name;
            EXPECT_EQ(from->speed_kt, 250) << c.name;
            // The build must start from the single element of the FROM leg, so the first element
            // of AAA has to end at the aircraft.
            build_lateral_path(PathSet::kNominal);
            EXPECT_EQ(from->segments[0][0].code, 1000) << "the build resumes from it";
            const PathSegment& first = g_route_heads[kRte1]->segments[0][0];
            EXPECT_LT(nm(element_end(first), c.aircraft), 1e-9) << "the first leg starts at the aircraft";
        }
        // Each row needs a fresh route and no FROM leg. TearDown has to come first: it restores
        // the variation grid, which SetUp then saves again. In the reverse order zeros would be
        // saved as the real grid.
        TearDown();
        SetUp();
    }
}

}  // namespace

}  // namespace path_work_test
