// The disengage rules as the TO/GA switches (argument 0) and the autoflight step (argument 1) run them.
#include "autoflight/autoflight.h"
#include "autoflight/ap_disengage.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/systems_panels/irs_panel.h"
#include "sim/sim_mirror.h"
#include "support/mcp_fixture.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

class Disengage : public McpTest {
protected:
    void SetUp() override {
        McpTest::SetUp();
        g_on_ground[0] = g_on_ground[1] = 0;
        g_irs_nav[0] = g_irs_nav[1] = 1;
        g_irs_power[0] = g_irs_power[1] = 3;
        for (int s = 0; s < 2; ++s) {
            g_radio_altitude[s] = 1500;
            g_radio_altimeter_valid[s] = 1;
        }
    }
};

}  // namespace

// TO/GA at 1500 ft: the side's channel drops and its modes end, an approach localizer mode stays.
TEST_F(Disengage, TogaBelow2000FeetDropsTheSidesChannel) {
    g_toga_switch[0].pressed = 1;
    g_ap_cmd_a = 1;
    g_afds_roll_mode = kRollLnav;
    g_afds_pitch_mode = PitchMode::kVnav;
    autoflight_disengage_logic(TogaRule::kLeftToSwitches);
    EXPECT_EQ(g_ap_cmd_a, 1);   // the step's own call leaves TO/GA to its switches
    autoflight_disengage_logic(TogaRule::kChecked);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 20);
    EXPECT_EQ(g_afds_roll_mode, kRollNone);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kNone);

    g_ap_cmd_a = 1;
    g_afds_roll_mode = kRollAppLoc;
    g_afds_pitch_mode = PitchMode::kVs;
    autoflight_disengage_logic(TogaRule::kChecked);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_afds_roll_mode, kRollAppLoc);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kNone);
}

// Side 0 ends the modes first, so the side-1 test no longer applies: CMD B stays engaged.
TEST_F(Disengage, TogaWithOnlyCmdBEndsTheModesOnSideZeroFirst) {
    g_toga_switch[1].pressed = 1;
    g_ap_cmd_b = 1;
    g_afds_roll_mode = kRollLnav;
    g_afds_pitch_mode = PitchMode::kVnav;
    autoflight_disengage_logic(TogaRule::kChecked);
    EXPECT_EQ(g_ap_cmd_b, 1);
    EXPECT_EQ(g_afds_roll_mode, kRollNone);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kNone);
}

TEST_F(Disengage, NavTransferDropsTheChannelOffItsReceiver) {
    g_ap_cmd_a = g_ap_cmd_b = 1;
    g_afds_roll_mode = kRollVorLoc;
    g_loc_capture_kind = 0;
    token_record(kTokNav1Signal)->value.n = token_record(kTokNav2Signal)->value.n = 1;
    VHF_NAV_Switch_Status = 0;
    autoflight_disengage_logic(TogaRule::kLeftToSwitches);
    EXPECT_EQ(g_ap_cmd_a, 1);
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_disconnect_reason_b, 23);
}

// A dual-channel approach that loses a channel, or a computer, ends the approach.
TEST_F(Disengage, DualApproachLosingAChannelOrAComputer) {
    g_afds_roll_mode = kRollAppLoc;
    g_afds_pitch_mode = PitchMode::kApp;
    token_record(kTokNav1Signal)->value.n = token_record(kTokNav2Signal)->value.n = 1;
    token_record(kTokNav1Code)->value.n = token_record(kTokNav2Code)->value.n = 0x80;
    g_ap_cmd_a_prev = g_ap_cmd_b_prev = 1;
    g_ap_cmd_a = 1;
    autoflight_disengage_logic(TogaRule::kLeftToSwitches);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 29);
    EXPECT_EQ(g_afds_roll_mode, kRollNone);

    g_afds_roll_mode = kRollAppLoc;
    g_afds_pitch_mode = PitchMode::kApp;
    g_ap_cmd_a = g_ap_cmd_b = 1;
    g_fcc_available[1] = 0;
    autoflight_disengage_logic(TogaRule::kLeftToSwitches);
    EXPECT_FALSE(g_ap_cmd_a || g_ap_cmd_b);
    EXPECT_EQ(g_ap_disconnect_reason_a, 22);
    EXPECT_EQ(g_ap_disconnect_reason_b, 22);
}

// LVL CHG far below the MCP altitude: slower than the minimum manoeuvre speed (33), faster than the
// maximum (34).
TEST_F(Disengage, SpeedOnPitchAtASpeedLimitDropsCmd) {
    struct Case {
        double min_maneuver, max_speed;
        int32_t reason;
    };
    for (Case c : {Case{260, -1, 33}, Case{-1, 240, 34}}) {
        g_min_manoeuvre_speed = c.min_maneuver;
        g_vmax_speed = c.max_speed;
        g_afds_pitch_mode = PitchMode::kLvlChg;
        g_mcp_altitude = 20000;
        for (int s = 0; s < 2; ++s) {
            g_indicated_altitude[s] = {10000, 10000};
            g_adc_cas[s] = 250;
        }
        g_ap_cmd_a = 1;
        autoflight_pitch_disengage_logic();
        EXPECT_EQ(g_ap_cmd_a, 0) << c.reason;
        EXPECT_EQ(g_ap_disconnect_reason_a, c.reason);
    }
    g_min_manoeuvre_speed = g_vmax_speed = -1;
    g_ap_cmd_a = 1;
    autoflight_pitch_disengage_logic();
    EXPECT_EQ(g_ap_cmd_a, 1);
}
