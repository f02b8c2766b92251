// The Warning systems panel: a held test button's second press, the glideslope inhibit's latch, a guarded
// inhibit switch's first touch and the codes without an action.
#include "animation/vc/vc_panels.h"
#include "controls/warning_panel_records.h"
#include "surveillance/alert_table.h"
#include "surveillance/gpws_records.h"
#include "vc_fixture.h"

namespace {

using VcWarn = VcTest;

// Drives the warning panel by writing action codes to this one trigger variable, then stepping the
// module and reading back the button timers, latches and recorded variable writes. A press and the
// end of a press are separate codes. `step(n)` runs n updates, so a count of steps is also a
// length of animation. `clear()` after some steps drops the writes made while the panel settled.
constexpr const char* kWarnTrigger = "VC_Warning_Systems_trigger_VAL";

TEST_F(VcWarn, ASecondOverspeedPressRestartsItsTimerWithoutAClick) {
    set_named(kWarnTrigger, 3);
    step();
    g_mach_airspeed_test[1].button.timer = 4;
    set_named(kWarnTrigger, 3);
    step(4);
    EXPECT_EQ(played.size(), 1u);
    // The timer was forced to 4, so 12 after four steps can only come from the second press
    // restarting it. The single sound is the first press's click.
    EXPECT_EQ(g_mach_airspeed_test[1].button.timer, 12);
    EXPECT_EQ(written("VC_Overspeed_2_Test_SW_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_TRUE(written("VC_Overspeed_1_Test_SW_VAL").size() <= 1u);
    set_named(kWarnTrigger, 4);
    step();
    EXPECT_EQ(g_mach_airspeed_test[1].button.timer, 2);
}

TEST_F(VcWarn, TheGlideslopeInhibitLatchesOnlyUnderTheGlideslopeAlert) {
    struct Case {
        int32_t alert;
        uint8_t latched;
    };
    for (const Case& c : {Case{kGpwsGlideslope, 1}, Case{kGpwsGlideslope - 1, 0}, Case{kGpwsNone, 0}}) {
        SCOPED_TRACE(c.alert);
        g_gs_inhibit = 0;
        // State carries over between the cases, so the latch and button are reset before each one.
        g_gs_inhibit_button[0] = {};
        g_gpws_alert_code = c.alert;
        step(5);
        clear();
        set_named(kWarnTrigger, 21);
        step(4);
        EXPECT_EQ(g_gs_inhibit, c.latched);
        // The button moves the same way in every case; the alert code decides only whether the
        // latch is set.
        EXPECT_EQ(written("VC_CAPT_GS_Inhibit_SW_VAL"), run_of(2.5, 10.0, 2.5));
        set_named(kWarnTrigger, 35);
        step();
        EXPECT_EQ(g_gs_inhibit_button[0].timer, 2);
    }
}

TEST_F(VcWarn, AClosedInhibitGuardOnlyOpens) {
    g_gpws_inhibit[0].state = 0;
    g_gpws_inhibit[0].lever = 2;
    step(5);
    clear();
    set_named(kWarnTrigger, 25);
    step(5);
    EXPECT_EQ(written("VC_Flap_Inhibit_SW_Cover_VAL"), run_of(2.5, 10.0, 2.5));
    // The press is spent on the cover: the switch variable is not written and the lever keeps its
    // 2.
    EXPECT_TRUE(written("VC_Flap_Inhibit_SW_VAL").empty());
    EXPECT_EQ(g_gpws_inhibit[0].lever, 2);
}

TEST_F(VcWarn, CodesWithoutAnActionAreOnlyTaken) {
    step(40);
    for (int code : {39, 40}) {
        clear();
        set_named(kWarnTrigger, code);
        step();
        EXPECT_EQ(sim.named_vars[kWarnTrigger], 0.0);
        EXPECT_TRUE(played.empty());
        // Only the trigger is written back, and the head-up and EFB brightnesses that go out every update.
        for (const auto& [name, value] : sim.named_writes) {
            // `rfind(prefix, 0) != 0` is true for names that do not start with the prefix, so
            // VC_Random_ variables are exempt as well.
            if (name.rfind("VC_Random_", 0) != 0 && name != "VC_HUD_Brightness_VAL" && name != "VC_EFB_CAPT_BRT_VAL" &&
                name != "VC_EFB_FO_BRT_VAL") {
                EXPECT_EQ(name, kWarnTrigger);
            }
        }
    }
}

}  // namespace
