// The Communications panels: where each code lands among the radio tuning and audio control panels, an
// unpowered panel's selection, the controls on their bounds and the receivers' two-digit names.
#include "controls/radios/acp_panel_records.h"
#include "controls/radios/rtp_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "systems/radio_panel_power.h"
#include "vc_fixture.h"

namespace {

// Marks the three audio panels and the three tuning panels as powered, since an unpowered one
// keeps its selection whatever code arrives. Tests for that case switch a single panel off again
// afterwards. The base set-up runs first because it installs the simulator table.
class VcComm : public VcTest {
protected:
    void SetUp() override {
        VcTest::SetUp();
        for (int n = 0; n < 3; ++n) g_acp_powered[n] = g_rtp_operating[n] = 1;
    }
    void code(int c) { set_named("VC_Communications_trigger_VAL", c); }
};

// Checks the code arithmetic by its effect on the state. Codes here count panels from 0, as the
// arrays do, while the case names count them from 1.
TEST_F(VcComm, EachCodeActsOnItsPanel) {
    struct Case {
        const char* what;
        int code;
        bool (*holds)();
    };
    // Transmitter t on panel n is 83 + 3 * t + n, so 9 on the third panel is 83 + 27 + 2 = 112. A
    // receiver has nine codes from 113 + 9 * its index: the push is + n, and louder is + 4, + 6 or
    // + 8 by panel, so 256 = 113 + 135 + 8. Tuning keys are two codes apart per panel, which puts
    // VHF 3 at 35 and 37. Receiver arrays are indexed by receiver and then panel, the tuning
    // buttons by panel and then key.
    const Case cases[] = {
        {"transmitter 3 on ACP 1", 83 + 3 * 3, [] { return g_acp_mic_select[0] == 3; }},
        {"transmitter 4 on ACP 2", 83 + 3 * 4 + 1, [] { return g_acp_mic_select[1] == 4; }},
        {"transmitter 9 on ACP 3", 112, [] { return g_acp_mic_select[2] == 9; }},
        {"receiver 1 pushed on ACP 1", 113, [] { return ACP_RVC_Switch_Status[0][0] >= 3; }},
        {"receiver 16 pushed on ACP 3", 113 + 9 * 15 + 2, [] { return ACP_RVC_Switch_Status[15][2] >= 3; }},
        {"receiver 5 louder on ACP 1", 113 + 9 * 4 + 4, [] { return g_acp_receiver_volume[4][0] == 1; }},
        {"receiver 16 louder on ACP 3", 256, [] { return g_acp_receiver_volume[15][2] == 1; }},
        {"VHF 3 key on RTP 2", 35 + 2, [] { return RTP_RadioSelect[1] == 2 && g_rtp_buttons[1][kRtpVhf3].pressed; }},
        {"HF 2 key on RTP 3", 53 + 4, [] { return RTP_RadioSelect[2] == 4; }},
        {"AM key on RTP 1", 47, [] { return RTP_AM_Enable[0] == 1; }},
        {"TEST key on RTP 3", 63, [] { return g_rtp_buttons[2][kRtpTest].timer == 12; }},
        {"transfer button on RTP 2", 13, [] { return g_rtp_buttons[1][kRtpTfr].pressed != 0; }},
        {"push-to-talk up on ACP 2", 260, [] { return g_acp_ptt[1] == 2 && g_acp_ptt_spring[1].timer == 12; }},
        {"filter up on ACP 3", 268, [] { return ACP_Filter_Switch_Status[2] == 2 && ACP_Filter_Switch_Status[1] == 1; }},
        {"ALT/NORM to 0 on ACP 3", 273, [] { return ACP_AltNorm_Switch_Status[2] == 0 && ACP_AltNorm_Switch_Status[0] == 1; }},
        {"SAT 2 on ACP 2", 283, [] { return g_acp_sat[1][1].pressed != 0; }},
        {"attendant call", 1, [] { return g_attend_call.pressed != 0; }},
        {"ground call", 3, [] { return g_grd_call.pressed != 0; }},
        {"service interphone on", 10, [] { return g_service_interphone == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step();
        code(c.code);
        step();
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(sim.named_vars["VC_Communications_trigger_VAL"], 0.0);
    }
}

// Power decides whether the selection changes, not whether the key responds: the click is still
// played and the key still travels.
TEST_F(VcComm, AnUnpoweredPanelClicksButKeepsItsTransmitter) {
    g_acp_powered[0] = 0;
    g_acp_mic_select[0] = 1;
    step();
    clear();
    // 89 asks for transmitter 2 on the first panel, which differs from the 1 set above, so an
    // unwanted selection would show.
    code(83 + 3 * 2);
    step();
    EXPECT_EQ(g_acp_mic_select[0], 1);
    EXPECT_EQ(plays("ACPMicPush"), 1);
    // The RTP's key still moves, its radio stays.
    g_rtp_operating[0] = 0;
    const int32_t radio = RTP_RadioSelect[0];
    code(35);
    step(4);
    EXPECT_EQ(RTP_RadioSelect[0], radio);
    // Code 35 would select radio 2. If that were already the selection, the check above would pass
    // without proving anything.
    EXPECT_NE(radio, 2);
    EXPECT_EQ(written("VC_RTP_1_VHF3_SW_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
}

// Covers toggles already in the requested place, volumes and filters at their ends, and releases
// with no press before them, where the timer must stay at its idle -1.
TEST_F(VcComm, ControlsOnTheirBoundsChangeNothingAndStaySilent) {
    struct Case {
        const char* what;
        void (*arrange)();
        int code;
        bool (*holds)();
    };
    // The volume rows use receiver index 2 on the second panel: 113 + 18 + 5 = 136 turns it down
    // and 137 turns it up, with 0 and 6 as the ends.
    const Case cases[] = {
        {"service interphone off when off", [] { g_service_interphone = 0; }, 9, [] { return g_service_interphone == 0; }},
        {"ALT on ACP 1 when ALT", [] { ACP_AltNorm_Switch_Status[0] = 1; }, 270, [] { return ACP_AltNorm_Switch_Status[0] == 1; }},
        {"volume down at 0", [] { g_acp_receiver_volume[2][1] = 0; }, 113 + 9 * 2 + 5, [] { return g_acp_receiver_volume[2][1] == 0; }},
        {"volume up at 6", [] { g_acp_receiver_volume[2][1] = 6; }, 113 + 9 * 2 + 6, [] { return g_acp_receiver_volume[2][1] == 6; }},
        {"filter down at 0", [] { ACP_Filter_Switch_Status[1] = 0; }, 265, [] { return ACP_Filter_Switch_Status[1] == 0; }},
        {"SAT 1 release without a press", [] {}, 276, [] { return g_acp_sat[0][0].timer == -1; }},
        {"OFF release without a press", [] {}, 22, [] { return g_rtp_buttons[2][kRtpOff].timer == -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // The arranged state is shown first and any sound from it cleared, so silence below refers
        // to the code alone.
        step();
        clear();
        code(c.code);
        step();
        EXPECT_TRUE(c.holds());
        EXPECT_TRUE(played.empty());
    }
}

// The writes and sounds are not cleared between the two presses, so one click in total means that
// the second press made none. Code 24, the release, cuts the timer from 12 to 2.
TEST_F(VcComm, APressedKeyPressedAgainRestartsItsSpringOnly) {
    step();
    clear();
    code(23);
    step();
    // Moved off 12 so that the second press has a visible effect on it.
    g_rtp_buttons[0][kRtpVhf1].timer = 4;
    code(23);
    step();
    EXPECT_EQ(plays("ButtonSmall"), 1);
    EXPECT_EQ(g_rtp_buttons[0][kRtpVhf1].timer, 12);
    code(24);
    step();
    EXPECT_EQ(g_rtp_buttons[0][kRtpVhf1].timer, 2);
}

// The variable name carries the receiver's number, index plus one, padded to two digits: index 15
// gives 16 and index 8 gives 09. The panel's number stays a single digit.
TEST_F(VcComm, ReceiverVariablesCarryTheReceiversTwoDigits) {
    // The lamp is shown by the first step, before the clear, so it is read below from the
    // variable's current value and not from the list of writes.
    g_acp_receiver_lamp[15][1] = 2;
    step();
    clear();
    code(113 + 9 * 15 + 6);   // receiver 16 louder on ACP 2
    step(5);
    EXPECT_EQ(written("VC_ACP_2_RVC_16_VOL_SW_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
    EXPECT_EQ(sim.named_vars["VC_ACP_2_RVC_16_Light_VAL"], 2.0);
    code(113 + 9 * 8);   // receiver 9 (NAV 1) pushed on ACP 1
    step(4);
    EXPECT_EQ(written("VC_ACP_1_RVC_09_SW_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
}

}  // namespace
