// Commands of these panels through the dispatcher, as the bus and outside programs deliver them.
#include <cmath>

#include "controls/radios/adf_panel.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/systems_panels/anti_ice_panel.h"
#include "controls/bus/command_bus.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/rtp_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/radios/wxr_panel.h"
#include "support/panel_fixture.h"
#include "sim/simconnect_link.h"
#include "systems/electrical.h"
#include "systems/radio_panel_power.h"

TEST_F(PanelTest, DispatcherReachesThisFoldersPanels) {
    g_rtp_operating[0] = 1;
    g_com_standby_mhz[0] = 121.990;
    dispatch_control_command(273 + 11, 1.0, 0.0, 0.0);   // RTP 1 inner knob up
    EXPECT_EQ(sent(67363), std::vector<uint32_t>{121000000});

    g_circuit_breakers[372] = 1;
    g_bus_powered[37] = 1;
    dispatch_control_command(121, NAN, 0.0, 0.0);        // FLT ALT up, NaN play counts as set
    EXPECT_EQ(g_flt_alt, 32500);

    dispatch_control_command(1094 + 1, 1.0, 0.0, 0.0);   // NAV 2 digit 1
    EXPECT_STREQ(g_nav_entry[1], "1");
    dispatch_control_command(1121, 1.0, 0.0, 0.0);       // transponder 1
    EXPECT_STREQ(g_xpdr_entry, "1");
    dispatch_control_command(1142, 1.0, 0.0, 6.0);       // right radar gain from the second value
    EXPECT_EQ(g_wxr_gain[1], 6);
    dispatch_control_command(1008, 0.0, 0.0, 0.0);       // IRS 2 mode down
    EXPECT_EQ(IRS_Mode_Switch_Status[1], 1);
    dispatch_control_command(203, 1.0, 2.0, 0.0);        // left wiper set
    EXPECT_EQ(Wiper_L_Switch_Status, 2);
    dispatch_control_command(1040, 1.0, 0.0, 0.0);       // ADF 1 mode up
    EXPECT_EQ(ADF_Mode_Switch_Status[0], 1);
}
