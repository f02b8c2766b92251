// The alert lights, the autopilot disconnect aural and the altitude alert.
#include "autoflight/annunciation/annunciation_fixture.h"
#include "autoflight/mcp_records.h"
#include "autoflight/autoflight_step.h"

namespace {

class AlertLights : public Annunciation {
protected:
    // The disconnect aural as the recorder sees it: playing while its position is set.
    static void aural_playing(bool on) {
        if (on)
            g_sound_positions["APDisconnect"] = 100;
        else
            g_sound_positions.erase("APDisconnect");
    }
    static int aural_plays() { return sound_requests("APDisconnect", 1); }

    // CMD A engaged in the last update and dropped in this one.
    static void drop_last_channel() {
        g_ap_cmd_a = 1;
        snapshot();
        g_ap_cmd_a = 0;
        ap_disconnect_warning();
        snapshot();
    }
};

}  // namespace

TEST_F(AlertLights, LastChannelDroppedWithoutAnnunciatorPowerWarnsSilentlyAndShowsNoRed) {
    g_afds_warn_inhibit_a = g_afds_warn_inhibit_b = 1;
    drop_last_channel();
    EXPECT_EQ(g_ap_disc_aural, 1);
    EXPECT_EQ(g_ap_disc_warning[0], 0);
    EXPECT_EQ(g_ap_disc_warning[1], 0);
    for (int i = 0; i < 3; ++i) ap_disconnect_warning();
    EXPECT_EQ(aural_plays(), 0);
    EXPECT_EQ(g_ap_disc_timer, 4);   // a play counted each update the aural was not sounding
}

TEST_F(AlertLights, ResetDuringTheFirstPlayKeepsTheLightsUntilItEndsAfterTheSecondTheyGoAtOnce) {
    drop_last_channel();
    aural_playing(true);   // the first play started by the drop is sounding
    EXPECT_EQ(aural_plays(), 1);
    EXPECT_EQ(g_ap_disc_warning[0], 2);
    ctl_ap_reset_light_press(1, 0, 0);
    EXPECT_EQ(g_ap_disc_aural, 0);
    for (int i = 0; i < 5; ++i) ap_disconnect_warning();
    EXPECT_EQ(g_ap_disc_warning[0], 2) << "the play has not ended";
    aural_playing(false);
    ap_disconnect_warning();
    ap_disconnect_warning();
    ap_disconnect_warning();
    EXPECT_EQ(g_ap_disc_warning[0], 2) << "the 3-update hold after the play";
    ap_disconnect_warning();
    EXPECT_EQ(g_ap_disc_warning[0], 0);
    EXPECT_EQ(g_ap_disc_warning[1], 0);

    // A second drop: two plays before the reset, then the lights go out at once and the aural stops.
    SetUp();
    drop_last_channel();
    ap_disconnect_warning();
    EXPECT_EQ(g_ap_disc_timer, 2);
    aural_playing(true);
    ctl_ap_reset_light_press(1, 0, 0);
    g_sound_requests.clear();
    ap_disconnect_warning();
    EXPECT_EQ(g_ap_disc_warning[0], 0);
    EXPECT_EQ(sound_requests("stop APDisconnect", 0), 1);
    EXPECT_EQ(g_ap_disc_timer, 0);
}

TEST_F(AlertLights, ReengagingEndsTheWarning) {
    drop_last_channel();
    g_ap_cmd_b = 1;
    ap_disconnect_warning();
    EXPECT_EQ(g_ap_disc_aural, 0);
    g_ap_cmd_b = 0;
}

TEST_F(AlertLights, OutputsFollowStateTestSwitchAndBrightness) {
    struct Case {
        const char* what;
        uint8_t lights_test;   // 1 bright, 2 dim
        uint8_t test_switch;   // the annunciator's own test switch
        uint8_t ap_state;
        double tick;           // mod 10 below 5 is the dark phase of the flashing
        uint8_t ap_out, at_out;
    };
    const Case cases[] = {
        {"red steady, bright", 1, 1, 4, 7, 4, 0},
        {"red steady, dim", 2, 1, 4, 7, 3, 0},
        {"amber steady, bright", 1, 1, 3, 2, 2, 0},
        {"red flashing, lit phase", 1, 1, 2, 7, 4, 0},
        {"red flashing, dark phase", 1, 1, 2, 12, 0, 0},
        {"test position 2 lights both red", 2, 2, 0, 7, 3, 3},
        {"test position 0 lights both amber", 1, 0, 0, 7, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lights_Test_Status = c.lights_test;
        g_afs_test_switch[0] = c.test_switch;
        g_afs_test_timer[0] = c.test_switch == 1 ? -1 : 20;
        g_ap_disc_warning[0] = c.ap_state;
        g_ap_cmd_a = c.ap_state == 2;   // a flashing red light needs a channel to stay
        set_token(kTokTick18, c.tick);
        update_alert_annunciators();
        EXPECT_EQ(g_ap_light_out[0], c.ap_out);
        EXPECT_EQ(g_at_light_out[0], c.at_out);
    }
    g_ap_cmd_a = 0;
}

TEST_F(AlertLights, TestSwitchSpringsBackWithAClickAndLightsTheFmcLightAfterItsDelay) {
    g_afs_test_switch[1] = 1;
    ctl_afs_test_inc(1, 1, 0);   // held at position 2
    ASSERT_EQ(g_afs_test_switch[1], 2);
    g_sound_requests.clear();
    int held = 0;
    while (g_afs_test_switch[1] == 2 && held < 100) {
        update_alert_annunciators();
        if (g_afs_test_switch[1] == 2) {
            EXPECT_GE(g_ap_light_out[1], 3);
            EXPECT_GE(g_at_light_out[1], 3);
        }
        ++held;
    }
    EXPECT_EQ(held, 12);
    EXPECT_EQ(sound_requests("SwitchSmall", 1), 1);
    EXPECT_EQ(g_ap_light_out[1], 0);
    // The FMC light joined the test once its delay ran out.
    g_afs_test_switch[0] = 2;
    g_afs_test_timer[0] = 30;
    g_afs_test_countdown = 3;
    update_alert_annunciators();
    EXPECT_EQ(g_fmc_light_out[0], 0);
    update_alert_annunciators();
    update_alert_annunciators();
    EXPECT_EQ(g_fmc_light_out[0], 2);
}

TEST_F(AlertLights, WithoutLightPowerTheSideLosesItsLightStates) {
    g_ap_disc_warning[0] = g_at_disc_warning[0] = 4;
    g_ap_disc_warning[1] = 4;
    g_bus_powered[kBusBatterySwitch] = 0;
    update_alert_annunciators();
    EXPECT_EQ(g_afds_annunciator_power[0], 0);
    EXPECT_EQ(g_ap_disc_warning[0], 0);
    EXPECT_EQ(g_at_disc_warning[0], 0);
    EXPECT_EQ(g_ap_light_out[0], 0);
    EXPECT_EQ(g_ap_disc_warning[1], 4);
    // Held in a test position, the unpowered side stays dark.
    g_afs_test_switch[0] = 2;
    g_afs_test_timer[0] = 20;
    g_ap_light_out[0] = g_at_light_out[0] = 4;
    update_alert_annunciators();
    EXPECT_EQ(g_ap_light_out[0], 0);
    EXPECT_EQ(g_at_light_out[0], 0);
    EXPECT_EQ(g_ap_light_out[1], 4);
}

TEST_F(AlertLights, FmcFailureLightsTheFmcLightOnceAndItsRecoveryPutsItOut) {
    g_fmc_failed[1] = 1;
    update_alert_annunciators();
    EXPECT_EQ(g_cdu_msg_lamp[1], 2);
    g_cdu_msg_lamp[1] = 0;   // reset by its button while still failed: not lit again
    update_alert_annunciators();
    EXPECT_EQ(g_cdu_msg_lamp[1], 0);
    g_cdu_msg_lamp[1] = 2;
    g_fmc_failed[1] = 0;
    update_alert_annunciators();
    EXPECT_EQ(g_cdu_msg_lamp[1], 0);
    EXPECT_EQ(g_fmc_alert_latch[1], 0);
}

TEST_F(AlertLights, AirspeedDeviationFlashesTheAutothrottleLightWhileItLasts) {
    g_options.ATDisengageLightSpeedDeviation = 1;
    g_mcp_ias_mach = 1;
    g_mcp_speed = 250;
    set_token(kTokFlapLeft, 5);
    g_speed_trend = 3.0;   // gaining fast
    g_adc_cas[0] = 262;
    g_adc_cas[1] = 250;
    update_alert_annunciators();
    EXPECT_EQ(g_at_disc_warning[0], 1);
    EXPECT_EQ(g_at_disc_warning[1], 0);
    g_adc_cas[0] = 252;
    update_alert_annunciators();
    EXPECT_EQ(g_at_disc_warning[0], 0);
    g_options.ATDisengageLightSpeedDeviation = 0;
    g_speed_trend = 0;
    set_token(kTokFlapLeft, 0);
}

TEST_F(AlertLights, AltitudeAlertAfterAKnobTurnThenCaptureThenDeviation) {
    g_mcp_altitude = 10000;
    struct Step {
        double altitude;
        int32_t knob_timer;
        AltAlert state;
        int horns;
    };
    const Step steps[] = {
        {9400, 1, AltAlert::kNearingFromBelow, 0},    // 600 ft below after the knob turn
        {9500, -1, AltAlert::kNearingFromBelow, 0},   // still approaching from below
        {9800, -1, AltAlert::kWithin300, 0},
        {9650, -1, AltAlert::kBelowAfterCapture, 1},  // drifting 350 ft away: the horn
        {9600, -1, AltAlert::kBelowAfterCapture, 1},
        {11000, -1, AltAlert::kFarAbove, 1},
        {10800, -1, AltAlert::kNearingFromAbove, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.altitude);
        g_indicated_altitude[0].value = g_indicated_altitude[1].value = s.altitude;
        g_alt_alert_knob_timer = s.knob_timer;
        altitude_alert_update();
        EXPECT_EQ(g_alt_alert_state[0], s.state);
        EXPECT_EQ(g_alt_alert_state[1], s.state);
        EXPECT_EQ(sound_requests("Horn", 1), s.horns * 2);   // one for each side
    }
    g_on_ground[0] = g_on_ground[1] = 1;
    altitude_alert_update();
    EXPECT_EQ(g_alt_alert_state[0], AltAlert::kInactive);
}
