/*
 * Sends numeric command ids to the two panel dispatchers and checks the handlers' results, mainly
 * how each id reads its arguments. A value may come in the third or fourth argument, and for push
 * buttons the third tells press from release.
 */
#include "controls/bus/panel_commands.h"
#include "fmc/core/mcp_course_records.h"
#include "autoflight/mcp_records.h"

#include <cmath>

#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "support/mcp_fixture.h"
#include "systems/efis_clocks.h"

using PanelCommands = McpTest;

// Values are cut down, not rounded: 12345.9 sets 12300 and 250.7 sets 250. The speed id takes its
// number from the fourth argument, the altitude and course ids from the third.
TEST_F(PanelCommands, McpIdsReachTheirHandlersInTheirArgumentForms) {
    g_mcp_altitude = 10000;
    mcp_panel_command(225, 1, 0, 0);
    EXPECT_EQ(g_mcp_altitude, 10100);
    EXPECT_EQ(values_of(66124), (std::vector<uint32_t>{10100}));   // the dispatcher's knobs send
    mcp_panel_command(226, 0, 12345.9, 0);
    EXPECT_EQ(g_mcp_altitude, 12300);
    mcp_panel_command(212, 0, 270.0, 0);
    EXPECT_EQ(g_mcp_course_2, 270);
    mcp_panel_command(215, 0, 1.0, 250.7);
    EXPECT_EQ(g_mcp_speed, 250);
    mcp_panel_command(244, 1, 0, 0);
    EXPECT_EQ(g_ap_cmd_a, 1);
    mcp_panel_command(244, 1, 1, 0);   // release
    EXPECT_EQ(g_mcp_buttons[kMcpCmdA].timer, 2);
}

TEST_F(PanelCommands, McpSetIdsActOnlyOnAChange) {
    mcp_panel_command(249, 0, NAN, 0);   // NaN counts as on
    EXPECT_EQ(g_fd_switch[0], 1);
    mcp_panel_command(249, 0, 1.0, 0);
    EXPECT_EQ(g_fd_switch[0], 1);
    mcp_panel_command(253, 0, 1.0, 0);
    EXPECT_EQ(g_ap_disengage_bar, 0);
    mcp_panel_command(220, 0, 4.0, 0);
    EXPECT_EQ(Bank_Limit_Selector_Status, 4);
    // NaN switches the flight director on, but the bank selector ignores it and stays at 4.
    mcp_panel_command(220, 0, NAN, 0);
    EXPECT_EQ(Bank_Limit_Selector_Status, 4);
}

// The same offset added to 850 reaches the left side and added to 885 the right.
TEST_F(PanelCommands, EfisIdsForEachSide) {
    g_efis_panel_ok[0] = g_efis_panel_ok[1] = 1;
    efis_panel_command(850 + 21, 1, 0, 0);
    efis_panel_command(885 + 26, 1, 5.0, 0);
    efis_panel_command(885 + 12, 1, 2.0, 0);
    efis_panel_command(925, 1, 2.0, 0);
    efis_panel_command(991, 1, 0.0, 0);
    EXPECT_EQ(EFIS_1_ND_Mode_Status, 1);
    EXPECT_EQ(EFIS_2_ND_Range, 5);
    EXPECT_EQ(EFIS_2_MTRS, 1);
    EXPECT_EQ(Control_Panel_Switch_Status, 2);
    EXPECT_EQ(EFIS_1_ND_Range, 5);   // copied from the first officer
    EXPECT_EQ(VHF_NAV_Switch_Status, 0);
}

// This is the largest int32_t, so one more step up would overflow.
TEST_F(PanelCommands, MinsSetAtTheTopOfTheRangeDoesNotWrap) {
    g_efis_panel_ok[0] = 1;
    efis_panel_command(850 + 10, 1, 2147483647.0, 0);
    efis_panel_command(850 + 9, 1, 2.0, 0);
    EXPECT_EQ(g_efis_radio_mins[0], 2147483647);
}
