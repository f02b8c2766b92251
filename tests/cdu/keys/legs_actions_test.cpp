/*
 * Presses line-select keys on the LEGS and RTE DATA pages and checks the route, the page shown and
 * the scratchpad. Most tests draw the page and call its handler directly; one goes through the key
 * queue and an FMC step. What a key does depends on shared state: 6R alone can enter an intercept
 * course, activate a route, open RTE DATA, step the plan view or place a present-position hold.
 * The tests therefore set the active route, the route shown, the ND mode and the pending flags
 * before they press it.
 */
#include <gtest/gtest.h>

#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/pages/legs_actions.h"
#include "fmc/route/route_rnp.h"
#include "legs_keys_fixture.h"
#include "state/options.h"

namespace {

class LegsKeys : public LegsKeysTest {
protected:
    // Goes to subpage 0 and draws it before the key is handled. The scratchpad is left as it is,
    // so a test fills it beforehand. RTE DATA is subpage 1, so its keys are called without this
    // helper.
    static void legs_key(int32_t key) {
        show(kCduGroupLegs, 0);
        legs_line_select(0, key);
    }
};

TEST_F(LegsKeys, RefusedEntriesLeaveNoModification) {
    five_legs(kRte1);
    g_active_route = 1;
    legs_key(kLsk2L);   // empty: a copy
    EXPECT_STREQ(g_scratchpad[0], "BBB");
    EXPECT_EQ(g_rte1_mod_pending, 0) << "a copy leaves no MOD, even on the active route";
    // Replaces the BBB that the copy has just left in the scratchpad.
    scratchpad("DELETE");
    legs_key(kLsk1L);
    EXPECT_TRUE(message("INVALID DELETE"));
    EXPECT_EQ(g_rte1_mod_pending, 0);
    EXPECT_STREQ(g_scratchpad[0], "DELETE");
    // A refused constraint on the active RTE 2.
    five_legs(kRte2);
    g_active_route = 2;
    g_rte_shows_rte1[0] = 0;
    scratchpad("ABC");
    legs_key(kLsk1R);
    EXPECT_TRUE(message("INVALID ENTRY"));
    EXPECT_EQ(g_rte2_mod_pending, 0);
    EXPECT_STREQ(g_scratchpad[0], "ABC");
}

TEST_F(LegsKeys, DeleteMakesTheModificationThroughTheQueue) {
    five_legs(kRte1);
    g_active_route = 1;
    show(kCduGroupLegs, 0);
    scratchpad("DELETE");
    // Here the rig's key is used, so the delete takes the whole way from the queue to the page's
    // handler.
    tap(0, kRigLsk1L + 2);   // 3L, run by the next FMC step
    step();
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_STREQ(g_scratchpad[0], "");
    // The deleted third leg is replaced by a discontinuity at index 2; the legs on either side are
    // not joined.
    EXPECT_EQ(nth(kRte1Mod, 2)->type, LegType::kDiscontinuity);
}

TEST_F(LegsKeys, RnpEntries) {
    // Up to two digits on either side of the point are taken, with at least one on each side if
    // there is a point, and zero is refused. DELETE returns to the FMC's own value, 2.0 here, and
    // clears the manual mark.
    struct Case {
        const char* text;
        bool taken;
        double rnp;
        uint8_t manual;
    } cases[] = {
        {"0", false, 1.0, 1},    {"0.0", false, 1.0, 1}, {"0.05", true, 0.05, 1}, {"12.34", true, 12.34, 1},
        {"123", false, 1.0, 1},  {"1.234", false, 1.0, 1}, {".5", false, 1.0, 1},  {"1.", false, 1.0, 1},
        {"DELETE", true, 2.0, 0},
    };
    for (const Case& c : cases) {
        // A manual 1.0 before each case shows whether a refusal changed anything, since none of
        // the accepted values equals it.
        g_rnp = 1.0;
        g_rnp_manual = 1;
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        scratchpad(c.text);
        legs_key(kLsk5L);
        EXPECT_DOUBLE_EQ(g_rnp, c.rnp) << c.text;
        EXPECT_EQ(g_rnp_manual, c.manual) << c.text;
        EXPECT_EQ(message("INVALID ENTRY"), !c.taken) << c.text;
        EXPECT_STREQ(g_scratchpad[0], c.taken ? "" : c.text);
    }
    compose(0);
    EXPECT_EQ(g_cdu_size[0][10][1], 1) << "the FMC's RNP is small again";
}

TEST_F(LegsKeys, InterceptCourse) {
    five_legs(kRte1);
    g_active_route = 1;
    // The MOD is built by hand: the legs are copied first, then the route is marked as modified.
    // The flags below add a pending direct-to whose course is still the default.
    leg_list_copy(kRte1Mod, kRte1);
    g_rte1_mod_pending = 1;
    g_direct_to_pending = g_intc_course_default = 1;
    g_direct_to_course = 95.0;
    scratchpad("361");
    legs_key(kLsk6R);
    EXPECT_TRUE(message("INVALID ENTRY"));
    EXPECT_EQ(g_direct_to_course, 95.0);
    scratchpad("360");
    legs_key(kLsk6R);
    // 360 is the upper limit and is kept as 360, not turned into 0. The course goes into both the
    // shared value and the first leg of the MOD.
    EXPECT_EQ(g_direct_to_course, 360.0);
    EXPECT_EQ(g_route_heads[kRte1Mod]->course, 360.0);
    EXPECT_EQ(g_intc_course_default, 0);
    EXPECT_STREQ(g_scratchpad[0], "");
    // An empty scratchpad confirms the course shown.
    g_intc_course_default = 1;
    g_direct_to_course = 120.0;
    legs_key(kLsk6R);
    EXPECT_EQ(g_intc_course_default, 0);
    EXPECT_EQ(g_route_heads[kRte1Mod]->course, 120.0);
    // The one message is from the refused 361; confirming with an empty scratchpad adds none.
    EXPECT_EQ(messages(), 1);
}

TEST_F(LegsKeys, ActivateAndRouteData) {
    g_options.ACARS = 0;   // RTE DATA's 6L is <RTE 1 LEGS, not the uplink's LOAD
    five_legs(kRte1);
    five_legs(kRte2);
    g_active_route = 1;
    g_rte_shows_rte1[0] = 0;
    g_rte_activate_pending[1] = 0;
    // The route shown, RTE 2, is not the active one, so 6R activates it.
    legs_key(kLsk6R);   // ACTIVATE>
    EXPECT_EQ(g_active_route, 2);
    EXPECT_EQ(g_rte_activate_pending[1], 1);
    EXPECT_EQ(g_cdu_exec_lit[0], 1);
    // Clearing the flags ends the pending activation by hand, after which the same key offers RTE
    // DATA.
    g_rte_activate_pending[1] = 0;
    g_activate_exec_pending = 0;
    legs_key(kLsk6R);   // RTE DATA>
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupLegs], 1);
    show(kCduGroupLegs, 1);
    legs_line_select(0, kLsk6L);   // <RTE 1 LEGS on RTE DATA: the route switches, the page stays
    EXPECT_EQ(g_rte_shows_rte1[0], 1);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupLegs], 1);
    show(kCduGroupLegs, 1);
    legs_line_select(0, kLsk6R);   // LEGS>
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupLegs], 0);
}

TEST_F(LegsKeys, PlanStepWrapsPastTheLastLeg) {
    five_legs(kRte1);
    g_nd_mode[0] = NdMode::kPlan;
    int32_t pages[] = {1, 1, 1, 2, 1};
    int32_t steps[] = {1, 2, 3, 0, 0};   // EEE, the last, is page 2's first row
    // The fourth press moves on to page 2, and the fifth finds no leg after the last one and
    // returns to the start of page 1.
    for (int i = 0; i < 5; ++i) {
        legs_key(kLsk6R);
        EXPECT_EQ(g_legs_page[0], pages[i]) << i;
        EXPECT_EQ(g_plan_step[0], steps[i]) << i;
    }
}

TEST_F(LegsKeys, HoldAtPlacementTakesTheCutText) {
    five_legs(kRte1);
    std::strcpy(g_hold_ident[0], "ABCDE270/FGHIJ0901X");   // 19 characters: "HOLD AT " and it pass 24
    g_hold_position[0] = {47.1, -122.1};
    hold_at_prompt(0);
    EXPECT_EQ(std::strlen(g_scratchpad[0]), 24u);
    // The point takes the chosen line at index 1 with its full 19-character name, although the
    // scratchpad held a cut one, and the hold leg follows it at index 2.
    legs_key(kLsk2L);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupHold);
    EXPECT_STREQ(nth(kRte1, 1)->name, "ABCDE270/FGHIJ0901X");
    EXPECT_EQ(nth(kRte1, 2)->type, LegType::kHold);
    EXPECT_STREQ(g_scratchpad[0], "");
    EXPECT_EQ(g_hold_at_pending[0], 0);
}

TEST_F(LegsKeys, PresentPositionHoldGoesIntoTheActiveRoute) {
    five_legs(kRte1);
    five_legs(kRte2);
    g_active_route = 2;
    g_rte_shows_rte1[0] = 0;
    g_on_ground[0] = g_on_ground[1] = 0;
    g_legs_hold_at_prompt[0] = 1;
    show(kCduGroupLegs, 0);
    // Asserted first because 6R has other uses: without the PPOS prompt on the screen, the press
    // below would test something else.
    ASSERT_STREQ(std::string(g_cdu_text[0][12]).substr(19, 5).c_str(), "PPOS>");
    legs_line_select(0, kLsk6R);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupHold);
    EXPECT_EQ(g_rte2_mod_pending, 1);
    EXPECT_EQ(g_rte1_mod_pending, 0);
    FlightPlanLeg* leg = g_route_heads[kRte2Mod];
    int holds = 0;
    // Counting over the whole list shows that exactly one hold was added, wherever it was placed.
    for (; leg; leg = leg->next) holds += leg->type == LegType::kHold;
    EXPECT_EQ(holds, 1);
    for (leg = g_route_heads[kRte1]; leg; leg = leg->next) EXPECT_NE(leg->type, LegType::kHold);
}

TEST_F(LegsKeys, RouteDataWindNeedsALegOnTheLine) {
    five_legs(kRte1);
    for (FlightPlanLeg* leg = g_route_heads[kRte1]; leg; leg = leg->next) leg->flt_phase = LegPhase::kCruise;
    show(kCduGroupLegs, 1);
    scratchpad("270/45");
    legs_line_select(0, kLsk1R + 1);
    EXPECT_EQ(nth(kRte1, 1)->weather[0].wind_dir, 270);
    EXPECT_EQ(nth(kRte1, 2)->weather[0].wind_dir, 270) << "carried";
    EXPECT_STREQ(g_scratchpad[0], "");
    // Five legs do not reach the second line of page 2, so the entry has no target: it stays in
    // the scratchpad and no message is raised.
    g_legs_data_page[0] = 2;
    show(kCduGroupLegs, 1);
    scratchpad("090/10");
    legs_line_select(0, kLsk1R + 1);   // no leg on page 2 line 2
    EXPECT_STREQ(g_scratchpad[0], "090/10");
    EXPECT_EQ(messages(), 0);
}

}  // namespace
