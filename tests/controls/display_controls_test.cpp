/*
 * Sets up display units and switch globals, works a control and reads the globals back. Some steps
 * call the handler directly and others go through dispatch_control_command, which also proves the
 * id's route. The steps of a test build on the state left by the ones before, so their order
 * matters.
 */
#include "controls/display_controls.h"

#include "controls/bus/command_bus.h"
#include "support/panel_fixture.h"
#include "displays/display_unit.h"
#include "systems/efis_clocks.h"
#include "systems/nav_radios.h"

namespace {

void formats(int unit, int32_t left, int32_t right) {
    g_display_units[unit].format[0] = left;
    g_display_units[unit].format[1] = right;
}

}  // namespace

TEST_F(PanelTest, BrightnessKnobsStepBesideTheirDetents) {
    // The knob has 20 detents and brightness is the detent divided by 20: 19 gives 0.95 and 10
    // gives 0.5. At the top a further increase changes neither.
    g_display_units[1].brightness = 1.0;
    ctl_du_brt_capt_outbd_inc(1);
    EXPECT_EQ(CAPT_OUTBD_Brightness_Switch_Status, 20);
    EXPECT_DOUBLE_EQ(g_display_units[1].brightness, 1.0);
    ctl_du_brt_capt_outbd_dec(1);
    EXPECT_EQ(CAPT_OUTBD_Brightness_Switch_Status, 19);
    EXPECT_DOUBLE_EQ(g_display_units[1].brightness, 0.95);
    dispatch_control_command(961, 1.0, 10.0, 0.0);   // first officer inboard radar set
    EXPECT_EQ(FO_INBD_RADAR_Brightness_Switch_Status, 10);
    EXPECT_DOUBLE_EQ(g_display_units[2].radar_brightness, 0.5);
}

TEST_F(PanelTest, LowerFormatsOverTheNdAndThePfd) {
    formats(2, 5, 5);
    du_lower_format_select(1);
    EXPECT_EQ(g_display_units[2].format[0], 7);
    EXPECT_EQ(g_display_units[2].sub_page[0], 1);
    du_lower_format_select(2);
    EXPECT_EQ(g_display_units[2].sub_page[0], 2);
    EXPECT_EQ(g_display_units[2].cursor_x[0], 35);
    EXPECT_EQ(g_display_units[2].cursor_y[0], 120);
    // Asking again for the page already shown takes it away and brings back the format it covered,
    // 5.
    du_lower_format_select(2);
    EXPECT_EQ(g_display_units[2].format[0], 5);
    EXPECT_EQ(g_display_units[2].sub_page[0], 0);

    // With 2 and 1 on the unit the left half still becomes 7, but here the right half changes too,
    // from 1 to 3.
    formats(2, 2, 1);
    du_lower_format_select(2);
    EXPECT_EQ(g_display_units[2].format[0], 7);
    EXPECT_EQ(g_display_units[2].format[1], 3);
}

TEST_F(PanelTest, EngineTransferExchangesAndRestores) {
    formats(0, 5, 6);
    formats(2, 5, 5);
    // Swaps the right half of unit 0 with the left half of unit 2, so 6 and 5 change places; the
    // second press swaps them back.
    ctl_eng_tfr_press(1, 1, 0);
    EXPECT_EQ(g_display_units[0].format[1], 5);
    EXPECT_EQ(g_display_units[2].format[0], 6);
    EXPECT_EQ(g_eng_tfr_button.pressed, 1);
    ctl_eng_tfr_press(1, 1, 0);
    EXPECT_EQ(g_display_units[0].format[1], 6);
    EXPECT_EQ(g_display_units[2].format[0], 5);
    ctl_eng_tfr_press(0, 0, 1);   // release
    EXPECT_EQ(g_eng_tfr_button.timer, 2);
}

TEST_F(PanelTest, FlightRecorderGuardAndChronograph) {
    ctl_flight_recorder_test_set(1, 2, 0);   // guard closed: opens only
    EXPECT_EQ(Flight_Recorder_Switch_Status, 1);
    ctl_flight_recorder_test_set(1, 2, 0);
    EXPECT_EQ(Flight_Recorder_Switch_Status, 2);
    updates(flight_recorder_guard_step, 30);
    EXPECT_EQ(Flight_Recorder_Switch_Status, 2);   // at TEST the guard waits
    // Moving the switch back to 1 lets the guard close, and 18 updates bring it to 0.
    ctl_flight_recorder_test_set(1, 1, 0);
    updates(flight_recorder_guard_step, 18);
    EXPECT_EQ(Flight_Recorder_Switch_Status, 0);

    g_deu_ready[1] = 1;
    // A value other than zero, so that the clearing by the third press can be seen.
    g_chrono_elapsed[1] = 99;
    for (ChronoState expected : {ChronoState::kRunning, ChronoState::kStopped, ChronoState::kReset}) {
        ctl_chrono_press(1, 1, 0);
        EXPECT_EQ(g_chrono_state[1], expected);
    }
    EXPECT_EQ(g_chrono_elapsed[1], 0);
}

TEST_F(PanelTest, SelectorInnerKnobWraps) {
    // From 2 the next step wraps to 0, and the animation position jumps from 35 to 0 in the same
    // command.
    g_selector_inner[0] = 2;
    g_selector_inner_anim[0] = 35;
    dispatch_control_command(965, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_selector_inner[0], 0);
    EXPECT_EQ(g_selector_inner_anim[0], 0);
    dispatch_control_command(967, 1.0, 0.0, 0.0);   // right outer ring to 0: already there
    EXPECT_EQ(FO_SELECTOR_Outer_Status, 0);
    dispatch_control_command(962, 1.0, 0.0, 0.0);
    EXPECT_EQ(CAPT_SELECTOR_Outer_Status, 0);
}
