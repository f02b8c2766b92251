// The Navigation panel: its codes by control, the IRS mode knob's detent, the display brightness's end stop,
// the NAV keypads' code order and the knobs that jump.
#include "animation/vc/vc_panels.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/adf_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/radios/wxr_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "vc_fixture.h"

namespace {

// Checks the Navigation panel by writing codes to its trigger variable, stepping the module and
// comparing the control's state with the variables written. The class adds to the shared fixture a
// count of writes to neighbouring keys, which shows that a code moved its own key and no other in
// those groups. Control states are globals, so tests that loop over cases put each control back
// before the next one. Movements are 2.5 an update, apart from the knobs that jump to their new
// position.
class VcNav : public VcTest {
protected:
    // Writes of the keypads' and buttons' variables other than name.
    int others_written(const std::string& name) const {
        int n = 0;
        // rfind with position 0 tests for a prefix. No group is a prefix of another, so a write
        // counts once at most, and the match is case-sensitive, so the trigger's own
        // VC_Navigation_ name is not counted as VC_NAV_.
        for (const auto& [w, v] : sim.named_writes)
            for (const char* group : {"VC_NAV_", "VC_Transponder_", "VC_ADF_", "VC_IRS_KB_", "VC_CDU"})
                n += w != name && w.rfind(group, 0) == 0;
        return n;
    }
};

constexpr const char* kNavTrigger = "VC_Navigation_trigger_VAL";

// A code's control moves one way from its default; its variable follows.
TEST_F(VcNav, EachCodeWorksItsOwnControl) {
    struct Case {
        int code;
        uint8_t* state;
        // The state after the code, or -1 where it only has to differ from before. The states are
        // unsigned bytes, so -1 can't clash with a real value.
        int expected;
    };
    const Case cases[] = {
        {2, &VHF_NAV_Switch_Status, 2},
        {1, &VHF_NAV_Switch_Status, 0},
        {4, &IRS_Switch_Status, 2},
        {36, &IRS_Mode_Switch_Status[0], 3},
        {37, &IRS_Mode_Switch_Status[1], 1},
        {450, &SYS_DSPL_Switch_Status, 1},
        {382, &Transponder_Alt_Source_Selector_Status, 1},
        {384, &Transponder_Selector_Status, 1},
        {414, &g_wxr_system, 1},
        {422, &g_wxr_gain[1], -1},
        {441, &ADF_Mode_Switch_Status[0], -1},
        {443, &ADF_Mode_Switch_Status[1], -1},
        {428, &ADF_Tone_Switch_Status, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Saved here and put back after the checks, so that codes 2 and 1, which work the same
        // switch, both start from the same value and end at 2 and 0.
        const uint8_t before = *c.state;
        set_named(kNavTrigger, c.code);
        step();
        if (c.expected >= 0)
            EXPECT_EQ(*c.state, c.expected);
        else
            EXPECT_NE(*c.state, before);
        *c.state = before;
    }
}

TEST_F(VcNav, TheDisplayBrightnessStopsAtItsTopWithoutAClick) {
    g_irs_dspl_brightness = 20;
    // Brightness 20 shows as 100, 5 for each position. At 2.5 an update that takes exactly these
    // 40 updates from 0.
    step(40);
    EXPECT_EQ(written("VC_DSPL_BRT_SW_VAL").back(), 100.0);
    clear();
    set_named(kNavTrigger, 8);
    step();
    EXPECT_EQ(g_irs_dspl_brightness, 20);
    EXPECT_TRUE(played.empty());
    set_named(kNavTrigger, 7);
    // One position down is 5, so two updates are needed: 97.5, then 95. The state itself changes
    // at once.
    step(2);
    EXPECT_EQ(g_irs_dspl_brightness, 19);
    EXPECT_EQ(written("VC_DSPL_BRT_SW_VAL"), (std::vector<double>{97.5, 95}));
    // Nothing was cleared since the refused click, so the one sound covers both clicks.
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(VcNav, TheIrsKnobTurnsIntoOffOnlyOnceItsDetentIsOut) {
    // Brings the knob to 10 with its detent back at 0, the start that the table below relies on.
    IRS_Mode_Switch_Status[0] = 1;
    step(10);
    clear();
    IRS_Mode_Switch_Status[0] = 0;
    std::vector<std::pair<double, double>> seen;
    for (int i = 0; i < 8; ++i) {
        step();
        std::vector<double> k = written("VC_IRS_1_SW_VAL"), d = written("VC_IRS_1_SW_Detent_VAL");
        // No write means no movement, and 10 stands in for it: the knob still rests at 10 in the
        // first four updates, and the detent stays at 10 in the last four.
        seen.emplace_back(k.empty() ? 10.0 : k.back(), d.empty() ? 10.0 : d.back());
        clear();
    }
    // The detent needs four updates to reach 10, and only in the fifth does the knob leave 10.
    const std::vector<std::pair<double, double>> expected = {{10, 2.5}, {10, 5},  {10, 7.5}, {10, 10},
                                                             {7.5, 10}, {5, 10},  {2.5, 10}, {0, 10}};
    EXPECT_EQ(seen, expected);
    // Turning out of the off position has no such wait: knob and detent both move in the same
    // update.
    IRS_Mode_Switch_Status[0] = 1;
    step();
    EXPECT_EQ(written("VC_IRS_1_SW_VAL"), (std::vector<double>{2.5}));
    EXPECT_EQ(written("VC_IRS_1_SW_Detent_VAL"), (std::vector<double>{7.5}));
    EXPECT_TRUE(written("VC_IRS_2_SW_VAL").empty());
}

TEST_F(VcNav, TheKeypadsTakeTheirCodesInOrder) {
    struct Case {
        int code;
        PushButton* key;
        const char* name;
    };
    // The odd codes press and the following even code releases. The two NAV sides lie 2 apart and
    // the keys 4 apart, so digit 0 on side 2 is 339 and CLR, ten keys on, is 339 + 40 = 379.
    const Case cases[] = {
        {337, &g_nav_keys[0][0], "VC_NAV_1_KB_0_SW_VAL"},
        {339, &g_nav_keys[1][0], "VC_NAV_2_KB_0_SW_VAL"},
        {379, &g_nav_keys[1][kNavKeyClr], "VC_NAV_2_KB_CLR_SW_VAL"},
        {321, &g_nav_keys[0][kNavKeyTfr], "VC_NAV_1_TFR_SW_VAL"},
        {327, &g_nav_keys[1][kNavKeyTest], "VC_NAV_2_Test_SW_VAL"},
        {329, &g_nav_keys[0][kNavKeyModeUp], "VC_NAV_1_Mode_Down_SW_VAL"},
        {335, &g_nav_keys[1][kNavKeyModeDown], "VC_NAV_2_Mode_Up_SW_VAL"},
        {401, &g_xpdr_keys[7], "VC_Transponder_KB_7_SW_VAL"},
        {403, &g_xpdr_clr, "VC_Transponder_KB_CLR_SW_VAL"},
        {411, &g_xpdr_ident, "VC_Transponder_IDENT_SW_VAL"},
        {447, &g_adf_test[1], "VC_ADF_Right_Test_SW_VAL"},
        {29, &g_irs_digit_keys[9], "VC_IRS_KB_9_SW_VAL"},
    };
    step(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Lets the previous key, whose state was just reset, travel back from 10 to 0 in four
        // updates, so its writes fall before the clear.
        step(5);
        clear();
        set_named(kNavTrigger, c.code);
        // Exactly the four updates that a key needs to go in. With no release code sent yet, it
        // must still count as pressed.
        step(4);
        EXPECT_NE(c.key->pressed, 0);
        EXPECT_EQ(written(c.name), run_of(2.5, 10.0, 2.5));
        EXPECT_EQ(others_written(c.name), 0);
        set_named(kNavTrigger, c.code + 1);
        step();
        // The release code does not end the press at once but leaves a timer of 2. The reset that
        // follows drops this rest for the next case.
        EXPECT_EQ(c.key->timer, 2);
        *c.key = PushButton{};
    }
}

TEST_F(VcNav, TheFrequencyAndAltitudeKnobsJumpAcrossTheirWrap) {
    // The knobs have 36 positions, 0 to 35, shown as ten times the position. Starting from 35, one
    // step up wraps to 0.
    g_wxr_alt_anim[1] = 35;
    g_adf_knob_anim[0][2] = 35;
    step();
    clear();
    set_named(kNavTrigger, 426);
    step();
    set_named(kNavTrigger, 434);
    step();
    // A single entry proves the jump: a knob turning back through its range would have written
    // values between 350 and 0.
    EXPECT_EQ(written("VC_WXR_Alt_2_SW_VAL"), (std::vector<double>{0}));
    EXPECT_EQ(written("VC_ADF_Left_Freq_Inner_SW_VAL"), (std::vector<double>{0}));
    set_named(kNavTrigger, 433);
    step();
    // The list still holds the 0 from code 434, since there was no clear. Code 433 goes back
    // across the wrap to 35 and adds only 350.
    EXPECT_EQ(written("VC_ADF_Left_Freq_Inner_SW_VAL"), (std::vector<double>{0, 350}));
}

}  // namespace
