/*
 * Builds small routes, runs the lateral path build over them and checks the path elements it
 * leaves in the legs. A route comes either from a fixture file through load() or from legs added
 * by hand; build_lateral_path then writes segments[0] for the nominal path and segments[1] for the
 * offset one, with segment_count telling how many slots are filled. Legs chain because element 0
 * of a leg repeats the last element of the leg before, so many checks walk neighbours in pairs.
 * The lists, tokens and offsets are globals shared with the build, and an offset must be set and
 * its waypoints built before the offset pass runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "displays/render_thread.h"
#include "fmc/core/fmc.h"
#include "fmc/core/path_work.h"
#include "fmc/path/lateral_path.h"
#include "fmc/path/path_elements.h"
#include "fmc/path/turn_anticipation.h"
#include "path_fixture.h"
#include "path_svg.h"
#include "perf/turn_performance.h"
#include "sim/module_context.h"

namespace lateral_path_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
double course(LatLon a, LatLon b) { return gc_initial_course(&a, &b); }
LatLon at(const FlightPlanLeg* l) { return {l->lat, l->lon}; }
LatLon end_of(const PathSegment& e) { return {e.lat, e.lon}; }
// Needs at least one element in the set: with a count of 0 the index would be -1. The tests
// therefore assert the count first or call this on legs the build has surely laid.
const PathSegment& last(const FlightPlanLeg* l, int set = 0) { return l->segments[set][l->segment_count[set] - 1]; }
// Compares the raw bytes, so a copied element passes while one computed again with a difference in
// the last bit fails. That strictness is what proves chaining and repeatable builds.
bool same(const PathSegment& a, const PathSegment& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

using LateralPath = PathTest;

// The short 2,000 ft runway gives a round 0.5 NM and the 30,000 ft one with a V2 of 250 gives 1.5,
// while the 10,000 ft cases move with V2: 145 to 150 kt adds 0.0365 NM. A V2 of -1 still has to
// give a usable distance. The tolerance of 5e-5 is half a unit in the fourth decimal of the
// expected values.
TEST_F(LateralPath, LiftOffPointFromTheRunwayAndV2) {
    struct Case {
        double runway_ft, v2, nm;
    } cases[] = {
        {10000, 145, 1.3624}, {10000, 150, 1.3989}, {2000, 145, 0.5}, {10000, -1, 1.0182}, {30000, 250, 1.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lift_off_point_distance(c.runway_ft, c.v2), c.nm, 5e-5) << c.runway_ft << " " << c.v2;
}

TEST_F(LateralPath, Ksea16LDepartureChainsTheLegsAndStartsEachFlyByTurnBeforeItsFix) {
    load("ksea_16l_departure.txt");
    build_lateral_path(PathSet::kNominal);
    // With the route offset at 0 this pass must leave set 1 empty, which the last check of the
    // test confirms on TACOM.
    build_lateral_path(PathSet::kOffset);
    write_path_svg(std::string(JEXA_BINARY_DIR) + "/ksea_16l_departure.svg", {kRte1});
    const FlightPlanLeg* from = g_from_legs[kRte1];
    ASSERT_EQ(from->segment_count[0], 2);
    EXPECT_EQ(from->segments[0][0].code, 100);
    EXPECT_EQ(from->segments[0][1].code, 101);
    // The same 1.3624 NM as in the lift-off test for a 10,000 ft runway and a V2 of 145, the speed
    // SetUp stores in g_v2. Element 101 ends at that point, straight out on the runway course.
    EXPECT_NEAR(nm(at(from), end_of(from->segments[0][1])), 1.3624, 5e-5);
    EXPECT_NEAR(course(at(from), end_of(from->segments[0][1])), 165.0, 1e-6);
    EXPECT_EQ(from->pred_speed, 165);   // V2 + 20
    // The ground elevation set by the fixture's SetUp.
    EXPECT_EQ(from->pred_alt, 432);
    // p trails l by one leg and starts at the from leg, so the first leg of the list is checked
    // against the runway's last element like any later pair.
    const FlightPlanLeg* p = from;
    for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; p = l, l = l->next) {
        SCOPED_TRACE(l->name);
        ASSERT_GE(l->segment_count[0], 2);
        EXPECT_TRUE(same(l->segments[0][0], last(p))) << "element 0 is the previous leg's last";
        for (int k = 1; k < l->segment_count[0]; ++k) EXPECT_GT(l->segments[0][k].length, 0.0);
        // A leg has six slots per set, and those past the count must read as code 0.
        for (int k = l->segment_count[0]; k < 6; ++k) EXPECT_EQ(l->segments[0][k].code, 0);
        const PathSegment& end = last(l);
        EXPECT_EQ(end.code, 22);
        if (!l->next) {
            EXPECT_LT(nm(end_of(end), at(l)), 1e-6) << "the last leg ends at its fix";
            continue;
        }
        // Fly-by: the turn starts R tan(change / 2) before the fix and the next leg begins with the arc.
        double in = course(at(p == from ? l : p), at(l)), out = course(at(l), at(l->next));
        // The first leg is entered from the lift-off point and not from a fix, so its inbound
        // course starts at the end of element 101. The value computed above for this case runs
        // from the fix to itself and is replaced here.
        if (p == from) in = course(end_of(p->segments[0][1]), at(l));
        double change = turn_angle(in, out, 0);
        // Changes below 10 degrees are sized as 10 degrees. A 60 degree change starts r tan 30 =
        // 0.577 r before the fix, while a 4 degree one starts r tan 5 = 0.087 r before it, not r
        // tan 2.
        double r = turn_radius(0, std::max(std::fabs(change), 10.0), end.speed > 0 ? 3000 : 0, end.speed);
        double anticipation = r * std::tan(std::max(std::fabs(change), 10.0) / 2 * kPi / 180);
        EXPECT_NEAR(nm(end_of(end), at(l)), anticipation, 0.01) << change;
        // Under 10 degrees the next leg is already on its line; else it begins with the intercept arc, which
        // ends as far past the fix as it began before it.
        const PathSegment& turn = l->next->segments[0][1];
        if (std::fabs(change) < 10) {
            EXPECT_EQ(turn.code, 22);
            continue;
        }
        EXPECT_EQ(turn.code, 21);
        // One percent of slack on the radius, since it is recomputed here from a fixed 3,000 ft
        // and the speed of the leg's last element.
        EXPECT_NEAR(turn.radius, r, 0.01 * r);
        EXPECT_NEAR(nm(end_of(turn), at(l)), anticipation, 0.01);
    }
    // The nominal pass gave every leg its courses; without an offset set 1 stays as it was.
    FlightPlanLeg* tacom = find(kRte1, "TACOM");
    EXPECT_NEAR(tacom->true_course, course(at(find(kRte1, "SEAFB")), at(tacom)), 1e-9);
    EXPECT_EQ(tacom->segment_count[1], 0);
}

// One display step must do what the two direct build calls do elsewhere, and only when
// g_path_rebuild asks for it. The round without a request has to come first: it expects empty
// sets, which the second round fills.
TEST_F(LateralPath, TheRenderThreadsRebuildBuildsBothSetsOnRequest) {
    load("ksea_16l_departure.txt");
    g_route_offset[0] = 1.0;
    offset_waypoints_build(kRte1);
    FlightPlanLeg* tacom = find(kRte1, "TACOM");
    // The frame counter is a global that the fixture does not restore, so the test saves it here
    // and puts it back at the end.
    int32_t frame = g_frame_count;
    for (bool asked : {false, true}) {
        g_path_rebuild.store(asked ? 1 : 0);
        // Set to the same frame in both rounds, so the request flag is the one thing that differs
        // between them.
        g_frame_count = 20;
        EXPECT_EQ(display_path_rebuild_step(), asked);
        // The step consumes the request; a flag left at 1 would ask for the same rebuild again.
        EXPECT_EQ(g_path_rebuild.load(), 0);
        EXPECT_EQ(tacom->segment_count[0] > 0, asked);
        EXPECT_EQ(tacom->segment_count[1] > 0, asked);
    }
    g_frame_count = frame;
}

TEST_F(LateralPath, AnOffsetRouteIsBuiltOnItsOffsetPositionsAndOnlyThen) {
    load("ksea_16l_departure.txt");
    // Zero comes first, while set 1 is still empty from loading; after the -0.5 round a count of 0
    // would no longer show that nothing was built.
    for (double offset : {0.0, -0.5}) {
        SCOPED_TRACE(offset);
        g_route_offset[0] = offset;
        // Has to follow the change of g_route_offset and precede the builds, as the offset pass
        // works on the positions this call prepares.
        offset_waypoints_build(kRte1);
        build_lateral_path(PathSet::kNominal);
        build_lateral_path(PathSet::kOffset);
        FlightPlanLeg* olymp = find(kRte1, "OLYMP");
        if (offset == 0.0) {
            EXPECT_EQ(olymp->segment_count[1], 0);
            continue;
        }
        ASSERT_GE(olymp->segment_count[1], 2);
        // Left of track: the offset path runs 0.5 NM from the nominal one and ends on the offset side.
        const PathSegment& end = last(olymp, 1);
        EXPECT_NEAR(nm(end_of(end), end_of(last(olymp, 0))), 0.5, 0.1);
        LatLon tacom = at(find(kRte1, "TACOM"));
        // The sine gives the side without care for the wrap at north: courses of 359 to the path's
        // end and 1 to OLYMP differ by 358 degrees, whose sine is negative, so the end lies to the
        // left.
        double side = std::sin((course(tacom, end_of(end)) - course(tacom, at(olymp))) * kPi / 180);
        EXPECT_LT(side, 0.0);
    }
}

TEST_F(LateralPath, WithoutAFromLegTheListStartsAtItsFirstLeg) {
    load("ksea_hold.txt");
    build_lateral_path(PathSet::kNominal);
    FlightPlanLeg* puget = g_route_heads[kRte1];
    // With no leg before it there is nothing to fly from, so the first leg holds just its starting
    // element, pointed at the next leg.
    ASSERT_EQ(puget->segment_count[0], 1);
    EXPECT_EQ(puget->segments[0][0].code, 102);
    EXPECT_EQ(puget->segments[0][0].speed, 30.0);   // the build's starting speed
    EXPECT_NEAR(puget->segments[0][0].course, course(at(puget), at(puget->next)), 1e-9);
    EXPECT_EQ(puget->segments[0][0].state, 0);
}

TEST_F(LateralPath, AHoldIsSkippedByTheWalkAndLaidByTheHoldPass) {
    load("ksea_hold.txt");
    build_lateral_path(PathSet::kNominal);
    // Reached through the leg before it, because find() passes over holds.
    FlightPlanLeg* hold = find(kRte1, "TACOM")->next;
    ASSERT_EQ(hold->type, LegType::kHold);
    ASSERT_EQ(hold->segment_count[0], 5);   // 108 and the racetrack
    EXPECT_EQ(hold->segments[0][0].code, 108);
    EXPECT_EQ(hold->segments[0][0].course, 340.0);
    FlightPlanLeg* olymp = find(kRte1, "OLYMP");
    // The leg after the hold does not copy the hold's last element. It gets a start of its own at
    // the holding fix, carrying the hold's 340 degree course.
    EXPECT_EQ(olymp->segments[0][0].code, 158);
    EXPECT_EQ(olymp->segments[0][0].course, 340.0);
    EXPECT_LT(nm(end_of(olymp->segments[0][0]), at(hold)), 1e-9);
    // The leg before the hold runs to the fix, and the run leaves it toward the leg after the hold.
    EXPECT_LT(nm(end_of(last(find(kRte1, "TACOM"))), at(hold)), 1e-6);
    // The start alone would make a count of 1; a second element shows that the path really
    // continues to OLYMP.
    EXPECT_GE(olymp->segment_count[0], 2);
}

TEST_F(LateralPath, AfterADiscontinuityTheNextLegStartsAtItsFix) {
    load("ksea_discontinuity.txt");
    build_lateral_path(PathSet::kNominal);
    write_path_svg(std::string(JEXA_BINARY_DIR) + "/ksea_discontinuity.svg", {kRte1});
    FlightPlanLeg* olymp = find(kRte1, "OLYMP");
    // One element and no more: nothing leads to the fix across the gap, so the leg is just a start
    // at its own position, and its course stays at -1.
    ASSERT_EQ(olymp->segment_count[0], 1);
    EXPECT_EQ(olymp->segments[0][0].code, 104);
    EXPECT_LT(nm(end_of(olymp->segments[0][0]), at(olymp)), 1e-9);
    EXPECT_EQ(olymp->course, -1.0);
    FlightPlanLeg* lewis = find(kRte1, "LEWIS");
    // The chain rule resumes at once after the gap, with OLYMP's lone start element standing in as
    // the previous leg's last.
    EXPECT_TRUE(same(lewis->segments[0][0], olymp->segments[0][0]));
    EXPECT_EQ(last(lewis).code, 22);
    // Before the discontinuity the path ends at the fix: no turn onto a leg that does not follow.
    EXPECT_LT(nm(end_of(last(find(kRte1, "PUGET"))), at(find(kRte1, "PUGET"))), 1e-6);
}

TEST_F(LateralPath, FallbackElementsOfTheOtherKindsAfterADiscontinuity) {
    struct Case {
        LegClass kind;
        int32_t code;
    } cases[] = {{LegClass::kFix, 104}, {LegClass::kCourse, 23}, {LegClass::kCourseToFix, 106},
                 {LegClass::kDmeArc, 107}, {LegClass::kRadiusToFix, 107}};
    // Each round makes its own three-leg list with the gap in front of the leg under test, and
    // frees it at the end so that the next round does not append to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        add(kRte1, fix_leg("PUGET", 47.6, -122.55));
        disco(kRte1);
        FlightPlanLeg* leg = add(kRte1, fix_leg("OLYMP", 47.05, -122.9));
        // fix_leg() makes a plain fix leg, so the kind is overwritten before the build; the
        // heading of 200 gives the course kinds something to fly.
        leg->leg_type = c.kind;
        leg->heading = 200;
        add(kRte1, fix_leg("LEWIS", 46.3, -122.9));
        build_lateral_path(PathSet::kNominal);
        ASSERT_GE(leg->segment_count[0], 1);
        EXPECT_EQ(leg->segments[0][0].code, c.code);
        EXPECT_LT(nm(end_of(leg->segments[0][0]), at(leg)), 1e-9);
        leg_list_free(kRte1);
    }
}

// The leg before an arc turns onto the arc's circle: a new route's first build lays it as every rebuild
// does, before an earlier build has taken the arc's centre.
TEST_F(LateralPath, ANewRoutesFirstBuildIsItsRebuild) {
    load("ksea_arcs.txt");
    // SetUp puts the aircraft on the ground; this route is built as in flight.
    g_tok_on_ground.value.n = 0;
    build_lateral_path(PathSet::kNominal);
    // Holds copies of the elements, since the second build writes over the same slots in the legs.
    std::vector<std::vector<PathSegment>> first;
    for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next)
        first.emplace_back(l->segments[0], l->segments[0] + l->segment_count[0]);
    build_lateral_path(PathSet::kNominal);
    size_t i = 0;
    for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next, ++i) {
        SCOPED_TRACE(l->name);
        // The size has to match before the loop below, which indexes the saved elements by the new
        // count.
        ASSERT_EQ(static_cast<size_t>(l->segment_count[0]), first[i].size()) << path_codes(l);
        for (int k = 0; k < l->segment_count[0]; ++k) EXPECT_TRUE(same(l->segments[0][k], first[i][k])) << k;
    }
    // Both arcs are flown about their published centres.
    for (const char* name : {"ARC8", "RFEND"}) {
        const FlightPlanLeg* arc = find(kRte1, name);
        // Exact equality on purpose: the radius and centre must be the leg's own dist and centre
        // fields, carried through unchanged and not worked out again.
        EXPECT_EQ(last(arc).radius, arc->dist) << name << " " << path_codes(arc);
        EXPECT_EQ(last(arc).centre_lat, arc->center_lat) << name;
        EXPECT_EQ(last(arc).centre_lon, arc->center_lon) << name;
    }
}

TEST_F(LateralPath, AddElementMeasuresArcsAndStraightPieces) {
    FlightPlanLeg* leg = add(kRte1, fix_leg("A", 47, -122));
    LatLon centre{47, -122};
    // With a 2 NM radius the quarter turn to the right is pi = 3.1416 NM long and the 270 degrees
    // to the left 9.4248 NM. The point 0.1 degrees round the circle would take a left turn of
    // 359.9 degrees, about 12.56 NM, so the element has to become a straight piece of about 0.0035
    // NM.
    const double r = 2.0;
    LatLon north = gc_destination(&centre, 0, r), east = gc_destination(&centre, 90, r);
    LatLon nearly = gc_destination(&centre, 0.1, r);
    struct Case {
        LatLon end;
        int32_t dir;
        double length;
        bool straight;
    } cases[] = {
        {east, kTurnRight, r * 2 * kPi * 90 / 360, false},
        {east, kTurnLeft, r * 2 * kPi * 270 / 360, false},
        {east, kTurnShortest, r * 2 * kPi * 90 / 360, false},
        {nearly, kTurnLeft, nm(north, nearly), true},
    };
    for (const Case& c : cases) {
        // Element 0 places the start at the north point, from which the length of element 1 is
        // measured.
        path_add_element(0, kRte1, leg, 0, 1, 1, north, 90, 0, 0, 0, kUnsetPosition, 0, 0, 210);
        path_add_element(0, kRte1, leg, 1, 21, 2, c.end, 180, 0, 0.3, r, centre, 3, c.dir, 210);
        const PathSegment& e = leg->segments[0][1];
        EXPECT_NEAR(e.length, c.length, 1e-4) << c.dir;
        // A straightened arc loses its radius and bank, and its centre latitude goes to -200, so
        // later code cannot take it for a turn.
        EXPECT_EQ(e.radius == 0 && e.bank == 0 && e.centre_lat == -200, c.straight) << c.dir;
        EXPECT_EQ(leg->segment_count[0], 2);
    }
    // Out of range calls change nothing.
    PathSegment before = leg->segments[0][1];
    path_add_element(0, kRte1, leg, 6, 22, 7, east, 0, 0, 0, 0, kUnsetPosition, 4, 0, 210);
    path_add_element(2, kRte1, leg, 1, 22, 2, east, 0, 0, 0, 0, kUnsetPosition, 4, 0, 210);
    path_add_element(0, 4, leg, 1, 22, 2, east, 0, 0, 0, 0, kUnsetPosition, 4, 0, 210);
    path_add_element(0, kRte1, nullptr, 1, 22, 2, east, 0, 0, 0, 0, kUnsetPosition, 4, 0, 210);
    EXPECT_TRUE(same(before, leg->segments[0][1]));
    EXPECT_EQ(leg->segment_count[0], 2);
}

TEST_F(LateralPath, PredictedSpeedIsTheFloorAfterTheRunwayOrTheMissedApproachPoint) {
    FlightPlanLeg* a = add(kRte1, fix_leg("A", 47, -122));
    FlightPlanLeg* b = add(kRte1, fix_leg("B", 47.1, -122));
    EXPECT_GT(leg_predicted_speed(kRte1, b, 15, 0, 0, 0), 200);
    // The two causes are tried one at a time, so the flag is cleared again before the leg becomes
    // a runway. Either one on the leg before drops B from over 200 kt to the floor of 30.
    a->map = 1;
    EXPECT_EQ(leg_predicted_speed(kRte1, b, 15, 0, 0, 0), 30);
    a->map = 0;
    a->type = LegType::kRunway;
    EXPECT_EQ(leg_predicted_speed(kRte1, b, 15, 0, 0, 0), 30);
    // A hold of a MOD list is flown at its own speed.
    FlightPlanLeg* hold = add(kRte1Mod, fix_leg("H", 47, -122, LegType::kHold));
    // 210 is the pred_speed that fix_leg() stored in the hold itself.
    EXPECT_EQ(leg_predicted_speed(kRte1Mod, hold, 15, 0, 0, 0), 210);
}

}  // namespace

}  // namespace lateral_path_test
