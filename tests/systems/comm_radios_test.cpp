/*
 * Steps the radio, panel and lamp logic through update_comm_radios() and reads the results back
 * from global arrays and the recorded key events. A test sets selectors, tokens, failure flags or
 * breakers, runs one update and checks what that single update produced. The step carries state
 * from one update to the next, such as the once-per-load frequency flag and the operating flags,
 * so several tests run a first update to settle it. Frequencies travel as numbers for VHF 1 and 2
 * but as UTF-16 text for VHF 3 and HF, which is why the helpers convert both ways.
 */
#include "step_fixture.h"

#include <cstring>
#include <string>

#include "controls/radios/acp_panel.h"
#include "controls/radios/rtp_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/key_event_ids.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/comm_radios.h"
#include "systems/lights.h"
#include "systems/radio_panel_power.h"

namespace {

// Narrows each character by a plain cast, which is exact for the ASCII digits and points used
// here; the source must end in a zero.
std::string text(const char16_t* t) {
    std::string s;
    for (; *t; ++t) s += static_cast<char>(*t);
    return s;
}

// Cuts input that is too long at kRadioTextSize - 1 characters, so there is room for the closing
// zero.
void set_text(char16_t (&out)[kRadioTextSize], const char* in) {
    size_t i = 0;
    for (; in[i] && i + 1 < kRadioTextSize; ++i) out[i] = static_cast<char16_t>(in[i]);
    out[i] = 0;
}

class CommRadiosTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        Lights_Test_Status = 1;
        // Panel n starts on radio n, so a test that moves one selector knows what the other two
        // panels tune.
        for (int n = 0; n < 3; ++n) {
            RTP_RadioSelect[n] = n;
            g_rtp_switched_off[n] = 0;
        }
        std::memset(ACP_RVC_Switch_Status, 0, sizeof ACP_RVC_Switch_Status);
    }
    void TearDown() override {
        // The test switch and the ACARS option are globals that outlive the fixture object, so
        // they go back to neutral here.
        Lights_Test_Status = 1;
        g_options.ACARS = 0;
        StepTest::TearDown();
    }
    // A panel's cells hold the active window first and the standby window from index 7; cells()
    // reads the first six of a window.
    const uint8_t* window(int panel, int standby) const { return g_rtp_display[panel] + (standby ? 7 : 0); }
    static std::string cells(const uint8_t* w) {
        std::string s;
        // Glyph codes 10 to 19 index this string: INOP is 14, 16, 17, 18. A code that is neither
        // digit, letter nor blank becomes '#', so it can't match an expected text.
        static const char kLetters[] = "ADEFILNOPT";
        for (int i = 0; i < 6; ++i)
            s += w[i] < 10 ? static_cast<char>('0' + w[i]) : w[i] < 20 ? kLetters[w[i] - 10] : w[i] == kGlyphBlank ? '_' : '#';
        return s;
    }
};

TEST_F(CommRadiosTest, Vhf3StartsOnTheMeanOfTheOtherTwoToTheWholeKilohertz) {
    struct Case {
        double a, b;
        const char* vhf3;
    };
    // The mean of 118.100 and 121.500 is 119.800. The second and fourth cases try the ends: a mean
    // of 0 gives 118.000 and 136.990 gives 136.950.
    for (const Case c : {Case{118.100, 121.500, "119.800"}, Case{0.0, 0.0, "118.000"},
                         Case{119.800, 119.850, "119.825"}, Case{136.990, 136.990, "136.950"}}) {
        SCOPED_TRACE(c.vhf3);
        // Clearing the flag lets the next update choose the start frequencies again for this case.
        g_comm_frequencies_set = 0;
        g_com_active_mhz[0] = g_com_standby_mhz[0] = c.a;
        g_com_active_mhz[1] = g_com_standby_mhz[1] = c.b;
        update_comm_radios();
        EXPECT_EQ(text(VHF3_ActiveFreq), c.vhf3);
        EXPECT_EQ(text(VHF3_StandbyFreq), c.vhf3);
    }
    // The HF start frequencies are checked for form and range, not for an exact value: six
    // characters, a point at index 2, and from 2 up to but not including 29 MHz.
    for (int h = 0; h < 2; ++h) {
        const std::string hf = text(HF_FREQ_Active[h]);
        ASSERT_EQ(hf.size(), 6u);
        EXPECT_EQ(hf[2], '.');
        const double mhz = std::stod(hf);
        EXPECT_GE(mhz, 2.0);
        EXPECT_LT(mhz, 29.0);
    }
    set_text(VHF3_ActiveFreq, "121.000");
    update_comm_radios();   // once per load
    EXPECT_EQ(text(VHF3_ActiveFreq), "121.000");
}

TEST_F(CommRadiosTest, HearingVhf1AndVhf3TurnsReceiveBothOffAndSelectsNoCom) {
    set_token(kTokComReceiveBoth, 1);
    set_token(kTokCom1Receive, 0);
    update_comm_radios();   // the radios become operating
    // Drops whatever the first update sent, so the counts below belong to the next update alone.
    sim.key_events.clear();
    // The first index is the radio and the second the panel; switches on different panels add up
    // to one set of radios heard.
    ACP_RVC_Switch_Status[0][0] = 3;   // VHF 1 on ACP 1
    ACP_RVC_Switch_Status[2][1] = 3;   // VHF 3 on ACP 2
    update_comm_radios();
    EXPECT_EQ(events(key_event::kComReceiveBoth, 0), 1u);
    EXPECT_EQ(events(key_event::kCom1ReceiveSelect), 0u);
    EXPECT_EQ(events(key_event::kCom2ReceiveSelect), 0u);

    sim.key_events.clear();   // VHF 1 alone: selected, receive-both off
    ACP_RVC_Switch_Status[2][1] = 0;
    update_comm_radios();
    EXPECT_EQ(events(key_event::kCom1ReceiveSelect, 1), 1u);
    sim.key_events.clear();   // VHF 1 and 2: receive both
    // The token now says receive-both is off, so hearing VHF 1 and 2 calls for an event that turns
    // it on.
    set_token(kTokComReceiveBoth, 0);
    ACP_RVC_Switch_Status[1][2] = 3;
    update_comm_radios();
    EXPECT_EQ(events(key_event::kComReceiveBoth, 1), 1u);
}

TEST_F(CommRadiosTest, AFailedOrUnpoweredVhf3ShowsInop) {
    // Panel 1 is moved to VHF 3 because pulling that radio's breaker also darkens panel 3, which
    // could then show no INOP.
    RTP_RadioSelect[0] = 2;
    g_fail_vhf_3 = 1;
    update_comm_radios();
    EXPECT_EQ(g_vhf_status[2], 1);
    EXPECT_EQ(cells(window(0, 0)), "_INOP_");
    EXPECT_EQ(cells(window(0, 1)), "_INOP_");
    g_fail_vhf_3 = 0;
    g_circuit_breakers[kBrkVhf3] = 0;
    update_comm_radios();
    EXPECT_EQ(g_vhf_status[2], 0);
    EXPECT_EQ(cells(window(0, 0)), "_INOP_");
    EXPECT_EQ(g_rtp_operating[0], 1);
    EXPECT_EQ(g_rtp_operating[2], 0);   // its own panel lost its power with it
    EXPECT_EQ(cells(window(2, 0)), "______");
}

TEST_F(CommRadiosTest, TwoPanelsOnVhf2LightOffsideTuningOnBoth) {
    RTP_RadioSelect[2] = 1;
    update_comm_radios();
    EXPECT_EQ(g_rtp_lamps[0][6], 0);
    EXPECT_EQ(g_rtp_lamps[1][6], 2);   // another panel tunes its radio
    EXPECT_EQ(g_rtp_lamps[2][6], 2);   // it tunes another's
    EXPECT_EQ(g_rtp_lamps[2][1], 2);
}

TEST_F(CommRadiosTest, WindowsShowTheFrequenciesDataAndNothingOfABadText) {
    g_com_active_mhz[0] = 118.1;
    g_com_standby_mhz[0] = 121.5;
    g_vhf_data_standby[0] = 1;
    g_options.ACARS = 0;   // without ACARS the standby DATA never shows
    update_comm_radios();
    EXPECT_EQ(cells(window(0, 0)), "118100");
    EXPECT_EQ(cells(window(0, 1)), "121500");
    EXPECT_EQ(g_vhf_data_standby[0], 0);
    g_options.ACARS = 1;
    // Has to be set again: without ACARS the update cleared the request itself, not just its
    // display.
    g_vhf_data_standby[0] = 1;
    update_comm_radios();
    EXPECT_EQ(cells(window(0, 1)), "_DATA_");
    EXPECT_EQ(g_rtp_display[0][13], 0);

    RTP_RadioSelect[2] = 2;
    set_text(VHF3_ActiveFreq, "12");        // a state file's text not of its form
    set_text(VHF3_StandbyFreq, "119.825");
    // The windows are judged separately, so the bad active text blanks its own window while the
    // standby frequency still shows.
    update_comm_radios();
    EXPECT_EQ(cells(window(2, 0)), "______");
    EXPECT_EQ(cells(window(2, 1)), "119825");
    // Selector 4 shows the second HF radio. Its five digits sit right-aligned and keep their
    // leading zero, so "02.340" reads _02340, while "2.34" is too short and leaves the window
    // blank.
    RTP_RadioSelect[2] = 4;
    set_text(HF_FREQ_Active[1], "02.340");
    set_text(HF_FREQ_Standby[1], "2.34");
    update_comm_radios();
    EXPECT_EQ(cells(window(2, 0)), "_02340");
    EXPECT_EQ(cells(window(2, 1)), "______");
    g_fail_rtp_3 = 1;
    update_comm_radios();
    EXPECT_EQ(cells(window(2, 0)), "_PANEL");
    EXPECT_EQ(cells(window(2, 1)), "_FAIL_");
    g_fail_rtp_3 = 0;
}

TEST_F(CommRadiosTest, TheLampTestAlternatesTheTransmitterCodes) {
    Lights_Test_Status = 0;
    struct Case {
        int32_t timer;
        uint8_t code;
    };
    // The timer values sit on both sides of each change: code 2 for 0 to 17, 4 for 18 to 35, 0 for
    // 36 to 107, then the cycle of 108 starts again.
    for (const Case c : {Case{0, 2}, Case{17, 2}, Case{18, 4}, Case{35, 4}, Case{36, 0}, Case{107, 0}, Case{108, 2}}) {
        g_lights_test_timer = c.timer;
        update_comm_radios();
        EXPECT_EQ(ACP_Transmitter_Switch_Status[4][1], c.code) << c.timer;
    }
    Lights_Test_Status = 2;   // dim: a selected transmitter 1, a call on another 3
    g_acp_mic_select[0] = 0;
    g_comm_call_flag[1] = 1;
    update_comm_radios();
    EXPECT_EQ(ACP_Transmitter_Switch_Status[0][0], 1);
    EXPECT_EQ(ACP_Transmitter_Switch_Status[1][0], 3);
    g_circuit_breakers[kBrkSelcal] = 0;   // SELCAL loses its power: the calls go
    update_comm_radios();
    EXPECT_EQ(g_comm_call_flag[1], 0);
}

}  // namespace
