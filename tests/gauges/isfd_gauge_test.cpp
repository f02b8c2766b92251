#include <cmath>

#include "displays/display_unit.h"
#include "sim/altimeter_mirror.h"
#include "controls/standby_commands.h"
#include "sim/simconnect_link.h"
#include "gauge_fixture.h"
#include "hud/isfd_state.h"
#include "systems/panel_lighting.h"

namespace {

class Isfd : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        simconnect_open_link();
        g_simconnect_open = 1;
        sim.set_data.clear();
        g_altimeter_inhg[3] = 30.12;
        g_altimeter_mb[3] = 1020.0;
    }
    void press_std() {
        isfd_std_press(1, 0);
        isfd_std_press(1, 1);
    }
};

TEST_F(Isfd, KnobInStdPreselectsFromStandardPressure) {
    struct Case {
        int32_t baro_unit;
        double step;
    } cases[] = {{1, 0.03}, {0, 0.01}};
    for (const Case& k : cases) {
        g_isfd = IsfdState{};
        g_isfd.baro_unit = k.baro_unit;
        g_isfd.std_flag = 1;
        sim.key_events.clear();
        isfd_baro_inc(1);
        EXPECT_DOUBLE_EQ(g_isfd.preselect, 29.9212598);   // the first step does not step
        isfd_baro_inc(1);
        isfd_baro_inc(1);
        isfd_baro_dec(1);
        EXPECT_NEAR(g_isfd.preselect, 29.9212598 + k.step, 1e-9);
        EXPECT_TRUE(sim.key_events.empty());   // the simulator's setting is untouched in STD
        EXPECT_TRUE(sim.set_data.empty());
    }
}

TEST_F(Isfd, LeavingStdRestoresTheSettingOfTheMomentStdWasEntered) {
    press_std();
    ASSERT_EQ(sim.key_events.size(), 1u);
    EXPECT_EQ(sim.key_events[0].id, 66846u);
    EXPECT_EQ(sim.key_events[0].value, 3u);
    g_altimeter_inhg[3] = 29.92;   // the simulator now at standard
    press_std();
    ASSERT_EQ(sim.set_data.size(), 1u);
    EXPECT_EQ(sim.set_data[0].define_id, 9u);
    EXPECT_DOUBLE_EQ(sim.set_data[0].as_double(), 30.12);
    EXPECT_EQ(g_isfd.std_flag, 0);
}

TEST_F(Isfd, BaroUnitButtonWaitsInStdUntilTheKnobTurns) {
    press_std();
    isfd_baro_unit_press(1, 0);
    EXPECT_EQ(g_isfd.baro_unit, 1);
    isfd_baro_dec(1);
    isfd_baro_unit_press(1, 0);
    EXPECT_EQ(g_isfd.baro_unit, 0);
}

TEST_F(Isfd, KnobOutsideStdMovesTheStandbyAltimeter) {
    isfd_baro_dec(1);   // hPa: one millibar through the data definition
    ASSERT_EQ(sim.set_data.size(), 1u);
    EXPECT_EQ(sim.set_data[0].define_id, 6u);
    EXPECT_DOUBLE_EQ(sim.set_data[0].as_double(), 1019.0);
    g_isfd.baro_unit = 0;   // inHg: the simulator's own step events
    isfd_baro_inc(1);
    isfd_baro_dec(1);
    ASSERT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(sim.key_events[0].id, 65883u);
    EXPECT_EQ(sim.key_events[1].id, 65884u);
    EXPECT_EQ(sim.key_events[1].value, 3u);
}

TEST_F(Isfd, KnobFramesWrapAndAFailedInstrumentOnlyAnimates) {
    isfd_baro_dec(1);
    EXPECT_EQ(g_isfd.knob_frame, 5);
    EXPECT_EQ(g_isfd.knob_anim, 35);
    isfd_baro_inc(1);
    EXPECT_EQ(g_isfd.knob_frame, 0);
    g_isfd.failed = 1;
    sim.set_data.clear();
    isfd_baro_inc(1);
    isfd_app_press(1, 0);
    EXPECT_EQ(g_isfd.knob_frame, 1);
    EXPECT_TRUE(sim.set_data.empty());
    EXPECT_EQ(g_isfd.app_mode, 0);
    EXPECT_EQ(g_isfd.buttons[kIsfdApp].pressed, 1);
}

TEST_F(Isfd, BrightnessRectanglesStepOncePerPress) {
    Instance isfd("ISFD", nullptr);
    for (int i = 0; i < 3; ++i) isfd.click(15, 160, plat::kMouseLeftSingle);   // decrease
    isfd.click(15, 160, plat::kMouseDownRepeat);                                 // held: a release
    EXPECT_EQ(g_isfd.brightness_step, 17);
    EXPECT_DOUBLE_EQ(g_display_units[6].brightness, 0.85);
    EXPECT_EQ(g_isfd.buttons[kIsfdBrtDown].release_timer, 2);
    g_isfd.buttons[kIsfdBrtUp].release_timer = 5;
    for (int i = 0; i < 5; ++i) isfd.click(15, 100, plat::kMouseLeftSingle);
    EXPECT_EQ(g_isfd.brightness_step, 20);
    EXPECT_EQ(g_isfd.buttons[kIsfdBrtUp].release_timer, 18);   // a press restarts the timer
}

TEST_F(Isfd, KnobCentreIsStdAndTheRingTurns) {
    Instance isfd("ISFD", nullptr);
    isfd.click(170, 210, plat::kMouseLeftSingle);
    EXPECT_EQ(g_isfd.std_flag, 1);
    isfd.click(170, 210, plat::kMouseLeftRelease);
    EXPECT_EQ(g_isfd.buttons[kIsfdStd].release_timer, 2);
    isfd.click(150, 190, plat::kMouseLeftSingle);   // ring: left press decreases
    isfd.click(150, 190, plat::kMouseRightSingle);  // anything else increases
    isfd.click(170, 210, plat::kMouseWheelUp);
    EXPECT_EQ(g_isfd.knob_frame, 1);
    const plat::GaugeElement& knob = isfd.chain[2 + 2];
    EXPECT_EQ(knob.value(&knob), 6.0 * 1 + 1);
}

TEST_F(Isfd, AttitudeResetRestartsAlignment) {
    struct Case {
        int32_t state, want_state, want_countdown;
    } cases[] = {{4, 2, 1620}, {5, 6, 180}, {7, 6, 180}, {3, 3, -1}};
    for (const Case& k : cases) {
        g_isfd = IsfdState{};
        g_isfd.align_countdown = -1;
        g_isfd.state = k.state;
        g_isfd.motion_latch = 1;
        isfd_att_rst_press(0, 0);
        EXPECT_EQ(g_isfd.state, k.want_state);
        EXPECT_EQ(g_isfd.align_countdown, k.want_countdown);
        EXPECT_EQ(g_isfd.motion_latch, k.want_state == 6 ? 0 : 1);
    }
}

TEST_F(Isfd, AppModeCyclesAndLightingPicksTheSet) {
    Instance isfd("ISFD", nullptr);
    int modes[4];
    for (int& m : modes) isfd.click(60, 55, plat::kMouseLeftSingle), m = g_isfd.app_mode;
    EXPECT_EQ(modes[0], 1);
    EXPECT_EQ(modes[2], 0);
    g_gauge_lighting_mode = GaugeLighting::kLit;
    isfd.pre_update();
    for (int i = 2; i < 23; ++i) EXPECT_EQ(isfd.hidden(i), i < 16) << i;
    EXPECT_FALSE(isfd.hidden(0));
    EXPECT_FALSE(isfd.hidden(1));
}

}  // namespace
