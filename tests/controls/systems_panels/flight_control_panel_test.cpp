/*
 * Checks the guarded flight control switches, the alternate flaps switch, the yaw damper and the
 * panel lights. A command to a closed guard opens it unless the call asks to skip that, and a
 * further command moves the switch. The shown status combines guard and position, with 0 for the
 * normal position under a closed guard. update_flight_controls closes a guard once its time has
 * run out, provided the switch is back in normal.
 */
#include "controls/systems_panels/flight_control_panel.h"
#include "support/controls_fixture.h"
#include "systems/system_steps.h"
#include "systems/flight_controls.h"

namespace {

class FlightControlPanel : public ControlsTest {};

TEST_F(FlightControlPanel, FirstStepOpensTheGuardSecondMoves) {
    // The statuses run 0, 3, 2, 1: guard closed, guard open in the same position, then two moves.
    // The fourth dec is already at the end and leaves 1.
    ctl_flt_control_a_dec(1);
    EXPECT_EQ(Flight_Control_A_Switch_Status, 3);
    ctl_flt_control_a_dec(1);
    EXPECT_EQ(Flight_Control_A_Switch_Status, 2);
    ctl_flt_control_a_dec(1);
    ctl_flt_control_a_dec(1);
    EXPECT_EQ(Flight_Control_A_Switch_Status, 1);
    updates(update_flight_controls, 100);
    EXPECT_EQ(Flight_Control_A_Switch_Status, 1);  // away from normal the guard stays open
}

TEST_F(FlightControlPanel, GuardClosesEighteenUpdatesAfterTheLastCommandInTheNormalPosition) {
    ctl_spoiler_b_inc(1);
    EXPECT_EQ(Spoiler_B_Switch_Status, 2);
    // 34 updates pass in the two runs, almost twice the guard time, and the guard is still open.
    // That proves the command at the top restarted the 18.
    updates(update_flight_controls, 17);
    ctl_spoiler_b_inc(1);  // at the top: no move, but the guard time restarts
    updates(update_flight_controls, 17);
    EXPECT_EQ(Spoiler_B_Switch_Status, 2);
    update_flight_controls();
    EXPECT_EQ(Spoiler_B_Switch_Status, 0);
}

TEST_F(FlightControlPanel, SetsWithTheGuardSkipped) {
    struct Case {
        const char* name;
        void (*set)(uint8_t, int32_t, int32_t);
        const uint8_t* shown;
        int32_t position, skip;
        uint8_t shown_after;
    };
    // Position and status are numbered differently: position 3 of FLT A, its normal one, shows as
    // 0 once the guard is closed. Rows that share a switch depend on their order, since the status
    // carries over; the out-of-range row expects the 0 left by the first.
    const Case cases[] = {
        {"FLT A to ON, closed, skip", ctl_flt_control_a_set, &Flight_Control_A_Switch_Status, 3, 1, 0},
        {"FLT B to OFF, closed, skip", ctl_flt_control_b_set, &Flight_Control_B_Switch_Status, 2, 1, 2},
        {"FLT A out of range", ctl_flt_control_a_set, &Flight_Control_A_Switch_Status, 4, 1, 0},
        {"SPOILER A closed, no skip: opens", ctl_spoiler_a_set, &Spoiler_A_Switch_Status, 1, 0, 2},
        {"STAB PRI to CUTOUT, skip", ctl_stab_trim_pri_set, &Stab_Trim_Primary_Switch_Status, 2, 1, 2},
        {"override closed, no skip: shows 2", ctl_stab_trim_override_set, &Stabilizer_Trim_Override_Switch_Status, 1, 0,
         2},
        {"ELEV JAM to engaged, skip", ctl_elev_jam_set, &Elevator_Jam_Landing_Assist_Switch_Status, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guard times left by an earlier row would blur the checks after the loop, so every slot
        // starts idle.
        for (GuardedSwitch& g : g_flt_guards) g.guard.timer = -1;
        c.set(1, c.position, c.skip);
        EXPECT_EQ(*c.shown, c.shown_after);
    }
    // Position 5 does not exist, but the command still loads the guard time of its own slot, 7.
    // Slot 0 staying at -1 shows that no other switch's guard is touched there.
    ctl_stab_trim_override_set(1, 5, 0);
    EXPECT_EQ(g_flt_guards[7].guard.timer, 18);
    EXPECT_EQ(g_flt_guards[0].guard.timer, -1);
}

TEST_F(FlightControlPanel, ToggleGuardsAlternate) {
    // The first toggle only opens the guard, the second moves the switch and the third moves it
    // back. With the switch in normal again, the guard closes within 18 updates.
    ctl_stab_trim_bu_toggle(1);
    EXPECT_EQ(Stab_Trim_Backup_Switch_Status, 1);
    ctl_stab_trim_bu_toggle(1);
    EXPECT_EQ(Stab_Trim_Backup_Switch_Status, 2);
    ctl_stab_trim_bu_toggle(1);
    EXPECT_EQ(Stab_Trim_Backup_Switch_Status, 1);
    updates(update_flight_controls, 18);
    EXPECT_EQ(Stab_Trim_Backup_Switch_Status, 0);
}

TEST_F(FlightControlPanel, AlternateFlapsSpringsFromDownAndUpCancelsTheReturn) {
    ctl_altn_flap_inc(1);
    EXPECT_EQ(g_altn_flap_switch, 2);
    EXPECT_EQ(g_altn_flap_return_timer, 12);
    updates(update_flight_controls, 12);
    EXPECT_EQ(g_altn_flap_switch, 1);

    ctl_altn_flap_set(1, 2);
    // The set to 2 loaded the return timer. Forcing the switch to 0 puts the next dec at its end
    // stop, which shows that the command cancels the return even when there is no move to make.
    g_altn_flap_switch = 0;
    ctl_altn_flap_dec(1);
    EXPECT_EQ(g_altn_flap_return_timer, -1);
    ctl_altn_flap_set(1, 3);
    EXPECT_EQ(g_altn_flap_switch, 0);
}

TEST_F(FlightControlPanel, YawDamperOnLoadsTheEngageTimer) {
    ctl_yaw_damper_toggle(1);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);
    EXPECT_EQ(g_yaw_damper_trip_inhibit, -1);
    ctl_yaw_damper_set(1, 1);
    EXPECT_EQ(g_yaw_damper_trip_inhibit, 18);
    // Lowered so that setting ON again, without any movement, can be seen to reload the 18.
    g_yaw_damper_trip_inhibit = 3;
    ctl_yaw_damper_set(1, 1);
    EXPECT_EQ(g_yaw_damper_trip_inhibit, 18);
    ctl_yaw_damper_set(1, 2);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1);
}

TEST_F(FlightControlPanel, LeDevicesTestAndLightsByTheirOwners) {
    ctl_le_devices_test_press(1, 0);
    EXPECT_EQ(g_le_devices_test, 1);
    ctl_le_devices_test_press(1, 1);
    // After the release the button stays in for two updates and comes out on the third.
    updates(update_flaps, 2);
    EXPECT_EQ(g_le_devices_test, 1);
    update_flaps();
    EXPECT_EQ(g_le_devices_test, 0);

    ctl_flt_ctrl_light_press(1, 0, 0);
    ctl_flt_ctrl_light_press(1, 12, 0);
    ctl_flt_ctrl_light_press(1, 15, 0);
    updates(update_flight_controls, 13);
    EXPECT_EQ(g_flt_lights[0].timer, -1);
    // Light 12 is untouched by 13 updates of the flight control step, since its timer is run by
    // update_speedbrake. Stepping the wrong function would leave it lit.
    EXPECT_EQ(g_flt_lights[12].timer, 12);
    updates(update_speedbrake, 13);
    EXPECT_EQ(g_flt_lights[12].timer, -1);
}

}  // namespace
