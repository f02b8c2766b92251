// The Automatic Flight panel: the switches that want a position, TO/GA held and pressed again, the TEST
// switches' shared countdown, the knobs' detents and the mode buttons' pushed state.
#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_buttons_records.h"
#include "controls/mcp/mcp_engage_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "vc_fixture.h"

namespace {

using VcAfs = VcTest;

// Clicks reach the panel as a code in this variable, and the step that handles a code puts it back
// to 0.
constexpr const char* kTrigger = "VC_Automatic_Flight_trigger_VAL";

TEST_F(VcAfs, SwitchesThatAreAlreadyThereTakeNoClick) {
    // arrange sets the switch, code is the click, holds checks where the switch ends and clicks is
    // the number of sounds expected. The lambdas capture nothing, as plain function pointers
    // require, so they work on the global records.
    struct Case {
        const char* what;
        void (*arrange)();
        int code;
        bool (*holds)();
        int clicks;
    };
    const Case cases[] = {
        {"A/T ARM armed, code 1", [] { g_at_arm_switch = 1; }, 1, [] { return g_at_arm_switch == 1; }, 0},
        {"A/T ARM armed, code 2", [] { g_at_arm_switch = 1; }, 2, [] { return g_at_arm_switch == 0; }, 1},
        {"A/T ARM off, code 1", [] { g_at_arm_switch = 0; }, 1, [] { return g_at_arm_switch == 1; }, 1},
        {"bank limit at 0, down", [] { Bank_Limit_Selector_Status = 0; }, 25, [] { return Bank_Limit_Selector_Status == 0; }, 0},
        {"bank limit at 4, up", [] { Bank_Limit_Selector_Status = 4; }, 26, [] { return Bank_Limit_Selector_Status == 4; }, 0},
        {"bank limit at 2, up", [] { Bank_Limit_Selector_Status = 2; }, 26, [] { return Bank_Limit_Selector_Status == 3; }, 1},
        {"F/D right on when on", [] { g_fd_switch[1] = 1; }, 44, [] { return g_fd_switch[1] == 1; }, 0},
        {"F/D left off", [] { g_fd_switch[0] = 1; }, 41, [] { return g_fd_switch[0] == 0; }, 1},
        {"DISENGAGE bar up when up", [] { g_ap_disengage_bar = 1; }, 60, [] { return g_ap_disengage_bar == 1; }, 0},
        {"DISENGAGE bar down", [] { g_ap_disengage_bar = 1; }, 59, [] { return g_ap_disengage_bar == 0; }, 1},
        {"TO/GA 1 release without a press", [] {}, 16, [] { return g_toga_switch[0].timer == -1; }, 0},
        {"TEST 2 release without a press", [] {}, 82, [] { return g_afs_test_timer[1] == -1; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Lets the panel settle on the arranged state before the log is cleared, so that only the
        // click's own sounds are counted.
        step();
        clear();
        set_named(kTrigger, c.code);
        step();
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(static_cast<int>(played.size()), c.clicks);
        // The code is consumed even when the switch was already there and nothing else happened.
        EXPECT_EQ(sim.named_vars[kTrigger], 0.0);
    }
}

TEST_F(VcAfs, ASecondTogaPressIsSilentButEngagesAgain) {
    step();
    clear();
    set_named(kTrigger, 17);
    step();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(g_toga_switch[1].pressed, 1);
    EXPECT_EQ(g_toga_timer, 4);
    // The autoflight's own lockout has run out, the switch is still held.
    g_toga_timer = -1;
    // Set below its full value so that the second press can be seen: it puts the hold back to 12,
    // and g_toga_timer goes from -1 to 4 again, with no second sound.
    g_toga_switch[1].timer = 3;
    set_named(kTrigger, 17);
    step(4);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(g_toga_switch[1].timer, 12);
    EXPECT_EQ(g_toga_timer, 4);
    // Five steps have run since the log was cleared, but at 2.5 a step the switch reaches 10 in
    // four, and a step without movement writes nothing.
    EXPECT_EQ(written("VC_TOGA_2_SW_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
    EXPECT_TRUE(written("VC_TOGA_1_SW_VAL").empty());
    set_named(kTrigger, 18);
    step();
    // The release does not end the hold at once; it cuts the timer from 12 to 2.
    EXPECT_EQ(g_toga_switch[1].timer, 2);
}

TEST_F(VcAfs, TheTestSwitchFromTheCentreStartsTheSharedCountdownOnce) {
    // Four steps at 2.5 are enough to bring the levers to the centre at 10, so the writes checked
    // below start at 7.5.
    step(4);
    clear();
    set_named(kTrigger, 69);
    step();
    EXPECT_EQ(g_afs_test_switch[0], 0);
    EXPECT_EQ(g_afs_test_countdown, 10);
    EXPECT_EQ(g_afs_test_timer[0], 12);
    EXPECT_EQ(played.size(), 1u);
    // A value other than 10, so that a restart would show. The second click finds the switch
    // already at 0 and leaves both the countdown and the sound count alone.
    g_afs_test_countdown = 4;
    set_named(kTrigger, 69);
    step(4);
    EXPECT_EQ(g_afs_test_countdown, 4);
    EXPECT_EQ(played.size(), 1u);
    // The lever leaves the centre (10) for TEST 1 (0).
    EXPECT_EQ(written("VC_AP_AT_Test_1_SW_VAL"), (std::vector<double>{7.5, 5.0, 2.5, 0.0}));
    // The other TEST switch is still at its centre, so moving it to 2 does restart the countdown,
    // from 4 back to 10, although the first switch is still held over.
    set_named(kTrigger, 72);
    step();
    EXPECT_EQ(g_afs_test_switch[1], 2);
    EXPECT_EQ(g_afs_test_countdown, 10);
}

TEST_F(VcAfs, KnobsShowTheirDetentAtOnce) {
    step();
    clear();
    set_named(kTrigger, 11);
    step();
    // A single write in a single step: the knob jumps to its new value instead of moving by 2.5 a
    // step as the switches do.
    EXPECT_EQ(written("VC_Course_1_SW_VAL"), (std::vector<double>{110.0}));
    set_named(kTrigger, 28);
    step();
    EXPECT_EQ(written("VC_HEADING_SW_VAL"), (std::vector<double>{10.0}));
    set_named(kTrigger, 35);
    step();
    EXPECT_EQ(written("VC_VERTSPEED_SW_VAL"), (std::vector<double>{110.0}));
    EXPECT_TRUE(written("VC_Course_2_SW_VAL").empty());
}

TEST_F(VcAfs, TheIasMachKnobIsWrittenOnItsChangesOnly) {
    step();
    clear();
    // A refresh pass writes the heading knob although nothing changed, but leaves the IAS/MACH
    // knob out. That one is written when a click turns it, which works in a refresh pass as well.
    vc_update(AnimationPass::kRefresh);
    EXPECT_TRUE(written("VC_IASMACH_SW_VAL").empty());
    EXPECT_EQ(written("VC_HEADING_SW_VAL").size(), 1u);
    set_named(kTrigger, 22);
    vc_update(AnimationPass::kRefresh);
    EXPECT_EQ(written("VC_IASMACH_SW_VAL"), (std::vector<double>{10.0}));
}

TEST_F(VcAfs, AModeButtonShowsPushedOnlyAboveItsLight) {
    g_mcp_buttons[kMcpVnav].pressed = 1;
    // Four steps would have carried the button to 10 if a pressed value of 1 counted as pushed. It
    // stays at 0 until code 3 raises pressed to 4.
    step(4);
    EXPECT_EQ(sim.named_vars["VC_VNAV_SW_VAL"], 0.0);
    clear();
    set_named(kTrigger, 3);
    step(5);
    EXPECT_EQ(g_mcp_buttons[kMcpVnav].pressed, 4);
    EXPECT_EQ(written("VC_VNAV_SW_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
    set_named(kTrigger, 4);
    step();
    EXPECT_EQ(g_mcp_buttons[kMcpVnav].timer, 2);
}

TEST_F(VcAfs, TheResetLightsClearTheirDisconnectWarnings) {
    // Both pairs are set, so each reset can be seen to clear its own pair and leave the other.
    g_ap_disc_warning[0] = g_ap_disc_warning[1] = 1;
    g_at_disc_warning[0] = g_at_disc_warning[1] = 1;
    step();
    clear();
    set_named(kTrigger, 63);
    step(4);
    EXPECT_EQ(g_ap_reset_light[1].pressed, 1);
    EXPECT_EQ(g_ap_reset_light[1].timer, 12);
    EXPECT_EQ(written("VC_AP_2_Indicators_Light_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
    // One light clears both autopilot warnings, not just the one with its own index, while the two
    // autothrottle warnings still add up to 2.
    EXPECT_EQ(g_ap_disc_warning[0] + g_ap_disc_warning[1], 0);
    EXPECT_EQ(g_at_disc_warning[0] + g_at_disc_warning[1], 2);
    set_named(kTrigger, 65);
    step();
    EXPECT_EQ(g_at_reset_light[0].pressed, 1);
    EXPECT_EQ(g_at_disc_warning[0] + g_at_disc_warning[1], 0);
    // One sound for each of the two reset lights pressed.
    EXPECT_EQ(played.size(), 2u);
}

}  // namespace
