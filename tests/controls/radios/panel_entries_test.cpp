// The command ids of these panels reach their handlers in their argument forms.
#include <cmath>

#include "controls/radios/adf_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/radios/nav_panel.h"
#include "controls/bus/panel_commands.h"
#include "controls/radios/rtp_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/radios/wxr_panel.h"
#include "support/panel_fixture.h"
#include "systems/irs_model.h"
#include "systems/radio_panel_power.h"

TEST_F(PanelTest, RadioTuningIdsByPanelAndKey) {
    g_rtp_operating[2] = 1;
    radio_tuning_panel_command(273 + 30 + 4, 1, 0.0, 0.0);   // panel 3, HF 1
    EXPECT_EQ(RTP_RadioSelect[2], 3);
    radio_tuning_panel_command(288 + 8, 1, 0.0, 0.0);        // panel 2, HF SENS right
    EXPECT_EQ(g_rtp_hf_sens[1], 1);
    radio_tuning_panel_command(273 + 14, 1, 0.0, 0.0);       // panel 1 TEST
    EXPECT_EQ(g_rtp_buttons[0][kRtpTest].pressed, 1);
}

TEST_F(PanelTest, NavIdsSwapTheModeKeysOnNav2) {
    nav_panel_command(1092, 1, 0.0, 0.0);   // NAV 2 mode up: VOR to GLS
    EXPECT_EQ(NAV_Standby_Freq_Type[1], kNavGls);
    nav_panel_command(1077, 1, 0.0, 0.0);   // NAV 1 mode down: VOR to ILS
    EXPECT_EQ(NAV_Standby_Freq_Type[0], kNavIls);
    nav_panel_command(1080, 1, 0.0, 0.0);   // NAV 1 digit 1
    EXPECT_STREQ(g_nav_entry[0], "1");
    nav_panel_command(1089, 1, 0.0, 0.0);   // CLR
    EXPECT_STREQ(g_nav_entry[0], "");
}

TEST_F(PanelTest, PedestalIdsAndTheRadarsSecondValue) {
    adf_xpdr_wxr_panel_command(1045, 1, 1.0, 0.0);   // ADF 2 mode set
    EXPECT_EQ(ADF_Mode_Switch_Status[1], 1);
    adf_xpdr_wxr_panel_command(1038, 1, 3.0, 0.0);   // TONE set out of range
    EXPECT_EQ(ADF_Tone_Switch_Status, 1);
    adf_xpdr_wxr_panel_command(1110, 1, 0.0, 0.0);   // ATC toggle
    EXPECT_EQ(Transponder_Selector_Status, 1);
    adf_xpdr_wxr_panel_command(1139, 1, 0.0, 5.0);   // gain set from the second value
    EXPECT_EQ(g_wxr_gain[0], 5);
    adf_xpdr_wxr_panel_command(1136, 1, 0.0, 2.0);
    EXPECT_EQ(g_wxr_mode[1], WxrMode::kWxM);
    adf_xpdr_wxr_panel_command(1148, 1, 0.0, 20400.0);
    EXPECT_EQ(g_wxr_altitude[1], 20000);
    adf_xpdr_wxr_panel_command(1122, 1, 0.0, 0.0);   // key 2
    EXPECT_STREQ(g_xpdr_entry, "2");
}

TEST_F(PanelTest, IrsIdsReachKeypadAndSelectors) {
    g_irs_power[1] = 3;
    g_irs_state[0] = g_irs_state[1] = IrsState::kAligning;
    irs_panel_command(1012, 1, 0.0, 0.0);   // key 2: N
    irs_panel_command(1021, 1, 0.0, 0.0);   // key 0
    EXPECT_STREQ(g_isdu_entry, "N0");
    irs_panel_command(1022, 1, 0.0, 0.0);   // CLR
    EXPECT_STREQ(g_isdu_entry, "N");
    irs_panel_command(1010, 1, 3.0, 0.0);   // IRS 2 mode set ATT
    EXPECT_EQ(IRS_Mode_Switch_Status[1], 3);
    irs_panel_command(1030, 1, 0.0, 0.0);   // IRS 2 DC FAIL
    EXPECT_EQ(g_irs_lights[1][3].timer, 12);
    irs_panel_command(1002, 1, NAN, 0.0);   // an unconvertible value
    EXPECT_EQ(DSPL_SEL_Switch_Status, 2);
}
