/*
 * Tests editing in two states: a begin call copies the active data into a MOD state, edits go to
 * that copy, and the closing call takes it over (1) or drops it (0). For route 1 the legs sit in
 * kRte1 and kRte1Mod, while idents, runways and offsets sit in arrays with the active entry at 0
 * and the MOD entry at 1. Four groups of performance values follow the same pattern with begin and
 * end calls of their own. Edits must come after the begin, since it fills the MOD state.
 */
#include <cstring>
#include <string>

#include "fmc/core/cdu_messages.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "navdb/procedures.h"
#include "route_fixture.h"
#include "sim/sim_mirror.h"

namespace {

class RouteMod : public RouteTest {
protected:
    // Fills only the active side, so what a test finds at index 1 was put there by route_mod_begin
    // or by the test. The weather timer gets a value other than 0 so that a reset shows.
    void SetUp() override {
        g_active_route = 1;
        add(kRte1, "AAA", 47.0, -122.0);
        add(kRte1, "BBB", 46.5, -122.0);
        add(kRte1, "CCC", 46.0, -122.0);
        g_from_legs[kRte1] = new_leg("FROM", 47.4, -122.3);
        std::strcpy(g_origin_idents[0], "KSEA");
        std::strcpy(g_dest_idents[0], "KPDX");
        std::strcpy(g_dep_runway[0], "16L");
        std::strcpy(g_origin_runways[0][0].designator, "16L");
        g_dest_runway_data[0].airport_lat = 45.6;
        g_dest_weather_timer = 500;
    }
    // Some selected procedures are local variables of a test, so the pointers must not outlive it.
    void TearDown() override {
        RouteTest::TearDown();
        for (auto& sel : g_selected_procedures) sel[0] = sel[1] = nullptr;
    }
    static int messages(int cdu, int cls, const char* text) {
        int n = 0;
        for (int i = 0; i < g_cdu_message_counts[cdu][cls]; ++i) n += std::strcmp(g_cdu_messages[cdu][cls][i], text) == 0;
        return n;
    }
    // The MOD copy with BBB moved behind CCC.
    static void move_bbb() {
        route_mod_begin(0, 1);
        FlightPlanLeg* b = g_route_heads[kRte1Mod]->next;
        FlightPlanLeg* c = b->next;
        // BBB is unhooked by hand because leg_remove would free it. Its own links are cleared so
        // that leg_link receives a detached leg. This relies on BBB having a neighbour on both
        // sides.
        b->prev->next = c;
        c->prev = b->prev;
        b->next = b->prev = nullptr;
        leg_link(0, kRte1Mod, c, 1, b);
    }
};

// An erase must undo everything the begin did: the copied legs and from-leg are freed and the MOD
// entries return to their unset values, while the active route keeps its order.
TEST_F(RouteMod, EraseAfterAMoveLeavesTheRouteAndFreesTheCopy) {
    move_bbb();
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_EQ(g_cdu_exec_lit[0], 1);
    EXPECT_EQ(names(kRte1Mod), "AAA CCC BBB");
    EXPECT_STREQ(g_origin_idents[1], "KSEA");
    EXPECT_STREQ(g_dep_runway[1], "16L");
    route_execute_mod(1, 0);
    EXPECT_EQ(names(kRte1), "AAA BBB CCC");
    EXPECT_NE(g_from_legs[kRte1], nullptr);
    EXPECT_EQ(g_route_heads[kRte1Mod], nullptr);
    EXPECT_EQ(g_from_legs[kRte1Mod], nullptr);
    EXPECT_EQ(g_rte1_mod_pending, 0);
    EXPECT_STREQ(g_origin_idents[1], "");
    EXPECT_STREQ(g_origin_runways[1][0].designator, "");
    EXPECT_EQ(g_origin_runways[1][0].threshold.lat, -200.0);
    EXPECT_EQ(g_dest_weather_timer, 500);
}

// Edits one value of each sort in the MOD slot, then expects it in the active slot and the MOD
// slot back at its defaults. For g_approach_gs the default is 1, so the 0 has to move over and not
// just disappear.
TEST_F(RouteMod, ExecTakesTheCopyAndItsSlotAndClearsTheMarks) {
    move_bbb();
    std::strcpy(g_dep_runway[1], "34R");
    std::strcpy(g_origin_runways[1][1].designator, "34R");
    g_dest_runway_data[1].airport_lat = 45.7;
    g_route_offset[1] = 2.0;
    std::strcpy(g_offset_end[1], "CCC");
    g_approach_gs[1] = 0;
    g_rte_copy_flag[0] = g_intercept_pending[0] = g_from_ppos_request = 1;
    route_execute_mod(1, 1);
    EXPECT_EQ(names(kRte1), "AAA CCC BBB");
    // leg_link marked BBB as inserted, and after the exec it is an ordinary leg of the route.
    for (const FlightPlanLeg* leg = g_route_heads[kRte1]; leg; leg = leg->next) EXPECT_EQ(leg->mod_inserted, 0);
    EXPECT_STREQ(g_dep_runway[0], "34R");
    EXPECT_STREQ(g_origin_runways[0][1].designator, "34R");
    EXPECT_EQ(g_dest_runway_data[0].airport_lat, 45.7);
    EXPECT_EQ(g_dest_runway_data[1].airport_lat, -200.0);
    EXPECT_EQ(g_route_offset[0], 2.0);
    EXPECT_STREQ(g_offset_end[0], "CCC");
    EXPECT_EQ(g_route_offset[1], 0.0);
    EXPECT_EQ(g_approach_gs[0], 0);
    EXPECT_EQ(g_approach_gs[1], 1);
    EXPECT_EQ(g_rte_copy_flag[0] | g_intercept_pending[0] | g_from_ppos_request, 0);
    EXPECT_EQ(g_rta_check_timer, 90);
    EXPECT_EQ(g_dest_weather_timer, 500) << "the same airports";

    // A second edit changes only the destination. The timer drops from 500 to 0, which shows that
    // it depends on the airports and not on the exec as such.
    route_mod_begin(1, 1);
    std::strcpy(g_dest_idents[1], "KBFI");
    route_execute_mod(1, 1);
    EXPECT_STREQ(g_dest_idents[0], "KBFI");
    EXPECT_EQ(g_dest_weather_timer, 0) << "a new destination";
}

TEST_F(RouteMod, OffsetDeletedOnlyOnACduShowingTheOffsetPage) {
    g_route_offset[0] = 2.0;
    std::strcpy(g_offset_start[0], "BBB");
    route_mod_begin(0, 1);
    // Takes away the leg at which the offset starts, so the exec has to delete the offset. Both
    // CDUs are set to different pages to show which one gets the message.
    leg_remove(kRte1Mod, g_route_heads[kRte1Mod]->next);
    g_cdu_page_group[0] = 0;
    g_cdu_subpage[0][0] = 9;
    g_cdu_page_group[1] = 6;
    route_execute_mod(1, 1);
    EXPECT_EQ(messages(0, 2, "OFFSET DELETED"), 1);
    EXPECT_EQ(messages(1, 2, "OFFSET DELETED"), 0);
}

// The first exec goes from a 16L departure to one for 34R on the ground and disarms the cutback.
// The second changes the runway again, to 34L, but leaves it armed and adds no message, so the
// count stays at one per CDU.
TEST_F(RouteMod, CutbackDisarmedOnceForAnotherRunwaysSid) {
    ProcedureLeg sid16{}, sid34{}, sid34b{};
    std::strcpy(sid16.transition, "16L");
    std::strcpy(sid34.transition, "34R");
    std::strcpy(sid34b.transition, "34L");
    token_record(kTokOnGround)->value.n = 1.0;
    g_cutback_armed = 1;
    g_selected_procedures[0][0] = &sid16;
    route_mod_begin(0, 1);
    g_selected_procedures[0][1] = &sid34;
    route_execute_mod(1, 1);
    EXPECT_EQ(g_cutback_armed, 0);
    EXPECT_EQ(g_selected_procedures[0][0], &sid34);
    EXPECT_EQ(g_selected_procedures[0][1], nullptr);
    g_cutback_armed = 1;
    route_mod_begin(0, 1);
    g_selected_procedures[0][1] = &sid34b;
    route_execute_mod(1, 1);
    EXPECT_EQ(g_cutback_armed, 1) << "the message was shown already";
    EXPECT_EQ(messages(0, 0, "CUTBACK DISARMED"), 1);
    EXPECT_EQ(messages(1, 0, "CUTBACK DISARMED"), 1);
    // The token is global and no teardown resets it.
    token_record(kTokOnGround)->value.n = 0.0;
}

TEST_F(RouteMod, ClearEmptiesBothStatesAndFreesItsProcedures) {
    route_mod_begin(0, 1);
    // Taken from the heap because route_clear frees it. The choice in the MOD state points to the
    // same record and must be cleared too.
    auto* proc = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
    g_procedure_lists[3] = proc;
    g_selected_procedures[3][1] = proc;
    g_pred_countdown = 7;
    route_clear(1);
    EXPECT_EQ(g_route_heads[kRte1], nullptr);
    EXPECT_EQ(g_from_legs[kRte1], nullptr);
    EXPECT_EQ(g_route_heads[kRte1Mod], nullptr);
    EXPECT_EQ(g_rte1_mod_pending, 0);
    EXPECT_STREQ(g_origin_idents[0], "");
    EXPECT_STREQ(g_dep_runway[0], "");
    EXPECT_EQ(g_procedure_lists[3], nullptr);
    EXPECT_EQ(g_selected_procedures[3][1], nullptr);
    EXPECT_EQ(g_pred_countdown, -1);
    route_clear(3);   // another route: the routes are kept
}

TEST_F(RouteMod, GroupOneExecFillsCruiseWindsCarryingAnEnteredOne) {
    // All three legs are made cruise legs so that the wind can be followed through them: AAA gets
    // the new 270/55, BBB keeps its 90/40, and CCC behind it takes over 90/40.
    for (FlightPlanLeg* leg = g_route_heads[kRte1]; leg; leg = leg->next) leg->flt_phase = LegPhase::kCruise;
    FlightPlanLeg* b = g_route_heads[kRte1]->next;
    b->weather[0] = {-1000, 90, 40, -1000, 1};
    g_active_route = 0;
    mod_begin_group1(1);
    EXPECT_EQ(g_cdu_exec_lit[1], 1);
    g_perf_cruise_wind_dir_mod = 270;
    g_perf_cruise_wind_speed_mod = 55;
    g_cost_index_mod = 35;
    mod_end_group1(1);
    EXPECT_EQ(g_cost_index, 35);
    EXPECT_EQ(g_cost_index_mod, -1);
    const FlightPlanLeg* a = g_route_heads[kRte1];
    EXPECT_EQ(a->weather[0].wind_dir, 270);
    EXPECT_EQ(a->weather[0].wind_speed, 55);
    EXPECT_EQ(b->weather[0].wind_dir, 90) << "its own entry stays";
    EXPECT_EQ(b->next->weather[0].wind_dir, 90) << "and is carried on";
    EXPECT_EQ(b->next->weather[0].wind_speed, 40);
}

// Each block begins, edits the MOD value and begins again. If the second begin copied once more,
// the 80 would fall back to 20. Groups 1 and 4 are then erased and keep the old value, groups 2
// and 3 are executed and take the new one.
TEST_F(RouteMod, BeginWhilePendingKeepsTheEdits) {
    g_cost_index = 20;
    mod_begin_group1(0);
    g_cost_index_mod = 80;
    mod_begin_group1(0);
    EXPECT_EQ(g_cost_index_mod, 80);
    mod_end_group1(0);
    EXPECT_EQ(g_cost_index, 20);
    EXPECT_EQ(g_mod_pending, 0);

    g_clb_sel_speed[0] = 250;
    mod_begin_group2(0);
    g_clb_sel_speed[1] = 280;
    mod_begin_group2(0);
    EXPECT_EQ(g_clb_sel_speed[1], 280);
    mod_end_group2(1);
    EXPECT_EQ(g_clb_sel_speed[0], 280);
    EXPECT_EQ(g_clb_sel_speed[1], -1);

    g_step_altitude[0] = 2000;
    mod_begin_group3(0);
    g_step_altitude[1] = 4000;
    mod_begin_group3(0);
    EXPECT_EQ(g_step_altitude[1], 4000);
    mod_end_group3(1);
    EXPECT_EQ(g_step_altitude[0], 4000);

    g_des_sel_speed[0] = 290;
    mod_begin_group4(0);
    g_des_sel_speed[1] = 300;
    mod_begin_group4(0);
    EXPECT_EQ(g_des_sel_speed[1], 300);
    mod_end_group4(0);
    EXPECT_EQ(g_des_sel_speed[0], 290);
    EXPECT_EQ(g_mod_group4_pending, 0);
}

TEST_F(RouteMod, PerfInitCompleteMarkedWhilePending) {
    g_perf_init_complete = 1;
    mod_begin_group1(0);
    // While the group is pending the flag reads 2 instead of 1, so code that compares it with 1
    // sees the difference.
    EXPECT_EQ(g_perf_init_complete, 2);
    EXPECT_EQ(mod_end_group1(0), 1);
}

}  // namespace
