#include "controls/warning_panel.h"

#include "controls/bus/command_bus.h"
#include "support/panel_fixture.h"
#include "surveillance/alert_table.h"
#include "systems/electrical.h"
#include "autoflight/autoflight.h"

namespace {

class WarningPanel : public PanelTest {
protected:
    static void power_alerts() {
        g_circuit_breakers[96] = 1;
        g_bus_powered[31] = 1;
        g_circuit_breakers[201] = 1;
        g_bus_powered[37] = 1;
    }
};

}  // namespace

TEST_F(WarningPanel, FireWarnAcknowledgesOnlyWithPower) {
    g_alert_groups[12].entries[2].active = 1;
    g_alert_groups[12].flag = 1;
    ctl_fire_warn_light_press(1, 0, 0);
    EXPECT_EQ(g_fire_warn_light[0].pressed, 3);
    EXPECT_EQ(g_fire_warn_light[0].timer, 12);
    EXPECT_EQ(g_alert_groups[12].entries[2].acknowledged, 0);
    power_alerts();
    ctl_fire_warn_light_press(1, 0, 0);
    EXPECT_EQ(g_alert_groups[12].entries[2].acknowledged, 1);
    EXPECT_EQ(g_alert_groups[12].flag, 0);
    updates(alerts_panel_step, 12);
    EXPECT_EQ(g_fire_warn_light[0].pressed, 0);
}

TEST_F(WarningPanel, MasterCautionLeavesTheWarningGroups) {
    power_alerts();
    g_alert_groups[3].entries[1].active = 1;
    g_alert_groups[3].flag = 1;
    g_alert_groups[13].entries[0].active = 1;
    g_master_caution = 1;
    g_recall_flags[4] = 1;
    ctl_master_caution_press(1, 1, 0);
    EXPECT_EQ(g_master_caution, 0);
    EXPECT_EQ(g_alert_groups[3].flag, 0);
    EXPECT_EQ(g_alert_groups[3].entries[1].acknowledged, 1);
    EXPECT_EQ(g_alert_groups[13].entries[0].acknowledged, 0);
    EXPECT_EQ(g_recall_flags[4], 0);
}

TEST_F(WarningPanel, RecallShowsAcknowledgedAlertsAgain) {
    power_alerts();
    ctl_annunciator_recall_press(1, 0, 0);   // nothing active, all pairs agree
    EXPECT_EQ(g_master_caution, 0);
    EXPECT_EQ(g_recall_display_timer, 14);
    ctl_annunciator_recall_press(1, 0, 1);
    EXPECT_EQ(g_recall_button[0].state, 2);
    g_alert_groups[6].entries[20].active = 1;
    g_alert_groups[6].entries[20].acknowledged = 1;
    g_fcc_available[0] = 1;
    ctl_annunciator_recall_press(1, 0, 0);
    EXPECT_EQ(g_alert_groups[6].entries[20].acknowledged, 0);
    EXPECT_EQ(g_alert_groups[6].flag, 1);
    EXPECT_EQ(g_recall_flags[4], 1);
    EXPECT_EQ(g_master_caution, 1);
    updates(alerts_panel_step, 12);
    EXPECT_EQ(g_recall_button[0].state, 0);
}

TEST_F(WarningPanel, GpwsInhibitGuardOpensThenMoves) {
    dispatch_control_command(1392, 1.0, 0.0, 0.0);   // set INHIBIT with the guard closed: opens to NORM only
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 2);
    dispatch_control_command(1392, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 1);
    updates(gpws_panel_step, 40);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 1);   // at INHIBIT the guard stays open
    ctl_gpws_flap_inhibit_toggle(1);
    updates(gpws_panel_step, 19);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 0);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].lever, 2);
}

TEST_F(WarningPanel, GlideslopeInhibitReadsTheSecondValue) {
    g_gpws_alert_state = 12;
    dispatch_control_command(1385, 1.0, 1.0, 0.0);   // value 1, second value 0: a press
    EXPECT_EQ(g_gs_inhibit, 1);
    EXPECT_EQ(g_gs_inhibit_button[0].pressed, 3);
}

TEST_F(WarningPanel, GpwsTestCancelsAtTheEnd) {
    g_gpws_test_state = 34;
    ctl_gpws_test_press(1, 0);
    EXPECT_EQ(g_gpws_test_cancel, 1);
    EXPECT_EQ(g_gpws_test_state, -1);
    g_gpws_test_state = 25;
    ctl_gpws_test_press(1, 0);
    EXPECT_EQ(g_gpws_test_state, 26);
    EXPECT_EQ(g_gpws_test_timers[1], 10);
}

TEST_F(WarningPanel, AuralWarningModuleTestReturns) {
    ctl_awm_test_pos0(0, 0);
    EXPECT_EQ(g_awm_test_switch, 0);
    updates(alerts_panel_step, 6);
    ctl_awm_test_pos0(0, 0);   // already there: the return restarts
    EXPECT_EQ(g_awm_return_timer, 12);
    updates(alerts_panel_step, 12);
    EXPECT_EQ(g_awm_test_switch, 0);
    alerts_panel_step();
    EXPECT_EQ(g_awm_test_switch, 1);
    ctl_awm_test_pos2(1, 1);   // only value 0 acts
    EXPECT_EQ(g_awm_test_switch, 1);
}

TEST_F(WarningPanel, StallTestHoldsEighteenUpdates) {
    ctl_stall_test_2_press(1, 0);
    EXPECT_EQ(g_stall_test[1].start_timer, 18);
    updates(alerts_panel_step, 17);
    EXPECT_EQ(g_stall_test[1].button.pressed, 1);
    alerts_panel_step();
    EXPECT_EQ(g_stall_test[1].button.pressed, 0);
}
