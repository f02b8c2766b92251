/*
 * Checks the window heat, anti-ice and wiper switches, partly through their own handlers and
 * partly through anti_ice_panel_command, which picks the control by id and takes the new position
 * as its third argument. Values outside a switch's range leave it unchanged. Momentary controls
 * return through timers that the ice and rain step counts down.
 */
#include "controls/systems_panels/anti_ice_panel.h"

#include "controls/bus/panel_commands.h"
#include "support/panel_fixture.h"
#include "state/options.h"

TEST_F(PanelTest, WindowHeatTestSpringsBackToTheCentre) {
    ctl_window_heat_test_inc(1);
    // The second click cannot move the switch further but starts the 12 updates afresh: 11 leave
    // it at 2 and the twelfth brings it back to 1.
    ctl_window_heat_test_inc(1);   // at the end: the timer restarts
    EXPECT_EQ(g_window_heat_test, 2);
    updates(ice_rain_panel_step, 11);
    EXPECT_EQ(g_window_heat_test, 2);
    ice_rain_panel_step();
    EXPECT_EQ(g_window_heat_test, 1);

    ctl_window_heat_test_dec(1);
    updates(ice_rain_panel_step, 3);
    ctl_window_heat_test_set(1, 1);   // to the centre; the timer keeps running
    EXPECT_EQ(g_window_heat_test, 1);
    // Three of the 12 updates have passed, which leaves 9.
    EXPECT_EQ(g_window_heat_test_spring.timer, 9);
}

TEST_F(PanelTest, AntiIceSetsAndToggles) {
    anti_ice_panel_command(172, 1, 1.0, 0.0);
    EXPECT_EQ(Eng_1_AntiIce_Switch_Status, 1);
    anti_ice_panel_command(172, 1, 2.0, 0.0);
    EXPECT_EQ(Eng_1_AntiIce_Switch_Status, 1);
    anti_ice_panel_command(165, 1, 0.0, 0.0);   // probe heat A from ON
    EXPECT_EQ(Probe_Heat_Switch_1_Status, 0);
    anti_ice_panel_command(166, 1, 0.0, 0.0);   // already off
    EXPECT_EQ(Probe_Heat_Switch_1_Status, 0);
    anti_ice_panel_command(159, 1, 1.0, 0.0);   // window heat 3 set
    EXPECT_EQ(Window_Heat_Switch_Status[2], 1);
    anti_ice_panel_command(200, 1, 0.0, 0.0);   // ICE DETECTOR without the option
    // -1 is an idle timer; an accepted press sets it to 12.
    EXPECT_EQ(g_anti_ice_lights[24].timer, -1);
    g_options.IceDetectorSystem = 1;
    anti_ice_panel_command(200, 1, 0.0, 0.0);
    EXPECT_EQ(g_anti_ice_lights[24].timer, 12);
}

TEST_F(PanelTest, WiperAtPositionOneRestartsItsCycles) {
    g_wiper_cycles[0] = 7;
    ctl_wiper_l_inc(1);
    EXPECT_EQ(Wiper_L_Switch_Status, 1);
    EXPECT_EQ(g_wiper_cycles[0], 0);
    // Only arriving at position 1 clears the count, so the move on from 1 must keep this 4.
    g_wiper_cycles[0] = 4;
    ctl_wiper_l_inc(1);
    EXPECT_EQ(g_wiper_cycles[0], 4);
    anti_ice_panel_command(206, 1, 1.0, 0.0);
    EXPECT_EQ(Wiper_R_Switch_Status, 1);
}
