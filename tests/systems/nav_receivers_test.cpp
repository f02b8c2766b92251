/*
 * Drives nav_receivers_step and adf_receivers_step through failures, lost power and odd frequency
 * tokens, then checks the status words, the test timers and the key events that detune a dead
 * receiver. A dead receiver's standby text becomes 108.00, and its active frequency is sent as
 * 0x0800 until the simulator's token agrees. Tokens change only when a test sets them, so a test
 * decides when the simulator has followed.
 */
#include "step_fixture.h"

#include <cstring>

#include "controls/radios/nav_panel.h"
#include "sim/key_event_ids.h"
#include "systems/nav_radios.h"
#include "systems/nav_receivers.h"

namespace {

constexpr int kFailVor1 = 79, kFailIls1 = 83, kFailIls2 = 84;

class NavReceiversTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        set_token(kTokNav1Frequency, 0x1630);   // 116.30
        set_token(kTokNav2Frequency, 0x1090);
        // Neither standby starts at 108.00, so a detuned one can be told from an untouched one.
        std::strcpy(NAV_Standby_Freq_VOR[0], "116.80");
        std::strcpy(NAV_Standby_Freq_VOR[1], "117.90");
        NAV_1_Actice_Freq_Type = NAV_2_Actice_Freq_Type = kNavVor;
    }
    // Key events are not cleared between runs, so the counts in a test add up over all its
    // updates.
    static void run(int updates = 1) {
        for (int i = 0; i < updates; ++i) nav_receivers_step();
    }
};

TEST_F(NavReceiversTest, TheSimulatorsNavFailureTakesEveryVorAndDmeAndBothApproaches) {
    run();
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(g_vor_status[s], 3);
        EXPECT_EQ(g_dme_status[s], 3);
        EXPECT_EQ(g_loc_invalid[s], 0);
    }
    set_token(kTokNavFailure, 1);
    run();
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(g_vor_inop[s], 1);
        EXPECT_EQ(g_vor_status[s], 0);   // powered but failed
        EXPECT_EQ(g_dme_inop[s], 1);
        EXPECT_EQ(g_dme_status[s], 1);   // the DME's own coding: powered but failed
        EXPECT_EQ(g_mmr_unavailable[s], 1);
        EXPECT_EQ(g_loc_invalid[s], 1);
        EXPECT_EQ(g_gs_invalid[s], 1);
        EXPECT_EQ(g_ils_fault[s], 1);
    }
}

TEST_F(NavReceiversTest, StatusWordsWithoutPower) {
    g_circuit_breakers[kBrkVor1] = g_circuit_breakers[kBrkDme1] = g_circuit_breakers[kBrkMmr2] = 0;
    run();
    // The two codings run opposite ways: without power a VOR reads 1 and a DME 0, while powered
    // but failed they read 0 and 1. Both read 3 when working.
    EXPECT_EQ(g_vor_status[0], 1);
    EXPECT_EQ(g_dme_status[0], 0);
    EXPECT_EQ(g_mmr_state[1], MmrState::kNoPower);
    EXPECT_EQ(g_ils_fault[1], 1);
    EXPECT_EQ(g_ils_fault[0], 0);   // each side writes only its own entry
}

TEST_F(NavReceiversTest, AnIlsReceiverFailureSparesAGlsApproach) {
    // Both ILS receivers fail, but localizer and glideslope stay valid while the active type is
    // GLS. The receiver unit itself still counts as available for all three types.
    struct Case { uint8_t type; uint8_t invalid; } cases[] = {{kNavGls, 0}, {kNavIls, 1}, {kNavVor, 1}};
    set_failure_active(kFailIls1, 1);
    set_failure_active(kFailIls2, 1);
    for (const Case& c : cases) {
        NAV_1_Actice_Freq_Type = c.type;
        run();
        EXPECT_EQ(g_loc_invalid[0], c.invalid) << int(c.type);
        EXPECT_EQ(g_gs_invalid[0], c.invalid) << int(c.type);
        EXPECT_EQ(g_mmr_unavailable[0], 0);
    }
}

TEST_F(NavReceiversTest, AFailedVorIsDetunedFromUpdateSixteenOn) {
    set_failure_active(kFailVor1, 1);
    g_frame_count = 15;
    run();
    EXPECT_EQ(g_vor_inop[0], 1);
    EXPECT_TRUE(sim.key_events.empty());
    EXPECT_STREQ(NAV_Standby_Freq_VOR[0], "116.80");

    g_frame_count = 16;
    // The standby goes out once, because its text reads 108.00 after the first update. The active
    // set follows the token, which still says 116.30, so three updates send it three times.
    run(3);
    EXPECT_STREQ(NAV_Standby_Freq_VOR[0], "108.00");
    EXPECT_EQ(events(key_event::kNav1StandbySet, 0x0800), 1u);
    // The simulator's frequency token has not changed, so the active set goes out again each update.
    EXPECT_EQ(events(key_event::kNav1Set, 0x0800), 3u);
    EXPECT_EQ(events(key_event::kNav2Set) + events(key_event::kNav2StandbySet), 0u);
    set_token(kTokNav1Frequency, 0x0800);
    run();
    EXPECT_EQ(events(key_event::kNav1Set), 3u);
}

TEST_F(NavReceiversTest, AFailedVorOnAnIlsFrequencyOnlyLosesItsStandby) {
    set_failure_active(kFailVor1, 1);
    NAV_1_Actice_Freq_Type = kNavIls;
    // Detuning the active side would take away an ILS that the VOR failure does not touch, so only
    // the standby event is expected.
    run(2);
    EXPECT_EQ(events(key_event::kNav1StandbySet, 0x0800), 1u);
    EXPECT_EQ(events(key_event::kNav1Set), 0u);
}

TEST_F(NavReceiversTest, ADeadMmrDropsTheTypedEntry) {
    std::strcpy(g_nav_entry[1], "11");
    g_circuit_breakers[kBrkMmr2] = 0;
    run();
    EXPECT_STREQ(g_nav_entry[1], "");
    EXPECT_STREQ(NAV_Standby_Freq_VOR[1], "108.00");
    // Unlike a failed VOR, a dead MMR changes the standby text without sending a standby event;
    // only the active set goes out.
    EXPECT_EQ(events(key_event::kNav2StandbySet), 0u);
    EXPECT_EQ(events(key_event::kNav2Set, 0x0800), 1u);
}

TEST_F(NavReceiversTest, DmeTestShowsItsSecondPhaseThenItsLastThirtySix) {
    g_dme_test_timer[0] = 756;
    int phase2 = 0, phase1 = 0;
    // The first update takes the timer from 756 to 755. Phase 2 then lasts 755 - 37 + 1 = 719
    // updates and phase 1 another 36, so 800 updates cover all 755 and leave 45 to show that the
    // timer rests at -1.
    for (int i = 0; i < 800; ++i) {
        run();
        phase2 += g_dme_test_display[0] == 2;
        phase1 += g_dme_test_display[0] == 1;
        if (g_dme_test_timer[0] == 37) {
            EXPECT_EQ(g_dme_test_display[0], 2);
        }
        if (g_dme_test_timer[0] == 36) {
            EXPECT_EQ(g_dme_test_display[0], 1);
        }
    }
    EXPECT_EQ(phase2, 719);   // 755 .. 37 after the press's 756
    EXPECT_EQ(phase1, 36);
    EXPECT_EQ(g_dme_test_timer[0], -1);
}

TEST_F(NavReceiversTest, ABadFrequencyTokenJustDiffersFromTheDeadFrequency) {
    set_failure_active(kFailVor1, 1);
    // 0xFFFF is not valid BCD, and 1e30 fits no 32-bit integer, so a plain cast of it would be
    // undefined. Each must simply count as different from 0x0800 and cause one more active set.
    set_token(kTokNav1Frequency, 0xFFFF);
    run();
    EXPECT_EQ(events(key_event::kNav1Set, 0x0800), 1u);
    set_token(kTokNav1Frequency, 1e30);
    run();
    EXPECT_EQ(events(key_event::kNav1Set, 0x0800), 2u);
}

TEST_F(NavReceiversTest, AdfStatusAndTestTimer) {
    g_adf_test_timer[1] = 756;
    adf_receivers_step();
    EXPECT_EQ(g_adf_status[0], 3);
    EXPECT_EQ(g_adf_test_timer[1], 755);
    set_failure_active(88, 1);   // ADF 2
    // ADF 1 loses power while ADF 2 fails with power on, which separates the two: lost power gives
    // status 0 and a timer of -1, a failure gives status 1 and lets the timer count on.
    g_circuit_breakers[kBrkAdf1] = 0;
    adf_receivers_step();
    EXPECT_EQ(g_adf_status[0], 0);
    EXPECT_EQ(g_adf_test_timer[0], -1);
    EXPECT_EQ(g_adf_status[1], 1);
    EXPECT_EQ(g_adf_inop[1], 1);
    EXPECT_EQ(g_adf_test_timer[1], 754);   // powered, so the test runs on
}

}  // namespace
