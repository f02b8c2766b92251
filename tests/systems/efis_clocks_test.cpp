/*
 * Drives two steps directly, clocks_step() for the chronograph and elapsed-time counters and
 * efis_panels_step() for the terrain pop-up and the MINS knob. Both compare present values with
 * previous ones held in globals, and the tests write these pairs themselves to create an edge or
 * to rule one out. Clock results are counted in updates, so the loops stand for passing time. The
 * terrain tests add their own starting panel state on top of the clock fixture.
 */
#include "step_fixture.h"

#include "controls/display_controls.h"
#include "controls/mcp/efis_panel.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "surveillance/egpws_records.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/nav_radios.h"
#include "controls/mcp/efis_panel_records.h"

namespace {

class EfisClocksTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        // A DEU that is not ready resets the chronograph, so both must be ready for it to count.
        g_deu_ready[0] = g_deu_ready[1] = 1;
        g_sim_rate = 1.0;
    }
};

TEST_F(EfisClocksTest, ChronographAdvancesByTheWholeSimulationRate) {
    struct Case {
        double rate;
        int32_t after_ten;
    };
    // The rate is cut to a whole number before it is added: 2.9 adds 2 per update, giving 20 after
    // ten, and 0.5 adds nothing.
    for (const Case c : {Case{1.0, 10}, Case{4.0, 40}, Case{0.5, 0}, Case{2.9, 20}}) {
        SCOPED_TRACE(c.rate);
        g_sim_rate = c.rate;
        g_chrono_state[0] = ChronoState::kRunning;
        g_chrono_elapsed[0] = 0;
        for (int i = 0; i < 10; ++i) clocks_step();
        EXPECT_EQ(g_chrono_elapsed[0], c.after_ten);
    }
    // The chronograph still holds 20 from the last case, and a pause must leave it there.
    g_sim_paused = 1;
    clocks_step();
    EXPECT_EQ(g_chrono_elapsed[0], 20);
    g_sim_paused = 0;
    g_chrono_state[0] = ChronoState::kStopped;   // stopped: holds
    clocks_step();
    EXPECT_EQ(g_chrono_elapsed[0], 20);
    g_deu_ready[0] = 0;      // a DEU restart resets it
    clocks_step();
    EXPECT_EQ(g_chrono_state[0], ChronoState::kReset);
    EXPECT_EQ(g_chrono_elapsed[0], 0);
}

TEST_F(EfisClocksTest, ElapsedTimeStartsOnALiftOffEdgeAndHoldsThirtySecondsAfterTouchdown) {
    // Present and previous are both airborne, so there is no lift-off edge and the timer must not
    // start.
    g_on_ground[1] = g_on_ground_prev[1] = 0;   // started in the air
    for (int i = 0; i < 5; ++i) clocks_step();
    EXPECT_EQ(g_et_state[1], EtState::kReset);
    EXPECT_EQ(g_et_elapsed[1], 0);

    g_on_ground[1] = g_on_ground_prev[1] = 1;
    clocks_step();
    g_on_ground[1] = 0;   // lift-off
    clocks_step();
    EXPECT_EQ(g_et_state[1], EtState::kRunning);
    EXPECT_EQ(g_et_elapsed[1], 1);
    // Moves the previous value on by hand, so the lift-off edge lasts for one update. That update
    // already counted 1, and the 99 below bring it to 100.
    g_on_ground_prev[1] = 0;
    for (int i = 0; i < 99; ++i) clocks_step();
    EXPECT_EQ(g_et_elapsed[1], 100);

    g_on_ground[1] = 1;   // touchdown: runs on for 540 updates, then holds
    // Stops one update short of the 540, which are the thirty seconds of the test's name at 18
    // updates a second.
    for (int i = 0; i < 539; ++i) clocks_step();
    EXPECT_EQ(g_et_state[1], EtState::kRunning);
    clocks_step();
    EXPECT_EQ(g_et_state[1], EtState::kHeld);
    const int32_t held = g_et_elapsed[1];
    for (int i = 0; i < 20; ++i) clocks_step();
    EXPECT_EQ(g_et_elapsed[1], held);
}

TEST_F(EfisClocksTest, ClocksWaitForUpdateEleven) {
    g_frame_count = 10;
    g_chrono_state[0] = ChronoState::kRunning;
    clocks_step();
    EXPECT_EQ(g_chrono_elapsed[0], 0);
}

class TerrainPopUpTest : public EfisClocksTest {
protected:
    void SetUp() override {
        EfisClocksTest::SetUp();
        g_egpws_level = g_egpws_level_prev = 0;
        // Terrain starts off, weather on and the range at 7, so whatever the pop-up changes is
        // visible.
        g_efis_terr[0] = 0;
        g_efis_wxr[0] = 1;
        g_nd_mode[0] = NdMode::kMap;
        EFIS_1_ND_Range = 7;
    }
};

TEST_F(TerrainPopUpTest, AWarningEdgeSwitchesTerrainOnAtTenMiles) {
    // Runs once at level 0, so the rise to 6 is an edge.
    efis_panels_step();
    g_egpws_level = 6;
    efis_panels_step();
    EXPECT_EQ(g_efis_terr[0], 1);
    EXPECT_EQ(g_efis_wxr[0], 0);
    // Range index 4 is the ten-mile setting.
    EXPECT_EQ(EFIS_1_ND_Range, 4);
    EXPECT_EQ(g_efis_terr[1], 1);   // the other side had it off as well
}

TEST_F(TerrainPopUpTest, NoPopUpInPlanOnAFailedPanelOrWhileTheLevelStays) {
    struct Case {
        const char* name;
        NdMode mode;
        uint8_t fail;
        int32_t prev;
    };
    // Each case removes one condition. In the first two the level does rise from 0 to 3, so the
    // mode or the failure alone must block the pop-up; in the third the previous level is already
    // 3, so there is no edge.
    for (const Case c : {Case{"plan", NdMode::kPlan, 0, 0}, Case{"failed panel", NdMode::kMap, 1, 0},
                         Case{"level stays", NdMode::kMap, 0, 3}}) {
        SCOPED_TRACE(c.name);
        g_efis_terr[0] = 0;
        g_nd_mode[0] = c.mode;
        g_fail_efis_cp_capt = c.fail;
        g_egpws_level_prev = c.prev;
        g_egpws_level = 3;
        EFIS_1_ND_Range = 7;
        efis_panels_step();
        EXPECT_EQ(g_efis_terr[0], 0);
        EXPECT_EQ(EFIS_1_ND_Range, 7);
    }
    g_fail_efis_cp_capt = 0;
}

TEST_F(EfisClocksTest, MinsKnobSpeedFollowsTheTurnCounterWithHysteresis) {
    g_mins_knob_counter[0] = 9;   // capped to 3: medium straight away
    efis_panels_step();
    EXPECT_EQ(g_mins_knob_counter[0], 3);
    EXPECT_EQ(g_mins_knob_speed[0], 1);
    // The same count of 3 gave medium on the first update and gives fast on this one. On the way
    // down, a count of 2 still keeps fast.
    g_mins_knob_counter[0] = 4;   // 3 after the count: fast
    efis_panels_step();
    EXPECT_EQ(g_mins_knob_speed[0], 2);
    efis_panels_step();           // 2: still fast
    EXPECT_EQ(g_mins_knob_speed[0], 2);
    efis_panels_step();           // 1: medium
    EXPECT_EQ(g_mins_knob_speed[0], 1);
    efis_panels_step();           // 0: slow
    EXPECT_EQ(g_mins_knob_speed[0], 0);
}

}  // namespace
