// The dual-channel approach: eligibility, autoland status and annunciation, availability, and the approach's
// glide-slope selection.
#include "autoflight/annunciation/annunciation_fixture.h"
#include "controls/electrical/electrical_panel.h"
#include "navdb/procedures.h"

namespace {

// Sets up an approach that satisfies the dual-channel conditions, with both channels engaged, both
// receivers on one ILS and both generators online, then lets each test take one condition away.
// `update` runs the availability step and then the approach monitoring, and the tests read the
// resulting status, annunciation code and alerts. Eligibility is latched between updates, so the
// order of the changes within a test matters.
class AutolandStatus : public Annunciation {
protected:
    void SetUp() override {
        Annunciation::SetUp();
        // The latched results of an earlier test are cleared, so eligibility has to be earned
        // again from the conditions below.
        g_autoland_status = 0;
        g_dual_approach_ok = 0;
        g_no_autoland_alert = g_land2_alert = 0;
        g_gen_online[0] = g_gen_online[1] = 1;
        // Both receivers on one ILS with its glideslope.
        for (int r = 0; r < 2; ++r) {
            set_token(r == 0 ? kTokNav1Frequency : kTokNav2Frequency, 0x1030);
            set_token(r == 0 ? kTokNav1Signal : kTokNav2Signal, 1);
            set_token(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag, 1);
            g_app_guidance_valid[r] = 1;
        }
        g_afds_pitch_mode = PitchMode::kApp;
        g_afds_roll_mode = kRollAppLoc;
        g_ap_cmd_a = g_ap_cmd_b = 1;
        set_token(kTokRadioHeight, 1200);
        for (int s = 0; s < 2; ++s) g_radio_altitude[s] = 1200;
    }
    void TearDown() override {
        // The signals and the IRS states are put back here because tests outside this fixture read
        // the same globals.
        for (int32_t t : {kTokNav1Signal, kTokNav2Signal, kTokNav1GsFlag, kTokNav2GsFlag}) set_token(t, 0);
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
    }

    static void update() {
        autoland_availability();
        approach_monitoring();
    }
};

}  // namespace

TEST_F(AutolandStatus, BothSidesOnOneIlsGiveLand3AndAnIrsLeavingNavigationGivesLand2) {
    update();
    EXPECT_EQ(g_autoland_available, 1);
    EXPECT_EQ(g_dual_approach_ok, 1);
    EXPECT_EQ(g_autoland_status, 1);
    EXPECT_EQ(g_autoland_fma, 6);
    EXPECT_EQ(g_no_autoland_alert + g_land2_alert, 0);

    set_token(kTokRadioHeight, 500);
    g_irs_state[1] = IrsState::kAttitude;
    update();
    // Status 1, 2 and 3 go with annunciation 6, 7 and 8. The downgrade to 2 raises the LAND 2
    // alert, and the one to 3 replaces it with the no-autoland alert.
    EXPECT_EQ(g_autoland_status, 2);
    EXPECT_EQ(g_autoland_fma, 7);
    EXPECT_EQ(g_land2_alert, 1);
    EXPECT_EQ(g_autoland_alert_pending, 1);

    g_irs_state[0] = IrsState::kAttitude;   // neither IRS navigating: no autoland
    update();
    EXPECT_EQ(g_autoland_status, 3);
    EXPECT_EQ(g_autoland_fma, 8);
    EXPECT_EQ(g_no_autoland_alert, 1);
    EXPECT_EQ(g_land2_alert, 0);
}

TEST_F(AutolandStatus, EligibilityNeedsWingsNearLevelAndStaysLatchedThroughTheApproach) {
    // Bank runs from 0 to 360, so 354 is 6 degrees from level on the other side and has to be
    // treated like 6. The limit applies to the value rounded to a tenth: 6.2 fails and 6.04
    // passes.
    g_adiru[0].bank = 354.0;   // 6 degrees right wing down: still eligible
    g_adiru[1].bank = 6.2;
    update();
    EXPECT_EQ(g_dual_approach_ok, 0);
    g_adiru[1].bank = 6.04;    // 6.0 to the nearest tenth
    update();
    EXPECT_EQ(g_dual_approach_ok, 1);
    // A bank of 20 would fail a new check, but eligibility already gained is kept until the
    // approach modes are left, as the roll mode change below shows.
    g_adiru[1].bank = 20;
    update();
    EXPECT_EQ(g_dual_approach_ok, 1);
    g_afds_roll_mode = kRollVorLoc;
    update();
    EXPECT_EQ(g_dual_approach_ok, 0);
}

TEST_F(AutolandStatus, AnnunciationWithoutADualApproach) {
    struct Case {
        const char* what;
        uint8_t cmd_a, cmd_b;
        PitchMode pitch;
        double height;
        uint8_t with_ian;
        int32_t fma;
    };
    // The first three rows differ from one another in one input: raising the height from 80 to 300
    // ft turns 5 into 4, and removing the option turns 5 into 3.
    const Case cases[] = {
        {"CMD A alone below 100 ft on an ILS", 1, 0, PitchMode::kApp, 80, 1, 5},
        {"CMD A alone above 100 ft", 1, 0, PitchMode::kApp, 300, 1, 4},
        {"CMD A alone without the computed approach option", 1, 0, PitchMode::kApp, 80, 0, 3},
        {"CMD B outside the approach", 0, 1, PitchMode::kVs, 80, 1, 1},
        {"flight directors only", 0, 0, PitchMode::kVs, 80, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_ap_cmd_a = c.cmd_a;
        g_ap_cmd_b = c.cmd_b;
        g_afds_pitch_mode = c.pitch;
        g_afds_roll_mode = kRollVorLoc;   // never dual eligible
        g_fd_pitch_ok[0] = 1;
        set_token(kTokRadioHeight, c.height);
        g_options.WithIAN = c.with_ian;
        update();
        EXPECT_EQ(g_autoland_fma, c.fma);
    }
    g_fd_pitch_ok[0] = 0;
}

TEST_F(AutolandStatus, AvailabilityFollowsTheOptionAndTheElectricalSplit) {
    update();
    EXPECT_EQ(g_autoland_available, 1);
    g_options.FailOperatrionalAutoland = 0;
    update();
    EXPECT_EQ(g_autoland_available, 0);
    // Status 0 means there is no autoland status at all, unlike 3, which announces that autoland
    // has been lost.
    EXPECT_EQ(g_autoland_status, 0);
    g_options.FailOperatrionalAutoland = 1;
    g_gen_online[0] = g_gen_online[1] = 0;
    BTB1_Close = BTB2_Close = 0;
    update();
    EXPECT_EQ(g_autoland_available, 0);
}

TEST_F(AutolandStatus, GlideSlopeOffComesBackOnForAnApproachThatIsNotAGlideslopeOne) {
    // The route table keeps a pointer to this leg, so the entry is cleared at the end of the test.
    static ProcedureLeg approach{};
    g_active_route = 1;
    g_selected_procedures[8][0] = &approach;   // RTE 1's destination approach
    struct Case {
        const char* name;
        uint8_t with_ian;
        uint8_t gs_after;
    };
    const Case cases[] = {
        {"R16L", 1, 1}, {"I16L", 1, 0}, {"LOC16", 1, 0}, {"L16R", 1, 0}, {"B34", 1, 0},
        {"IX", 1, 1},   {"ILS", 1, 0},  {"VOR16", 1, 1}, {"I16L", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `strncpy` fills the rest of the field with zeros, so a short name such as IX keeps
        // nothing of the B34 before it. The last byte is never written and stays zero as the
        // terminator.
        std::strncpy(approach.name, c.name, sizeof approach.name - 1);
        g_options.WithIAN = c.with_ian;
        // The selection is switched off before each case, so a 1 afterwards was set by the check.
        // I16L stays off with the option and comes back on without it.
        g_approach_gs[0] = 0;
        glide_slope_selection_check();
        EXPECT_EQ(g_approach_gs[0], c.gs_after);
    }
    g_selected_procedures[8][0] = nullptr;
    g_active_route = 0;
    g_approach_gs[0] = 1;
}
