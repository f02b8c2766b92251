/*
 * Checks what happens to a route list when its first leg is passed, and the clean-up of its head
 * and of its climb constraints. route_sequence_leg takes the head off the list, stores it with the
 * passage values as the FROM leg, and adjusts the legs that remain, in the MOD copy too where that
 * applies. The tests build short lists with the fixture's helpers, make one call and compare
 * names, links and leg fields. Tests that run a table of cases free the lists after each row,
 * because legs left over would join the next row's route.
 */
#include <cstring>
#include <string>

#include "fmc/route/route_list.h"
#include "fmc/route/route_sequencing.h"
#include "navdb/procedures.h"
#include "route_fixture.h"

namespace {

class RouteSequencing : public RouteTest {
protected:
    void TearDown() override {
        RouteTest::TearDown();
        // A test may have stored the address of its own local ProcedureLeg here, which is gone
        // once the test body returns, so the pointers must not survive into the next test.
        for (auto& sel : g_selected_procedures) sel[0] = sel[1] = nullptr;
    }
    // Altitude, clock and fuel at the passage, in that order; they end up in alt1, pred_clock and
    // pred_fuel of the FROM leg.
    static constexpr LegPassage kPassage{12000, 3723, 5400.5};
};

TEST_F(RouteSequencing, TheFirstLegBecomesTheFromLegWithItsPassage) {
    // A FROM leg is already in place, so the call has to replace it as well as fill the slot.
    g_from_legs[kRte1] = new_leg("OLD", 47.5, -122.3);
    FlightPlanLeg* first = add(kRte1, "AAA", 47.0, -122.0);
    add(kRte1, "BBB", 46.5, -122.0);
    route_sequence_leg(kRte1, false, kPassage);
    EXPECT_EQ(g_from_legs[kRte1], first);
    // The passed leg must be cut loose on both sides. A link left in either direction would still
    // tie the FROM leg to the list that now starts at BBB.
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(first->prev, nullptr);
    EXPECT_EQ(names(kRte1), "BBB");
    EXPECT_EQ(g_route_heads[kRte1]->prev, nullptr);
    EXPECT_EQ(first->alt1, 12000);
    EXPECT_EQ(first->pred_clock, 3723);
    EXPECT_DOUBLE_EQ(first->pred_fuel, 5400.5);
}

// The MOD copy follows only while its first leg is the one passed; without `mod` it is left alone.
TEST_F(RouteSequencing, TheModCopyFollowsWhenItsFirstLegIsTheOnePassed) {
    struct Case {
        const char* copy_first;
        bool mod;
        const char* copy_after;
        bool copy_has_from;
    };
    // The first legs of both lists share one position, so in the XXX row it is the name that keeps
    // the copy from following. In the last row the names agree but mod is false, and the copy
    // keeps both legs.
    const Case cases[] = {
        {"AAA", true, "BBB", true},
        {"XXX", true, "XXX BBB", false},
        {"AAA", false, "AAA BBB", false},
    };
    for (const Case& c : cases) {
        add(kRte1, "AAA", 47.0, -122.0);
        add(kRte1, "BBB", 46.5, -122.0);
        add(kRte1Mod, c.copy_first, 47.0, -122.0);
        add(kRte1Mod, "BBB", 46.5, -122.0);
        route_sequence_leg(kRte1, c.mod, kPassage);
        EXPECT_EQ(names(kRte1), "BBB") << c.copy_first << c.mod;
        EXPECT_EQ(names(kRte1Mod), c.copy_after) << c.copy_first << c.mod;
        ASSERT_EQ(g_from_legs[kRte1Mod] != nullptr, c.copy_has_from) << c.copy_first << c.mod;
        if (c.copy_has_from) {
            EXPECT_EQ(g_from_legs[kRte1Mod]->alt1, kPassage.altitude);
        }
        // This has to clear the FROM legs too: the second row expects none in the copy, although
        // the first row has just made one there.
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    }
}

TEST_F(RouteSequencing, PassingTheDepartureRunwayPlainsTheProceduresAndDropsTheSelections) {
    ProcedureLeg sid{};
    add(kRte1, "RW16L", 47.4, -122.3, LegType::kRunway);
    FlightPlanLeg* sid_leg = add(kRte1, "SID1", 47.3, -122.3, LegType::kSid, WaypointType::kSid);
    FlightPlanLeg* star_leg = add(kRte1, "STAR1", 46.0, -122.0, LegType::kStar, WaypointType::kStar);
    FlightPlanLeg* fix = add(kRte1, "FIX", 45.9, -122.0, LegType::kFix, WaypointType::kEnRoute);
    // The copy starts at SID1 and not at the runway being passed, yet its SID leg must become a
    // plain fix like those in the active list.
    FlightPlanLeg* copy_sid = add(kRte1Mod, "SID1", 47.3, -122.3, LegType::kSid, WaypointType::kSid);
    g_selected_procedures[0][0] = g_selected_procedures[1][0] = &sid;
    g_selected_procedures[4][0] = &sid;   // the arrival stays
    // Any value other than -1 will do here, so that the reset to -1 can be seen.
    g_vfr_runway_index[0][0][0] = 2;
    route_sequence_leg(kRte1, true, kPassage);
    EXPECT_EQ(g_from_legs[kRte1]->type, LegType::kRunway);
    for (const FlightPlanLeg* l : {sid_leg, star_leg, copy_sid}) EXPECT_EQ(l->type, LegType::kFix) << l->name;
    // Only the leg type turns into kFix for all three legs. The waypoint type keeps kSid on the
    // SID leg, becomes kSid on the STAR leg, and stays as it was on the en-route fix.
    EXPECT_EQ(sid_leg->waypoint_type, WaypointType::kSid);
    EXPECT_EQ(star_leg->waypoint_type, WaypointType::kSid);
    EXPECT_EQ(fix->waypoint_type, WaypointType::kEnRoute);
    EXPECT_EQ(g_selected_procedures[0][0], nullptr);
    EXPECT_EQ(g_selected_procedures[1][0], nullptr);
    EXPECT_EQ(g_selected_procedures[4][0], &sid);
    EXPECT_EQ(g_vfr_runway_index[0][0][0], -1);
}

// The speed in force at the new first leg becomes its constraint unless it has one or is a takeoff leg.
TEST_F(RouteSequencing, TheSpeedInForceBecomesTheNewFirstLegsConstraint) {
    struct Case {
        double in_force;
        uint8_t has_constraint;
        LegPhase phase;
        uint8_t constraint;
        int32_t knots;
        double mach;
        uint8_t in_knots;
    };
    // The size of the speed in force tells its unit: 250 is stored as knots with speed_in_knots
    // set, 0.78 as a Mach number with it clear, and 0 means no speed is in force. The field that
    // does not apply stays at -1.
    const Case cases[] = {
        {250, 0, LegPhase::kCruise, 1, 250, -1, 1},
        {0.78, 0, LegPhase::kCruise, 1, -1, 0.78, 0},
        {250, 1, LegPhase::kCruise, 1, -1, -1, 0},   // its own constraint stays
        {250, 0, LegPhase::kClimb, 0, -1, -1, 0},    // a takeoff leg
        {0, 0, LegPhase::kCruise, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        add(kRte1, "AAA", 47.0, -122.0);
        FlightPlanLeg* next = add(kRte1, "BBB", 46.5, -122.0);
        next->speed_in_force = c.in_force;
        next->speed_in_force_kind = SpeedConstraint::kAtOrBelow;
        // Where the leg brings its own constraint, the speeds are still -1, so any overwriting by
        // the 250 kt in force would show.
        next->speed_constraint = c.has_constraint;
        next->speed_kt = -1;
        next->speed_mach = -1;
        next->speed_in_knots = 0;
        next->flt_phase = c.phase;
        route_sequence_leg(kRte1, false, kPassage);
        EXPECT_EQ(next->speed_constraint, c.constraint) << c.in_force << "/" << static_cast<int32_t>(c.phase);
        EXPECT_EQ(next->speed_kt, c.knots) << c.in_force << "/" << static_cast<int32_t>(c.phase);
        EXPECT_DOUBLE_EQ(next->speed_mach, c.mach) << c.in_force << "/" << static_cast<int32_t>(c.phase);
        EXPECT_EQ(next->speed_in_knots, c.in_knots) << c.in_force << "/" << static_cast<int32_t>(c.phase);
        // The kind is copied along with the speed, but only when the call itself made the
        // constraint.
        if (c.constraint && !c.has_constraint) {
            EXPECT_EQ(next->speed_kind, SpeedConstraint::kAtOrBelow);
        }
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    }
}

TEST_F(RouteSequencing, LegsWithoutAPositionLeaveTheHeadUpToADiscontinuity) {
    add(kRte1, "NOPOS1");
    add(kRte1, "NOPOS2");
    add(kRte1, "AAA", 47.0, -122.0);
    add(kRte1, "NOPOS3");
    // Dropping stops at the first leg that has a position, so NOPOS3 behind AAA stays.
    route_drop_invalid_head(kRte1);
    EXPECT_EQ(names(kRte1), "AAA NOPOS3");
    EXPECT_TRUE(links_consistent(kRte1));
    // A discontinuity at the head, shown as "-" by names(), also stops the dropping, so the
    // positionless leg behind it is not reached.
    disco(kRte2);
    add(kRte2, "NOPOS");
    route_drop_invalid_head(kRte2);
    EXPECT_EQ(names(kRte2), "- NOPOS");
}

// At 8000 ft: the constraints below go or keep their floor; the highest altitude the rest ask for is the answer.
TEST_F(RouteSequencing, ClimbConstraintsBelowTheAircraftAreGivenUp) {
    struct Case {
        AltitudeConstraint kind;
        int32_t alt1, alt2;
        AltitudeConstraint kind_after;
        int32_t highest;
    };
    // alt1 is the upper limit and alt2 the lower one. At 8000 ft a window of 4000 to 7000 loses
    // its passed ceiling and becomes at or above 4000, which is then the answer. When no
    // constraint remains the answer is 1500.
    const Case cases[] = {
        {AltitudeConstraint::kAt, 5000, 0, AltitudeConstraint::kNone, 1500},
        {AltitudeConstraint::kAtOrBelow, 5000, 0, AltitudeConstraint::kNone, 1500},
        {AltitudeConstraint::kAt, 10000, 0, AltitudeConstraint::kAt, 10000},
        {AltitudeConstraint::kAtOrAbove, 0, 6000, AltitudeConstraint::kAtOrAbove, 6000},
        {AltitudeConstraint::kWindow, 7000, 4000, AltitudeConstraint::kAtOrAbove, 4000},
        {AltitudeConstraint::kWindow, 12000, 9000, AltitudeConstraint::kWindow, 12000},
        {AltitudeConstraint::kNone, 0, 0, AltitudeConstraint::kNone, 1500},
    };
    for (const Case& c : cases) {
        FlightPlanLeg* leg = add(kRte1, "AAA", 47.0, -122.0);
        leg->alt_kind = c.kind;
        leg->alt1 = c.alt1;
        leg->alt2 = c.alt2;
        EXPECT_EQ(route_climb_constraints_passed(kRte1, 8000), c.highest) << static_cast<int32_t>(c.kind) << " " << c.alt1;
        EXPECT_EQ(leg->alt_kind, c.kind_after) << static_cast<int32_t>(c.kind) << " " << c.alt1;
        leg_list_free(kRte1);
    }
    // Legs that end at an altitude follow the same rule through condition_alt: 3000 is already
    // passed and is marked -99999, while 11000 is still ahead and becomes the answer.
    FlightPlanLeg* below = add(kRte1, "CLB1", 47.0, -122.0);
    below->condition_point = 1;
    below->condition = LabelKind::kAltitude;
    below->condition_alt = 3000;
    FlightPlanLeg* above = add(kRte1, "CLB2", 47.0, -122.0);
    above->condition_point = 1;
    above->condition = LabelKind::kAltitude;
    above->condition_alt = 11000;
    EXPECT_EQ(route_climb_constraints_passed(kRte1, 8000), 11000);
    EXPECT_EQ(below->condition_alt, -99999);
    EXPECT_EQ(above->condition_alt, 11000);
}

}  // namespace
