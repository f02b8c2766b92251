// The Instruments panel: the EFIS push button and selector rules with and without panel power, the VSD and
// TERR actions, the knobs that jump, the light knobs' end stops and curve, the standby instrument's APP, and
// the head-up display's combiner, knob and brightness.
#include <cmath>
#include <limits>

#include "animation/vc/vc_panels.h"
#include "controls/display_controls_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "displays/display_unit.h"
#include "hud/hgs_flags.h"
#include "hud/hud_state.h"
#include "hud/isfd_state.h"
#include "state/options.h"
#include "systems/efis_clocks.h"
#include "systems/panel_lighting.h"
#include "vc_fixture.h"

namespace {

using VcInstr = VcTest;

// Sends codes to the Instruments panel and compares three results: the state the displays use, the
// sounds, and the values written for the 3-D parts. These can differ: a button without power still
// moves and clicks but changes no setting, and a selector already in place is silent yet still
// copies its setting. Many tests set the state by hand first, so that a copy or a stop can be
// seen. Parts with travel are brought to rest before their sequence is recorded.
constexpr const char* kInstrTrigger = "VC_Instruments_trigger_VAL";

TEST_F(VcInstr, AnUnpoweredEfisButtonMovesAndClicksButSwitchesNothing) {
    g_efis_panel_ok[0] = 0;
    step(40);
    clear();
    set_named(kInstrTrigger, 19);
    step(4);
    set_named(kInstrTrigger, 20);
    step();
    PushButton& fpv = g_efis_map_buttons[0][kFpv];
    // Releasing does not let the button go at once: the timer is set to 2 and the button is still
    // held at 10 during this update, which therefore writes nothing. That is why nine updates give
    // eight values below.
    EXPECT_EQ(fpv.timer, 2);
    fpv.pressed = 0;   // as the panel's own step lets it go
    step(4);
    EXPECT_EQ(written("VC_CAPT_EFIS_FPV_SW_VAL"), (std::vector<double>{2.5, 5, 7.5, 10, 7.5, 5, 2.5, 0}));
    EXPECT_EQ(EFIS_1_FPV, 0);
    EXPECT_EQ(plays("ButtonSmall"), 1);
}

TEST_F(VcInstr, APoweredButtonTogglesOnEveryPressAndClicksOnlyOnTheFirst) {
    g_efis_panel_ok[0] = 1;
    set_named(kInstrTrigger, 19);
    step();
    EXPECT_EQ(EFIS_1_FPV, 1);
    // No release code came in between, so the button is still down from the first press. The
    // setting switches back all the same, but there is no second click.
    set_named(kInstrTrigger, 19);
    step();
    EXPECT_EQ(EFIS_1_FPV, 0);
    EXPECT_EQ(plays("ButtonSmall"), 1);
}

TEST_F(VcInstr, SelectorsCopyToTheDisplaysAndSyncTheOtherSide) {
    g_options.SingleEFIS = 1;
    g_efis_panel_ok[0] = 1;
    // MINS already at 0: nothing moves on this side, yet the other side takes this side's settings.
    EFIS_1_BARO_RADIO_Status = 0;
    g_efis_radio_mins[0] = 250;
    // The two sides start with different minimums, so 250 on the other side can only come from the
    // copy.
    g_efis_radio_mins[1] = 400;
    set_named(kInstrTrigger, 7);
    step();
    EXPECT_EQ(EFIS_1_BARO_RADIO_Status, 0);
    EXPECT_EQ(g_efis_radio_mins[1], 250);
    EXPECT_TRUE(played.empty());
    // BARO already at its position still copies to the displays when powered.
    EFIS_1_Baro_Select_Status = 1;
    // The units are set to differ from the selector, which stands at 1, so that the copy is
    // visible although the selector does not move.
    g_efis_baro_units[0] = 0;
    set_named(kInstrTrigger, 28);
    step();
    EXPECT_EQ(g_efis_baro_units[0], 1);
    EXPECT_TRUE(played.empty());
}

TEST_F(VcInstr, VsdStaysOnOutsideMapModeAndTogglesInIt) {
    g_efis_panel_ok[0] = 1;
    struct Case {
        NdMode mode;
        uint8_t after_first, after_second;
    };
    for (const Case& c : {Case{NdMode::kVor, 1, 1}, Case{NdMode::kMap, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        g_nd_mode[0] = c.mode;
        // Both modes start from off. The first press switches on in either mode, and the second
        // switches off in map mode but leaves VSD on in the other.
        EFIS_1_VSD = 0;
        set_named(kInstrTrigger, 91);
        step();
        EXPECT_EQ(EFIS_1_VSD, c.after_first);
        set_named(kInstrTrigger, 91);
        step();
        EXPECT_EQ(EFIS_1_VSD, c.after_second);
    }
}

TEST_F(VcInstr, TerrainOnTurnsTheRadarOffOnItsSideAndSweepsItsNdUnit) {
    g_efis_panel_ok[1] = 1;
    g_efis_wxr[1] = 1;
    g_efis_wxr[0] = 1;
    g_map_in_pfd[1] = 1;
    // Both units start at the same angle, so the one that is reset stands out. With the map in the
    // PFD on side 1, that is unit 3, which goes to 90 while unit 2 keeps its 10.
    g_display_units[2].terrain_sweep_angle = g_display_units[3].terrain_sweep_angle = 10.0;
    set_named(kInstrTrigger, 89);
    step();
    EXPECT_EQ(g_efis_terr[1], 1);
    EXPECT_EQ(g_efis_wxr[1], 0);
    EXPECT_EQ(g_efis_wxr[0], 1);
    EXPECT_EQ(g_display_units[3].terrain_sweep_angle, 90.0);
    EXPECT_EQ(g_display_units[2].terrain_sweep_angle, 10.0);
}

TEST_F(VcInstr, KnobOutputsJumpAcrossTheirWrap) {
    g_efis_anim[0].mins36 = 35;
    step();
    EXPECT_EQ(written("VC_CAPT_EFIS_MINS_SW_ADJUST_VAL"), (std::vector<double>{350}));
    set_named(kInstrTrigger, 12);
    step();
    // Position 35 shows as 350, ten per position, and one more click wraps to 0. The value goes
    // there in a single write; a ramp would run the knob backwards through the whole turn.
    EXPECT_EQ(written("VC_CAPT_EFIS_MINS_SW_ADJUST_VAL"), (std::vector<double>{350, 0}));
}

TEST_F(VcInstr, ALightKnobStopsAtItsEndAndRampsToIt) {
    CAPT_Main_Panel_Light_Switch_Status = 20;
    set_named(kInstrTrigger, 114);
    step();
    EXPECT_EQ(CAPT_Main_Panel_Light_Switch_Status, 20);
    EXPECT_TRUE(played.empty());
    CAPT_Main_Panel_Light_Switch_Status = 19;
    // Lets the knob settle at 95, five per position, before the recording starts. The next click
    // then gives just 97.5 and 100, and the third update has nothing left to write.
    step(40);
    clear();
    set_named(kInstrTrigger, 114);
    step(3);
    EXPECT_EQ(CAPT_Main_Panel_Light_Switch_Status, 20);
    EXPECT_EQ(plays("Selector"), 1);
    EXPECT_EQ(written("VC_CAPT_Main_Panel_Light_SW_VAL"), (std::vector<double>{97.5, 100}));
}

TEST_F(VcInstr, PanelLightLevelsFollowTheCurveAndAnOddLevelIsDark) {
    struct Case {
        double level, output;
    };
    const Case cases[] = {{0.5, 20}, {0.75, 47.5}, {1.0, 75}, {1.2, 75}, {-0.3, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0}, {0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        g_fo_panel_light = c.level;
        clear();
        // A forced pass writes the level even when it has not changed. With an ordinary step, 1.2
        // after 1.0 would give 75 again and no write, and the check for exactly one value would
        // fail.
        vc_update(AnimationPass::kRefresh);
        const std::vector<double> out = written("VC_FO_Main_Panel_Bright_VAL");
        ASSERT_EQ(out.size(), 1u);
        EXPECT_DOUBLE_EQ(out[0], c.output);
    }
}

TEST_F(VcInstr, TheStandbyAppButtonStepsItsModeOnlyWhenWorking) {
    g_isfd.failed = 1;
    g_isfd.app_mode = 1;
    set_named(kInstrTrigger, 95);
    step(4);
    EXPECT_EQ(g_isfd.app_mode, 1);
    EXPECT_EQ(written("VC_ISFD_APP_SW_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_EQ(plays("ButtonSmall"), 1);
    // With the instrument failed, the button moved and clicked but the mode stayed at 1. From here
    // the same code steps it through 2, 0 and 1, wrapping after 2.
    g_isfd.failed = 0;
    std::vector<int32_t> modes;
    for (int i = 0; i < 3; ++i) {
        set_named(kInstrTrigger, 95);
        step();
        modes.push_back(g_isfd.app_mode);
    }
    EXPECT_EQ(modes, (std::vector<int32_t>{2, 0, 1}));
}

TEST_F(VcInstr, TheHeadUpDisplaysCombinerKnobAndBrightness) {
    step(40);
    clear();
    set_named(kInstrTrigger, 153);
    step(7);
    set_named(kInstrTrigger, 153);
    step(7);
    // The same code lowers and stows the combiner. Six steps of 15 reach 90 and the seventh is cut
    // to 10, so seven updates are just enough each way. Each direction has its own sound.
    EXPECT_EQ(written("VC_HUD_MOVE_VAL"),
              (std::vector<double>{15, 30, 45, 60, 75, 90, 100, 85, 70, 55, 40, 25, 10, 0}));
    EXPECT_EQ(plays("HGS_Down"), 1);
    EXPECT_EQ(plays("HGS_Stow"), 1);

    g_hud_brt_knob = 20;
    clear();
    step(14);
    // Position 20 stands for 100. Thirteen steps of 7.5 from rest at 0 reach 97.5, and the
    // fourteenth is cut to 2.5.
    const std::vector<double> knob = written("VC_HUD_BRT_SW_VAL");
    ASSERT_EQ(knob.size(), 14u);
    EXPECT_EQ(knob[0], 7.5);
    EXPECT_EQ(knob[12], 97.5);
    EXPECT_EQ(knob[13], 100.0);

    // The knob stops at its top; a step down clicks.
    clear();
    set_named(kInstrTrigger, 156);
    step();
    EXPECT_EQ(g_hud_brt_knob, 20);
    EXPECT_TRUE(played.empty());
    set_named(kInstrTrigger, 155);
    step();
    EXPECT_EQ(g_hud_brt_knob, 19);
    EXPECT_EQ(plays("HGSBrightnessDial"), 1);

    // MAN when already manual, AUTO when already automatic: nothing.
    clear();
    g_hud_brt_auto = 0;
    set_named(kInstrTrigger, 154);
    step();
    g_hud_brt_auto = 1;
    set_named(kInstrTrigger, 157);
    step();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(g_hud_brt_auto, 1);

    // The brightness goes out on every update at rest.
    g_hud_brightness = 0.4;
    clear();
    step(3);
    // Three equal writes are expected on purpose: a value that is written just on a change would
    // appear here once.
    EXPECT_EQ(written("VC_HUD_Brightness_VAL"), (std::vector<double>{0.4, 0.4, 0.4}));
}

}  // namespace
