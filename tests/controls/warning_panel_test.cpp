/*
 * Covers the fire warning and master caution lights, the annunciator recall, the ground proximity
 * switches and the aural and stall tests. Presses go through the handlers or the command bus and
 * change the shared alert groups, recall flags and button records. Acknowledging needs the alert
 * supplies, which the tests switch on themselves so that the unpowered case can be checked as
 * well. Buttons and guards are released by the panel steps.
 */
#include "controls/warning_panel.h"

#include "controls/bus/command_bus.h"
#include "support/panel_fixture.h"
#include "surveillance/alert_table.h"
#include "surveillance/gpws_callouts.h"
#include "surveillance/gpws_records.h"
#include "controls/systems_panels/fuel_panel.h"
#include "sim/token_ids.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/system_steps.h"
#include "autoflight/autoflight.h"

namespace {

// Binds the on-ground argument, so that updates() can call the step without any.
void gpws_panel_on_ground() { gpws_panel_and_test_start(true); }

class WarningPanel : public PanelTest {
protected:
    // Kept out of SetUp because the fire warning test first presses the light without these
    // supplies.
    static void power_alerts() {
        g_circuit_breakers[96] = 1;
        g_bus_powered[31] = 1;
        g_circuit_breakers[201] = 1;
        g_bus_powered[37] = 1;
    }
};

}  // namespace

// The button itself moves without power, to 3 with a timer of 12, but the alert stays
// unacknowledged. The same press with power acknowledges it and clears the group's flag.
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

// Group 3 is acknowledged and its flag cleared, while group 13, a warning group, is left alone.
// The recall flags are cleared by the same press.
TEST_F(WarningPanel, MasterCautionLeavesTheWarningGroups) {
    power_alerts();
    g_alert_groups[3].entries[1].active = 1;
    g_alert_groups[3].flag = 1;
    g_alert_groups[13].entries[0].active = 1;
    g_master_caution_flag = 1;
    g_recall_flags[4] = 1;
    ctl_master_caution_press(1, 1, 0);
    EXPECT_EQ(g_master_caution_flag, 0);
    EXPECT_EQ(g_alert_groups[3].flag, 0);
    EXPECT_EQ(g_alert_groups[3].entries[1].acknowledged, 1);
    EXPECT_EQ(g_alert_groups[13].entries[0].acknowledged, 0);
    EXPECT_EQ(g_recall_flags[4], 0);
}

TEST_F(WarningPanel, RecallShowsAcknowledgedAlertsAgain) {
    power_alerts();
    ctl_annunciator_recall_press(1, 0, 0);   // nothing active, all pairs agree
    EXPECT_EQ(g_master_caution_flag, 0);
    EXPECT_EQ(g_recall_display_timer, 14);
    // Value 1 is the release; it comes before the second press, which has to act as a new one.
    ctl_annunciator_recall_press(1, 0, 1);
    EXPECT_EQ(g_recall_button[0].state, 2);
    g_alert_groups[6].entries[20].active = 1;
    g_alert_groups[6].entries[20].acknowledged = 1;
    // Setting one side only makes this pair disagree, which raises recall flag 4 next to the alert
    // shown again.
    g_fcc_available[0] = 1;
    ctl_annunciator_recall_press(1, 0, 0);
    EXPECT_EQ(g_alert_groups[6].entries[20].acknowledged, 0);
    EXPECT_EQ(g_alert_groups[6].flag, 1);
    EXPECT_EQ(g_recall_flags[4], 1);
    EXPECT_EQ(g_master_caution_flag, 1);
    updates(alerts_panel_step, 12);
    EXPECT_EQ(g_recall_button[0].state, 0);
}

// The recall's one-pump annunciators follow the boost pumps the fuel step runs from the panel's switches.
TEST_F(WarningPanel, RecallFindsATankFedByOnePump) {
    // Power and fuel are the same for every case below, so the pump switches alone decide the
    // result.
    power_alerts();
    for (int b : {kBrkFuelPumpFwd1, kBrkFuelPumpAft1, kBrkFuelPumpFwd2, kBrkFuelPumpAft2}) g_circuit_breakers[b] = 1;
    g_bus_powered[kBusXfer1Section792] = g_bus_powered[kBusXfer2Section867] = 1;
    set_token(kTokFuelWeightPerGallon, 6.7);
    set_token(kTokFuelQuantityLeft, 1000);
    set_token(kTokFuelQuantityRight, 1000);
    struct Case {
        const char* name;
        int32_t l_aft, l_fwd, r_aft, r_fwd;
        int flag;   // the recall flag raised, -1 none
    } cases[] = {
        {"left aft alone", 1, 0, 0, 0, 6},   {"left forward alone", 0, 1, 0, 0, 7},
        {"right aft alone", 0, 0, 1, 0, 8},  {"right forward alone", 0, 0, 0, 1, 9},
        {"both left", 1, 1, 0, 0, -1},       {"none", 0, 0, 0, 0, -1},
    };
    // The fuel step has to run between the switches and the recall, since the recall looks at
    // running pumps. Flags are cleared first, or those of the previous case would remain. A tank
    // counts only with exactly one pump running: left aft alone raises 6, while both left pumps or
    // none at all raise nothing, and -1 then matches no flag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctl_fuel_pump_l_aft_set(0, c.l_aft);
        ctl_fuel_pump_l_fwd_set(0, c.l_fwd);
        ctl_fuel_pump_r_aft_set(0, c.r_aft);
        ctl_fuel_pump_r_fwd_set(0, c.r_fwd);
        update_fuel_system();
        for (uint8_t& f : g_recall_flags) f = 0;
        g_master_caution_flag = 0;
        ctl_annunciator_recall_press(0, 0, 0);
        ctl_annunciator_recall_press(0, 0, 1);
        for (int f = 6; f <= 9; ++f) EXPECT_EQ(g_recall_flags[f], f == c.flag) << f;
        EXPECT_EQ(g_master_caution_flag, c.flag >= 0);
    }
}

// State 0 is the closed guard, 2 the open guard at NORM and 1 is INHIBIT. After the toggle back,
// 19 updates are enough to close the guard, and the lever stays at 2.
TEST_F(WarningPanel, GpwsInhibitGuardOpensThenMoves) {
    dispatch_control_command(1392, 1.0, 0.0, 0.0);   // set INHIBIT with the guard closed: opens to NORM only
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 2);
    dispatch_control_command(1392, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 1);
    updates(gpws_panel_on_ground, 40);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 1);   // at INHIBIT the guard stays open
    ctl_gpws_flap_inhibit_toggle(1);
    updates(gpws_panel_on_ground, 19);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].state, 0);
    EXPECT_EQ(g_gpws_inhibit[kInhibitFlap].lever, 2);
}

TEST_F(WarningPanel, GlideslopeInhibitReadsTheSecondValue) {
    g_gpws_alert_code = kGpwsGlideslope;
    dispatch_control_command(1385, 1.0, 1.0, 0.0);   // value 1, second value 0: a press
    EXPECT_EQ(g_gs_inhibit, 1);
    EXPECT_EQ(g_gs_inhibit_button[0].pressed, 3);
}

// The restart is what the counts prove: without it, only 6 of the 12 updates would be left and the
// switch would return too early. It centres at 1 on the update after the timer has run down.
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

// The button is still in after 17 updates and released on the 18th, without the extra update that
// the aural test switch takes.
TEST_F(WarningPanel, StallTestHoldsEighteenUpdates) {
    ctl_stall_test_2_press(1, 0);
    EXPECT_EQ(g_stall_test[1].start_timer, 18);
    updates(alerts_panel_step, 17);
    EXPECT_EQ(g_stall_test[1].button.pressed, 1);
    alerts_panel_step();
    EXPECT_EQ(g_stall_test[1].button.pressed, 0);
}
