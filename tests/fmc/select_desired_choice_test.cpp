// The SELECT DESIRED choice finishing the RTE, LEGS and HOLD AT entries, including an RTE anchor whose leg was
// freed by EXEC or ERASE before the pilot chose.
#include <cmath>

#include "cdu/keys/cdu_selections.h"
#include "fmc/route/holds.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/select_desired_choice.h"
#include "fmc/route/waypoint_entry.h"
#include "legs_fixture.h"

namespace {

class SelectChoice : public LegsTest {};

TEST_F(SelectChoice, TheRowOnThePageAndAnEmptyRow) {
    for (int i = 0; i < 10; ++i) fix("ABC", 40.0 + i, -122.0);
    ASSERT_EQ(hold_at_entry(0, "ABC"), kHoldAtSelect);
    ASSERT_EQ(g_select_count[0], 10);
    g_select_page[0] = 2;
    const LatLon eighth = g_select_candidates[0][8].position;
    select_desired_choice(0, 6 + 2);   // 3R
    EXPECT_DOUBLE_EQ(g_hold_position[0].lat, eighth.lat);
    EXPECT_EQ(g_hold_at_pending[0], 1);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupLegs);
    EXPECT_STREQ(g_scratchpad[0], "HOLD AT ABC");

    ASSERT_EQ(hold_at_entry(0, "ABC"), kHoldAtSelect);
    g_select_page[0] = 2;
    g_hold_position[0] = kUnsetPosition;
    select_desired_choice(0, 5);   // 6L: candidate 11 of 10
    EXPECT_DOUBLE_EQ(g_hold_position[0].lat, kUnsetCoord);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupInitRef) << "the page stays";
    select_desired_choice(0, 12);
    select_desired_choice(2, 0);
    EXPECT_DOUBLE_EQ(g_hold_position[0].lat, kUnsetCoord);
}

TEST_F(SelectChoice, LegsIdentAndPlaceBearingAtTheChosenPlace) {
    six_legs();
    fix("ABC", 47.5, -122.0);
    fix("ABC", 40.5, -122.0);
    // A variation of 10 degrees west around 40N, none at 47N.
    for (auto& column : g_magvar_grid) column[130] = column[131] = 10.0f;
    scratchpad("ABC090/10");
    ASSERT_EQ(legs_lsk_left(0, 2), kLegsDone);
    ASSERT_EQ(g_select_origin[0], kSelectForLegsPlaceBearing);
    int far = g_select_candidates[0][0].position.lat < 45 ? 0 : 1;
    select_desired_choice(0, far);
    const FlightPlanLeg* leg = nth(kRte1, 2);
    EXPECT_STREQ(leg->name, "ABC090/10");
    LatLon place{40.5, -122.0}, at{leg->lat, leg->lon};
    EXPECT_NEAR(gc_initial_course(&place, &at), 100.0, 0.05) << "magnetic 090 with the chosen place's variation";
    EXPECT_NEAR(gc_distance_nm(&place, &at), 10.0, 1e-6);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupLegs);

    fix("LEWIS", 40.0, -100.0);
    scratchpad("LEWIS");
    ASSERT_EQ(legs_lsk_left(0, 1), kLegsDone);
    ASSERT_EQ(g_select_origin[0], kSelectForLegsIdent);
    const LatLon second = g_select_candidates[0][1].position;
    select_desired_choice(0, 1);
    EXPECT_STREQ(nth(kRte1, 1)->name, "LEWIS");
    EXPECT_DOUBLE_EQ(nth(kRte1, 1)->lat, second.lat);
}

TEST_F(SelectChoice, CrossingsWithAnAmbiguousFirstPlace) {
    six_legs();
    fix("ABC", 47.0, -122.0);
    fix("ABC", 47.0, -130.0);
    fix("DEF", 47.5, -121.5);
    scratchpad("ABC090/DEF180");
    ASSERT_EQ(legs_lsk_left(0, 1), kLegsClearScratchpad);
    ASSERT_EQ(g_select_origin[0], kSelectForLegsCrossFirst);
    int near = g_select_candidates[0][0].position.lon > -125 ? 0 : 1;
    select_desired_choice(0, near);
    const FlightPlanLeg* x = nth(kRte1, 1);
    EXPECT_STREQ(x->name, "ABC090/DEF180");
    EXPECT_NEAR(x->lon, -121.5, 0.01);

    // HOLD AT: the single second place is used whichever line chose the first.
    ASSERT_EQ(hold_at_entry(0, "ABC090/DEF180"), kHoldAtDone);
    ASSERT_EQ(g_select_origin[0], kSelectForHoldCrossFirst);
    near = g_select_candidates[0][0].position.lon > -125 ? 0 : 1;
    select_desired_choice(0, near);
    EXPECT_NEAR(g_hold_position[0].lon, -121.5, 0.01);
    EXPECT_NEAR(g_hold_position[0].lat, 47.0, 0.01);
    EXPECT_DOUBLE_EQ(g_pbpb_pos2[0].lat, 47.5);
    EXPECT_EQ(g_hold_at_pending[0], 1);

    // Bearings away from each other never meet: INVALID ENTRY and the LEGS page.
    ASSERT_EQ(hold_at_entry(0, "ABC270/DEF000"), kHoldAtDone);
    g_hold_at_pending[0] = 0;
    select_desired_choice(0, g_select_candidates[0][0].position.lon > -125 ? 0 : 1);
    EXPECT_TRUE(has_message(0, "INVALID ENTRY"));
    EXPECT_EQ(g_hold_at_pending[0], 0);
}

TEST_F(SelectChoice, HoldPlaceBearingAtTheChosenPlace) {
    fix("ABC", 47.0, -122.0);
    fix("ABC", 45.0, -122.0);
    ASSERT_EQ(hold_at_entry(0, "ABC360/12.5"), kHoldAtSelect);
    int south = g_select_candidates[0][0].position.lat < 46 ? 0 : 1;
    select_desired_choice(0, south);
    EXPECT_NEAR(g_hold_position[0].lat, 45.0 + 12.5 / 60.0, 1e-6);
    EXPECT_EQ(g_pbd_bearing[0], 360);
    EXPECT_DOUBLE_EQ(g_pbd_distance[0], 12.5);
}

// The RTE TO entry's anchor is kept by key: after EXEC or ERASE freed the leg the choice finds the leg again
// in the new MOD copy, and a leg that is gone gives INVALID ENTRY without reading freed memory.
TEST_F(SelectChoice, RteAnchorAfterExecOrErase) {
    for (int mode : {1, 0, -1}) {
        SCOPED_TRACE(mode);
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        g_rte1_mod_pending = 0;
        g_cdu_message_counts[0][1] = 0;
        add(kRte1, "AAA", 47.0, -122.0);
        add(kRte1, "BBB", 47.2, -122.0);
        fix("CHEHA", 40.0, -100.0);
        g_active_route = 1;
        g_rte_page[0] = 2;
        scratchpad("CHEHA");
        ASSERT_EQ(rte_lsk_right(0, 2), kRteDone);
        ASSERT_EQ(g_select_origin[0], kSelectForRte);
        ASSERT_EQ(g_rte1_mod_pending, 1);
        route_execute_mod(1, mode == 1 ? 1 : 0);
        if (mode < 0) leg_remove(kRte1, nth(kRte1, 1));
        select_desired_choice(0, 0);
        if (mode < 0) {
            EXPECT_TRUE(has_message(0, "INVALID ENTRY"));
            EXPECT_EQ(g_rte1_mod_pending, 0) << "the copy made for the choice is taken back";
        } else {
            EXPECT_EQ(names(kRte1Mod), "AAA BBB CHEHA");
            EXPECT_FALSE(has_message(0, "INVALID ENTRY"));
        }
        EXPECT_EQ(g_cdu_page_group[0], kCduGroupRte);
        g_fix_count--;
    }
}

}  // namespace
