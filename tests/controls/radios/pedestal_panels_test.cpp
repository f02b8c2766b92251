/*
 * Drives the ADF, transponder and weather radar handlers directly, as knob clicks and key presses
 * would, and checks what comes out. Results show in two places: the key events sent to the
 * simulator, read back by id through sent(), and the panel globals. Tests set power, mode and
 * ground globals first, since the handlers refuse to act without them. Timed behaviour advances
 * only when a test runs the panel step through updates().
 */
#include <cstring>

#include "controls/radios/adf_panel.h"
#include "systems/nav_radios.h"
#include "controls/radios/transponder_panel.h"
#include "controls/radios/wxr_panel.h"
#include "support/panel_fixture.h"
#include "systems/air_ground.h"
#include "systems/radio_panel_power.h"

namespace {

using XpdrKey = void (*)(uint8_t, int32_t);
constexpr XpdrKey kXpdrDigits[8] = {ctl_xpdr_key_0, ctl_xpdr_key_1, ctl_xpdr_key_2, ctl_xpdr_key_3,
                                    ctl_xpdr_key_4, ctl_xpdr_key_5, ctl_xpdr_key_6, ctl_xpdr_key_7};

// Digits go in from index 0, most significant first, so {0, 3, 2, 4, 9} stands for 324.9 kHz.
void set_adf(int side, std::initializer_list<uint8_t> digits) {
    int i = 0;
    for (uint8_t d : digits) g_adf_freq_digits[side][i++] = d;
}

}  // namespace

TEST_F(PanelTest, AdfInnerKnobCarriesIntoTheUnitsOnly) {
    g_adf_powered[0] = 1;
    struct Case { std::initializer_list<uint8_t> from; int dir; uint32_t packed; };
    // The event value holds the five digits as BCD in its top 20 bits. 324.9 up gives 325.0, a
    // carry from tenths into units, while 1020.0 down gives 1029.9, with no borrow from the tens.
    const Case cases[] = {
        {{0, 3, 2, 4, 9}, +1, 0x03250u << 12},
        {{0, 3, 2, 9, 9}, +1, 0x03200u << 12},   // no carry into the tens
        {{1, 0, 2, 0, 0}, -1, 0x10299u << 12},
        {{1, 0, 2, 3, 4}, -1, 0x10233u << 12},
    };
    for (const Case& c : cases) {
        set_adf(0, c.from);
        sim.key_events.clear();
        if (c.dir > 0)
            ctl_adf_freq_inner_inc(1, 0);
        else
            ctl_adf_freq_inner_dec(1, 0);
        EXPECT_EQ(sent(66479), std::vector<uint32_t>{c.packed});
    }
}

TEST_F(PanelTest, AdfKnobsTuneOnlyWithAReceiverPoweredAndNotOff) {
    ADF_Mode_Switch_Status[1] = 2;
    g_adf_powered[0] = 1;
    ctl_adf_freq_outer_inc(1, 1);
    EXPECT_TRUE(sim.key_events.empty());
    // The knob still turns on screen although nothing is tuned.
    EXPECT_EQ(g_adf_knob_anim[1][0], 1);
    ctl_adf_mode_set(1, 1, 0);
    ctl_adf_freq_outer_inc(1, 1);
    ctl_adf_freq_outer_dec(1, 1);
    EXPECT_EQ(sent(66544).size(), 1u);
    EXPECT_EQ(sent(66548).size(), 1u);
    g_adf_powered[0] = 0;
    ctl_adf_freq_middle_inc(1, 0);
    // The total stays at two: the unpowered click sent nothing, and neither did the mode change
    // before it.
    EXPECT_EQ(sim.key_events.size(), 2u);
}

TEST_F(PanelTest, TransponderKeypad) {
    for (int d : {1, 2, 0, 0}) {
        kXpdrDigits[d](1, 0);
        kXpdrDigits[d](1, 1);
    }
    EXPECT_EQ(sent(65715), std::vector<uint32_t>{0x1200});
    EXPECT_STREQ(g_xpdr_entry, "");

    // CLR on an empty entry starts from the code in use, so 7500 loses its last digit and becomes
    // 750.
    Transponder_Code = 0x7500;
    ctl_xpdr_key_clr(1, 0);
    EXPECT_STREQ(g_xpdr_entry, "750");
    ctl_xpdr_key_clr(1, 0);
    EXPECT_STREQ(g_xpdr_entry, "75");

    std::strcpy(g_xpdr_entry, " ");   // a single blank is replaced
    ctl_xpdr_key_7(1, 0);
    EXPECT_STREQ(g_xpdr_entry, "7");
    g_xpdr_inoperative = 1;
    ctl_xpdr_key_3(1, 0);
    ctl_xpdr_key_clr(1, 0);
    EXPECT_STREQ(g_xpdr_entry, "7");
}

TEST_F(PanelTest, TransponderTestStartsTheSelfTestOnTheGround) {
    g_xpdr_powered[1] = 1;
    g_on_ground[1] = 1;
    g_on_ground[0] = 1;
    Transponder_Selector_Status = 1;
    g_tcas_powered = 1;
    ctl_xpdr_test_press(1, 0);
    EXPECT_EQ(g_xpdr_test_timer[1], 612);
    EXPECT_EQ(g_tcas_test_timer, 234);
    // A value other than 612 makes a restart visible.
    g_xpdr_test_timer[1] = 100;
    ctl_xpdr_test_press(1, 0);   // held: no new self test
    EXPECT_EQ(g_xpdr_test_timer[1], 100);
    updates(transponder_panel_step, 12);
    EXPECT_EQ(g_xpdr_test.pressed, 0);
}

TEST_F(PanelTest, WeatherRadarAltitudeAndRestart) {
    g_wxr_mode[0] = WxrMode::kWxM;
    wxr_alt_set(0, 12400);
    EXPECT_EQ(g_wxr_altitude[0], 12000);
    wxr_alt_set(0, 12500);
    EXPECT_EQ(g_wxr_altitude[0], 13000);
    g_wxr_mode[1] = WxrMode::kWxA;
    wxr_alt_set(1, 30000);
    ctl_wxr_alt_inc(1, 1);
    EXPECT_EQ(g_wxr_altitude[1], 10000);
    EXPECT_EQ(g_wxr_alt_detent[1], 1);
    // Written straight into the global, because wxr_alt_set would round 59500 to a whole thousand.
    g_wxr_altitude[0] = 59500;
    ctl_wxr_alt_inc(1, 0);
    EXPECT_EQ(g_wxr_altitude[0], 60000);

    ctl_wxr_system_control_set(1, 0);
    EXPECT_EQ(g_wxr_restart.timer, 270);
    EXPECT_EQ(g_wxr_system, 0);
    ctl_wxr_gain_set(1, 0, 7);
    EXPECT_EQ(g_wxr_gain[0], 3);
}
