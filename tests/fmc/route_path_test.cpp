/*
 * Checks the distances, points and turns computed along the path of a route. A leg's path is a row
 * of points in which entry 0 is the start and each later entry carries the length of the segment
 * that ends there. The fixture first lays the segments and then derives the leg distances from
 * them, and the tests compare the results with great-circle values or simple circle geometry.
 * Further tests cover which legs can carry an offset, the resetting of markers and predictions,
 * and the speed predicted for a leg.
 */
#include <cmath>
#include <cstring>

#include "fmc/core/path_work.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "route_fixture.h"
#include "support/path_layout.h"
#include "systems/irs_model.h"

namespace route_path_test {

namespace {

LatLon pos(const FlightPlanLeg* leg) { return {leg->lat, leg->lon}; }
double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }

// The route runs east along 47 north to BBB, holds there, then turns south along 120 west. On that
// meridian one degree of latitude is 60 NM, which makes expected distances easy to state.
class RoutePath : public RouteTest {
protected:
    FlightPlanLeg *a, *b, *hold, *c, *d;
    void SetUp() override {
        g_position = {47.0, -122.0};
        // Leaves the route without a threshold, so a distance to the destination is 0 until a test
        // sets one.
        g_dest_threshold = kUnsetPosition;
        a = add(kRte1, "AAA", 47.0, -121.0);
        b = add(kRte1, "BBB", 47.0, -120.0);
        hold = add(kRte1, "BBB", 47.0, -120.0, LegType::kHold);
        c = add(kRte1, "CCC", 46.0, -120.0);
        d = add(kRte1, "DDD", 45.0, -120.0);
        lay_straight_path(kRte1);
        // Must follow the laying of the path, as it sums up the segment lengths.
        from_leg_path_lengths();
    }
    // The active leg pointer is cleared before the base class frees the legs it may point to.
    void TearDown() override {
        g_lnav_list = -1;
        g_active_leg = nullptr;
        RouteTest::TearDown();
    }
};

// The start leg's own path is not counted and the target's is, so a target equal to the start or
// before it gives 0. A null target stands for the destination threshold: from 45 to 44 north that
// is 60 NM.
TEST_F(RoutePath, LegListDistanceCountsOnlyLegsAfterFromUpToTo) {
    EXPECT_EQ(leg_list_distance(a, a), 0.0);
    EXPECT_EQ(leg_list_distance(c, a), 0.0);
    EXPECT_EQ(leg_list_distance(nullptr, c), 0.0);
    // The hold between B and C adds nothing; C's path runs from B.
    EXPECT_NEAR(leg_list_distance(a, c), nm(pos(a), pos(b)) + nm(pos(b), pos(c)), 1e-9);
    EXPECT_NEAR(leg_list_distance(b, hold), 0.0, 1e-12);
    EXPECT_EQ(leg_list_distance(d, nullptr), 0.0);   // no threshold
    g_dest_threshold = {44.0, -120.0};
    EXPECT_NEAR(leg_list_distance(d, nullptr), 60.0, 0.01);
}

TEST_F(RoutePath, PathLengthsFromSegmentsTheAircraftAndSkippedLegs) {
    EXPECT_NEAR(a->path_dist, nm(g_position, pos(a)), 1e-9);   // the first counted leg: from the aircraft
    EXPECT_NEAR(b->path_dist, b->segments[0][1].length, 1e-12);
    EXPECT_EQ(hold->path_dist, 0.0);
    EXPECT_EQ(hold->direct_dist, 0.0);
    // C follows the hold, not B directly: its path length is the direct distance.
    EXPECT_NEAR(c->path_dist, c->direct_dist, 1e-12);
    EXPECT_NEAR(c->direct_dist, nm(pos(b), pos(c)), 1e-9);
    // The total is a running sum from the first leg, so the hold, with a length of 0, has the same
    // total as BBB.
    EXPECT_NEAR(d->path_dist_total, a->path_dist + b->path_dist + c->path_dist + d->path_dist, 1e-9);
    EXPECT_NEAR(hold->path_dist_total, b->path_dist_total, 1e-12);
}

// Positive distances run forward from the end of the given leg, negative ones back along its own
// path.
TEST_F(RoutePath, PointAtDistanceAlongAndBeyondThePath) {
    double ab = b->segments[0][1].length;
    LatLon end = route_point_at_distance(kRte1, a, ab);   // exactly one segment: its end
    EXPECT_NEAR(nm(end, pos(b)), 0.0, 1e-6);
    LatLon half = route_point_at_distance(kRte1, a, ab + 30.0);   // into C's segment (the hold is skipped)
    EXPECT_NEAR(nm(half, pos(b)), 30.0, 1e-6);
    EXPECT_NEAR(half.lon, -120.0, 1e-6);
    LatLon back = route_point_at_distance(kRte1, c, -10.0);   // backward from C along its own segment
    EXPECT_NEAR(nm(back, pos(c)), 10.0, 1e-6);
    // Past the end of the route, in a list that does not exist or for a distance that is no
    // number, the unset position comes back.
    LatLon beyond = route_point_at_distance(kRte1, a, 10000.0);
    EXPECT_EQ(beyond.lat, -200.0);
    EXPECT_EQ(beyond.lon, -200.0);
    EXPECT_EQ(route_point_at_distance(7, a, 1.0).lat, -200.0);
    EXPECT_EQ(route_point_at_distance(kRte1, a, std::nan("")).lat, -200.0);
}

// The arc leads from north to east of the centre with a radius of 5, a quarter circle of about
// 7.85 NM.
TEST_F(RoutePath, PointOnAnArcSweepsAroundItsCentre) {
    LatLon centre{46.0, -121.0};
    LatLon s = gc_destination(&centre, 0.0, 5.0), e = gc_destination(&centre, 90.0, 5.0);
    lay_segments(c, {pos(b), s, e});
    lay_arc(c, 2, centre, 5.0, kTurnRight);
    double quarter = c->segments[0][2].length;
    EXPECT_NEAR(quarter, 2 * 3.14159265358979 * 5 / 4, 1e-3);
    // Half the arc back from the leg's end must lie at 45 degrees and still 5 NM out. A point
    // taken on the straight chord would be only about 3.5 NM from the centre.
    LatLon mid = route_point_at_distance(kRte1, c, -quarter / 2);
    EXPECT_NEAR(gc_initial_course(&centre, &mid), 45.0, 0.01);
    EXPECT_NEAR(nm(centre, mid), 5.0, 1e-6);
}

TEST_F(RoutePath, TurnPointSmallChangeTakesThePreviousFixOtherwiseTheArcEnd) {
    double arc = -1;
    LatLon start{46.5, -120.0};
    // A change of 10 degrees is too small for an arc. The leg before CCC is the hold, which shares
    // its position with BBB.
    LatLon p = leg_turn_point(kRte1, c, start, 180.0, 10.0, 10.0, &arc);
    EXPECT_EQ(p.lat, b->lat);
    EXPECT_EQ(p.lon, b->lon);
    // A leg with its own centre turns on it with its distance as the radius.
    c->work_lat = 46.5;
    c->work_lon = -119.9;
    c->dist = 4.0;
    LatLon centre{46.5, -119.9};
    // The start lies west of the centre, heading north, so a right turn of 90 degrees ends north
    // of it. The cosine is compared because a course near north may come out as 0 or just under
    // 360.
    LatLon on = gc_destination(&centre, 270.0, 4.0);
    p = leg_turn_point(kRte1, c, on, 0.0, 90.0, 90.0, &arc);
    EXPECT_NEAR(std::cos(gc_initial_course(&centre, &p) * 3.14159265358979 / 180), 1.0, 1e-6);   // north
    EXPECT_NEAR(nm(centre, p), 4.0, 1e-6);
    EXPECT_NEAR(arc, 90.0 * 2 * 3.14159265358979 * 4 / 360, 1e-9);
    // Without one the centre is abeam the start, and the exit lies on the same circle.
    c->work_lat = c->work_lon = -200.0;
    // Without a centre of its own the turn gets its radius from the altitude and speed predicted
    // for the previous leg.
    c->prev->pred_alt = 5000;
    c->prev->pred_speed = 250;
    p = leg_turn_point(kRte1, c, start, 90.0, -90.0, 90.0, &arc);
    // The radius is worked back from the arc, a quarter circle. The straight line between the ends
    // of such an arc is the radius times the square root of 2.
    double r = arc / (2 * 3.14159265358979 / 4);
    EXPECT_GT(r, 0.5);
    EXPECT_NEAR(nm(start, p), r * std::sqrt(2.0), 0.01 * r);
    EXPECT_EQ(leg_turn_point(kRte1, nullptr, start, 0, 90, 90, &arc).lat, start.lat);
}

// Each case alters a plain fix followed by another leg. The turn limit lies between 90 and 140
// degrees, the RX names count only with a possible runway number and suffix, and a hold is refused
// unless it is the PPOS one.
TEST_F(RoutePath, UsableForTheOffset) {
    struct Case {
        const char* what;
        void (*setup)(FlightPlanLeg*);
        bool usable;
    } cases[] = {
        {"en-route fix with a 90 degree turn", [](FlightPlanLeg* l) { l->course = 0, l->next->course = 90; }, true},
        {"140 degree turn", [](FlightPlanLeg* l) { l->course = 0, l->next->course = 140; }, false},
        {"SID leg", [](FlightPlanLeg* l) { l->type = LegType::kSid; }, false},
        {"SID segment", [](FlightPlanLeg* l) { l->waypoint_type = WaypointType::kSid; }, false},
        {"fly-over", [](FlightPlanLeg* l) { l->cross_this_point = 1; }, false},
        {"RX27L", [](FlightPlanLeg* l) { std::strcpy(l->name, "RX27L"); }, false},
        {"RX09", [](FlightPlanLeg* l) { std::strcpy(l->name, "RX09"); }, false},
        {"RX37", [](FlightPlanLeg* l) { std::strcpy(l->name, "RX37"); }, true},
        {"RX27X", [](FlightPlanLeg* l) { std::strcpy(l->name, "RX27X"); }, true},
        {"condition point", [](FlightPlanLeg* l) { l->condition_point = 1; }, false},
        {"bracketed name", [](FlightPlanLeg* l) { std::strcpy(l->name1, "(3000)"); }, false},
        {"arc path", [](FlightPlanLeg* l) { l->leg_type = LegClass::kDmeArc; }, false},
        {"hold", [](FlightPlanLeg* l) { l->type = LegType::kHold; }, false},
        {"PPOS hold", [](FlightPlanLeg* l) { l->type = LegType::kHold, std::strcpy(l->name1, "PPOS"); }, true},
    };
    for (const Case& c : cases) {
        FlightPlanLeg* l = new_leg("FIX", 47, -121);
        FlightPlanLeg* n = new_leg("NXT", 48, -121);
        l->next = n;
        c.setup(l);
        EXPECT_EQ(leg_usable_for_path(l), c.usable) << c.what;
        // These legs are in no list, so the teardown would not free them. The hold cases change
        // only the type and leave no record behind.
        std::free(n);
        std::free(l);
    }
    EXPECT_FALSE(leg_usable_for_path(nullptr));
}

TEST_F(RoutePath, DistanceToTheActiveWaypoint) {
    EXPECT_EQ(dist_to_active_wpt(), 0.0);   // no LNAV list
    g_lnav_list = kRte1;
    EXPECT_NEAR(dist_to_active_wpt(), nm(g_position, pos(a)), 1e-9);   // no active leg: direct
    // Splits the path to AAA in two, so the result must add the rest of the current segment to the
    // full length of the next.
    lay_segments(a, {g_position, {47.0, -121.5}, pos(a)});
    g_active_leg = a;
    g_active_segment = 0;   // flying segment 1
    g_segment_remaining = 3.0;
    double rest = a->segments[0][2].length;
    EXPECT_NEAR(dist_to_active_wpt(), 3.0 + rest, 1e-9);
    // The cross-track error joins as the other side of a right triangle: the root of 4 squared
    // plus the along-path distance squared.
    g_xtk_error = 4.0;
    EXPECT_NEAR(dist_to_active_wpt(), std::sqrt(16.0 + (3.0 + rest) * (3.0 + rest)), 1e-9);
    // With this value no cross-track part enters the results below.
    g_xtk_error = -100000.0;
    // The first estimate of the active segment is not tested for being abeam: past its end (a negative
    // remaining distance) or before its start (more than its length) the aircraft is off the path, and the
    // distance is the direct one; within 0.02 NM of either end it still counts.
    const double length = a->segments[0][1].length;
    struct Case {
        double remaining;
        bool on_path;
    } cases[] = {{-10.8, false}, {-0.03, false}, {-0.01, true}, {length + 0.01, true}, {length + 0.5, false}};
    for (const Case& c : cases) {
        g_segment_remaining = c.remaining;
        // Inside the tolerance the remaining distance is used as it is, so -0.01 makes the result
        // slightly shorter than the second segment.
        const double expected = c.on_path ? c.remaining + rest : nm(g_position, pos(a));
        EXPECT_NEAR(dist_to_active_wpt(), expected, 1e-9) << c.remaining;
    }
}

TEST(RouteMarkers, InitAndClearGiveTheUnsetValues) {
    RouteMarker m;
    // Fills the marker with a pattern first, so a checked field that the init skips shows up as
    // garbage instead of passing by chance.
    std::memset(&m, 0x5a, sizeof m);
    route_marker_init(&m);
    EXPECT_EQ(m.route, -1);
    EXPECT_EQ(m.time, -1);
    EXPECT_EQ(m.display_timer, -1);
    EXPECT_EQ(m.position.lat, -200.0);
    EXPECT_EQ(m.end_position.lon, -200.0);
    EXPECT_EQ(m.fuel, -1.0);
    EXPECT_EQ(m.distance_from_aircraft, -1.0);
    EXPECT_EQ(m.valid, 0);
    EXPECT_EQ(m.name[0], 0);
    route_marker_init(nullptr);
    // The clearing has to reach the speed marker at index 19 as well as the separate g_td_marker.
    g_speed_markers[19].valid = 1;
    g_td_marker.time = 5;
    route_markers_clear();
    EXPECT_EQ(g_speed_markers[19].valid, 0);
    EXPECT_EQ(g_td_marker.time, -1);
}

// Both slots start filled, and the one that the constraint kind does not use goes back to -1000:
// at or above keeps only alt2, a window keeps both. A runway leg keeps both even without a
// constraint. The speed constraint is cleared along with the predictions.
TEST_F(RoutePath, ResetPredictionsClearsTheUnusedAltitudeSlot) {
    struct Case {
        AltitudeConstraint kind;
        LegType type;
        int32_t alt1, alt2;
    } cases[] = {
        {AltitudeConstraint::kNone, LegType::kFix, -1000, -1000},
        {AltitudeConstraint::kAtOrBelow, LegType::kFix, 5000, -1000},
        {AltitudeConstraint::kAt, LegType::kFix, 5000, -1000},
        {AltitudeConstraint::kS, LegType::kFix, 5000, -1000},
        {AltitudeConstraint::kAtOrAbove, LegType::kFix, -1000, 3000},
        {AltitudeConstraint::kWindow, LegType::kFix, 5000, 3000},
        {AltitudeConstraint::kNone, LegType::kRunway, 5000, 3000},
    };
    for (const Case& c : cases) {
        FlightPlanLeg* l = new_leg("X", 1, 1, c.type);
        l->alt_kind = c.kind;
        l->alt1 = 5000;
        l->alt2 = 3000;
        l->pred_alt = 12000;
        l->speed_kt = 250;
        leg_reset_predictions(kRte1, l);
        EXPECT_EQ(l->alt1, c.alt1) << static_cast<int>(c.kind) << " " << static_cast<int>(c.type);
        EXPECT_EQ(l->alt2, c.alt2) << static_cast<int>(c.kind) << " " << static_cast<int>(c.type);
        EXPECT_EQ(l->pred_alt, -1000);
        EXPECT_EQ(l->speed_kt, 0);
        std::free(l);
    }
}

// The constraint limits the prediction according to its kind: 250 against at or above 280 gives
// 280, against at or below 220 gives 220. A prediction of 0 yields the constraint itself. Results
// do not fall below 30, so 10 becomes 30, and the MOD list gives 30 in spite of the 250 stored in
// the leg.
TEST_F(RoutePath, PredictedSpeedHeldToTheConstraint) {
    struct Case {
        int32_t list;
        SpeedConstraint kind;
        double predicted;
        int32_t constraint;
        double expected;
    } cases[] = {
        {kRte1, SpeedConstraint::kNone, 250, 0, 250},   {kRte1Mod, SpeedConstraint::kNone, 250, 0, 30}, {kRte1, SpeedConstraint::kAt, 250, 220, 220},
        {kRte1, SpeedConstraint::kAtOrAbove, 250, 280, 280}, {kRte1, SpeedConstraint::kAtOrAbove, 250, 220, 250}, {kRte1, SpeedConstraint::kAtOrBelow, 250, 220, 220},
        {kRte1, SpeedConstraint::kAtOrBelow, 200, 220, 200}, {kRte1, SpeedConstraint::kAtOrBelow, 0, 220, 220},   {kRte1, SpeedConstraint::kNone, 10, 0, 30},
    };
    for (const Case& t : cases) {
        c->pred_speed = t.predicted;
        c->speed_constraint = t.kind != SpeedConstraint::kNone;
        c->speed_in_knots = 1;
        c->speed_kind = t.kind;
        c->speed_kt = t.constraint;
        EXPECT_DOUBLE_EQ(leg_predicted_speed(t.list, c, 15, 0, 0, 0), t.expected) << static_cast<int>(t.kind) << " " << t.predicted;
    }
    // A null leg, like a prediction that is no number, falls back to the same minimum of 30.
    EXPECT_EQ(leg_predicted_speed(kRte1, nullptr, 15, 0, 0, 0), 30.0);
    c->pred_speed = std::nan("");
    c->speed_constraint = 0;
    EXPECT_EQ(leg_predicted_speed(kRte1, c, 15, 0, 0, 0), 30.0);
}

}  // namespace

}  // namespace route_path_test
