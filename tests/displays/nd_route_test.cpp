// The ND's route layer on the recording backend at 700 x 525: which lists draw with which pen, the offset
// pass, the MOD legs, the waypoint labels with constraints and times, the profile markers and the route ends.
#include <gtest/gtest.h>

#include "cdu/keys/cdu_selections.h"
#include "displays/nd/nd_route.h"
#include "navdb/procedures.h"
#include "nd_route_fixture.h"

namespace {

using namespace nd_test;

// Dash and gap lengths of the pens; the empty list is a solid line. strokes() compares the whole
// list for equality, so a pen that differs in one length counts as no match and the expected
// number drops to zero.
const std::vector<float> kSolid{}, k8_3{8, 3}, k4_3{4, 3}, k10_3_3_3{10, 3, 3, 3}, k7_2{7, 2}, k5_5{5, 5};

// The four slots are, in order, the active route's MOD list, the active route, the other shown
// route's MOD list and that other route; -1 leaves a slot empty. With no active route the shown
// one takes the second slot and the other three stay empty, even when its modification is pending.
TEST(RouteSlots, EachCaseDrawsTheActiveAndTheShownRouteWithTheirModifications) {
    struct Case {
        int32_t active;
        bool shows_rte1, rte1_mod, rte2_mod;
        int32_t slots[4];
    };
    // With RTE 2 active and RTE 1 shown, RTE 1's MOD list is expected whether or not its flag is
    // set, while with RTE 1 active and RTE 2 shown the third slot stays -1 even with RTE 2's flag
    // set. When the shown route is the active one, nothing follows it.
    const Case cases[] = {
        {2, true, false, false, {-1, kRte2, kRte1Mod, kRte1}},
        {2, true, false, true, {kRte2Mod, kRte2, kRte1Mod, kRte1}},
        {1, false, true, true, {kRte1Mod, kRte1, -1, kRte2}},
        {1, false, false, false, {-1, kRte1, -1, kRte2}},
        {1, true, true, false, {kRte1Mod, kRte1, -1, -1}},
        {0, true, true, false, {-1, kRte1, -1, -1}},
        {0, false, false, true, {-1, kRte2, -1, -1}},
        {2, false, false, true, {kRte2Mod, kRte2, -1, -1}},
        {2, false, false, false, {-1, kRte2, -1, -1}},
    };
    for (const Case& c : cases) {
        // Left uninitialised on purpose of the check: the function has to write all four entries,
        // the -1 ones included.
        int32_t out[4];
        nd::route_slot_lists(c.active, c.shows_rte1, c.rte1_mod, c.rte2_mod, out);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(out[s], c.slots[s]) << "A " << c.active << " S " << c.shows_rte1 << " slot " << s;
    }
}

// Zero stays zero and any later time lands in 1 to 86400, as (t - 1) % 86400 + 1 gives: 86400
// stays 86400, 86401 becomes 1, and 172800 becomes 86400 again. The last row exceeds 32 bits, so
// the sum must be made in int64_t; it comes down to 11647.
TEST(RouteClock, WholeDaysComeOffWhileMidnightStaysTwentyFour) {
    const int64_t cases[][2] = {{0, 0}, {86399, 86399}, {86400, 86400}, {86401, 1}, {172800, 86400},
                                {172860, 60}, {int64_t{2147483647} + 86400, (int64_t{2147483647} + 86399) % 86400 + 1}};
    for (const auto& c : cases) EXPECT_EQ(nd::route_clock_seconds(c[0]), c[1]) << c[0];
}

// The route's pen and the label colour are separate choices: the whole line is magenta, but among
// the labels only the first leg of the list is, while the FROM leg and the later legs stay white.
TEST_F(NdRoute, ActiveRouteIsMagentaSolidWithItsFirstWaypointMagenta) {
    three_legs();
    g_active_route = 1;
    const auto rs = nd();
    EXPECT_EQ(strokes(rs, "line", colour(kPalMagenta), 2.0f, kSolid), 4);   // FROM leg and three legs
    EXPECT_EQ(text_colour(rs, "ALPHA"), colour(kPalMagenta));
    EXPECT_EQ(text_colour(rs, "BRAVO"), colour(kPalWhite));
    EXPECT_EQ(text_colour(rs, "PPOS"), colour(kPalWhite));
    // ALPHA's star about its projected point, 3 NM up the 10 NM map of radius 361.
    const MapPoint p = nd_project_position_plan(0, 0, 0, 4, LatLon{g_route_heads[0]->lat, g_route_heads[0]->lon});
    // The star is an eight-point outline whose first point is its upper tip, ten pixels above the
    // waypoint because y grows downwards. At 36.1 pixels a mile ALPHA sits about 108 pixels ahead
    // of the aircraft.
    bool star = false;
    for (const DrawRecord& r : rs)
        if (r.op == "polygon" && r.points.size() == 8 && r.argb == colour(kPalMagenta))
            star |= near_point(r.points[0], {float(p.x), float(p.y - 10)}, 0.5);
    EXPECT_TRUE(star);
    EXPECT_TRUE(has_text_at(rs, "ALPHA", float(p.x + 6), float(p.y + 6)));
}

// Magenta and solid need the route to be active with no activation pending. Otherwise a shown
// route is cyan and dashed, and its first waypoint loses the magenta as well.
TEST_F(NdRoute, PensFollowActivationAndTheShownRoute) {
    struct Case {
        int32_t active;
        uint8_t activate_pending;
        uint8_t shows_rte1;
        int32_t list;
        PaletteEntry colour;
        std::vector<float> dash;
        PaletteEntry first;
        bool drawn;
    };
    const Case cases[] = {
        {1, 0, 1, kRte1, kPalMagenta, kSolid, kPalMagenta, true},
        {1, 1, 1, kRte1, kPalCyan, k8_3, kPalWhite, true},   // ACTIVATE waiting for EXEC
        {0, 0, 1, kRte1, kPalCyan, k8_3, kPalWhite, true},
        {2, 0, 1, kRte2, kPalMagenta, kSolid, kPalMagenta, true},
        {0, 0, 1, kRte2, kPalCyan, k8_3, kPalWhite, false},   // neither active nor shown
    };
    for (const Case& c : cases) {
        three_legs(c.list);
        g_active_route = c.active;
        g_rte_activate_pending[c.list] = c.activate_pending;
        g_rte_shows_rte1[0] = c.shows_rte1;
        const auto rs = nd();
        // Four strokes are the FROM leg and three legs. For the undrawn row both expectations
        // become zero, since text_colour() returns 0 when the label is missing.
        EXPECT_EQ(strokes(rs, "line", colour(c.colour), 2.0f, c.dash), c.drawn ? 4 : 0) << c.active << c.list;
        EXPECT_EQ(text_colour(rs, "ALPHA"), c.drawn ? colour(c.first) : 0u) << c.active << c.list;
        // The list must go before the next row. An RTE 1 left over from the third row would still
        // be the shown route in the last one and draw the four cyan dashed strokes that row
        // expects not to see.
        leg_list_free(c.list);
        g_rte_activate_pending[c.list] = 0;
    }
}

// The offset path is drawn in addition to the nominal one, in its own dash pattern, and the labels
// belong to the nominal pass alone, so BRAVO appears once.
TEST_F(NdRoute, OffsetDrawsASecondPassWithoutLabels) {
    three_legs();
    g_active_route = 1;
    g_route_offset[0] = 2.0;
    // lay_offset() copies the nominal segments, so it has to follow three_legs(). It walks the
    // list from its head, which does not include the FROM leg.
    lay_offset(kRte1, 0.05);
    const auto rs = nd();
    EXPECT_EQ(strokes(rs, "line", colour(kPalMagenta), 2.0f, kSolid), 4);
    EXPECT_EQ(strokes(rs, "line", colour(kPalMagenta), 2.0f, k10_3_3_3), 3);   // the FROM leg has no offset set
    EXPECT_EQ(drawing::texts(rs, "BRAVO").size(), 1u);
}

// A MOD list normally draws just the legs marked as inserted, over the unchanged active route.
// When its offset differs from the active route's, its whole path has changed, so each of its legs
// is drawn.
TEST_F(NdRoute, ModListShowsItsChangedLegsUnlessTheOffsetChanged) {
    three_legs(kRte1);
    three_legs(kRte1Mod);
    g_active_route = 1;
    g_rte1_mod_pending = 1;
    // Both lists hold the same three legs, so this mark is the one difference between them: BRAVO
    // is labelled twice, CHARLIE once, and a single white stroke appears.
    g_route_heads[kRte1Mod]->next->mod_inserted = 1;   // BRAVO
    auto rs = nd();
    EXPECT_EQ(strokes(rs, "line", colour(kPalWhite), 2.0f, k4_3), 1);
    EXPECT_EQ(drawing::texts(rs, "BRAVO").size(), 2u);   // RTE 1's and the MOD's
    EXPECT_EQ(drawing::texts(rs, "CHARLIE").size(), 1u);

    // Offsets 0 and 3 differ, so all three MOD legs show in the nominal pass and again in the
    // offset pass. Setting both to 3 below brings back the single changed leg.
    g_route_offset[1] = 3.0;   // RTE 1 MOD's offset, RTE 1 without
    lay_offset(kRte1Mod, 0.05);
    rs = nd();
    EXPECT_EQ(strokes(rs, "line", colour(kPalWhite), 2.0f, k4_3), 3);   // the MOD list has no FROM leg drawn
    EXPECT_EQ(strokes(rs, "line", colour(kPalWhite), 2.0f, k10_3_3_3), 3);
    g_route_offset[0] = 3.0;   // the same offset: only the changed leg again
    rs = nd();
    EXPECT_EQ(strokes(rs, "line", colour(kPalWhite), 2.0f, k4_3), 1);
}

TEST_F(NdRoute, LabelsCarryConstraintsAndTimes) {
    struct Case {
        AltitudeConstraint alt_kind;
        int32_t upper, lower;
        LegPhase phase;
        WaypointType segment;
        uint8_t condition_point;
        LabelKind condition;
        int32_t condition_alt;
        uint8_t data;
        int32_t pred_time;
        const char* name;         // the first line
        const char* constraint;   // "" none
        const char* time;         // "" none
    };
    // Both transition values are 18000. On the altitude test a height must exceed it to read as a
    // flight level, so 18000 stays feet and 18100 becomes FL181; on the level test 18000 itself
    // reads FL180. A window puts the lower limit first in climb and the upper first in cruise and
    // descent. A one-sided constraint prints the limit it uses and ignores the other field. Times
    // drop their seconds, so 86401 reads 0000z, and a negative time reads as dashes.
    const Case cases[] = {
        {AltitudeConstraint::kNone, 0, 0, LegPhase::kClimb, WaypointType::kEnRoute, 1, LabelKind::kAltitude, 1500, 0, -1, "(1500FT)", "", ""},
        {AltitudeConstraint::kNone, 0, 0, LegPhase::kClimb, WaypointType::kEnRoute, 1, LabelKind::kAltitude, 18000, 0, -1, "(18000FT)", "", ""},
        {AltitudeConstraint::kNone, 0, 0, LegPhase::kClimb, WaypointType::kEnRoute, 1, LabelKind::kAltitude, 18100, 0, -1, "(FL181FT)", "", ""},
        {AltitudeConstraint::kWindow, 24000, 20000, LegPhase::kCruise, WaypointType::kEnRoute, 0, LabelKind::kNone, 0, 1, 86400, "ALPHA", "FL240BFL200A", "2400z"},
        {AltitudeConstraint::kWindow, 24000, 16000, LegPhase::kClimb, WaypointType::kEnRoute, 0, LabelKind::kNone, 0, 1, 86401, "ALPHA", "16000AFL240B", "0000z"},
        {AltitudeConstraint::kWindow, 24000, 18000, LegPhase::kDescent, WaypointType::kEnRoute, 0, LabelKind::kNone, 0, 1, 3 * 86400 + 3660, "ALPHA", "FL240BFL180A", "0101z"},
        {AltitudeConstraint::kAtOrBelow, 12000, -1000, LegPhase::kClimb, WaypointType::kEnRoute, 0, LabelKind::kNone, 0, 1, -5, "ALPHA", "12000B", "----z"},
        {AltitudeConstraint::kAtOrAbove, -1000, 5000, LegPhase::kClimb, WaypointType::kEnRoute, 0, LabelKind::kNone, 0, 1, 60, "ALPHA", "5000A", "0001z"},
        {AltitudeConstraint::kAt, 18000, -1000, LegPhase::kClimb, WaypointType::kStar, 0, LabelKind::kNone, 0, 1, 0, "ALPHA", "FL180", "0000z"},   // segment 3: the level test
        {AltitudeConstraint::kS, 9000, -1000, LegPhase::kClimb, WaypointType::kEnRoute, 0, LabelKind::kNone, 0, 1, 0, "ALPHA", "9000S", "0000z"},
    };
    for (const Case& c : cases) {
        // Fresh legs for each row, so a constraint or condition set by one row cannot reach the
        // next.
        three_legs();
        g_active_route = 1;
        FlightPlanLeg* a = g_route_heads[0];
        a->alt_kind = c.alt_kind;
        a->alt1 = c.upper;
        a->alt2 = c.lower;
        a->flt_phase = c.phase;
        a->waypoint_type = c.segment;
        a->condition_point = c.condition_point;
        a->condition = c.condition;
        a->condition_alt = c.condition_alt;
        a->pred_time = c.pred_time;
        EFIS_1_ND_DATA = c.data;
        const auto rs = nd();
        const DrawRecord* name = text_record(rs, c.name);
        ASSERT_NE(name, nullptr) << c.name;
        // The lines below are measured from wherever the name was drawn, which keeps this test
        // independent of the projection.
        const float x = name->points[0].x, y = name->points[0].y;
        if (c.constraint[0]) {
            EXPECT_TRUE(has_text_at(rs, c.constraint, x, y + 12)) << c.constraint;
        }
        if (c.time[0]) {
            EXPECT_TRUE(has_text_at(rs, c.time, x, y + (c.constraint[0] ? 24 : 12))) << c.time;
        } else {
            // The rows without a time carry a negative one, which would read as dashes if times
            // were on, so their absence shows that the data switch is what hides them.
            EXPECT_FALSE(has_text(rs, "----z"));
        }
    }
}

// ALPHA gets a different altitude from the others so that its constraint can be told apart: with
// data off 5000 shows and 7000 does not. With data on the two white legs add theirs, and all three
// legs show 600 seconds as 0010z.
TEST_F(NdRoute, DataOffShowsOnlyTheMagentaConstraintAndNoTimes) {
    three_legs();
    g_active_route = 1;
    for (FlightPlanLeg* l = g_route_heads[0]; l; l = l->next) {
        l->alt_kind = AltitudeConstraint::kAt;
        l->alt1 = 7000;
        l->pred_time = 600;
    }
    g_route_heads[0]->alt1 = 5000;
    auto rs = nd();
    EXPECT_EQ(text_colour(rs, "5000"), colour(kPalMagenta));
    EXPECT_FALSE(has_text(rs, "7000"));
    EXPECT_FALSE(has_text(rs, "0010z"));
    EFIS_1_ND_DATA = 1;
    rs = nd();
    EXPECT_EQ(drawing::texts(rs, "7000").size(), 2u);
    EXPECT_EQ(drawing::texts(rs, "0010z").size(), 3u);
}

// Renaming the leg in name1 is enough to swap its star for a circle, while the condition kVector
// removes both symbol and label. The name stays the same in the second half, so the condition
// alone causes the change.
TEST_F(NdRoute, ConditionalLegsGetACircleOrNothing) {
    three_legs();
    g_active_route = 1;
    FlightPlanLeg* b = g_route_heads[0]->next;
    std::strcpy(b->name1, "(VECTOR)");
    auto rs = nd();
    EXPECT_TRUE(has_text(rs, "(VECTOR)"));
    EXPECT_EQ(strokes(rs, "ellipse", colour(kPalWhite), 1.75f, kSolid), 1);
    b->condition = LabelKind::kVector;
    rs = nd();
    EXPECT_FALSE(has_text(rs, "(VECTOR)"));
    EXPECT_EQ(strokes(rs, "ellipse", colour(kPalWhite), 1.75f, kSolid), 0);
}

// The pen changes after the leg marked map, not on it. With the option on, the FROM leg, FAF and
// RW16 keep the three magenta strokes and MA1 and MA2 take the two cyan ones.
TEST_F(NdRoute, MissedApproachAfterTheRunwayLegTakesTheGoAroundPen) {
    build_list(kRte1, leg_north("PPOS", 0), {leg_north("FAF", 3), leg_north("RW16", 6), leg_north("MA1", 8),
                                             leg_north("MA2", 9)});
    g_route_heads[0]->next->map = 1;
    g_active_route = 1;
    auto rs = nd();
    EXPECT_EQ(strokes(rs, "line", colour(kPalCyan), 2.0f, k7_2), 0);
    g_options.GoAroundRouteLine = 1;
    rs = nd();
    EXPECT_EQ(strokes(rs, "line", colour(kPalCyan), 2.0f, k7_2), 2);
    EXPECT_EQ(strokes(rs, "line", colour(kPalMagenta), 2.0f, kSolid), 3);
}

TEST_F(NdRoute, FromLegPlacedBehindRunsTheFirstLegInFromTheEdge) {
    three_legs();
    g_active_route = 1;
    FlightPlanLeg* from = g_from_legs[0];
    from->lat = kHere.lat - 2.0 / 60.0;   // behind the aircraft
    // The path is laid again because it was built from the FROM leg's earlier position.
    lay_straight_path(kRte1);
    from->radial4 = -123;
    const auto rs = nd();
    // The FROM leg, 2 NM behind at 36.1 pixels a mile, would fall near y 492. A magenta stroke
    // that starts at 525, the canvas height, therefore comes from the bottom edge and not from the
    // leg's own point.
    bool to_edge = false;
    for (const DrawRecord& r : rs)
        if (r.op == "line" && r.argb == colour(kPalMagenta) && r.width == 2.0f) to_edge |= std::fabs(r.points[0].y - 525) < 0.5;
    EXPECT_TRUE(to_edge);
}

TEST_F(NdRoute, ArcsDrawWhileTheirCentreIsNearTheFrame) {
    three_legs();
    g_active_route = 1;
    FlightPlanLeg* b = g_route_heads[0]->next;
    const LatLon start{b->segments[0][0].lat, b->segments[0][0].lon}, end{b->lat, b->lon};
    lay_arc(b, 1, LatLon{(start.lat + end.lat) / 2, kHere.lon + 0.01}, 1.5, 2);
    auto rs = nd();
    EXPECT_EQ(strokes(rs, "arc", colour(kPalMagenta), 2.0f, kSolid), 1);
    // The leg's ends and the arc's other values are unchanged and only the centre moves 3 degrees
    // east, so it is the centre's distance from the frame that drops the arc.
    lay_arc(b, 1, LatLon{(start.lat + end.lat) / 2, kHere.lon + 3.0}, 1.5, 2);   // centre far off the frame
    rs = nd();
    EXPECT_EQ(strokes(rs, "arc", colour(kPalMagenta), 2.0f, kSolid), 0);
}

TEST_F(NdRoute, ProfileMarkersAreGreenCirclesWithTheirNames) {
    three_legs();
    g_active_route = 1;
    g_tc_marker.position = LatLon{kHere.lat + 4.0 / 60.0, kHere.lon};
    // The entries before this one are parked at -200 by clear_markers(), so finding S/C here shows
    // that the step climb walk passes over unset entries. The speed markers differ: their walk
    // stops at the first one drawn.
    g_step_climb_markers[3].position = LatLon{kHere.lat + 5.0 / 60.0, kHere.lon};
    g_speed_markers[0].position = LatLon{kHere.lat + 7.0 / 60.0, kHere.lon};
    g_speed_markers[0].valid = 1;
    g_speed_markers[1] = g_speed_markers[0];
    g_speed_marker_count = 2;
    const auto rs = nd();
    for (const char* name : {"T/C", "S/C", "DECEL"}) EXPECT_EQ(text_colour(rs, name), colour(kPalGreen)) << name;
    EXPECT_EQ(drawing::texts(rs, "DECEL").size(), 1u);   // the walk ends at the first
    // One circle each for T/C, S/C and DECEL. The parked T/D and destination markers add none.
    EXPECT_EQ(strokes(rs, "ellipse", colour(kPalGreen), 1.75f, kSolid), 3);
    const MapPoint tc = nd_project_position_plan(0, 0, 0, 4, g_tc_marker.position);
    EXPECT_TRUE(has_text_at(rs, "T/C", float(tc.x + 8), float(tc.y + 1)));
}

// The destination's symbol depends on the range setting: nothing at 2, the runway with its two
// dashed centre lines at 4 and 6, and the airport ident at 7. The designator also remains at 7,
// where the centre lines are gone.
TEST_F(NdRoute, RouteEndsByRange) {
    three_legs();
    g_active_route = 1;
    RouteRunwayData& d = g_dest_runway_data[0];
    d.kind = 5;
    d.airport_lat = kHere.lat + 8.0 / 60.0;
    d.airport_lon = kHere.lon;
    std::strcpy(d.runway.airport_ident, "KXYZ");
    std::strcpy(d.runway.designator, "16R");
    d.runway.threshold = LatLon{kHere.lat + 7.0 / 60.0, kHere.lon};
    d.runway.heading = 160;
    d.runway.length_ft = 9000;
    struct Case {
        uint8_t range;
        int32_t dashed;   // centre lines
        bool airport;
    };
    const Case cases[] = {{2, 0, false}, {4, 2, false}, {6, 2, false}, {7, 0, true}};
    for (const Case& c : cases) {
        EFIS_1_ND_Range = c.range;
        const auto rs = nd();
        EXPECT_EQ(strokes(rs, "line", colour(kPalWhite), 1.75f, k5_5), c.dashed) << int(c.range);
        EXPECT_EQ(has_text(rs, "KXYZ"), c.airport) << int(c.range);
        EXPECT_EQ(has_text(rs, "16R"), c.range >= 3) << int(c.range);
    }
    // Kind 0 means there is no runway record to draw. Range 7 is used because the ident did show
    // there, so its absence now comes from the kind.
    d.kind = 0;
    EFIS_1_ND_Range = 7;
    EXPECT_FALSE(has_text(nd(), "KXYZ"));
}

// Each undrawn row differs from the first in one input, so mode, IRS state and FMC failure are
// each shown to blank the layer by themselves. BRAVO's label stands for the whole layer.
TEST_F(NdRoute, NothingWithoutNavigationOrInOtherModes) {
    three_legs();
    g_active_route = 1;
    struct Case {
        NdMode mode;
        IrsState irs;
        uint8_t fmc_failed;
        bool drawn;
    };
    constexpr IrsState kNav = IrsState::kNavigating;
    const Case cases[] = {{NdMode::kMap, kNav, 0, true},
                          {NdMode::kPlan, kNav, 0, true},
                          {NdMode::kVor, kNav, 0, false},
                          {NdMode::kMap, IrsState::kRealigningWithPosition, 0, false},
                          {NdMode::kMap, kNav, 1, false}};
    for (const Case& c : cases) {
        g_nd_mode[0] = c.mode;
        g_irs_state[0] = c.irs;
        g_fmc_failed[0] = c.fmc_failed;
        EXPECT_EQ(has_text(nd(), "BRAVO"), c.drawn) << int(c.mode) << int(c.irs) << int(c.fmc_failed);
    }
}

// One picture combining what the other tests check singly: constraints, a time, a conditional leg,
// the T/D marker, an offset pass and a second route that is shown but not active.
TEST_F(NdRoute, GoldenMapWithRoute) {
    build_list(kRte1, leg_north("PPOS", 0), {leg_north("ALPHA", 3, 1), leg_north("BRAVO", 6, -1),
                                             leg_north("(2000)", 8, 0), leg_north("DELTA", 9.5, 2)});
    g_active_route = 1;
    EFIS_1_ND_DATA = 1;
    FlightPlanLeg* b = g_route_heads[0]->next;
    b->alt_kind = AltitudeConstraint::kWindow;
    b->alt1 = 9000;
    b->alt2 = 7000;
    b->pred_time = 300;
    b->next->condition = LabelKind::kAltitude;
    b->next->condition_alt = 2000;
    g_td_marker.position = LatLon{kHere.lat + 7.0 / 60.0, kHere.lon - 0.5 / 60.0};
    g_route_offset[0] = 1.0;
    lay_offset(kRte1, 0.02);
    three_legs(kRte2);
    g_rte_shows_rte1[0] = 0;
    // Moving the waypoints does not move the segments already laid, so the path is laid again
    // afterwards. The FROM leg is outside this chain and stays at the aircraft.
    for (FlightPlanLeg* l = g_route_heads[kRte2]; l; l = l->next) l->lon -= 0.06;
    lay_straight_path(kRte2);
    // Called for what it draws on the canvas; the returned records are not needed for the image
    // comparison.
    nd();
    EXPECT_TRUE(golden::matches(dc, "nd_map_route", golden::Tolerance{16, 400}));
}

}  // namespace
