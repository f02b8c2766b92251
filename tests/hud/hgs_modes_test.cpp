// The HGS mode selection on a set-up ILS approach: the AIII checks with their reasons, proposing, arming and
// engaging AIII, its fall-back, the control panel's text and the PFD's HGS annunciations with their boxes.
#include "hud/hgs_modes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "hud/hgs_compute.h"
#include "hud/hgs_data.h"
#include "hud/hgs_entries.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

constexpr uint32_t kStart = 100000;   // past the deviations' settling time from load
// Several counters in these tests run in updates, not milliseconds: 90 updates at this spacing are
// 4.95 s and 180 are 9.9 s.
constexpr uint32_t kUpdateMs = 55;

// Both receivers on the 109.90 localizer, both IRSs navigating, the switches normal, 1500 ft above the runway
// on the course and on the beam, PRI in use: every AIII check passes.
class HgsModes : public ::testing::Test {
protected:
    uint32_t now = kStart;

    // Also called inside tests to return to the passing approach between cases. It leaves now
    // alone, so time keeps running forward and holds measured from earlier updates stay
    // meaningful.
    void SetUp() override {
        g_hgs_powered = g_hgs_available = 1;
        g_hgs_lights_test = 0;
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        VHF_NAV_Switch_Status = 1;
        IRS_Switch_Status = 1;
        g_hgs_selected_mode = g_hgs_armed_mode = HgsMode::kPri;
        g_aiii_armed = 0;
        // -1 means that no countdown to engagement is running.
        g_aiii_engage_countdown = -1;
        NAV_1_Actice_Freq_Type = NAV_2_Actice_Freq_Type = kNavIls;
        // The frequency is packed decimal without its leading 1: 0x0990 is 109.90, and the 0x1380
        // used further down is 113.80.
        for (int32_t t : {kTokNav1Frequency, kTokNav2Frequency}) token_record(t)->value.n = 0x0990;
        for (int32_t t : {kTokNav1Signal, kTokNav2Signal}) token_record(t)->value.n = 1;
        HgsData& d = g_hgs;
        d.on_ground = 0;
        d.mode = 0;
        d.approach_source = 1;
        d.baro_alt_ft = 1900;
        g_hgs_alt_2 = 1900;
        d.track_deg = 163;
        d.mcp_course_deg = 163;
        d.gs_angle_deg = 3.0f;
        d.radio_alt_ft = 1500;
        d.loc_dev = d.gs_dev = d.loc_dev_2 = d.gs_dev_2 = 0;
        d.vertical_speed_fpm = -700;
        g_hgs_runway_length_ft = 9426;
        g_hgs_runway_elevation_ft = 432;
        g_hgs_gs_angle_deg = 3.0f;
    }

    void update(uint32_t at) {
        now = at;
        hgs_modes_update(now);
    }
    void next() { update(now + kUpdateMs); }

    // Joins the four 8-character fields of the panel into one 32-character string: mode at 0,
    // armed mode at 8, runway at 16, glide slope at 24. The fields may be full and carry no
    // terminator, so they are copied by length, and from + count must stay within 32.
    static std::string text(int32_t from, int32_t count) {
        char all[32];
        std::memcpy(all, g_hgs.hcp_mode_text, 8);
        std::memcpy(all + 8, g_hgs.hcp_armed_text, 8);
        std::memcpy(all + 16, g_hgs.hcp_runway_text, 8);
        std::memcpy(all + 24, g_hgs.hcp_gs_text, 8);
        return std::string(all + from, static_cast<size_t>(count));
    }
};

struct CheckCase {
    const char* name;
    std::function<void()> change;
    // Number of the first step that fails, or 0 when all pass. It is also what the record's
    // aiii_reason_1 must show.
    int32_t conditions_reason;
};

TEST_F(HgsModes, ConditionsCheckFailsAtItsFirstFailingStep) {
    // Each case spoils the passing approach in one respect, so the reason names the step that
    // caught it. Limits are tested from both sides: altitudes may differ by 50 ft but not 51, the
    // track may be 15 degrees off the course of 163 (148) but not 16 (147), and the glide slope
    // must be above 2.50 and no more than 3.00.
    const std::vector<CheckCase> cases = {
        {"all set", [] {}, 0},
        {"IRS 2 aligning", [] { g_irs_state[1] = IrsState::kAligning; }, 1},
        {"VHF NAV on 1", [] { VHF_NAV_Switch_Status = 0; }, 2},
        {"IRS transfer on R", [] { IRS_Switch_Status = 2; }, 3},
        {"NAV 2 no signal", [] { token_record(kTokNav2Signal)->value.n = 0; }, 4},
        {"NAV 1 on a VOR", [] { token_record(kTokNav1Frequency)->value.n = 0x1380; }, 4},
        {"NAV 2 on a GLS channel", [] {
             // The frequency of 0 would fail as a localizer; with the GLS type it does not count
             // against the receiver.
             NAV_2_Actice_Freq_Type = kNavGls;
             token_record(kTokNav2Frequency)->value.n = 0;
         }, 0},
        {"source NAV 2", [] { g_hgs.approach_source = 2; }, 5},
        {"source GLS 1", [] { g_hgs.approach_source = 3; }, 0},
        {"no altitude", [] { g_hgs.baro_alt_ft = -131072; }, 6},
        {"no second altitude", [] { g_hgs_alt_2 = -131072; }, 6},
        {"altitudes 50 apart", [] { g_hgs_alt_2 = 1850; }, 0},
        {"altitudes 51 apart", [] { g_hgs_alt_2 = 1951; }, 6},
        {"no track", [] { g_hgs.track_deg = -1; }, 7},
        {"no course", [] { g_hgs.mcp_course_deg = -1; }, 7},
        {"track 14 right", [] { g_hgs.track_deg = 177; }, 0},
        {"track 15 right", [] { g_hgs.track_deg = 178; }, 0},
        {"track 15 left", [] { g_hgs.track_deg = 148; }, 0},
        {"track 16 left", [] { g_hgs.track_deg = 147; }, 8},
        {"course across north", [] {
             // 5 and 355 are 10 degrees apart across north, although plain subtraction gives -350.
             // The difference has to be brought into half a circle before it is compared with 15.
             g_hgs.mcp_course_deg = 355;
             g_hgs.track_deg = 5;
         }, 0},
        {"G/S 2.51", [] { g_hgs.gs_angle_deg = 2.51f; }, 0},
        {"G/S 2.50", [] { g_hgs.gs_angle_deg = 2.50f; }, 9},
        {"G/S 3.01", [] { g_hgs.gs_angle_deg = 3.01f; }, 9},
    };
    for (const CheckCase& c : cases) {
        // The reset must come before the change, or the failure of one case would hide the next
        // one's, since the check stops at the first failing step.
        SetUp();
        c.change();
        update(now + kUpdateMs);
        EXPECT_EQ(g_aiii_conditions_reason, c.conditions_reason) << c.name;
        EXPECT_EQ(g_aiii_conditions_ok, c.conditions_reason == 0) << c.name;
        EXPECT_EQ(g_hgs.aiii_reason_1, c.conditions_reason) << c.name;
    }
}

TEST_F(HgsModes, ApproachCheckWantsHeightAndSettledDeviations) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int32_t reason;
    };
    // A failed conditions check comes back here as reason 1. The height limit lets 500 ft pass and
    // stops 499, but -4096 must pass too: it means at or above 2500 ft, not a low height.
    const std::vector<Case> cases = {
        {"all set", [] {}, 0},
        {"conditions lost", [] { g_hgs.gs_angle_deg = 3.5f; }, 1},
        {"RA 500", [] { g_hgs.radio_alt_ft = 500; }, 0},
        {"RA 499", [] { g_hgs.radio_alt_ft = 499; }, 5},
        {"RA at or above 2500", [] { g_hgs.radio_alt_ft = -4096; }, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change();
        next();
        EXPECT_EQ(g_aiii_approach_reason, c.reason) << c.name;
        EXPECT_EQ(g_aiii_approach_ok, c.reason == 0) << c.name;
    }

    // A receiver without a vertical value holds the check off for five seconds after it returns.
    struct Side {
        float* vertical;
        int32_t reason;
    };
    // The same sequence for each receiver's glide slope deviation. The pointers go straight into
    // the global record, so writing through them changes what the next update reads.
    for (const Side& s : {Side{&g_hgs.gs_dev, 6}, Side{&g_hgs.gs_dev_2, 7}}) {
        SetUp();
        // The hold counts from the last update without a value. It still blocks at 4999 ms and is
        // over at exactly 5000, one millisecond earlier than the display flags' holds, which last
        // through 5000.
        const uint32_t flagged = now + 1000;
        *s.vertical = -120;
        update(flagged);
        EXPECT_EQ(g_aiii_approach_reason, s.reason);
        *s.vertical = 10;
        update(flagged + 4999);
        EXPECT_EQ(g_aiii_approach_reason, s.reason);
        update(flagged + 5000);
        EXPECT_EQ(g_aiii_approach_reason, 0);
    }
}

TEST_F(HgsModes, IlsCheckCodes) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int32_t code;
    };
    // This check is milder than the conditions check: one receiver with a signal is enough, where
    // the conditions check already fails with reason 4 when NAV 2 alone is lost.
    const std::vector<Case> cases = {
        {"PRI", [] {}, 0},
        {"IMC", [] { g_hgs_selected_mode = HgsMode::kImc; }, 0},
        {"VMC", [] { g_hgs_selected_mode = HgsMode::kVmc; }, 2},
        {"one receiver", [] { token_record(kTokNav1Signal)->value.n = 0; }, 0},
        {"no receiver", [] {
             token_record(kTokNav1Signal)->value.n = 0;
             token_record(kTokNav2Signal)->value.n = 0;
         }, 3},
        {"RA low", [] { g_hgs.radio_alt_ft = 300; }, 4},
        {"TO/GA", [] { g_hgs.fma_pitch = 1; }, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change();
        next();
        EXPECT_EQ(g_aiii_ils_code_1, c.code) << c.name;
        EXPECT_EQ(g_aiii_ils_ok, c.code == 0) << c.name;
    }
}

TEST_F(HgsModes, AiiiIsProposedOnTheFirstPassingUpdate) {
    // Without a vertical value the approach check fails from the first update, so the later pass
    // is a fresh change from failing to passing. That change is what proposes AIII.
    g_hgs.gs_dev = -120;
    update(kStart);
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kPri);
    // AIII may be proposed but is not yet: its cue beside the armed mode.
    EXPECT_EQ(g_aiii_not_available_cue, 1);
    EXPECT_EQ(text(8, 8), "PRI AIII");
    // One attribute byte for each character of the armed field. In "PRI AIII" bytes 5 to 7 fall on
    // the three I's; the A before them stays at 0.
    const uint8_t cue_attr[8] = {0, 0, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(std::memcmp(g_hgs.hcp_text_attr + 8, cue_attr, 8), 0);
    g_hgs.gs_dev = 0;
    // The deviation was last missing at kStart, so its five-second hold ends with this very update
    // and AIII is proposed in it.
    update(kStart + 5000);
    EXPECT_TRUE(g_aiii_approach_ok);
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kAiii);
    next();
    EXPECT_EQ(text(0, 16), "PRI     AIII    ");
    EXPECT_EQ(g_hgs.aiii_arm_state, 1);
    EXPECT_EQ(g_hgs.aiii_na_cue, 0);
    EXPECT_EQ(g_hgs.aiii_reason_4, 11);
    // Once proposed, a choice of another armed mode stays while the approach stays good.
    g_hgs_armed_mode = HgsMode::kImc;
    next();
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kImc);
}

TEST_F(HgsModes, ArmedAiiiEngagesAfterFiveSecondsOfPassingChecks) {
    g_hgs.gs_dev = -120;
    update(kStart);
    // Arming rests on the ILS check, which passes here although the approach check is still held
    // off by the missing deviation.
    ASSERT_TRUE(g_aiii_ils_ok);
    ASSERT_TRUE(hgs_aiii_press());   // the approach is not good yet: the key arms
    EXPECT_EQ(g_aiii_armed, 1);
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kAiii);
    next();
    EXPECT_EQ(text(8, 8), "AIII ARM");
    const uint8_t arm_attr[8] = {0, 1, 1, 1, 0, 1, 1, 1};
    EXPECT_EQ(std::memcmp(g_hgs.hcp_text_attr + 8, arm_attr, 8), 0);
    EXPECT_EQ(g_hgs.aiii_arm_state, 2);
    g_hgs.gs_dev = 0;
    // Two waits follow each other. The deviation was last missing at now, so the approach check
    // passes again at now + 5000, which is last_fail + 1. Engagement then needs more than 5000 ms
    // since the last failing update: not yet at last_fail + 5000, but at last_fail + 5001.
    const uint32_t last_fail = now + 4999;   // the deviations' hold ends after this update
    update(last_fail);
    ASSERT_FALSE(g_aiii_approach_ok);
    update(last_fail + 1);
    ASSERT_TRUE(g_aiii_approach_ok);
    update(last_fail + 5000);
    EXPECT_EQ(g_hgs_selected_mode, HgsMode::kPri);
    // Set by hand so that the engagement can be seen to clear it.
    g_hgs.clr_selected = 1;
    update(last_fail + 5001);
    EXPECT_EQ(g_hgs_selected_mode, HgsMode::kAiii);
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kImc);
    EXPECT_EQ(g_hgs.clr_selected, 0);
    next();   // AIII in use: it may no longer be armed
    EXPECT_EQ(g_aiii_armed, 0);
    // Code 2 is the one a selected VMC gives as well: with AIII selected there is no PRI or IMC to
    // arm it from.
    EXPECT_EQ(g_aiii_ils_code_1, 2);
}

TEST_F(HgsModes, CduKeyEngagesAiiiNinetyUpdatesLater) {
    update(kStart);
    // With the approach already good the same key starts the countdown instead of arming.
    ASSERT_TRUE(g_aiii_approach_ok);
    ASSERT_TRUE(hgs_aiii_press());
    EXPECT_EQ(g_aiii_engage_countdown, 90);
    // 89 updates must pass in PRI; the 90th, after the loop, engages. The counter itself is back
    // at -1 one update later.
    for (int32_t i = 1; i < 90; ++i) {
        next();
        ASSERT_EQ(g_hgs_selected_mode, HgsMode::kPri) << i;
    }
    next();
    EXPECT_EQ(g_hgs_selected_mode, HgsMode::kAiii);
    // PRI becomes the armed mode on this path, while engagement from the armed state leaves IMC
    // there.
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kPri);
    next();
    EXPECT_EQ(g_aiii_engage_countdown, -1);

    // A check failing on the way stops the countdown.
    SetUp();
    next();
    ASSERT_TRUE(hgs_aiii_press());
    next();
    g_hgs.loc_dev = 40;
    next();
    EXPECT_EQ(g_aiii_engage_countdown, -1);
    g_hgs.loc_dev = 0;
    // Far more than the 90 updates a countdown takes, so one that was merely paused by the
    // deviation would have engaged by now.
    for (int32_t i = 0; i < 200; ++i) next();
    EXPECT_EQ(g_hgs_selected_mode, HgsMode::kPri);
}

TEST_F(HgsModes, LostConditionsFallBack) {
    // Proposed but not armed: the armed mode returns to PRI, and as PRI is in use, on to IMC.
    update(kStart);
    ASSERT_EQ(g_hgs_armed_mode, HgsMode::kAiii);
    // 3.5 is above the 3.00 the conditions check allows, a simple way to lose the conditions with
    // everything else unchanged.
    g_hgs.gs_angle_deg = 3.5f;
    next();
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kImc);

    struct Case {
        float ra;
        HgsApproachState state;
        const char* line1;
    };
    // The same lost conditions lead to different states by height: at 1000 ft AIII is given up, at
    // 400 ft the approach goes on and the first line keeps showing AIII.
    for (const Case& c : {Case{1000, HgsApproachState::kNoAiii, "NO AIII "}, Case{400, HgsApproachState::kContinue, "AIII    "},
                          Case{-4096, HgsApproachState::kContinue, "AIII    "}}) {
        SetUp();
        g_hgs_selected_mode = HgsMode::kAiii;
        g_hgs.mode = 2;
        g_hgs.radio_alt_ft = c.ra;
        g_hgs.gs_angle_deg = 3.5f;
        next();
        EXPECT_EQ(g_hgs_approach_state, c.state) << c.ra;
        EXPECT_EQ(g_hgs.approach_state, static_cast<int32_t>(c.state)) << c.ra;
        EXPECT_EQ(text(0, 8), c.line1) << c.ra;
        // The pending flag and both annunciations follow from the one approach state, so NO AIII
        // and RO CTN cannot be lit together here.
        EXPECT_EQ(g_hgs.no_aiii_pending, c.state == HgsApproachState::kNoAiii) << c.ra;
        EXPECT_EQ(g_hgs.ann_no_aiii, c.state == HgsApproachState::kNoAiii) << c.ra;
        EXPECT_EQ(g_hgs.ann_ro_ctn, c.state == HgsApproachState::kContinue) << c.ra;
    }
    // On the ground the approach state stays normal.
    SetUp();
    g_hgs_selected_mode = HgsMode::kAiii;
    g_hgs.on_ground = 1;
    g_hgs.gs_angle_deg = 3.5f;
    next();
    EXPECT_EQ(g_hgs_approach_state, HgsApproachState::kNormal);
}

TEST_F(HgsModes, CapabilityBelow500Feet) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool capable;
    };
    // Some limits apply only in part of the descent. A glide slope deviation of 61 counts at 150
    // ft but no longer at 100, and a sink rate of 1001 counts at 60 ft but no longer at 50. The
    // speed may be 5 kt above the MCP's 140, not 6, and does not count at all once the pitch mode
    // is FLARE.
    const std::vector<Case> cases = {
        {"on speed", [] {}, true},
        {"5 kt fast", [] { g_hgs.ias_kt = 145; }, true},
        {"6 kt fast", [] { g_hgs.ias_kt = 146; }, false},
        {"FCC A out", [] { g_fcc_available[0] = 0; }, false},
        {"in FLARE the speed counts not", [] {
             g_hgs.fma_pitch = 3;
             g_hgs.ias_kt = 170;
         }, true},
        {"localizer 36", [] { g_hgs.loc_dev = 36; }, false},
        {"glide slope 61 at 150 ft", [] {
             g_hgs.gs_dev = 61;
             g_hgs.radio_alt_ft = 150;
         }, false},
        {"glide slope 61 at 100 ft", [] {
             g_hgs.gs_dev = 61;
             g_hgs.radio_alt_ft = 100;
         }, true},
        {"sinking 1001 at 60 ft", [] {
             g_hgs.vertical_speed_fpm = -1001;
             g_hgs.radio_alt_ft = 60;
         }, false},
        {"sinking 1001 at 50 ft", [] {
             g_hgs.vertical_speed_fpm = -1001;
             g_hgs.radio_alt_ft = 50;
         }, true},
    };
    for (const Case& c : cases) {
        SetUp();
        g_hgs_selected_mode = HgsMode::kAiii;
        g_hgs.mode = 2;
        // Below 500 ft and on speed with FCC A available, so that the unchanged case is capable.
        // The case's change comes last because several cases replace this height or speed.
        g_hgs.radio_alt_ft = 300;
        g_hgs.ias_kt = 140;
        g_fcc_available[0] = 1;
        g_mcp_ias_mach = 1;
        g_mcp_speed = 140;
        c.change();
        next();
        EXPECT_EQ(g_aiii_capable, c.capable) << c.name;
        EXPECT_EQ(g_hgs.ann_aiii, c.capable) << c.name;
    }
}

TEST_F(HgsModes, ControlPanelSecondLine) {
    struct Case {
        int32_t mode;   // the HGS mode: 1 PRI on the ground shows the length, else the elevation
        int32_t length, elevation;
        float gs;
        const char* line2;
    };
    // Each line is two fields of 8: a letter, the right-aligned number and a foot mark, then the
    // glide slope with a minus sign put before the positive angle. \xB0 is the degree sign; the
    // space after it ends the escape, which would otherwise take in any hex digit that followed.
    const std::vector<Case> cases = {
        {0, 9500, -50, 3.00f, "E   -50'-3.00\xB0  "},
        {0, 9500, -1500, 2.75f, "E -1500'-2.75\xB0  "},
        {0, 9500, 5, 3.00f, "E     5'-3.00\xB0  "},
        {1, 9500, 433, 3.00f, "L  9500'-3.00\xB0  "},
        {1, 12000, 433, 0.5f, "L 12000'-0.50\xB0  "},
    };
    for (const Case& c : cases) {
        SetUp();
        g_hgs.mode = c.mode;
        g_hgs_runway_length_ft = c.length;
        g_hgs_runway_elevation_ft = c.elevation;
        g_hgs_gs_angle_deg = c.gs;
        next();
        EXPECT_EQ(text(16, 16), c.line2) << c.length << " " << c.elevation;
        EXPECT_EQ(g_hgs.hcp_entry_field, c.mode == 1 ? 0 : 1);
        EXPECT_EQ(g_hgs.hcp_refresh, 1);
    }
}

TEST_F(HgsModes, TypedEntriesStayInTheirFields) {
    update(kStart);
    g_aiii_armed = 1;   // lights the attribute bytes of "AIII ARM"
    uint8_t attr_before[32];
    next();
    // Taken while "AIII ARM" has attribute bytes set. Text running past its field into the
    // attributes would then show up as a difference in the comparison below.
    std::memcpy(attr_before, g_hgs.hcp_text_attr, 32);
    ASSERT_EQ(g_hgs.aiii_arm_state, 2);
    // Entries of the full 10 characters, without a terminator.
    std::memcpy(g_hcp_runway_entry[1], "1234567890", kHcpEntrySize);
    std::memcpy(g_hcp_gs_entry, "9876543210", kHcpEntrySize);
    next();
    // Ten characters were typed into each entry, but a field shows the first 8: "12345678" and
    // "98765432". The reported length is still 10, the full size of the buffer.
    EXPECT_EQ(text(16, 16), "1234567898765432");
    EXPECT_EQ(g_hgs.hcp_runway_typed, 1);
    EXPECT_EQ(g_hgs.hcp_gs_typed, 1);
    EXPECT_EQ(g_hgs.hcp_entry_length, 10);
    EXPECT_EQ(std::memcmp(g_hgs.hcp_text_attr, attr_before, 32), 0);

    // The test's page 7: the aircraft's id and the typed one with its cursor.
    g_hgs.test_active = 1;
    g_hgs.test_page = 7;
    std::memcpy(g_hgs.aircraft_id, "N737JX01", 8);
    std::memcpy(g_hcp_id_entry, "ABCDEFGHIJ", kHcpEntrySize);
    next();
    EXPECT_EQ(text(0, 8), "TEST    ");
    // The cursor takes the last place of the field, so 7 of the 10 typed characters remain in
    // front of it. With the shorter "AB" below it follows the text directly.
    EXPECT_EQ(text(16, 16), "N737JX01ABCDEFG_");
    // The test pages use no attributes, so the bytes lit for "AIII ARM" have to be cleared.
    for (int32_t i = 0; i < 32; ++i) EXPECT_EQ(g_hgs.hcp_text_attr[i], 0) << i;
    std::strcpy(g_hcp_id_entry, "AB");
    next();
    EXPECT_EQ(text(24, 8), "AB_     ");
}

TEST_F(HgsModes, ControlPanelKeysTypeWithinTheEntries) {
    // In the air the elevation would be shown; an entry typed keeps the length's field.
    for (char c : std::string("10500")) hcp_entry_type(HcpEntry::kRunwayLength, c);
    // 13 keys for a buffer of 10: the first 9 are kept, the rest dropped, and the last byte stays
    // free for the terminator. The panel shows 8 of them.
    for (char c : std::string("2750000000001")) hcp_entry_type(HcpEntry::kGsAngle, c);
    next();
    EXPECT_EQ(g_hcp_entry_field, 0) << "an entry keeps the field chosen";
    EXPECT_EQ(g_hgs.hcp_entry_length, 5);
    EXPECT_EQ(text(16, 16), "10500   27500000");
    EXPECT_STREQ(g_hcp_gs_entry, "275000000");   // room for its end
    // With both entries empty the panel returns to its own values and, being in the air, to the
    // elevation.
    hcp_entry_clear(HcpEntry::kRunwayLength);
    hcp_entry_clear(HcpEntry::kGsAngle);
    next();
    EXPECT_EQ(text(16, 16), "E   432'-3.00\xB0  ");
    EXPECT_EQ(g_hgs.hcp_runway_typed, 0);
    EXPECT_EQ(g_hgs.hcp_gs_typed, 0);
}

TEST_F(HgsModes, NoPowerBlanksTheTextAndTheAnnunciations) {
    g_hgs_selected_mode = HgsMode::kAiii;
    g_hgs.mode = 2;
    // Lights AIII and opens its box first, so that the loss of the HGS has something to put out.
    next();
    ASSERT_EQ(g_hgs.ann_aiii, 1);
    ASSERT_EQ(g_hgs_ann_box[kHgsBoxAiii], 180);
    g_hgs_available = 0;
    // The failure annunciation goes by this radio altitude: lit at 300 ft, dark at 600.
    g_radio_altitude[0] = 300;
    next();
    EXPECT_EQ(text(0, 32), std::string(32, ' '));
    EXPECT_EQ(g_hgs.ann_aiii, 0);
    EXPECT_EQ(g_hgs.ann_hgs_fail, 1);   // failed while powered, low
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxFail], 180);
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxAiii], -1);
    g_radio_altitude[0] = 600;
    next();
    EXPECT_EQ(g_hgs.ann_hgs_fail, 0);
    g_radio_altitude[0] = 300;
    // Low and unavailable as before, but an unpowered HGS announces no failure, and the box goes
    // with the annunciation.
    g_hgs_powered = 0;
    next();
    EXPECT_EQ(g_hgs.ann_hgs_fail, 0);
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxFail], -1);
}

TEST_F(HgsModes, AnnunciationsAndTheirBoxes) {
    g_fcc_available[0] = 1;   // on the MCP speed below 500 ft
    g_mcp_ias_mach = 1;
    g_mcp_speed = 140;
    g_hgs.ias_kt = 140;
    g_hgs_selected_mode = HgsMode::kAiii;
    g_hgs.mode = 2;
    // One foot above the flare limit: 105 shows RO ARM alone, 104 adds FLARE.
    g_hgs.radio_alt_ft = 105;
    next();
    EXPECT_EQ(g_hgs.ann_aiii, 1);
    EXPECT_EQ(g_hgs.ann_ro_arm, 1);
    EXPECT_EQ(g_hgs.ann_flare, 0);
    g_hgs.radio_alt_ft = 104;
    next();
    EXPECT_EQ(g_hgs.ann_flare, 1);
    // A box starts at 180 in the update that lights its annunciation and loses one per update, so
    // AIII, lit one update earlier, is at 179.
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxFlare], 180);
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxAiii], 179);
    for (int32_t i = 0; i < 179; ++i) next();
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxAiii], 0);   // boxed for its first 180 updates
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxFlare], 1);
    g_hgs.mode = 3;   // on the runway
    g_hgs.on_ground = 1;
    g_hgs.radio_alt_ft = 0;
    next();
    EXPECT_EQ(g_hgs.ann_rollout, 1);
    EXPECT_EQ(g_hgs.ann_ro_arm, 0);
    EXPECT_EQ(g_hgs.ann_flare, 0);
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxRollout], 180);
    // -1 marks an annunciation that is out. 0, as AIII had above, means still lit but no longer
    // boxed.
    EXPECT_EQ(g_hgs_ann_box[kHgsBoxFlare], -1);
}

TEST_F(HgsModes, ApproachWarningFlashesThenShowsSteadily) {
    g_hgs_selected_mode = HgsMode::kAiii;
    g_hgs.mode = 2;
    next();
    // The five seconds of flashing count from here, the last update with the conditions met.
    const uint32_t last_normal = now;
    g_hgs.radio_alt_ft = 400;
    g_hgs.gs_angle_deg = 3.5f;   // conditions lost below 500 ft
    std::vector<int> seen;
    // Samples 250 ms apart hit each half of the 500 ms flash once. The last normal update is at
    // 100055, so the first sample, 100305, falls in the dark half and 100555 in the lit one.
    for (uint32_t t = last_normal + 250; t <= last_normal + 6000; t += 250) {
        update(t);
        seen.push_back(g_hgs.ann_apch_warn);
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        const uint32_t t = last_normal + 250 * static_cast<uint32_t>(i + 1);
        // The flash follows the tick itself, not the start of the warning. Beyond 5000 ms the
        // warning is expected on in both halves.
        const int expected = t - last_normal > 5000 || t % 500 < 250;
        EXPECT_EQ(seen[i], expected) << t - last_normal;
    }
    EXPECT_EQ(seen.back(), 1);
}

TEST_F(HgsModes, LightsTestLightsAndBoxesEverything) {
    g_hgs_lights_test = 2;   // the switch at TEST
    // As long as a box lasts: lit at 180 in the first update, it is down to 1 in the 180th and so
    // still above 0 throughout.
    for (int32_t i = 0; i < 180; ++i) {
        next();
        const HgsData& d = g_hgs;
        ASSERT_TRUE(d.ann_aiii && d.ann_rollout && d.ann_no_aiii && d.ann_ro_ctn && d.ann_to_ctn && d.ann_flare &&
                    d.ann_ro_arm && d.ann_apch_warn && d.ann_to_warn && d.ann_hgs_fail)
            << i;
        for (int32_t b = 0; b < kHgsBoxCount; ++b) ASSERT_GT(g_hgs_ann_box[b], 0) << i << " box " << b;
    }
    g_hgs_lights_test = 0;
    next();
    EXPECT_EQ(g_hgs.ann_to_warn, 0);
    // With the switch back at 0 the boxes end at -1 at once instead of running out, since their
    // annunciations are out.
    for (int32_t b = 0; b < kHgsBoxCount; ++b) EXPECT_EQ(g_hgs_ann_box[b], -1) << b;
    // The display test lights the annunciations too, with the lights test switch left at 0.
    g_hgs_display_test = 1;
    next();
    EXPECT_EQ(g_hgs.ann_to_warn, 1);
}

}  // namespace
