/*
 * Turns the knobs and presses the buttons of the radio tuning panels and checks the standby
 * frequencies that result. VHF 1 and VHF 2 are tuned through simulator key events, as BCD from the
 * outer knob and, on VHF 1, as hertz from the inner one, while VHF 3 and HF live in the module's
 * own texts and are edited in place. The selected radio decides which of these paths a click
 * takes. An acceleration counter per panel decides how many steps a click makes, so tests set it
 * to -1 where they want a single step.
 */
#include "controls/radios/rtp_panel.h"

#include <string>

#include "support/panel_fixture.h"
#include "sim/simconnect_link.h"
#include "state/options.h"
#include "systems/radio_panel_power.h"

namespace {

std::u16string text(const char16_t* t) { return std::u16string(t); }
// Copies up to and including the terminator, so the target must have room for one character more
// than the text.
void set_text(char16_t* t, const char16_t* v) {
    int i = 0;
    for (; v[i]; ++i) t[i] = v[i];
    t[i] = 0;
}

// Starts each test with the panels operating, because a panel that is not operating ignores radio
// selection, and VHF 3 needs panel 3 working whichever panel tunes it.
class RtpPanel : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        for (uint8_t& o : g_rtp_operating) o = 1;
    }
    // One inner click on panel 1 at VHF 1 from a standby, with the acceleration counter before the click.
    uint32_t inner_from(double mhz, int dir, int32_t accel = -1) {
        g_com_standby_mhz[0] = mhz;
        g_rtp_knob_accel[0] = accel;
        sim.key_events.clear();
        if (dir > 0)
            ctl_rtp_freq_fract_inc(1, 0);
        else
            ctl_rtp_freq_fract_dec(1, 0);
        std::vector<uint32_t> v = sent(67363);
        // 0 means that the click sent no frequency, which no real channel can be confused with.
        return v.empty() ? 0 : v.back();
    }
};

}  // namespace

TEST_F(RtpPanel, InnerKnobWalksTheChannelNames) {
    struct Case { double from; int dir; int32_t accel; uint32_t hz; };
    // The names skip .020, .045, .070 and .095 in each 100 kHz, so 121.015 goes up to 121.025 and
    // 121.100 goes down to 121.090. The fraction wraps inside its megahertz: 121.990 up is
    // 121.000, not 122.000.
    const Case cases[] = {
        {121.990, +1, -1, 121000000}, {121.100, -1, -1, 121090000}, {121.015, +1, -1, 121025000},
        {121.000, -1, -1, 121990000}, {121.995, +1, -1, 121000000}, {121.075, -1, -1, 121065000},
        {121.010, +1, 5, 121035000},   // fast turning: four steps .015 .025 .030 .035
        {121.010, +1, 1, 121025000},   // two steps
    };
    for (const Case& c : cases) EXPECT_EQ(inner_from(c.from, c.dir, c.accel), c.hz) << c.from << " " << c.dir;
}

TEST_F(RtpPanel, OuterKnobStopsAndDataWithAcars) {
    g_options.ACARS = 0;
    // The standby is four BCD digits with the leading 1 of the frequency left out, so 0x3650 is
    // 136.50.
    set_token(617, 0x3650);   // 136.50
    ctl_rtp_freq_whole_inc(1, 0);
    EXPECT_TRUE(sent(66371).empty());
    EXPECT_EQ(g_vhf_data_standby[0], 0);
    g_options.ACARS = 1;
    // Put back to -1 before the click, so that it counts as one slow step whatever the clicks
    // before it left in the counter.
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_whole_inc(1, 0);
    EXPECT_EQ(g_vhf_data_standby[0], 1);
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_whole_dec(1, 0);   // clears DATA, the frequency stays
    EXPECT_EQ(g_vhf_data_standby[0], 0);
    EXPECT_TRUE(sent(66371).empty());
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_whole_dec(1, 0);
    ASSERT_EQ(sent(66371).size(), 1u);
    EXPECT_EQ(sent(66371)[0], 0x3550u);

    set_token(617, 0x1850);   // 118.50: the bottom stop
    g_options.ACARS = 0;
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_whole_dec(1, 0);
    // The events are not cleared in this test, so a count of one is still the 135.50 sent above,
    // and the stop added nothing.
    EXPECT_EQ(sent(66371).size(), 1u);
    g_options.ACARS = 1;
    // With ACARS, DATA lies beyond both ends of the band: up from 136 and down from 118 both reach
    // it.
    ctl_rtp_freq_whole_dec(1, 0);
    EXPECT_EQ(g_vhf_data_standby[0], 1);
}

TEST_F(RtpPanel, OuterKnobBringsAStandbyOutsideTheBandToItsNearerEdge) {
    // Without ACARS the band edges are plain stops, so DATA cannot take the place of a frequency
    // here.
    g_options.ACARS = 0;
    struct Case {
        uint32_t bcd;   // the simulator's standby
        int dir;
        int32_t accel;
        uint32_t sent;   // the standby the knob sends; 0 none
    } cases[] = {
        {0x0100, +1, -1, 0x1800},   // 101.00 up: 118.00, never 102
        {0x0100, -1, -1, 0x1800},   // 101.00 down: 118.00, not 100
        {0x0150, +1, 5, 0x1950},    // fast: 118 then 119, the tens of kilohertz kept
        {0x1790, -1, -1, 0x1890},   // 117.90
        {0x9999, -1, -1, 0x3699},   // 199.99 down: 136.99
        {0x9999, +1, -1, 0x3699},
        {0x3700, -1, 5, 0x3500},    // 137.00 fast down: 136 then 135
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bcd);
        set_token(617, c.bcd);
        // A counter of 5 gives two steps on this knob. From outside the band the first step lands
        // on the edge and the second moves on from there: 101.50 up goes to 118.50, then 119.50.
        g_rtp_knob_accel[0] = c.accel;
        g_vhf_data_standby[0] = 0;
        sim.key_events.clear();
        if (c.dir > 0)
            ctl_rtp_freq_whole_inc(1, 0);
        else
            ctl_rtp_freq_whole_dec(1, 0);
        EXPECT_EQ(sent(66371), std::vector<uint32_t>{c.sent});
    }
}

TEST_F(RtpPanel, OuterKnobCarriesIntoTheTensOnVhf2) {
    // The carry has to be decimal: 129.95 plus one is 130.95, where a plain hexadecimal addition
    // would give 0x2A95.
    set_token(871, 0x2995);   // 129.95
    RTP_RadioSelect[1] = 1;
    ctl_rtp_freq_whole_inc(1, 1);
    EXPECT_EQ(sent(66443), std::vector<uint32_t>{0x3095});
}

TEST_F(RtpPanel, HfAndVhf3Texts) {
    RTP_RadioSelect[0] = 3;
    set_text(HF_FREQ_Standby[0], u"08.999");
    ctl_rtp_freq_fract_inc(1, 0);
    EXPECT_EQ(text(HF_FREQ_Standby[0]), u"08.000");
    // HF megahertz wrap between 28 and 02 in both directions and keep the kilohertz, unlike the
    // VHF knob, which stops at its ends.
    set_text(HF_FREQ_Standby[0], u"28.500");
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_whole_inc(1, 0);
    EXPECT_EQ(text(HF_FREQ_Standby[0]), u"02.500");
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_whole_dec(1, 0);
    EXPECT_EQ(text(HF_FREQ_Standby[0]), u"28.500");

    RTP_RadioSelect[0] = 2;
    set_text(VHF3_StandbyFreq, u"125.100");
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_fract_dec(1, 0);
    EXPECT_EQ(text(VHF3_StandbyFreq), u"125.090");
    // At 118.000 with ACARS the inner knob also goes to DATA instead of wrapping to .990, and the
    // text keeps the frequency.
    set_text(VHF3_StandbyFreq, u"118.000");
    g_options.ACARS = 1;
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_fract_dec(1, 0);
    EXPECT_EQ(text(VHF3_StandbyFreq), u"118.000");
    EXPECT_EQ(g_vhf_data_standby[2], 1);
    g_rtp_operating[2] = 0;   // VHF 3 only while panel 3 works
    set_text(VHF3_StandbyFreq, u"129.000");
    g_rtp_knob_accel[0] = -1;
    ctl_rtp_freq_whole_inc(1, 0);
    EXPECT_EQ(text(VHF3_StandbyFreq), u"129.000");
}

TEST_F(RtpPanel, TransferByRadio) {
    ctl_rtp_transfer_press(1, 0, 0);
    EXPECT_EQ(sent(66372), std::vector<uint32_t>{1});
    // VHF 1 leaves the exchange to the simulator through an event, while VHF 3 swaps its two texts
    // here, and only while panel 3 works.
    RTP_RadioSelect[0] = 2;
    set_text(VHF3_ActiveFreq, u"120.000");
    set_text(VHF3_StandbyFreq, u"121.500");
    g_rtp_operating[2] = 0;
    ctl_rtp_transfer_press(1, 0, 0);
    EXPECT_EQ(text(VHF3_ActiveFreq), u"120.000");
    g_rtp_operating[2] = 1;
    ctl_rtp_transfer_press(1, 0, 0);
    EXPECT_EQ(text(VHF3_ActiveFreq), u"121.500");
    EXPECT_EQ(text(VHF3_StandbyFreq), u"120.000");
}

// A toggle needs presses on successive updates. Two single presses with eight quiet updates
// between them do not add up, four in a row do, and the hold must end before it can toggle again.
TEST_F(RtpPanel, OffTogglesOnlyWhileHeld) {
    ctl_rtp_off_press(1, 0, 0);
    updates(rtp_panel_step, 8);
    ctl_rtp_off_press(1, 0, 0);
    EXPECT_EQ(g_rtp_switched_off[0], 0);
    updates(rtp_panel_step, 8);
    for (int i = 0; i < 4; ++i) {   // the button held: a press every update
        ctl_rtp_off_press(1, 0, 0);
        rtp_panel_step();
    }
    EXPECT_EQ(g_rtp_switched_off[0], 1);
    for (int i = 0; i < 6; ++i) {
        ctl_rtp_off_press(1, 0, 0);
        rtp_panel_step();
    }
    EXPECT_EQ(g_rtp_switched_off[0], 1);   // no second toggle while still held
}

TEST_F(RtpPanel, ButtonsSelectOnlyWhileOperatingAndRelease) {
    g_rtp_operating[0] = 0;
    ctl_rtp_hf2_press(1, 0, 0);
    EXPECT_EQ(RTP_RadioSelect[0], 0);
    // The button moves even on a dead panel; only the selection is refused.
    EXPECT_EQ(g_rtp_buttons[0][kRtpHf2].pressed, 1);
    // A last argument of 1 lets go of the button, which comes back up after two updates rather
    // than at once.
    ctl_rtp_hf2_press(1, 0, 1);
    EXPECT_EQ(g_rtp_buttons[0][kRtpHf2].timer, 2);
    updates(rtp_panel_step, 2);
    EXPECT_EQ(g_rtp_buttons[0][kRtpHf2].pressed, 0);
    g_rtp_operating[0] = 1;
    ctl_rtp_hf2_press(1, 0, 0);
    EXPECT_EQ(RTP_RadioSelect[0], 4);
    ctl_rtp_am_press(1, 3, 0);   // panel index out of range
    EXPECT_EQ(RTP_AM_Enable[0], 0);
}

TEST_F(RtpPanel, MalformedTextsAreLeftAlone) {
    // Selection 4 edits the second HF text, where 3 edits the first.
    RTP_RadioSelect[0] = 4;
    set_text(HF_FREQ_Standby[1], u"");
    ctl_rtp_freq_whole_inc(1, 0);
    EXPECT_EQ(text(HF_FREQ_Standby[1]), u"");
    set_text(HF_FREQ_Standby[1], u"2x.500");
    ctl_rtp_freq_fract_inc(1, 0);
    EXPECT_EQ(text(HF_FREQ_Standby[1]), u"2x.500");
    RTP_RadioSelect[0] = 2;
    // The inner knob expects three decimals, so a shorter text is left as it is instead of being
    // read past its end.
    set_text(VHF3_StandbyFreq, u"118.0");
    ctl_rtp_freq_fract_dec(1, 0);
    EXPECT_EQ(text(VHF3_StandbyFreq), u"118.0");
}
