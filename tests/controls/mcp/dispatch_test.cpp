// The MCP and EFIS ids reach their handlers through the dispatcher.
#include <cmath>
#include "autoflight/mcp_records.h"

#include "controls/bus/command_bus.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "support/mcp_fixture.h"
#include "systems/efis_clocks.h"

using Dispatch = McpTest;

// The second argument is the play flag for steps and presses, and a set id takes its value from
// the third. A NaN flag still lets the HDG SEL press through, and the button then records play 1.
TEST_F(Dispatch, McpKnobsButtonsAndEngagement) {
    g_mcp_altitude = 10000;
    dispatch_control_command(225, 1, 0, 0);
    EXPECT_EQ(g_mcp_altitude, 10100);
    EXPECT_EQ(values_of(66124), (std::vector<uint32_t>{10100}));
    dispatch_control_command(223, 0, 123.0, 0);
    EXPECT_EQ(g_mcp_heading, 123);
    dispatch_control_command(243, NAN, 0, 0);   // HDG SEL press
    EXPECT_EQ(g_afds_roll_armed, 1);
    EXPECT_EQ(g_mcp_buttons[kMcpHdgSel].play, 1);
    dispatch_control_command(244, 1, 0, 0);
    EXPECT_EQ(g_ap_cmd_a, 1);
    dispatch_control_command(256, 1, 0, 0);   // the captain's A/P disconnect
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 1415);
}

// The A/T ARM id sets a position instead of toggling, so sending 1.0 twice leaves the switch on. A
// value of 9.0 is beyond the bank selector's last position, 4, and leaves it at 0.
TEST_F(Dispatch, SetIdsAndOutOfRangeValues) {
    dispatch_control_command(231, 0, 1.0, 0);   // A/T ARM set
    EXPECT_EQ(g_at_arm_switch, 1);
    dispatch_control_command(231, 0, 1.0, 0);
    EXPECT_EQ(g_at_arm_switch, 1);
    dispatch_control_command(226, 0, NAN, 0);   // altitude set with NaN: ignored
    EXPECT_EQ(g_mcp_altitude, 0);
    dispatch_control_command(220, 0, 9.0, 0);
    EXPECT_EQ(Bank_Limit_Selector_Status, 0);
}

// Each side has its own block of EFIS ids, the captain's from 850 and the first officer's from
// 885, with the same kind of offset inside each block.
TEST_F(Dispatch, EfisPanelsAndForwardSelectors) {
    g_efis_panel_ok[0] = g_efis_panel_ok[1] = 1;
    dispatch_control_command(850 + 21, 1, 0, 0);
    dispatch_control_command(885 + 27, 1, 0, 0);   // first officer's WXR
    dispatch_control_command(850 + 26, 1, 4.0, 0);
    dispatch_control_command(922, 1, 2.0, 0);
    EXPECT_EQ(g_nd_mode[0], NdMode::kVor);
    EXPECT_EQ(g_efis_wxr[1], 1);
    EXPECT_EQ(EFIS_1_ND_Range, 4);
    EXPECT_EQ(Source_Switch_Status, 2);
}
