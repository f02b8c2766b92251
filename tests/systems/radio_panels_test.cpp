/*
 * Sets frequencies, switches and power, runs the NAV, ADF and transponder panel steps and checks
 * the digits, types, lamps and sounds they produce. Frequencies and codes arrive as BCD tokens,
 * and a half-typed entry takes the place of the number in its window. Some actions depend on
 * g_frame_count and others on timers that lose one per step, so the tests set the frame or count
 * the steps exactly.
 */
#include "step_fixture.h"

#include <cstring>

#include "controls/panel_switches.h"
#include "controls/radios/adf_panel.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "platform/ipc.h"
#include "sim/sim_state.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/lights.h"
#include "systems/radio_panels.h"

namespace {

class RadioPanelsTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        // 1 is the normal position; in the test position the transponder window and lamp would
        // show the test instead of the values checked here.
        Lights_Test_Status = 1;
        g_sound_requests.clear();
    }
    void TearDown() override {
        Lights_Test_Status = 1;
        StepTest::TearDown();
    }
};

TEST_F(RadioPanelsTest, TheStartTypesFollowTheLocalizerBand) {
    struct Case {
        uint32_t bcd;
        const char* text;
        uint8_t type;
    };
    // A localizer has an odd tenth and lies below 112 MHz: 109.30 and 110.35 qualify, 109.20 has
    // an even tenth, and 112.10 has an odd one but is above the band. The BCD leaves out the
    // leading 1.
    for (const Case c : {Case{0x0930, "109.30", kNavIls}, Case{0x0920, "109.20", kNavVor},
                         Case{0x1210, "112.10", kNavVor}, Case{0x1035, "110.35", kNavIls}}) {
        SCOPED_TRACE(c.text);
        set_token(kTokNav1Frequency, c.bcd);
        set_token(kTokNav1Standby, c.bcd);
        g_frame_count = 5;
        nav_panel_display_step();
        EXPECT_EQ(NAV_1_Actice_Freq_Type, c.type);
        EXPECT_EQ(NAV_Standby_Freq_Type[0], c.type);
        // The standby text is written to the buffer that belongs to its type, so the expected type
        // also selects which one to read.
        EXPECT_STREQ(c.type == kNavIls ? NAV_Standby_Freq_ILS[0] : NAV_Standby_Freq_VOR[0], c.text);
        // Later the active type follows the simulator's frequency both ways.
        g_frame_count = 6;
        // Swaps to a frequency of the other kind, so the active type has to change in each case.
        set_token(kTokNav1Frequency, c.type == kNavIls ? 0x1210 : 0x0930);
        nav_panel_display_step();
        EXPECT_EQ(NAV_1_Actice_Freq_Type, c.type == kNavIls ? kNavVor : kNavIls);
    }
    NAV_1_Actice_Freq_Type = kNavGls;   // a GLS channel stays whatever the radio holds
    set_token(kTokNav1Frequency, 0x0930);
    nav_panel_display_step();
    EXPECT_EQ(NAV_1_Actice_Freq_Type, kNavGls);
    EXPECT_EQ(g_nav_panel_display[0][0].type, kNavGls);
    NAV_1_Actice_Freq_Type = kNavVor;
}

TEST_F(RadioPanelsTest, NavWindowsShowTheFrequencyTheEntryAndBlankOnBadNibbles) {
    // The window puts the missing 1 in front: 1, 1, 6, blank, 0. Only the bad digit is blanked and
    // the rest stay readable.
    set_token(kTokNav1Frequency, 0x16A0);   // a nibble above 9: blank, not a glyph outside the table
    NAV_1_Actice_Freq_Type = kNavVor;
    NAV_Standby_Freq_Type[0] = kNavVor;
    std::strcpy(g_nav_entry[0], "11");
    nav_panel_display_step();
    const NavPanelDisplay& a = g_nav_panel_display[0][0];
    const uint8_t active[5] = {1, 1, 6, kPanelBlank, 0};
    EXPECT_EQ(0, std::memcmp(a.digits, active, 5));
    EXPECT_EQ(a.point, 1);
    const NavPanelDisplay& s = g_nav_panel_display[0][1];
    EXPECT_EQ(s.type, 3);
    // Two typed digits are followed by code 11 in the places not yet typed.
    const uint8_t entry[5] = {1, 1, 11, 11, 11};
    EXPECT_EQ(0, std::memcmp(s.digits, entry, 5));
    g_nav_entry[0][0] = 0;

    g_circuit_breakers[kBrkNavPanel1] = 0;   // unpowered: blank, and a half-typed entry is lost
    std::strcpy(g_nav_entry[0], "11");
    nav_panel_display_step();
    EXPECT_EQ(g_nav_panel_display[0][0].type, 5);
    EXPECT_EQ(g_nav_entry[0][0], 0);
}

TEST_F(RadioPanelsTest, EitherAdfPowersBothWindows) {
    // ADF 1 has no power of its own, yet its window must work, because ADF 2 supplies both.
    g_adf_powered[0] = 0;
    g_adf_powered[1] = 1;
    ADF_Mode_Switch_Status[0] = 0;
    ADF_Mode_Switch_Status[1] = 1;
    set_token(kTokAdf1Frequency, 0x345);
    // The extended token holds the outer digits: 1 for the thousands and 5 for the tenths. Around
    // 345 they make 1345.5.
    set_token(kTokAdf1ExtendedFrequency, 0x105);
    const uint8_t adf2[5] = {0, 2, 1, 4, 0};
    std::memcpy(g_adf_freq_digits[1], adf2, 5);
    adf_panel_display_step();
    const uint8_t adf1[5] = {1, 3, 4, 5, 5};
    EXPECT_EQ(0, std::memcmp(g_adf_panel_display[0].digits, adf1, 5));
    EXPECT_EQ(g_adf_panel_display[0].ant, 1);
    EXPECT_EQ(0, std::memcmp(g_adf_panel_display[1].digits, adf2, 5));
    EXPECT_EQ(g_adf_panel_display[1].adf, 1);
    EXPECT_EQ(g_adf_panel_display[1].shown, 1);
    g_adf_powered[1] = 0;
    adf_panel_display_step();
    EXPECT_EQ(g_adf_panel_display[1].shown, 0);
    EXPECT_EQ(g_adf_panel_display[0].digits[0], kPanelBlank);
}

class TransponderTest : public RadioPanelsTest {
protected:
    void SetUp() override {
        RadioPanelsTest::SetUp();
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_irs_power[0] = 3;
        g_deu_ready[0] = 1;
        g_radio_altimeter_valid[0] = g_radio_altimeter_valid[1] = 1;
        g_on_ground[0] = g_on_ground[1] = 1;
        Transponder_Selector_Status = 0;
        ASSERT_TRUE(plat::ipc::open(nullptr));
        g_ipc_open = 1;
        // One step with everything healthy settles the failure and lamp state before a test
        // presses anything.
        transponder_tcas_step();
    }
    void TearDown() override {
        g_ipc_open = 0;
        RadioPanelsTest::TearDown();
    }
};

TEST_F(TransponderTest, TestOnTheGroundShowsFailFrom612To559) {
    ctl_xpdr_test_press(0, 0);
    ASSERT_EQ(g_xpdr_test_timer[0], 612);
    int lit = 0;
    for (int i = 0; i < 80; ++i) {
        transponder_tcas_step();
        if (g_xpdr_fail_shown) {
            ++lit;
            EXPECT_GT(g_xpdr_test_timer[0], 558);
            EXPECT_EQ(g_xpdr_fail_lamp, 2);
        }
    }
    // The first step already takes the timer from 612 to 611, so lit updates are seen from 611
    // down to 559, which is 53. The 80 steps run well past that point.
    EXPECT_EQ(lit, 611 - 558);
    EXPECT_EQ(g_xpdr_fail_lamp, 0);
    g_irs_state[0] = IrsState::kAligningWithPosition;   // not aligned: failed, and so is TCAS
    transponder_tcas_step();
    EXPECT_EQ(g_xpdr_fail_shown, 1);
    EXPECT_EQ(g_tcas_failed, 1);
}

TEST_F(TransponderTest, TheTcasSelfTestAnswers234UpdatesAfterThePress) {
    ASSERT_EQ(g_tcas_failed, 0);
    ctl_xpdr_test_press(0, 0);
    EXPECT_EQ(g_tcas_test_timer, 234);
    // 233 steps leave the timer at 1 with no sound yet; the next one gives the answer, once.
    for (int i = 0; i < 233; ++i) transponder_tcas_step();
    EXPECT_EQ(sound_requests("TCAStestOK", 1), 0);
    transponder_tcas_step();
    EXPECT_EQ(sound_requests("TCAStestOK", 1), 1);
    EXPECT_EQ(sound_requests("TCAStestFail", 1), 0);

    g_on_ground[0] = 0;   // in the air the press does not start it
    // The calls with a last argument of 0 are the presses, so this one lets go of the button
    // before it is pressed again in the air.
    ctl_xpdr_test_press(0, 1);
    transponder_tcas_step();
    ctl_xpdr_test_press(0, 0);
    EXPECT_EQ(g_tcas_test_timer, -1);
}

TEST_F(TransponderTest, StandbyOrAFailedTransponderTellsTheIpcLink) {
    struct Case {
        uint8_t mode;
        IrsState irs_state;
        uint8_t byte;
    };
    constexpr IrsState kNav = IrsState::kNavigating;
    for (const Case c : {Case{0, kNav, 1}, Case{3, kNav, 0}, Case{2, IrsState::kAligningWithPosition, 1}}) {
        Transponder_Mode_Switch_Status = c.mode;
        g_irs_state[0] = c.irs_state;
        // A value the step does not write in these cases, so a byte left from the case before
        // cannot pass for a fresh 0 or 1.
        sim.ipc_memory[0x7B91] = 0xEE;
        transponder_tcas_step();
        EXPECT_EQ(sim.ipc_memory[0x7B91], c.byte);
    }
    // The last case left the switch at 2. The TCAS mode follows the switch even while the
    // transponder has failed.
    EXPECT_EQ(g_tcas_mode, TcasMode::kTaOnly);
}

TEST_F(TransponderTest, TheCodeWindowShowsTheCodeOrTheEntry) {
    set_token(kTokTransponderCode, 0x7A00);
    std::memset(g_xpdr_entry, 0, sizeof g_xpdr_entry);
    transponder_tcas_step();
    const uint8_t code[4] = {7, kPanelBlank, 0, 0};
    EXPECT_EQ(0, std::memcmp(g_xpdr_display.digits, code, 4));
    EXPECT_EQ(g_xpdr_display.state, 0);
    std::strcpy(g_xpdr_entry, "12");
    transponder_tcas_step();
    // Places not yet typed are blank, and the old code does not show through behind the entry.
    const uint8_t entry[4] = {1, 2, kPanelBlank, kPanelBlank};
    EXPECT_EQ(0, std::memcmp(g_xpdr_display.digits, entry, 4));
    g_xpdr_entry[0] = 0;
    Lights_Test_Status = 0;
    transponder_tcas_step();
    EXPECT_EQ(g_xpdr_display.state, 2);
    EXPECT_EQ(g_xpdr_fail_lamp, 2);
}

TEST_F(TransponderTest, TheStartPositionIsSetAtUpdateTenOnly) {
    set_token(kTokOnGround, 0);
    Transponder_Mode_Switch_Status = 1;
    g_frame_count = 10;
    transponder_tcas_step();
    EXPECT_EQ(Transponder_Mode_Switch_Status, 3);
    // The switch is put back to 1 so that the step at frame 11 would show if it moved it again; a
    // pilot's later choice must stand.
    Transponder_Mode_Switch_Status = 1;
    g_frame_count = 11;
    transponder_tcas_step();
    EXPECT_EQ(Transponder_Mode_Switch_Status, 1);
}

}  // namespace
