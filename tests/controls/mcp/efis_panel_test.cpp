/*
 * Drives the EFIS control handlers directly and checks the switch positions, the effective
 * settings behind them and what is sent to the simulator. A switch position and the setting in
 * effect are separate values: without panel power the ND mode, VOR/ADF and minimums selectors
 * still turn while their effect stays behind. Both sides share the handlers through a side index,
 * 0 for the captain and 1 for the first officer, and the control panel switch can copy one side's
 * settings to the other. The barometric tests also depend on the mirrored simulator variables,
 * which have to be read before a knob or button uses them.
 */
#include "controls/mcp/efis_panel.h"

#include "displays/display_unit.h"
#include "controls/mcp/efis_panel_records.h"
#include "systems/nd_nearby.h"
#include "support/mcp_fixture.h"
#include "displays/display_unit_controls.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "state/options.h"
#include "systems/efis_clocks.h"
#include "controls/radios/wxr_panel_records.h"
#include "surveillance/pws_records.h"
#include "systems/nav_radios.h"

// Both panels start powered; a test of the unpowered behaviour clears the flag of its side itself.
class Efis : public McpTest {
protected:
    void SetUp() override {
        McpTest::SetUp();
        g_efis_panel_ok[0] = g_efis_panel_ok[1] = 1;
    }
};

// The mode switch moves to 1 while the mode in effect stays at APP, and a mismatch timer is loaded
// with 90. The range knob differs: without power even its position does not move.
TEST_F(Efis, UnpoweredNdModeSwitchMovesButTheEffectiveModeStays) {
    g_efis_panel_ok[0] = 0;
    ctl_efis_nd_mode_inc(1, 0);
    EXPECT_EQ(EFIS_1_ND_Mode_Status, 1);
    EXPECT_EQ(g_nd_mode[0], NdMode::kApp);
    EXPECT_EQ(g_nd_mode_mismatch_timer[0], 90);
    ctl_efis_nd_range_inc(1, 0);
    EXPECT_EQ(EFIS_1_ND_Range, 0);
}

// Entering PLAN clears the waypoint index, so a 7 left from earlier use does not choose the
// centre. Position 3 is the last one: a step up stops there and a set to 4 is ignored.
TEST_F(Efis, NdModeIntoPlanResetsTheCentreWaypoint) {
    g_nd_plan_centre_index[1] = 7;
    ctl_efis_nd_mode_set(1, 1, 3);
    EXPECT_EQ(g_nd_mode[1], NdMode::kPlan);
    EXPECT_EQ(g_nd_plan_centre_index[1], 0);
    ctl_efis_nd_mode_inc(1, 1);   // at the top: nothing
    EXPECT_EQ(EFIS_2_ND_Mode_Status, 3);
    ctl_efis_nd_mode_set(1, 1, 4);
    EXPECT_EQ(EFIS_2_ND_Mode_Status, 3);
}

// WXR and TERR exclude each other on one side, so switching either on must clear the other. Both
// directions are tested, starting from TERR.
TEST_F(Efis, WxrOnSwitchesTerrOffAndTerrOnSwitchesWxrOff) {
    g_wxr_system = 0;
    ctl_efis_terr_press(1, 0, 1, 0);
    EXPECT_EQ(g_efis_terr[0], 1);
    ctl_efis_wxr_press(1, 0, 1, 0);
    EXPECT_EQ(g_efis_wxr[0], 1);
    EXPECT_EQ(g_efis_terr[0], 0);
    EXPECT_EQ(g_pws_test_timer, 270) << "the radar is switched off: its self-test starts";
    EXPECT_EQ(g_pws_test_state, WxrTestState::kStage1);
    EXPECT_TRUE(du_layer_refresh_requested(&g_display_units[0]));
    ctl_efis_terr_press(1, 0, 1, 0);
    EXPECT_EQ(g_efis_wxr[0], 0);
    EXPECT_EQ(g_efis_terr[0], 1);
}

// The set goes from 0 straight to 2 without passing the normal position 1. The copy runs one way,
// from index 1 to index 0, and also starts the captain's range timer at 9 as a turn of the range
// knob would.
TEST_F(Efis, ControlPanelSetFromBothOn1ToBothOn2CopiesTheFirstOfficersSettings) {
    Control_Panel_Switch_Status = 0;
    EFIS_2_ND_Range = 6;
    EFIS_2_MTRS = 1;
    EFIS_2_VSD = 1;
    g_efis_baro_mins[1] = 1200;
    g_efis_baro_mins_shown[1] = 1;
    g_efis_wxr[1] = 1;
    ctl_dspy_control_panel_set(1, 2);
    EXPECT_EQ(Control_Panel_Switch_Status, 2);
    EXPECT_EQ(EFIS_1_ND_Range, 6);
    EXPECT_EQ(g_nd_range_timer[0], 9);
    EXPECT_EQ(EFIS_1_MTRS, 1);
    EXPECT_EQ(EFIS_1_VSD, 1);
    EXPECT_EQ(g_efis_baro_mins[0], 1200);
    EXPECT_EQ(g_efis_baro_mins_shown[0], 1);
    EXPECT_EQ(g_efis_wxr[0], 1);
    EXPECT_EQ(EFIS_2_ND_Range, 6);
}

// The switch starts at 1, so one step down reaches 0, where the captain's side is the source of
// the copy.
TEST_F(Efis, ControlPanelStepFromNormalCopiesTheCaptainsSettings) {
    EFIS_1_ND_POS = 1;
    ctl_dspy_control_panel_dec(1);
    EXPECT_EQ(Control_Panel_Switch_Status, 0);
    EXPECT_EQ(EFIS_2_ND_POS, 1);
    ctl_dspy_control_panel_dec(1);   // at 0: nothing
    EXPECT_EQ(Control_Panel_Switch_Status, 0);
}

// A minimum of -1000 that is not shown means switched off. Each case gives the selected reference,
// the stored value, whether it is shown, the knob speed and the direction, then the expected
// result.
TEST_F(Efis, MinsKnobTable) {
    struct Case {
        uint8_t baro;
        int32_t stored;
        uint8_t shown;
        int32_t accel;
        int direction;
        int32_t expected;
        uint8_t expected_shown;
    };
    // With 1200 stored but hidden, the first click in either direction just shows it. With nothing
    // stored, a click up starts at 500 for baro or 200 for radio, and a click down leaves it off.
    // At speed 1 a step is 10: 200 becomes 210, and -990 reaches -1000, which hides the value
    // again.
    for (Case c : {Case{0, 10, 1, 2, -1, -1000, 0}, Case{1, 1200, 0, 0, -1, 1200, 1}, Case{1, 1200, 0, 0, 1, 1200, 1},
                   Case{1, -1000, 0, 0, 1, 500, 1}, Case{0, -1000, 0, 0, 1, 200, 1}, Case{1, -1000, 0, 0, -1, -1000, 0},
                   Case{0, 200, 1, 1, 1, 210, 1}, Case{1, -990, 1, 1, -1, -1000, 0}}) {
        EFIS_1_BARO_RADIO_Status = c.baro;
        // The switch position and the mode in effect are set together, because they can differ and
        // writing one does not change the other.
        g_efis_mins_mode[0] = c.baro ? MinsMode::kBaro : MinsMode::kRadio;
        g_efis_radio_mins[0] = g_efis_baro_mins[0] = c.stored;
        g_efis_radio_mins_shown[0] = g_efis_baro_mins_shown[0] = c.shown;
        g_mins_knob_speed[0] = c.accel;
        if (c.direction < 0)
            ctl_efis_mins_dec(1, 0, 0);
        else
            ctl_efis_mins_inc(1, 0, 0);
        int32_t mins = c.baro ? g_efis_baro_mins[0] : g_efis_radio_mins[0];
        uint8_t shown = c.baro ? g_efis_baro_mins_shown[0] : g_efis_radio_mins_shown[0];
        EXPECT_EQ(mins, c.expected) << "baro " << int(c.baro) << " stored " << c.stored;
        EXPECT_EQ(shown, c.expected_shown) << "baro " << int(c.baro) << " stored " << c.stored;
    }
}

// The first click only brings up 29.9212598; the second adds 0.01. No key event goes out, so the
// altimeter itself is not changed while STD is shown.
TEST_F(Efis, BaroKnobWithStdShownStartsThePreselectionOnly) {
    g_efis_baro_std[0] = 1;
    ctl_efis_baro_inc(1, 0);
    EXPECT_DOUBLE_EQ(g_efis_baro_preselect[0], 29.9212598);
    EXPECT_EQ(g_efis_baro_preselect_on[0], 1);
    ctl_efis_baro_inc(1, 0);
    EXPECT_DOUBLE_EQ(g_efis_baro_preselect[0], 29.9312598);
    EXPECT_TRUE(sim.key_events.empty());
}

// With the switch at 2 one click sends the increase event twice, for altimeter 2 first and then
// for altimeter 1.
TEST_F(Efis, FirstOfficersBaroKnobInInchesSetsBothAltimetersUnderBothOn2) {
    g_options.SingleEFIS = 0;
    Control_Panel_Switch_Status = 2;
    ctl_efis_baro_inc(1, 1);
    ASSERT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(sim.key_events[0].id, 65883u);
    EXPECT_EQ(sim.key_events[0].value, 2u);
    EXPECT_EQ(sim.key_events[1].value, 1u);
    // Back at normal the same knob reaches one altimeter: the event count grows by one, from 2 to
    // 3.
    Control_Panel_Switch_Status = 1;
    ctl_efis_baro_dec(1, 1);
    EXPECT_EQ(sim.key_events.size(), 3u);
    EXPECT_EQ(sim.key_events[2].id, 65884u);
}

// In APP a second press, after a proper release, leaves VSD on instead of toggling it. In MAP a
// press switches it off.
TEST_F(Efis, VsdOutsideMapModeCanOnlySwitchOn) {
    g_nd_mode[0] = NdMode::kApp;
    ctl_efis_vsd_press(1, 0, 0);
    EXPECT_EQ(EFIS_1_VSD, 1);
    ctl_efis_vsd_press(1, 0, 1);
    ctl_efis_vsd_press(1, 0, 0);
    EXPECT_EQ(EFIS_1_VSD, 1);
    g_nd_mode[0] = NdMode::kMap;
    ctl_efis_vsd_press(1, 0, 2);
    EXPECT_EQ(EFIS_1_VSD, 0);
}

TEST_F(Efis, SelectorsTakeEffectOnlyWhilePowered) {
    ctl_efis_vor_adf_l_inc(1, 0);
    EXPECT_EQ(g_efis_vor_adf_l[0], 1);
    g_efis_panel_ok[0] = 0;
    ctl_efis_vor_adf_l_inc(1, 0);
    EXPECT_EQ(EFIS_1_VORADF_L_Status, 2);
    EXPECT_EQ(g_efis_vor_adf_l[0], 1);
    // The selector ends at 2, so a set to 3 leaves the position as it was.
    ctl_efis_vor_adf_l_set(1, 0, 3);
    EXPECT_EQ(EFIS_1_VORADF_L_Status, 2);
    ctl_efis_mins_mode_set(1, 0, 1);
    EXPECT_EQ(EFIS_1_BARO_RADIO_Status, 1);
    EXPECT_EQ(g_efis_mins_mode[0], MinsMode::kRadio);
    ctl_efis_vor_adf_r_inc(1, 2);   // other sides ignored
    EXPECT_EQ(EFIS_2_VORADF_R_Status, 0);
}

// The timer starts at 9 and needs ten steps to get to -1, its idle value.
TEST_F(Efis, RangeChangeTimerRunsOutInTheNavigationStep) {
    ctl_efis_nd_range_inc(1, 1);
    EXPECT_EQ(EFIS_2_ND_Range, 1);
    EXPECT_EQ(g_nd_range_timer[1], 9);
    for (int i = 0; i < 10; ++i) efis_panel_timers();
    EXPECT_EQ(g_nd_range_timer[1], -1);
}

// This test runs without the McpTest set-up, so the option and the power flag are set by hand
// before each call they govern. The argument names the source side, and the values go to the other
// one.
TEST(SingleEfisSync, CopiesOnlyWithTheOptionAndAPoweredSource) {
    g_options.SingleEFIS = 0;
    g_efis_radio_mins[1] = 200;
    g_efis_baro_preselect[1] = 29.5;
    g_efis_baro_units[1] = 1;
    g_efis_panel_ok[1] = 1;
    single_efis_sync(1);
    EXPECT_EQ(g_efis_radio_mins[0], -1000);   // option off
    g_options.SingleEFIS = 1;
    g_efis_panel_ok[1] = 0;
    single_efis_sync(1);
    EXPECT_EQ(g_efis_radio_mins[0], -1000);   // source unpowered
    g_efis_panel_ok[1] = 1;
    single_efis_sync(7);                      // any non-zero side is the first officer
    EXPECT_EQ(g_efis_radio_mins[0], 200);
    EXPECT_EQ(g_efis_baro_preselect[0], 29.5);
    EXPECT_EQ(g_efis_baro_units[0], 1);
}

// The knob in hPa and the STD button start from the side's own altimeter setting as the simulator reports it
// in the mirror's refresh, not from a standard setting.
TEST_F(Efis, BaroKnobAndStdStartFromTheSimulatorsSettingOfTheSidesAltimeter) {
    // The four altimeters get different settings, so a handler that used the wrong index or a
    // standard setting would give a wrong result. Index 1 belongs to the captain and index 2 to
    // the first officer.
    const double mb[4] = {1000.0, 1021.0, 998.0, 1005.0}, inhg[4] = {29.50, 30.15, 29.47, 29.68};
    for (int i = 0; i < 4; ++i) {
        sim.set_aircraft_var("KOHLSMAN SETTING MB", "Millibars", i, mb[i]);
        sim.set_aircraft_var("KOHLSMAN SETTING HG", "inHg ", i, inhg[i]);
    }
    // The handlers work from the mirror, so the new settings have to be read in before the first
    // click.
    read_sim_variables();
    simconnect_open_link();
    g_options.SingleEFIS = 0;
    Control_Panel_Switch_Status = 1;
    const struct {
        int side, direction;
        uint32_t definition;
        double hpa;
    } knobs[] = {{0, 1, 4, 1022.0}, {0, -1, 4, 1020.0}, {1, 1, 5, 999.0}, {1, -1, 5, 997.0}};
    // Each click starts from the mirrored setting, which the previous write does not change: the
    // captain's 1021 gives 1022 up and then 1020 down, not 1021.
    for (const auto& c : knobs) {
        SCOPED_TRACE(c.side * 10 + c.direction);
        g_efis_baro_units[c.side] = 1;
        sim.set_data.clear();
        (c.direction > 0 ? ctl_efis_baro_inc : ctl_efis_baro_dec)(0, c.side);
        ASSERT_EQ(sim.set_data.size(), 1u);
        EXPECT_EQ(sim.set_data[0].define_id, c.definition);
        EXPECT_DOUBLE_EQ(sim.set_data[0].as_double(), c.hpa);
        // Back to inches, because the STD part below expects the inHg settings.
        g_efis_baro_units[c.side] = 0;
    }
    const struct {
        int side;
        uint32_t definition;
        double preselect;
    } stds[] = {{0, 7, 30.15}, {1, 8, 29.47}};
    for (const auto& c : stds) {
        SCOPED_TRACE(c.side);
        ctl_efis_baro_std_press(0, c.side, 0);   // into STD: the present setting is kept as the preselection
        ctl_efis_baro_std_press(0, c.side, 1);
        EXPECT_DOUBLE_EQ(g_efis_baro_preselect[c.side], c.preselect);
        // Cleared between the two presses, so the single write counted below is the one made on
        // leaving STD.
        sim.set_data.clear();
        ctl_efis_baro_std_press(0, c.side, 0);   // out of STD: the altimeter takes it back
        ctl_efis_baro_std_press(0, c.side, 1);
        ASSERT_EQ(sim.set_data.size(), 1u);
        EXPECT_EQ(sim.set_data[0].define_id, c.definition);
        EXPECT_DOUBLE_EQ(sim.set_data[0].as_double(), c.preselect);
    }
}
