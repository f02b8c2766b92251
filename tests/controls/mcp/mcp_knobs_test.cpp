/*
 * Tests how the MCP knobs and set commands change the course, speed, heading, altitude and
 * vertical speed windows, and which events go back to the simulator. Each knob has a counter that
 * rises with every click and runs down with updates; a high counter makes larger steps, so tests
 * either preset it or call for updates to bring it to rest. The stored value is limited, wrapped
 * or cut to the window's resolution before it is sent. Without panel power the values stay as they
 * are, though the knobs still animate.
 */
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/mcp_course_records.h"
#include "autoflight/mcp_records.h"

#include "fmc/core/fmc_values.h"
#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "support/mcp_fixture.h"
#include "systems/irs_model.h"

using Knobs = McpTest;

// The counter rises faster in the virtual cockpit, 3, 7, 11 against 2, 5, 8, but both views give
// steps of 1, 2 and 5: 100 becomes 101, 103 and 108.
TEST_F(Knobs, CourseAccelerationOverClicksWithinOneUpdateAndAfterRest) {
    struct Case {
        ViewMode view;
        int32_t counters[3];
    };
    for (Case c : {Case{ViewMode::kNone, {2, 5, 8}}, Case{ViewMode::kVirtualCockpit, {3, 7, 11}}}) {
        g_view_mode = c.view;
        g_knob_accel_course[0] = -1;
        g_mcp_course_1 = 100;
        int32_t expected = 100;
        int32_t steps[3] = {1, 2, 5};
        for (int i = 0; i < 3; ++i) {
            ctl_course_1_inc(1);
            expected += steps[i];
            EXPECT_EQ(g_knob_accel_course[0], c.counters[i]) << "view " << static_cast<int32_t>(c.view);
            EXPECT_EQ(g_mcp_course_1, expected) << "view " << static_cast<int32_t>(c.view) << " click " << i;
        }
        // Twelve updates let the counter run down, so the next click moves a single degree again,
        // 108 to 107.
        updates(12);
        ctl_course_1_dec(1);
        EXPECT_EQ(g_mcp_course_1, expected - 1);
    }
}

// One degree below 0 is 359. A manual turn clears the autoset flag only when the receiver is
// autotuned, and the course is not sent to the simulator.
TEST_F(Knobs, CourseWrapsAndClearsAutosetOnlyWhileAutotuned) {
    g_mcp_course_2 = 0;
    g_course_autoset[1] = 1;
    ctl_course_2_dec(1);
    EXPECT_EQ(g_mcp_course_2, 359);
    EXPECT_EQ(g_course_autoset[1], 1);
    g_nav_autotune_state[1] = NavTuneMode::kAuto;
    ctl_course_2_inc(1);
    EXPECT_EQ(g_course_autoset[1], 0);
    EXPECT_TRUE(sim.key_events.empty());
}

TEST_F(Knobs, SpeedKnobStepsByCounterInBothViews) {
    g_mcp_ias_mach = 1;
    g_mcp_speed = 200;
    for (int i = 0; i < 3; ++i) ctl_mcp_ias_mach_inc(1, 1);
    EXPECT_EQ(g_mcp_speed, 205);   // 1, 1, 3
    EXPECT_EQ(values_of(66037), (std::vector<uint32_t>{201, 202, 205}));
    // The rest ends the first run's acceleration; otherwise the first click in the new view would
    // already be a fast one.
    updates(12);
    g_view_mode = ViewMode::kVirtualCockpit;
    ctl_mcp_ias_mach_inc(1, 0);
    ctl_mcp_ias_mach_inc(1, 0);
    EXPECT_EQ(g_mcp_speed, 209);   // 1, 3
    EXPECT_EQ(values_of(66037).size(), 3u);   // send flag 0: nothing sent back
}

// Mach is held in thousandths and sent in hundredths. A fast step from 785 ends on the whole
// hundredth 810, sent as 81, and the next stops at the upper limit of 820.
TEST_F(Knobs, MachStepsCutToHundredthsAndStopAt082) {
    g_mcp_ias_mach = 0;
    g_mcp_speed = 785;
    g_knob_accel_speed = 5;   // a fast knob
    ctl_mcp_ias_mach_inc(1, 1);
    EXPECT_EQ(g_mcp_speed, 810);
    ctl_mcp_ias_mach_inc(1, 1);
    EXPECT_EQ(g_mcp_speed, 820);
    EXPECT_EQ(values_of(66038), (std::vector<uint32_t>{81, 82}));
}

// 340 knots is refused, and 250 is sent again so that the simulator agrees with the window. The
// Mach set changes the unit as well: 0.785 is kept as 785 but sent as 78, with the last digit cut
// off.
TEST_F(Knobs, SpeedSetOutsideItsRangeResendsTheCurrentSpeed) {
    g_mcp_ias_mach = 1;
    g_mcp_speed = 250;
    ctl_mcp_speed_set(1, 340.0);
    EXPECT_EQ(g_mcp_speed, 250);
    ctl_mcp_speed_set(0, 0.785);
    EXPECT_EQ(g_mcp_ias_mach, 0);
    EXPECT_EQ(g_mcp_speed, 785);
    EXPECT_EQ(values_of(66037), (std::vector<uint32_t>{250}));
    EXPECT_EQ(values_of(66038), (std::vector<uint32_t>{78}));
}

// At counter 8 a click is 5 degrees: 358 + 5 = 363, which wraps to 3. The aircraft's heading of
// 360 lies between 358 and 363, so the turn direction changes from 1 to 2; a test on the wrapped
// value would miss it.
TEST_F(Knobs, HeadingWrapsAfterTheTurnDirectionTestOnTheUnwrappedValue) {
    g_mcp_heading = 358;
    g_knob_accel_heading = 8;
    g_hdg_sel_turn_dir = 1;
    g_irs_heading = 360.0;   // between 358 and 363 only before wrapping
    ctl_mcp_heading_inc(1, 1);
    EXPECT_EQ(g_mcp_heading, 3);
    EXPECT_EQ(g_hdg_sel_turn_dir, 2);
    EXPECT_EQ(g_lnav_hdg_display_timer, 180);
    EXPECT_EQ(values_of(66042), (std::vector<uint32_t>{3}));

    g_irs_heading = 355.0;   // outside 3..350: the direction stays
    ctl_mcp_heading_set(350);
    EXPECT_EQ(g_hdg_sel_turn_dir, 2);
    // 360 is outside the accepted range, which ends at 359, so it is ignored and not wrapped to 0.
    ctl_mcp_heading_set(360);
    EXPECT_EQ(g_mcp_heading, 350);
}

// 12345 is cut to 12300. The vertical speed goes out after the altitude, cut towards zero from
// -1234.9 to -1234.
TEST_F(Knobs, AltitudeSetCutsToHundredsAndSendsAltitudeThenVerticalSpeed) {
    g_mcp_vs = -1234.9;
    ctl_mcp_altitude_set(12345);
    EXPECT_EQ(g_mcp_altitude, 12300);
    EXPECT_EQ(g_mcp_alt_knob_timer, 10);
    EXPECT_EQ(g_alt_alert_knob_timer, 54);
    ASSERT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(sim.key_events[0].id, 66124u);
    EXPECT_EQ(sim.key_events[0].value, 12300u);
    EXPECT_EQ(sim.key_events[1].id, 66036u);
    EXPECT_EQ(static_cast<int32_t>(sim.key_events[1].value), -1234);

    // Setting the altitude already in the window has no effect: the timer stays idle and nothing
    // is sent.
    g_mcp_alt_knob_timer = -1;
    ctl_mcp_altitude_set(12300);
    EXPECT_EQ(g_mcp_alt_knob_timer, -1);
    EXPECT_EQ(sim.key_events.size(), 2u);
}

// At 30000 ft and level, a selection of 35000 puts both sides far below it and replaces the old
// state of the second side. Each side judges by its own air data, so they can differ after the
// next change.
TEST_F(Knobs, AltitudeAlertFromTheSideAirData) {
    g_adiru[0] = {30000, 0, 0.7, 280, 0, 0, 1, 1, 1, 1};
    g_adiru[1] = g_adiru[0];
    g_side_instrument_ok[0] = g_side_instrument_ok[1] = 1;
    g_alt_alert_state[1] = AltAlert::kAboveAfterCapture;
    ctl_mcp_altitude_set(35000);
    EXPECT_EQ(g_alt_alert_state[0], AltAlert::kFarBelow);
    EXPECT_EQ(g_alt_alert_state[1], AltAlert::kFarBelow);
    g_adiru[1].vertical_speed = 1500;   // climbing: the first officer's side is left alone
    ctl_mcp_altitude_set(20000);
    EXPECT_EQ(g_alt_alert_state[0], AltAlert::kFarAbove);
    EXPECT_EQ(g_alt_alert_state[1], AltAlert::kFarBelow);
}

// A fast step from 49900 stops at 50000, the top of the window.
TEST_F(Knobs, AltitudeKnobClampsAndChangingItInAltHoldStartsVs) {
    g_mcp_altitude = 49900;
    g_knob_accel_altitude = 8;
    ctl_mcp_altitude_inc(1, 0);
    EXPECT_EQ(g_mcp_altitude, 50000);
    EXPECT_TRUE(sim.key_events.empty());

    g_afds_pitch_mode = PitchMode::kAltHold;
    g_capture_altitude = 10000;
    g_alt_capture_state = AltCapture::kAcquiring;
    // Leaving altitude hold starts from the present vertical speed, cut towards zero to a multiple
    // of 50: -180 becomes -150.
    g_adiru[0] = {10000, -180, 0.5, 250, 0, 0, 1, 1, 1, 1};
    ctl_mcp_altitude_set(15000);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kVs);
    EXPECT_EQ(g_at_mode_request, AtMode::kSpeed);
    EXPECT_EQ(g_mcp_vs, -150.0);
    EXPECT_EQ(g_target_altitude, 15000);
    EXPECT_EQ(g_alt_capture_state, AltCapture::kNone);
}

TEST_F(Knobs, VsStepTable) {
    struct Case {
        uint8_t open;
        int32_t counter;
        int32_t amount;
        double expected;
        bool sent;
    };
    // The amount is first cut to whole hundreds, and at counter 8 it counts three times: 120 gives
    // 1100 at rest and 1300 when fast, -120 gives 700, and -1250 counts as -1200, giving -200. An
    // amount above 6000 or a closed window changes nothing and sends nothing.
    for (Case c : {Case{1, -1, 120, 1100, true}, Case{1, 8, 120, 1300, true}, Case{1, 8, -120, 700, true},
                   Case{1, -1, 6001, 1000, false}, Case{0, -1, 120, 1000, false},
                   Case{1, -1, -1250, -200, true}}) {
        sim.key_events.clear();
        g_mcp_vs_window_open = c.open;
        g_knob_accel_vs = c.counter;
        g_mcp_vs = 1000;
        ctl_mcp_vs_step(c.amount);
        EXPECT_EQ(g_mcp_vs, c.expected) << c.amount << " counter " << c.counter;
        EXPECT_EQ(!sim.key_events.empty(), c.sent) << c.amount;
    }
}

// 950 + 50 = 1000, and from there a fast click adds 200. The last click stops at 6000, the
// window's limit.
TEST_F(Knobs, VsWheelStepsFiftyBelowAThousandThenHundreds) {
    g_mcp_vs_window_open = 1;
    g_mcp_vs = 950;
    ctl_mcp_vs_inc(1, 1);
    EXPECT_EQ(g_mcp_vs, 1000);
    ctl_mcp_vs_inc(1, 1);   // counter 5: fast
    EXPECT_EQ(g_mcp_vs, 1200);
    g_mcp_vs = 5950;
    ctl_mcp_vs_inc(1, 1);
    EXPECT_EQ(g_mcp_vs, 6000);
}

TEST_F(Knobs, VsWheelWhileArmedSelectsVsAtTheSimulatorsVerticalSpeed) {
    struct Case {
        double fpm;
        int32_t window;
    };
    // The simulator gives the vertical speed in ft/s and the Mach number in 3.2/65536 units.
    sim.tokens[64] = 0.78 * 65536 / 3.2;
    // The click that opens the window takes the present speed and adds no step of its own. The
    // result is cut towards zero, to 50 below 1000 and to 100 above, so -980 gives -950 and -1520
    // gives -1500; 7040 is limited to 6000.
    for (Case c : {Case{-1520, -1500}, Case{730, 700}, Case{-980, -950}, Case{7040, 6000}}) {
        sim.tokens[556] = c.fpm / 60;
        read_sim_variables();
        g_alt_hold_sel_flag = 1;
        g_mcp_vs_window_open = 0;
        g_afds_pitch_armed = PitchMode::kNone;
        sim.key_events.clear();
        ctl_mcp_vs_dec(1, 1);
        EXPECT_EQ(g_mcp_vs_window_open, 1);
        EXPECT_EQ(g_afds_pitch_armed, PitchMode::kVs);
        EXPECT_EQ(g_mcp_vs, c.window) << c.fpm;
        // Event values are unsigned, so a negative speed is compared in its converted form.
        EXPECT_EQ(values_of(66036), (std::vector<uint32_t>{static_cast<uint32_t>(c.window)})) << c.fpm;
    }
}

// The course knob's animation moves by one, but its acceleration counter stays idle at -1.
TEST_F(Knobs, UnpoweredPanelOnlyClicksAndAnimates) {
    g_mcp_powered = 0;
    g_mcp_course_1 = 10;
    ctl_course_1_inc(1);
    ctl_mcp_heading_inc(1, 1);
    ctl_mcp_altitude_set(5000);
    EXPECT_EQ(g_mcp_course_1, 10);
    EXPECT_EQ(g_mcp_anim.course12[0], 1);
    EXPECT_EQ(g_knob_accel_course[0], -1);
    EXPECT_EQ(g_mcp_altitude, 0);
    EXPECT_TRUE(sim.key_events.empty());
}

TEST_F(Knobs, BankSelectorStopsAtItsEndsAndIgnoresBadSets) {
    Bank_Limit_Selector_Status = 4;
    ctl_bank_limit_inc(1);
    EXPECT_EQ(Bank_Limit_Selector_Status, 4);
    ctl_bank_limit_set(7);
    EXPECT_EQ(Bank_Limit_Selector_Status, 4);
    g_mcp_powered = 0;   // no gate
    ctl_bank_limit_dec(1);
    EXPECT_EQ(Bank_Limit_Selector_Status, 3);
}

namespace {
// The pressure token holds sixteenths of a hectopascal, hence the factor of 16. The weight is
// fixed so that it does not vary between the speed tests.
void set_air(double altitude_ft, double oat_c, double pressure_hpa) {
    g_tok_altitude.value.n = altitude_ft;
    token_record(341)->value.n = oat_c;
    token_record(342)->value.n = pressure_hpa * 16;
    g_gross_weight_kg = 60000;
}
}  // namespace

// At sea level 250 knots is only about Mach 0.38, so the button keeps the window in knots. The
// speed is still sent, unchanged.
TEST_F(Knobs, ChangeoverLowAndSlowStaysIasAndStillSends) {
    set_air(0, 15, 1013.25);
    g_mcp_ias_mach = 1;
    g_mcp_speed = 250;
    ctl_mcp_changeover_press(1, 0);
    EXPECT_EQ(g_mcp_ias_mach, 1);
    EXPECT_EQ(g_mcp_speed, 250);
    EXPECT_EQ(values_of(66037), (std::vector<uint32_t>{250}));
    EXPECT_EQ(g_mcp_changeover.pressed, 1);
    ctl_mcp_changeover_press(1, 1);
    updates(3);
    EXPECT_EQ(g_mcp_changeover.pressed, 0);
}

// The Mach number is cut to a whole hundredth on the way over, so coming back cannot restore 270
// exactly; that is why 6 knots of difference are allowed.
TEST_F(Knobs, ChangeoverAtAltitudeGoesToMachAndBack) {
    set_air(35000, -54.3, 238.4);
    g_mcp_ias_mach = 1;
    g_mcp_speed = 270;
    ctl_mcp_changeover_press(1, 0);
    ASSERT_EQ(g_mcp_ias_mach, 0);
    EXPECT_EQ(g_mcp_speed % 10, 0);
    EXPECT_GE(g_mcp_speed, 780);
    EXPECT_LE(g_mcp_speed, 820);
    EXPECT_EQ(values_of(66038).at(0), static_cast<uint32_t>(g_mcp_speed / 10));
    ctl_mcp_changeover_press(1, 1);
    ctl_mcp_changeover_press(1, 0);
    EXPECT_EQ(g_mcp_ias_mach, 1);
    EXPECT_NEAR(g_mcp_speed, 270, 6);
}

// Unlike the button, the set command switches to Mach even when the speed is too low for it. 150
// knots at sea level is about Mach 0.23, so the window takes its lower limit, 600. Setting the
// present unit, or an unknown one such as 2, does nothing.
TEST_F(Knobs, UnitSetAlwaysSwitchesWithinTheWindowLimitsAndOnlyOnAChange) {
    set_air(0, 15, 1013.25);
    g_mcp_ias_mach = 1;
    g_mcp_speed = 150;
    ctl_mcp_ias_mach_set(1);
    EXPECT_TRUE(sim.key_events.empty());
    ctl_mcp_ias_mach_set(0);
    EXPECT_EQ(g_mcp_ias_mach, 0);
    EXPECT_EQ(g_mcp_speed, 600);
    ctl_mcp_ias_mach_set(2);
    EXPECT_EQ(g_mcp_ias_mach, 0);
    EXPECT_EQ(values_of(66038), (std::vector<uint32_t>{60}));
}
