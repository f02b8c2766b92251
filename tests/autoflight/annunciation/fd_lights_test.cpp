// The flight directors' validity and bars, the MCP switch lights and the FMA texts.
#include <string>
#include <vector>

#include "autoflight/fma_texts.h"
#include "platform/diag.h"
#include "autoflight/annunciation/annunciation_fixture.h"

namespace {

using FdLights = Annunciation;

// Supports checks of the flight director bars, the MCP switch lights, the validity checks and the
// FMA texts, which mostly set modes and call one step directly. It counts the smoothing updates
// until a bar equals its target, with the bar passed by reference so that the loop sees the global
// move. The exact comparison relies on the last step putting the bar on the target itself, since
// repeated additions of 0.05 need not sum to exactly 10. A bar that never arrives returns 10000,
// which fails the caller's expected count.
int updates_to_reach(double& bar, double target) {
    int n = 0;
    while (bar != target && n < 10000) {
        fd_bar_smoothing();
        ++n;
    }
    return n;
}

}  // namespace

TEST_F(FdLights, LightsTestLightsEveryLightWhenPoweredAndNoneWhenNot) {
    g_afds_pitch_mode = PitchMode::kVs;   // modes that would light some lights and not others
    g_ap_cmd_a = 1;
    // `pressed` holds two things at once: 3 while the button is held, plus the light level of 0, 1
    // or 2.
    g_mcp_buttons[kMcpVnav].pressed = 3;   // VNAV held
    Lights_Test_Status = 0;
    for (uint8_t power : {1, 0}) {
        g_mcp_powered = power;
        mcp_switch_lights();
        const uint8_t all = power ? 2 : 0;
        for (int i = 0; i < kMcpLitButtonCount; ++i) {
            SCOPED_TRACE(i);
            // The held VNAV button reads 5 with power and 3 without. In the second pass the old
            // light level has to be taken off while the 3 for the held button stays.
            EXPECT_EQ(g_mcp_buttons[i].pressed, i == kMcpVnav ? all + 3 : all);
        }
        EXPECT_EQ(g_at_arm_light, all);
        EXPECT_EQ(g_fd_master_light[0], all);
        EXPECT_EQ(g_fd_master_light[1], all);
    }
    g_mcp_buttons[kMcpVnav].pressed = 0;
}

TEST_F(FdLights, ModeLightsFollowTheModesAtTheDimmerLevel) {
    struct Case {
        PitchMode pitch, pitch_armed;
        int32_t roll, roll_armed;
        std::vector<McpButton> lit;
    };
    const Case cases[] = {
        // Glideslope and localizer both flown: APP dark, and the roll mode lights neither VOR/LOC nor LNAV.
        {PitchMode::kApp, PitchMode::kNone, kRollAppLoc, 0, {}},
        {PitchMode::kApp, PitchMode::kNone, kRollVorLoc, 0, {kMcpApp, kMcpVorLoc}},
        {PitchMode::kVs, PitchMode::kVnav, kRollHdgSel, kRollLnav, {kMcpVs, kMcpVnav, kMcpHdgSel, kMcpLnav}},
        {PitchMode::kLvlChg, PitchMode::kNone, kRollLnav, 0, {kMcpLvlChg, kMcpLnav}},
    };
    // Dim lights have level 1, where the fixture's bright setting gives 2.
    Lights_Test_Status = 2;   // dim
    for (const Case& c : cases) {
        g_afds_pitch_mode = c.pitch;
        g_afds_pitch_armed = c.pitch_armed;
        g_afds_roll_mode = c.roll;
        g_afds_roll_armed = c.roll_armed;
        mcp_switch_lights();
        for (int i = 0; i < kMcpLitButtonCount; ++i) {
            bool expected = false;
            // Every lit button is compared, so a light that is on without being in the row's list
            // fails as well. Armed modes count like active ones: V/S with VNAV armed lights both
            // buttons.
            for (McpButton b : c.lit) expected = expected || b == i;
            SCOPED_TRACE(testing::Message() << "pitch " << static_cast<int32_t>(c.pitch) << " roll " << c.roll << " light " << i);
            EXPECT_EQ(g_mcp_buttons[i].pressed, expected ? 1 : 0);
        }
    }
}

TEST_F(FdLights, MasterLightsFollowTheChannelOrBothInADualFlightDirectorApproach) {
    // With no mode active, only the master channel decides, so side B alone is lit.
    g_ap_channel = kFccMasterB;
    mcp_switch_lights();
    EXPECT_EQ(g_fd_master_light[0], 0);
    EXPECT_EQ(g_fd_master_light[1], 2);
    // The channel is still B, but the two approach modes together light both sides, even with
    // neither CMD engaged.
    g_afds_pitch_mode = PitchMode::kApp;
    g_afds_roll_mode = kRollAppLoc;
    mcp_switch_lights();
    EXPECT_EQ(g_fd_master_light[0], 2);
    EXPECT_EQ(g_fd_master_light[1], 2);
}

TEST_F(FdLights, BarsMoveAtTheirRateAndNeverPassTheTarget) {
    struct Case {
        const char* what;
        uint8_t cmd, ground;
        PitchMode pitch_mode;
        double target;
        int pitch_updates;   // 0.05 degrees an update in the air without CMD
    };
    // The rates follow from target and count: 10 in 200 updates is 0.05 degrees each, 10 in 100 is
    // 0.1, and the go-around's 10.5 in 35 is 0.3.
    const Case cases[] = {
        {"air, no CMD", 0, 0, PitchMode::kVs, 10, 200},
        {"air, CMD", 1, 0, PitchMode::kVs, 10, 100},
        {"air, go-around, nose up", 0, 0, PitchMode::kGoAround, 10.5, 35},
        {"ground", 0, 1, PitchMode::kVs, -10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_ap_cmd_a = c.cmd;
        set_token(kTokOnGround, c.ground);
        g_afds_pitch_mode = c.pitch_mode;
        g_fd_pitch_bar = 0;
        g_fd_pitch_target = c.target;
        // The roll bar already equals its command, so it stays still while the pitch updates are
        // counted.
        g_fd_roll_bar = g_fd_roll_command = 0;
        EXPECT_EQ(updates_to_reach(g_fd_pitch_bar, c.target), c.pitch_updates);
        EXPECT_DOUBLE_EQ(g_fd_pitch_bar, c.target);
    }
    // The roll bar: 0.1 a degree in the air without CMD, 0.25 with it.
    g_ap_cmd_a = 0;
    set_token(kTokOnGround, 0);
    g_fd_roll_bar = 0;
    g_fd_roll_command = -3;
    EXPECT_EQ(updates_to_reach(g_fd_roll_bar, -3), 30);
    g_ap_cmd_a = 1;
    g_fd_roll_command = 2;
    // The bar starts from the -3 it reached above, so it covers 5 degrees, and 5 / 0.25 gives 20
    // updates.
    EXPECT_EQ(updates_to_reach(g_fd_roll_bar, 2), 20);
}

TEST_F(FdLights, FlightDirectorSwitchOffWithItsComputerAvailableFailsBothChecksAtOnce) {
    g_afds_pitch_mode = PitchMode::kVs;
    g_afds_roll_mode = kRollHdgSel;
    EXPECT_EQ(fd_roll_check(0), 0);
    EXPECT_EQ(fd_pitch_check(0), 0);
    // Code 2 is the switch itself. It affects its own side only: side 1 still passes.
    g_fd_switch[0] = 0;
    EXPECT_EQ(fd_roll_check(0), 2);
    EXPECT_EQ(fd_pitch_check(0), 2);
    EXPECT_EQ(fd_roll_check(1), 0);
    g_fcc_available[0] = 0;   // without its computer the switch is not the reason
    EXPECT_NE(fd_roll_check(0), 2);
    // Sides are 0 and 1; a number outside them returns code 1 from either check.
    EXPECT_EQ(fd_roll_check(2), 1);
    EXPECT_EQ(fd_pitch_check(-1), 1);
}

TEST_F(FdLights, ChecksReportTheFirstFailingCondition) {
    struct Case {
        const char* what;
        int32_t roll;
        PitchMode pitch;
        void (*arrange)();
        int32_t roll_code, pitch_code;   // -1: not looked at
    };
    // Roll and pitch number their failures separately, so one cause can give two codes: an
    // aligning IRS is 10 for roll and 14 for pitch. Code 0 is a pass.
    const Case cases[] = {
        {"no mode", kRollNone, PitchMode::kNone, [] {}, 3, 3},
        {"LNAV without a cross-track error", kRollLnav, PitchMode::kVs, [] { g_xtk_error = -100000; }, 5, 0},
        {"IRS aligning", kRollHdgSel, PitchMode::kVs, [] { g_irs_state[0] = IrsState::kAligningWithPosition; }, 10, 14},
        {"MCP unpowered", kRollHdgSel, PitchMode::kAltHold, [] { g_mcp_powered = 0; }, 18, 21},
        {"no airspeed data", kRollHdgSel, PitchMode::kVs, [] { g_adr_airspeed_valid[0] = 0; }, 0, 18},
        {"IRS source moved on the localizer", kRollAppLoc, PitchMode::kVs,
         [] {
             set_token(kTokNav1Frequency, 0x1030);
             set_token(kTokNav1Signal, 1);
             token_record(kTokNav1Code)->value.n = 0x80;
             g_fd_source_changed[0] = 1;
         },
         15, -1},
        {"IRS source moved in HDG SEL", kRollHdgSel, PitchMode::kVs, [] { g_fd_source_changed[0] = 1; }, 0, -1},
        {"radio altimeter lost on the localizer", kRollAppLoc, PitchMode::kApp, [] { g_radio_altimeter_valid[0] = 0; }, -1,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // A valid cross-track error is set before the case is arranged, so that only the LNAV row,
        // which replaces it, fails on it.
        g_xtk_error = 0.1;
        g_afds_roll_mode = c.roll;
        g_afds_pitch_mode = c.pitch;
        g_fd_source_changed[0] = 0;
        c.arrange();
        // A row marked -1 skips that check altogether, so the call is not made either.
        if (c.roll_code >= 0) {
            EXPECT_EQ(fd_roll_check(0), c.roll_code);
        }
        if (c.pitch_code >= 0) {
            EXPECT_EQ(fd_pitch_check(0), c.pitch_code);
        }
    }
    g_irs_state[0] = IrsState::kNavigating;
    g_fd_source_changed[0] = 0;
    set_token(kTokNav1Signal, 0);
}

TEST_F(FdLights, AnInvalidGlideslopeFailsThePitchCheckFromThe37thCheck) {
    // An ILS tuned on NAV 1 without its glideslope.
    g_afds_pitch_mode = PitchMode::kApp;
    set_token(kTokNav1Frequency, 0x1030);
    set_token(kTokNav1Signal, 1);
    set_token(kTokNav1GsFlag, 1);
    // This passing check restores the full allowance, from which the failing ones below are
    // counted.
    EXPECT_EQ(fd_pitch_check(0), 0);   // the last valid check
    set_token(kTokNav1GsFlag, 0);
    // Each call uses up one of the 36 tolerated checks, so another call added in this loop would
    // move the failure earlier.
    for (int check = 1; check <= 36; ++check) ASSERT_NE(fd_pitch_check(0), 6) << check;
    EXPECT_EQ(fd_pitch_check(0), 6);
    EXPECT_EQ(fd_pitch_check(0), 6);
    set_token(kTokNav1GsFlag, 1);   // the glideslope back: valid at once
    EXPECT_NE(fd_pitch_check(0), 6);
    set_token(kTokNav1Signal, 0);
}

TEST_F(FdLights, EveryCodeHasItsTextAndCodesOutsideATableAreBlank) {
    struct Case {
        const char* (*text)(int32_t);
        int32_t code;
        const char* expected;
    };
    // Most tables are tried at their edges: A/T code 8 has a text and 9 is blank, and roll -1 is
    // blank. Two codes may share a text, as armed roll 2 and 6 do.
    const Case cases[] = {
        {fma_at_text, 5, "MCP SPD"},       {fma_at_text, 8, "TEST"},          {fma_at_text, 9, ""},
        {fma_roll_text, 1, "HDG SEL"},     {fma_roll_text, 6, "ROLLOUT"},     {fma_roll_text, -1, ""},
        {fma_roll_armed_text, 2, "LNAV"},  {fma_roll_armed_text, 6, "LNAV"},  {fma_roll_armed_text, 10, "LNAV ROLLOUT"},
        {fma_pitch_text, 4, "ALT HOLD"},   {fma_pitch_text, 11, "G/P"},       {fma_pitch_text, 12, ""},
        {fma_pitch_armed_text, 3, "G/S V/S"}, {fma_pitch_armed_text, 0, ""},
        {fma_autoland_text, 5, "AUTOPILOT"}, {fma_autoland_text, 6, "LAND 3"}, {fma_autoland_text, 8, "NO AUTOLAND"},
    };
    // EXPECT_STREQ compares the characters and treats null as different from an empty string, so a
    // blank has to be returned as "".
    for (const Case& c : cases) EXPECT_STREQ(c.text(c.code), c.expected) << c.code;
}

// The crew's view of the changes: a column that changes to a shown text is reported once, in the order of the
// updates; an unchanged or blanked column is not.
TEST(FmaReport, EachChangeToAShownTextOnceInOrder) {
    // Other tests may already have added messages to this list, so its length is kept and only
    // what comes after it is compared.
    const size_t before = plat::pilot_messages().size();
    struct Update {
        FmaAt at;
        FmaRoll roll;
        PitchFma pitch;
        int32_t pitch_armed;
    };
    const Update updates[] = {
        {FmaAt::kMcpSpd, FmaRoll::kHdgSel, PitchFma::kAltHold, 0},
        {FmaAt::kMcpSpd, FmaRoll::kHdgSel, PitchFma::kAltHold, 0},   // nothing changed
        {FmaAt::kMcpSpd, FmaRoll::kVorLoc, PitchFma::kAltHold, 1},   // armed G/S
        {FmaAt::kMcpSpd, FmaRoll::kVorLoc, PitchFma::kGs, 0},        // G/S; the armed column blanks
        {FmaAt::kRetard, FmaRoll::kNone, PitchFma::kFlare, 0},       // FLARE; the roll column blanks
        {static_cast<FmaAt>(99), FmaRoll::kNone, PitchFma::kFlare, 0},   // a code outside the table shows nothing
    };
    for (const Update& u : updates) {
        g_fma_at_mode = u.at;
        g_fma_roll_mode = u.roll;
        g_fma_pitch_mode = u.pitch;
        // `g_pitch_mode` carries the armed pitch column here, while the active one is in
        // `g_fma_pitch_mode`.
        g_pitch_mode = u.pitch_armed;
        fma_report_changes();
    }
    std::vector<std::string> all = plat::pilot_messages();
    std::vector<std::string> got(all.begin() + static_cast<long>(before), all.end());
    // The six updates give 3, 0, 2, 1, 2 and 0 messages, eight in all. Within one update the order
    // is A/T, roll, pitch and armed pitch.
    const std::vector<std::string> expected = {"FMA: A/T MCP SPD", "FMA: roll HDG SEL",       "FMA: pitch ALT HOLD",
                                               "FMA: roll VOR/LOC", "FMA: pitch armed G/S", "FMA: pitch G/S",
                                               "FMA: A/T RETARD",   "FMA: pitch FLARE"};
    EXPECT_EQ(got, expected);
}
