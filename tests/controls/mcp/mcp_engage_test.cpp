/*
 * Exercises autopilot engagement and disconnection, TOGA, autothrottle disconnect, flight
 * directors and the test switches by calling the handlers and reading the shared autoflight
 * records. A press argument of 0 means pressed and 1 released, and a button counts as held for a
 * few updates after its release, so tests that press again let time pass or use another button.
 * Engagement goes through a check that returns 0 or the number of the condition that keeps the
 * channel out, and the CMD buttons store that number. Each loss of a channel leaves its own reason
 * code, which is how the tests tell one cause from another.
 */
#include <cstdio>
#include "autoflight/mcp_records.h"

#include "controls/mcp/mcp_engage.h"

#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/trim_levers.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "frame/scheduler.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/mcp_fixture.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/electrical.h"
#include "autoflight/autoflight.h"
#include "autoflight/vnav_speed_values.h"
#include "autoflight/autoflight_step.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/system_steps.h"
#include "systems/air_ground.h"

using Engage = McpTest;

namespace {
// In the air on an approach at 1500 ft above the ground, flaps 15, the MCP altitude at 3000 ft.
void on_an_approach_at_1500_ft() {
    g_air_frames[0] = 3000;
    g_radio_altitude[0] = 1500;
    g_radio_altimeter_valid[0] = 1;
    g_te_flap_left = 15;
    g_mcp_altitude = 3000;
}
}  // namespace

// Engaging A outside a dual approach takes command from B: B drops with reason 1408 and the
// channel in use changes from 2 to 1.
TEST_F(Engage, CmdAEngagedDropsCmdBAndDoesNotBreakADualPair) {
    g_ap_cmd_b = 1;
    g_ap_channel = 2;
    ctl_mcp_cmd_a_press(1, 0);
    EXPECT_EQ(g_ap_cmd_a, 1);
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_disconnect_reason_b, 1408);
    EXPECT_EQ(g_ap_channel, 1);

    // B is put back by hand and A pressed again with no release in between; both channels have to
    // stay. A fresh press on an engaged A disconnects it, as the next test shows.
    g_ap_cmd_b = 1;
    ctl_mcp_cmd_a_press(1, 0);
    EXPECT_EQ(g_ap_cmd_a, 1);
    EXPECT_EQ(g_ap_cmd_b, 1);
}

// The same button that engages a channel also disconnects it. Unlike lowering the bar with nothing
// engaged, this raises both the warning and the aural.
TEST_F(Engage, CmdPressOnAnEngagedChannelDisconnectsIt) {
    g_ap_cmd_a = 1;
    ctl_mcp_cmd_a_press(1, 0);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 1406);
    EXPECT_EQ(g_ap_disc_warning[0], 2);
    EXPECT_EQ(g_ap_disc_aural, 1);
}

// The bar starts up, at 1. Lowering it stores 1411 for both channels even though neither was
// engaged, but with no autopilot to lose there is no warning and no aural.
TEST_F(Engage, DisengageBarDownWithNothingEngagedOnlyRecordsTheReason) {
    ctl_mcp_disengage_bar_toggle();
    EXPECT_EQ(g_ap_disengage_bar, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 1411);
    EXPECT_EQ(g_ap_disconnect_reason_b, 1411);
    EXPECT_EQ(g_ap_disc_warning[0], 0);
    EXPECT_EQ(g_ap_disc_aural, 0);
    ctl_mcp_cmd_a_press(1, 0);   // the bar down keeps the channel out
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_NE(g_ap_inhibit_result[0], 0);
    // The set argument runs opposite to the stored value: 0 raises the bar and gives 1.
    ctl_mcp_disengage_bar_set(0);
    EXPECT_EQ(g_ap_disengage_bar, 1);
}

// The second press comes from the other pilot's button and still acts on the same warning. It
// stops the aural alone; the visual warning stays at 2.
TEST_F(Engage, ApDisconnectPressedTwiceSilencesTheAural) {
    g_ap_cmd_a = 1;
    ctl_ap_disconnect_press(0, 1, 0);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 1415);
    EXPECT_EQ(g_ap_disc_warning[0], 2);
    EXPECT_EQ(g_ap_disc_aural, 1);
    ctl_ap_disconnect_press(0, 1, 1);
    ctl_ap_disconnect_press(1, 1, 0);
    EXPECT_EQ(g_ap_disc_aural, 0);
    EXPECT_EQ(g_ap_disc_warning[0], 2);
}

// On the ground with both directors on, TOGA selects the take-off pitch and roll modes together
// with the thrust mode, not the go-around ones.
TEST_F(Engage, TogaOnTheTakeoffRollWithBothDirectorsSetsTakeoffModes) {
    g_on_ground[0] = g_on_ground[1] = 1;
    g_ground_frames[0] = 500;
    g_fd_switch[0] = g_fd_switch[1] = 1;
    ctl_toga_1_press(1, 0);
    EXPECT_EQ(g_at_mode, AtMode::kToga);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kTakeoff);
    EXPECT_EQ(g_afds_roll_mode, 6);
    EXPECT_EQ(g_toga_thrust_state, TogaThrust::kN1);
    EXPECT_EQ(g_flight_phase, FlightPhase::Preflight);
}

TEST_F(Engage, TogaTwiceWithinFourUpdatesActsOnce) {
    g_on_ground[0] = 1;
    g_ground_frames[0] = 500;
    ctl_toga_1_press(1, 0);
    ASSERT_EQ(g_at_mode, AtMode::kToga);
    ctl_toga_1_press(1, 1);
    // The mode is cleared by hand so that a second engagement would show. Three updates later the
    // other TOGA button still does nothing; after two more the function acts again.
    g_at_mode = AtMode::kNone;
    updates(3);
    ctl_toga_2_press(1, 0);
    EXPECT_EQ(g_at_mode, AtMode::kNone);
    updates(2);
    afds_toga_engage();
    EXPECT_EQ(g_at_mode, AtMode::kToga);
}

// The single channel in command drops with reason 1413 and warns on disconnection, while the
// go-around modes are set.
TEST_F(Engage, TogaOnApproachGoesAroundDisconnectsTheSingleChannelAndReplansCruise) {
    on_an_approach_at_1500_ft();
    g_ap_cmd_a = 1;
    // The new cruise altitude is this elevation plus 1500 ft: 5000 + 1500 = 6500.
    g_dest_ref_elevation = 5000;
    afds_toga_engage();
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kGoAround);
    EXPECT_EQ(g_ga_phase, GoAroundPhase::kPitchUp) << "the go-around pitches up first";
    EXPECT_EQ(g_afds_roll_mode, 7);
    EXPECT_EQ(g_at_mode, AtMode::kToga);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 1413);
    EXPECT_EQ(g_ap_disc_warning[1], 2);
    EXPECT_EQ(g_toga_pressed, 1);
    EXPECT_EQ(g_toga_countdown, 3240);
    EXPECT_EQ(g_cruise_alt, 6500);
}

// Without a destination elevation the go-around replans cruise 1500 ft above the ground the simulator reports.
TEST_F(Engage, TogaOnApproachWithoutDestinationReplansCruiseAboveTheGround) {
    on_an_approach_at_1500_ft();
    g_ap_cmd_a = 1;
    // An elevation of -1000 stands for no destination. The ground at 1234.4 ft is used instead:
    // 1234.4 + 1500 = 2734.4, which becomes 2700 in whole hundreds.
    g_dest_ref_elevation = -1000;
    g_ground_elevation_ft = 1234.4;
    afds_toga_engage();
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kGoAround);
    EXPECT_EQ(g_cruise_alt, 2700);
    g_ground_elevation_ft = 0.0;
}

// The FMC step keeps the active route's destination elevation for the go-around: the replanned cruise altitude
// clears it by 1500 ft, and without a destination clears the simulator's ground instead.
TEST_F(Engage, TogaReplansCruiseAboveTheDestinationTheFmcKeeps) {
    const struct {
        const char* destination;
        int32_t runway_elevation;
        int32_t cruise;
    } cases[] = {{"KDEN", 5434, 6900}, {"", 5434, 2700}, {"KSEA", 0, 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        g_active_route = 1;
        std::snprintf(g_dest_idents[0], sizeof g_dest_idents[0], "%s", c.destination);
        g_dest_runways[0][0].elevation_ft = c.runway_elevation;
        // This step carries the elevation over from the route, so it has to run after the route
        // fields are filled and before TOGA is pressed.
        perf_speeds_update();
        on_an_approach_at_1500_ft();
        g_ground_elevation_ft = 1234.4;
        // The timer, the thrust mode and the go-around flag keep their values from the previous
        // case; a running timer would make this press count as a repeat.
        g_toga_timer = -1;   // each case a first press
        g_at_mode = AtMode::kNone;
        g_ga_active = 0;
        afds_toga_engage();
        EXPECT_EQ(g_cruise_alt, c.cruise);
    }
}

// The first press drops the arm switch and warns on both sides. What the second press does depends
// on the armed flag, which is cleared by hand here because no autoflight step runs.
TEST_F(Engage, AtDisconnectDropsTheSwitchThenASecondPressCancelsTheWarning) {
    g_at_armed = 1;
    g_at_arm_switch = 1;
    ctl_at_disconnect_1_press(1, 0);
    EXPECT_EQ(g_at_arm_switch, 0);
    EXPECT_EQ(g_at_disc_warning[0], 2);
    EXPECT_EQ(g_at_disc_warning[1], 2);
    g_at_armed = 0;   // the autoflight step disarms
    ctl_at_disconnect_2_press(1, 0);
    EXPECT_EQ(g_at_disc_warning[0], 0);
    // With the first switch marked as failed, pressing it leaves the warning in place.
    g_at_disc_switch_failed[0] = 1;
    g_at_disc_warning[0] = g_at_disc_warning[1] = 2;
    ctl_at_disconnect_1_press(1, 0);
    EXPECT_EQ(g_at_disc_warning[0], 2);
}

// The references come from the aircraft's attitude at the press: pitch changes sign, 4.0 to -4.0,
// and bank is brought into a signed range, 350 - 360 = -10. CMD A gives way with reason 1409.
TEST_F(Engage, CwsEngagesDroppingCmdAndPrimesItsReferences) {
    g_ap_cmd_a = 1;
    g_adiru[0].pitch = 4.0;
    g_adiru[0].bank = 350.0;   // -10 degrees
    g_irs_heading = 123.0;
    ctl_mcp_cws_a_press(1, 0);
    EXPECT_EQ(g_ap_cws_a, 1);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 1409);
    EXPECT_DOUBLE_EQ(g_cws_pitch_ref, -4.0);
    EXPECT_DOUBLE_EQ(g_cws_held_bank, -10.0);
    EXPECT_DOUBLE_EQ(g_roll_hold_heading, 123.0);
    EXPECT_EQ(g_ap_channel, 1);
}

// The press moves the switch to 2 and loads a countdown of 10. After the release two annunciator
// updates are enough to bring it back to the centre, 1.
TEST_F(Engage, AnnunciatorTestSwitchSpringsBackToCentre) {
    ctl_afs_test_inc(1, 1, 0);
    EXPECT_EQ(g_afs_test_switch[1], 2);
    EXPECT_EQ(g_afs_test_countdown, 10);
    ctl_afs_test_inc(1, 1, 1);
    for (int i = 0; i < 2; ++i) update_alert_annunciators();
    EXPECT_EQ(g_afs_test_switch[1], 1);
    ctl_afs_test_set(1, 3, 0);   // other sides ignored
    EXPECT_EQ(g_afs_test_switch[1], 1);
}

TEST_F(Engage, FlightDirectorOnTheGroundArmsTakeoffGuidance) {
    g_on_ground[0] = 1;
    // The phase starts at Cruise and the source flag at 1, so the resets made by the switch can be
    // seen.
    g_flight_phase = FlightPhase::Cruise;
    g_fd_source_changed[0] = 1;
    ctl_mcp_fd_l_toggle();
    EXPECT_EQ(g_fd_source_changed[0], 0);
    EXPECT_EQ(g_fd_switch[0], 1);
    EXPECT_EQ(g_fd_takeoff[0], 1);
    EXPECT_EQ(g_flight_phase, FlightPhase::Preflight);
    EXPECT_EQ(g_ap_channel, 1);
    // A set to the present position keeps the switch on, where a toggle would turn it off.
    ctl_mcp_fd_set(0, 1);
    EXPECT_EQ(g_fd_switch[0], 1);
}

// The release loads the timer with 2. After two steps the light is no longer held, and a third
// brings the timer to its idle value, -1.
TEST_F(Engage, StabilizerLightTestLitWhileItsTimerRuns) {
    ctl_stab_out_of_trim_light_press(1, 0);
    EXPECT_TRUE(button_held(g_stab_trim_light_test));
    ctl_stab_out_of_trim_light_press(1, 1);
    EXPECT_EQ(g_stab_trim_light_test.timer, 2);
    update_speedbrake();
    update_speedbrake();
    EXPECT_FALSE(button_held(g_stab_trim_light_test));
    update_speedbrake();
    EXPECT_EQ(g_stab_trim_light_test.timer, -1);
}

// Sets up an approach with channel A in command and everything B needs to join: both receivers on
// one frequency, approach guidance on both sides, generators and transfer buses powered. The radio
// altitude is left to each test, since it decides the outcome.
class DualApproach : public McpTest {
protected:
    void SetUp() override {
        McpTest::SetUp();
        g_afds_pitch_mode = PitchMode::kApp;
        g_app_guidance_kind[0] = g_app_guidance_kind[1] = 1;
        NAV1_ActiveFreq = NAV2_ActiveFreq = 0x1090;
        g_ap_cmd_a = 1;
        g_ap_channel = 1;
        g_gen_online[0] = g_gen_online[1] = 1;
        g_radio_altimeter_valid[0] = g_side_instrument_ok[0] = 1;
        g_bus_powered[kBusXfer1] = g_bus_powered[kBusXfer2] = 1;
    }
};

// Here B joins without taking command from A, and A remains the channel in use.
TEST_F(DualApproach, SecondChannelJoinsAbove800FeetWithBothSources) {
    g_radio_altitude[0] = 1200;
    ctl_mcp_cmd_b_press(1, 0);
    EXPECT_EQ(g_ap_cmd_a, 1);
    EXPECT_EQ(g_ap_cmd_b, 1);
    EXPECT_EQ(g_ap_channel, 1);
}

// A second channel needs both receivers on one ILS frequency above 800 ft (14), the same tuning (17) and the
// electrical sources that keep the channels apart (18).
TEST_F(DualApproach, NoSecondChannelBelow800FeetOrOnDifferentFrequencies) {
    g_radio_altitude[0] = 700;
    EXPECT_EQ(autopilot_engage_check(0, 1), 14);
    ctl_mcp_cmd_b_press(1, 0);
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_inhibit_result[1], 14);

    g_radio_altitude[0] = 1200;
    NAV2_ActiveFreq = 0x1110;
    g_route_approach_ready = 1;
    // Button B is still held from the refused press above; it is released and given three updates
    // so that the next press counts as a new one.
    ctl_mcp_cmd_b_press(1, 1);
    updates(3);
    ctl_mcp_cmd_b_press(1, 0);
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_inhibit_result[1], 17);
    EXPECT_EQ(g_ap_cmd_a, 1);

    NAV2_ActiveFreq = 0x1090;
    g_bus_powered[kBusXfer2] = 0;
    EXPECT_EQ(autopilot_engage_check(0, 1), 18);
    g_bus_powered[kBusXfer2] = 1;
    g_ap_channel = 2;   // channel B joins only a channel A in command
    EXPECT_EQ(autopilot_engage_check(0, 1), 18);
}

// Conditions are broken one after another and the check returns the first that applies. Channel
// index 2 does not exist and gives 1.
TEST_F(Engage, EngageCheckNamesTheFirstConditionThatKeepsTheChannelOut) {
    EXPECT_EQ(autopilot_engage_check(0, 0), 0);
    EXPECT_EQ(autopilot_engage_check(0, 2), 1);
    g_wheel_trim_switch[1] = 2;
    EXPECT_EQ(autopilot_engage_check(0, 0), 3);
    g_wheel_trim_switch[1] = 1;
    // Each channel depends on its own computer: losing the second gives 10 for B and leaves A free
    // to engage.
    g_fcc_available[1] = 0;
    EXPECT_EQ(autopilot_engage_check(0, 1), 10);
    EXPECT_EQ(autopilot_engage_check(0, 0), 0);
    g_irs_state[0] = IrsState::kAligningWithPosition;
    EXPECT_EQ(autopilot_engage_check(0, 0), 12);
    g_irs_state[0] = IrsState::kNavigating;
    g_adr_altitude_valid[0] = 0;
    EXPECT_EQ(autopilot_engage_check(0, 0), 13);
    // With FLARE armed the invalid altitude no longer keeps the channel out, although it is still
    // invalid. The IRS selection below still does.
    g_pitch_mode = 4;   // FLARE armed
    EXPECT_EQ(autopilot_engage_check(0, 0), 0);
    IRS_Switch_Status = 2;   // channel A on the right IRS
    EXPECT_EQ(autopilot_engage_check(0, 0), 15);
    ctl_mcp_cmd_a_press(1, 0);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_inhibit_result[0], 15);
}
