/*
 * Drives whole FMC steps against a fake simulator and checks the global state each one leaves
 * behind. A test seeds globals, puts keys in a CDU's queue and calls step(), which runs update_fmc
 * and then serves the path rebuild that the update asks for. That pairing matters, because an
 * update that finds a rebuild still pending leaves the queue alone. An observer hook logs the keys
 * that the update takes from the queue, while lamps, pages, weights and N1 references are read
 * straight from the globals. Since those globals outlive a test, several tests put back what SetUp
 * does not.
 */
#include <cstring>
#include <vector>

#include "base/units.h"
#include "cdu/cdu_lamps.h"
#include "cdu/keys/cdu_key_state.h"
#include "cdu/keys/cdu_selections.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "cdu/keys/cdu_key_queue.h"
#include "systems/du_page_items.h"
#include "controls/systems_panels/lights_panel.h"
#include "displays/display_unit.h"
#include "displays/render_thread.h"
#include "fmc/core/fmc.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/rte_edits.h"
#include "perf/fmc_lookups.h"
#include "platform/gauge.h"
#include "route_fixture.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/electrical_step.h"
#include "systems/failures.h"
#include "systems/fuel.h"

namespace {

// One entry of the observer's log; the order of entries in g_run is the order in which the keys
// ran.
struct RunKey {
    int32_t cdu, id;
    uint8_t play;
};
std::vector<RunKey> g_run;
void record_key(int32_t cdu, int32_t id, uint8_t play) { g_run.push_back({cdu, id, play}); }

// Adds a fake simulator and the key log to the route fixture. A test must go through step(), or
// clear g_path_rebuild itself, before it expects another update to run keys.
class FmcStep : public RouteTest {
protected:
    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        electrical_power_defaults();
        // Frame 20 is past the 11-frame gate of display_path_rebuild_step, so step() can serve its
        // rebuild; the tests of that gate set 10 and 11 themselves.
        g_frame_count = 20;
        // 1 is the normal switch position in these tests: 0 shows the lamps as under test and 2
        // dims them.
        Lights_Test_Status = 1;
        g_path_rebuild = 0;
        g_cdu_key_observer = record_key;
        g_run.clear();
        g_sound_requests.clear();
    }
    void TearDown() override {
        // The hook comes off before the base teardown, so that no key run later lands in this log.
        g_cdu_key_observer = nullptr;
        RouteTest::TearDown();
    }
    // One FMC step and the rebuild it asks for, as the render thread serves it between frames.
    static void step() {
        // The update raises g_path_rebuild and the next call clears it. If it stayed raised, the
        // following step would hold its keys and the test would fail far from the cause.
        update_fmc();
        EXPECT_TRUE(display_path_rebuild_step());
    }
    // Appends at the tail of one CDU's queue as a key press would, without starting the delay. The
    // caller sets g_cdu_key_delay, and a delay of 1 lets the queue run in the next step.
    static void queue(int32_t cdu, int32_t id, uint8_t play) {
        g_cdu_key_queue[cdu][g_cdu_key_count[cdu]++] = id;
        // The index is counted from the CDU's own first id, so the same key has the same index on
        // both CDUs.
        int32_t index = cdu_key_index(id - kCduKeyIdFirst - cdu * kCduKeyIdStride);
        if (index >= 0) g_cdu_key_play[cdu][index] = play;   // the brightness set has no key index
    }
};

// With a rebuild pending, two updates must change neither the queue nor the deferred EXEC. Once
// frame 11 lets the rebuild be served, a single update runs both, the EXEC of CDU 2 ahead of the
// key of CDU 1.
TEST_F(FmcStep, ARebuildPendingHoldsTheKeysAndTheDeferredExec) {
    queue(0, 1209, 1);
    g_cdu_key_delay[0] = 1;
    g_cdu_exec_pending[1] = 1;
    g_cdu_exec_play[1] = 1;
    g_path_rebuild = 1;
    update_fmc();
    update_fmc();
    EXPECT_TRUE(g_run.empty());
    EXPECT_EQ(g_cdu_key_count[0], 1);
    EXPECT_EQ(g_cdu_exec_pending[1], 1);
    g_frame_count = 10;
    EXPECT_FALSE(display_path_rebuild_step()) << "not before the 11th frame";
    g_frame_count = 11;
    EXPECT_TRUE(display_path_rebuild_step());
    EXPECT_EQ(g_path_rebuild.load(), 0);
    // A bare update_fmc, not step(), so that the rebuild request it raises can still be seen in
    // the last check.
    update_fmc();
    ASSERT_EQ(g_run.size(), 2u);
    EXPECT_EQ(g_run[0].id, 1238) << "the deferred EXEC first";
    EXPECT_EQ(g_run[1].id, 1209);
    EXPECT_EQ(g_path_rebuild.load(), 1);
}

// The whole queue of a CDU is emptied in one step, each key keeping its own click flag. Four ids
// go in and three run; the dropped one leaves no gap or stop in the order.
TEST_F(FmcStep, QueuedKeysRunInOrderAndOthersAreDropped) {
    queue(0, 1167, 1);   // A
    queue(0, 1151, 1);   // a page key's id: dropped
    queue(0, 1168, 0);   // B
    queue(0, 1209, 1);   // LSK 1L
    g_cdu_key_delay[0] = 1;
    queue(1, 1167 + 72, 1);
    // The delays run per CDU: 2 becomes 1 in the first step, so this key waits for the second,
    // when CDU 1 has nothing left.
    g_cdu_key_delay[1] = 2;
    step();
    ASSERT_EQ(g_run.size(), 3u);
    EXPECT_EQ(g_run[0].id, 1167);
    EXPECT_EQ(g_run[0].play, 1);
    EXPECT_EQ(g_run[1].id, 1168);
    EXPECT_EQ(g_run[1].play, 0);
    EXPECT_EQ(g_run[2].id, 1209);
    EXPECT_EQ(g_cdu_key_count[0], 0);
    for (int32_t id : g_cdu_key_queue[0]) EXPECT_EQ(id, 0);
    EXPECT_EQ(g_cdu_key_count[1], 1) << "CDU 2's delay has not run down";
    step();
    ASSERT_EQ(g_run.size(), 4u);
    EXPECT_EQ(g_run[3].cdu, 1);
}

TEST_F(FmcStep, LightsTestShowsEveryLampOfAPoweredCduBright) {
    Lights_Test_Status = 0;
    // The open breaker takes the power from the second CDU only, which makes index 1 the dark one
    // in the lamp checks.
    g_circuit_breakers[kBrkCdu2] = 0;
    g_cdu_keyboard_mode[1] = CduKeyboardMode::kOff;
    step();
    for (const uint8_t* lamp : {g_cdu_lamp_msg, g_cdu_lamp_exec, g_cdu_lamp_ofst, g_cdu_lamp_upper_left,
                                g_cdu_lamp_fail, g_cdu_lamp_kbd}) {
        EXPECT_EQ(lamp[0], 2);
        // The arrays are told apart by address; the keyboard lamp is the only one expected at 2 on
        // the unpowered CDU, though its keyboard mode is off.
        EXPECT_EQ(lamp == g_cdu_lamp_kbd ? 2 : 0, lamp[1]) << "a dark CDU shows only its keyboard lamp";
    }
    EXPECT_EQ(g_cdu_unavailable[1], 1);
    Lights_Test_Status = 2;
    g_circuit_breakers[kBrkCdu2] = 1;
    g_cdu_keyboard_mode[0] = CduKeyboardMode::kEntry;
    // A lit lamp needs a reason once the test position is left. This count gives the first CDU's
    // MSG lamp one, while its upper left lamp has none and goes out.
    g_cdu_message_counts[0][1] = 1;
    step();
    EXPECT_EQ(g_cdu_lamp_kbd[0], 1) << "dim";
    EXPECT_EQ(g_cdu_lamp_msg[0], 1);
    EXPECT_EQ(g_cdu_lamp_msg[1], 0);
    EXPECT_EQ(g_cdu_lamp_upper_left[0], 0);
}

// The lamp needs both the lit flag and a pending modification. When the last modification goes,
// the step clears the flag itself, so it cannot light again by mistake with a later one.
TEST_F(FmcStep, ExecLampFollowsPendingModifications) {
    g_cdu_exec_lit[0] = 1;
    g_mod_group3_pending = 1;
    step();
    EXPECT_EQ(g_cdu_lamp_exec[0], 2);
    g_mod_group3_pending = 0;
    step();
    EXPECT_EQ(g_cdu_exec_lit[0], 0);
    EXPECT_EQ(g_cdu_lamp_exec[0], 0);
}

TEST_F(FmcStep, FailedFmcSendsBothCdusToTheMenu) {
    g_fail_fmc_l = 1;
    g_cdu_page_group[0] = 6;
    g_cdu_page_group[1] = 4;
    g_frame_count = 10;
    update_fmc();
    // At frame 10 the rebuild would be refused, so the request is lowered by hand; left raised, it
    // would hold up the next step.
    g_path_rebuild = 0;
    EXPECT_EQ(g_cdu_page_group[0], 6) << "not before frame 11";
    EXPECT_EQ(g_cdu_last_page[0], 6);
    g_frame_count = 11;
    step();
    EXPECT_EQ(g_cdu_page_group[0], 10);
    EXPECT_EQ(g_cdu_page_group[1], 10);
    EXPECT_EQ(g_cdu_lamp_fail[0], 2);
    EXPECT_EQ(g_fmc_failed[0], 1);
    EXPECT_EQ(g_cdu_last_page[0], 6) << "the page before the menu";
    g_fail_fmc_l = 0;
    // The failure is lifted but the standby bus is dead: loss of power alone must also count as
    // failed, and it makes the CDU unavailable as well.
    g_bus_powered[kBusAcStandby] = 0;
    step();
    EXPECT_EQ(g_fmc_powered[0], 0);
    EXPECT_EQ(g_fmc_failed[0], 1);
    EXPECT_EQ(g_cdu_unavailable[0], 1);
    g_bus_powered[kBusAcStandby] = 1;
}

// The keys run before the step takes the FMC power, so a key queued in the frame the serving FMC fails still acts,
// while that frame's lamp and MENU page already show the failure; the next key is refused.
TEST_F(FmcStep, QueuedKeysActOnThePowerTheLastFrameLeft) {
    // A healthy step first, because the queued key is judged by the power state that the previous
    // step stored.
    step();
    ASSERT_EQ(g_fmc_failed[0], 0);
    queue(0, 1167, 1);   // A
    g_cdu_key_delay[0] = 1;
    g_fail_fmc_l = 1;
    step();
    EXPECT_STREQ(g_scratchpad[0], "A");
    EXPECT_EQ(g_fmc_failed[0], 1);
    EXPECT_EQ(g_cdu_lamp_fail[0], 2);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupMenu);
    queue(0, 1168, 1);   // B
    g_cdu_key_delay[0] = 1;
    step();
    EXPECT_STREQ(g_scratchpad[0], "A");
    EXPECT_EQ(g_run.size(), 2u) << "both keys ran; only the first was served";
}

// The wait is counted from the last step in which the repeat counter changed. The first step sees
// it go to 3, the next 14 stay silent, and the 15th plays the click and resets both the key and
// the counter.
TEST_F(FmcStep, ClrReleaseClicks15FramesAfterTheRepeatStops) {
    g_cdu_key_down[0][kCduKeyClr] = 1;
    g_cdu_key_play[0][kCduKeyClr] = 1;
    g_cdu_clr_repeat[0] = 3;
    step();   // the counter moved
    for (int i = 0; i < 14; ++i) step();
    EXPECT_EQ(sound_requests("CDUKeyRelease", 1), 0);
    step();
    EXPECT_EQ(sound_requests("CDUKeyRelease", 1), 1);
    EXPECT_EQ(g_cdu_key_down[0][kCduKeyClr], 0);
    EXPECT_EQ(g_cdu_clr_repeat[0], 0);
}

// Both run on their own timers. The key, started at 2, is up after the second step; the rocker,
// started at 1, stays pressed through two steps and returns to its rest value 1 in the third. Each
// adds one release click.
TEST_F(FmcStep, KeyAnimationAndBrtRockerEndWithTheirClicks) {
    g_cdu_key_down[1][39] = 1;   // A
    g_cdu_key_timer[1][39] = 2;
    g_cdu_key_play[1][39] = 1;
    g_cdu_brt_rocker[0] = 2;
    g_cdu_brt_timer[0] = 1;
    g_cdu_brt_play[0] = 1;
    step();
    EXPECT_EQ(g_cdu_brt_rocker[0], 2);
    step();
    EXPECT_EQ(g_cdu_key_down[1][39], 0);
    EXPECT_EQ(g_cdu_brt_rocker[0], 2);
    step();
    EXPECT_EQ(g_cdu_brt_rocker[0], 1);
    EXPECT_EQ(sound_requests("CDUKeyRelease", 1), 2);
}

TEST_F(FmcStep, ClosingTheCduWindowEndsKeyboardEntryOnThatCduOnly) {
    g_cdu_keyboard_mode[0] = g_cdu_keyboard_mode[1] = CduKeyboardMode::kEntry;
    sim.visible_windows[10185] = true;
    sim.visible_windows[10205] = true;
    // This step has to see both windows open, since entry mode ends on the change from open to
    // closed.
    step();
    sim.visible_windows[10185] = false;
    step();
    EXPECT_EQ(g_cdu_keyboard_mode[0], CduKeyboardMode::kOff);
    EXPECT_EQ(g_cdu_keyboard_mode[1], CduKeyboardMode::kEntry);
}

// Each list gets a leg followed by a discontinuity with nothing behind it. The step must drop that
// tail from the MOD lists too, active or not.
TEST_F(FmcStep, EveryStepTidiesAllFourLists) {
    for (int32_t list = 0; list < kRouteLists; ++list) {
        add(list, "AAA", 46, -122);
        disco(list);
    }
    step();
    for (int32_t list = 0; list < kRouteLists; ++list) EXPECT_EQ(names(list), "AAA") << list;
}

// The entry runs from the key queue and the same step tidies the list: the fix the line began with stays behind
// the discontinuity that the entry put in front of it.
TEST_F(FmcStep, APositionEnteredOnTheFirstRteLineKeepsThatLinesFix) {
    FlightPlanLeg* fix = add(0, "PDXIF", 45.6481, -122.8072);
    std::snprintf(fix->route_name, sizeof fix->route_name, "DIRECT");
    add(0, "PDXFA", 45.6216, -122.7144, LegType::kApproach, WaypointType::kApproach);
    add(0, "RW10R", 45.5952, -122.6215, LegType::kRunway, WaypointType::kApproach);
    g_active_route = 0;
    g_rte_shows_rte1[0] = 1;
    g_cdu_page_group[0] = kCduGroupRte;
    g_cdu_subpage[0][kCduGroupRte] = 1;
    g_rte_page[0] = 2;
    std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "N46W123");
    queue(0, kCduKeyIdFirst + 60 + 6, 1);   // LSK 1R
    g_cdu_key_delay[0] = 1;
    step();
    // The first step runs the key and tidies; the second proves that tidying again leaves the
    // result as it is.
    step();
    EXPECT_EQ(names(0), "WPT01 - PDXIF PDXFA RW10R");
    EXPECT_STREQ(g_scratchpad[0], "");
    EXPECT_TRUE(links_consistent(0));
    g_cdu_page_group[0] = 0;
    g_rte_page[0] = 1;
}

// Three tanks of 2000 kg give a total of 6000, and with the zero-fuel weight of 50000 a gross
// weight of 56000. The total must therefore be taken before the weight in the same step.
TEST_F(FmcStep, TheStepKeepsTheFuelWeightAndTheN1References) {
    g_fqis_powered = 1;
    for (int t = 0; t < 3; ++t) g_fuel_qty_fail[t] = 0, g_fuel_weight_kg[t] = 2000.0;
    g_fuel_source_sensed = 1;
    g_zfw = 50000.0;
    g_n1_set_mode = kN1SetBoth;
    g_n1_set_both = 95.0;
    step();
    EXPECT_DOUBLE_EQ(g_totalizer_fuel, 6000.0);
    EXPECT_DOUBLE_EQ(g_gross_weight, 56000.0);
    EXPECT_DOUBLE_EQ(g_n1_ref[0], 95.0);
    EXPECT_DOUBLE_EQ(g_n1_ref[1], 95.0);
    // The gross weight holds once the zero-fuel weight is unset.
    g_zfw = -1.0;
    // Emptying a tank makes a stale value visible: a recomputed weight could not stay at 56000.
    g_fuel_weight_kg[0] = 0.0;
    step();
    EXPECT_DOUBLE_EQ(g_gross_weight, 56000.0);
    g_n1_set_mode = kN1SetAuto;
    g_n1_set_both = -1.0;
    g_gross_weight = -1.0;
}

// The N1 SET page of a display unit, clicked and turned as the pilot does: the FMC's next step flies the set N1
// on the engines it names and the FMC's own limit on the others.
TEST_F(FmcStep, TheN1SetPageSelectsTheReferenceOfEachEngine) {
    DisplayUnit& du = g_display_units[0];
    du.format[0] = 7;
    du.sub_page[0] = 2;
    // Puts the item under the pointer and sends the mouse event. A failed assertion in here leaves
    // only the lambda, so the calling loop goes on.
    auto act = [&](int32_t item, uint32_t flags) {
        du.page_item[0] = item;
        ASSERT_TRUE(du_page_item_action(0, 0, 2, flags));
    };
    step();
    // Read once, while no N1 is set, as the value that an engine without a set N1 must return to
    // in each case.
    const double limit[2] = {g_n1_limit[0], g_n1_limit[1]};
    struct Case {
        const char* what;
        int32_t mode_item, box_item;   // the selection clicked; its box, clicked then turned up twice (0 none)
        bool eng1_set, eng2_set;
    } cases[] = {
        {"BOTH", 2, 3, true, true},
        {"ENG 1", 5, 6, true, false},
        {"ENG 2", 8, 9, false, true},
        {"AUTO", 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        act(c.mode_item, plat::kMouseLeftSingle);
        double set = -1.0;
        if (c.box_item) {
            act(c.box_item, plat::kMouseLeftSingle);   // the box opens for its edit
            act(c.box_item + 1, plat::kMouseWheelUp);   // an unset box starts from the FMC's limit
            act(c.box_item + 1, plat::kMouseWheelUp);
            // An unset box holds -1, so a positive value shows that the wheel turns reached the
            // box that was opened.
            set = c.box_item == 3 ? g_n1_set_both : c.box_item == 6 ? g_n1_set_eng1 : g_n1_set_eng2;
            ASSERT_GT(set, 0.0);
        }
        step();
        EXPECT_DOUBLE_EQ(g_n1_ref[0], c.eng1_set ? set : limit[0]);
        EXPECT_DOUBLE_EQ(g_n1_ref[1], c.eng2_set ? set : limit[1]);
    }
}

// The climb and engine-out speeds the CLB and CRZ pages offer come from the FMC's step at its gross weight.
TEST_F(FmcStep, TheStepKeepsTheClimbAndEngineOutSpeedsAtTheGrossWeight) {
    g_fqis_powered = 1;
    for (int t = 0; t < 3; ++t) g_fuel_qty_fail[t] = 0, g_fuel_weight_kg[t] = 2000.0;
    g_fuel_source_sensed = 1;
    // 62000 plus 6000 kg of fuel is 68000 kg, about 149,914 lb; the speed functions take pounds,
    // hence the conversion below.
    g_zfw = 62000.0;
    step();
    ASSERT_DOUBLE_EQ(g_gross_weight, 68000.0);
    const double lb = 68000.0 / kKgPerPound;
    EXPECT_DOUBLE_EQ(g_max_rate_speed, max_rate_climb_speed(lb));
    EXPECT_DOUBLE_EQ(g_max_angle_speed, speed_by_weight_t(lb));
    EXPECT_GT(g_max_rate_speed, g_max_angle_speed);
    EXPECT_GT(g_eo_clb_speed, 200.0);
    EXPECT_DOUBLE_EQ(g_eo_clb_speed, g_eo_crz_speed);
    g_gross_weight = -1.0;
}

}  // namespace
