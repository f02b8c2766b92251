/*
 * Drives the mode control panel's button handlers directly and checks the autoflight, route, CDU
 * and event state they leave in globals. The fixtures first build a flight in which VNAV can be
 * accepted, then each test changes the few globals its case depends on, presses a button and reads
 * the results. Handlers mostly take an action, 0 for press and 1 for release, as their last
 * argument. Several tests press repeatedly without resetting state, so the order of their steps
 * matters: a later press starts from the mode, arm or message the earlier one left behind.
 */
#include "controls/mcp/mcp_modes.h"
#include "autoflight/mcp_records.h"

#include <cstring>

#include "autoflight/autoflight.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "sim/sim_mirror.h"
#include "support/mcp_fixture.h"
#include "fmc/route/route_records.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "support/borrowed_legs.h"

// Base state for the mode tests: a weight, a cost index, a cruise altitude and an active route
// whose first leg has a real position. A VNAV press is accepted from here, and the refusal tests
// spoil the weight, the route number or the leg position to get their message.
class Modes : public McpTest {
protected:
    FlightPlanLeg leg{};
    BorrowedLegs borrowed;

    void SetUp() override {
        McpTest::SetUp();
        g_cost_index = 30;
        g_cruise_alt = 35000;
        g_gross_weight = 140.0;
        leg.lat = 47.0;
        leg.lon = 8.0;
        // The route list points at the fixture's own leg, so a test edits the route by writing to
        // leg after setup. The pointer is good only while this fixture object lives, and
        // GoogleTest builds a new one for each test.
        g_route_heads[0] = &leg;
        g_active_route = 1;
        g_at_armed = 1;
    }

    // True only if both CDUs list the text and have their message lamp at 2. The whole list is
    // searched up to its count, so a message still counts when an earlier one is listed before it,
    // and text left beyond the count does not.
    static bool shown_on_both(const char* text) {
        for (int cdu = 0; cdu < 2; ++cdu) {
            bool found = false;
            for (int i = 0; i < g_cdu_message_counts[cdu][0]; ++i)
                found = found || std::strcmp(g_cdu_messages[cdu][0][i], text) == 0;
            if (!found || g_cdu_msg_lamp[cdu] != 2) return false;
        }
        return true;
    }
};

TEST_F(Modes, VnavWithoutGrossWeightPostsPerfUnavailableEvenWithoutRoute) {
    // Weight and route are both unusable here. Getting the performance message shows that the
    // weight is checked ahead of the route.
    g_gross_weight = -1.0;
    g_active_route = 0;
    ctl_mcp_vnav_press(1, 0);
    EXPECT_TRUE(shown_on_both("PERF/VNAV UNAVAILABLE"));
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
    EXPECT_EQ(g_at_mode_request, AtMode::kNone);
    ctl_mcp_vnav_press(1, 0);   // the list keeps one copy
    EXPECT_EQ(g_cdu_message_counts[0][0], 1);
}

TEST_F(Modes, VnavRouteChecksPostTheirMessages) {
    g_active_route = 0;
    ctl_mcp_vnav_press(1, 0);
    EXPECT_TRUE(shown_on_both("NO ACTIVE ROUTE"));
    g_active_route = 1;
    // -200 lies outside the range of both latitude and longitude, so the leg has no usable
    // position and the press reports a discontinuity although the route is active again.
    leg.lat = leg.lon = -200.0;
    ctl_mcp_vnav_press(1, 0);
    EXPECT_TRUE(shown_on_both("DISCONTINUITY"));
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
}

TEST_F(Modes, VnavInTheAirRequestsVnavAndItsThrust) {
    ctl_mcp_vnav_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kVnav);
    EXPECT_EQ(g_at_mode_request, AtMode::kVnav);
    EXPECT_EQ(g_vnav_reference, -10000);
    EXPECT_EQ(g_cdu_message_counts[0][0], 0);
    ctl_mcp_vnav_press(1, 0);   // pending request: cancelled
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
}

// At 200 ft/min the aircraft is not level, so altitude hold is no option. With autopilot A in
// command the press arms pitch hold and puts the autothrottle in speed mode; with no autopilot the
// pitch mode simply drops to none.
TEST_F(Modes, LeavingVnavWhileClimbingRevertsToPitchHoldOrNone) {
    g_afds_pitch_mode = PitchMode::kVnav;
    g_adiru[0].vertical_speed = 200;
    g_capture_altitude = g_mcp_altitude = 20000;
    g_ap_cmd_a = 1;
    ctl_mcp_vnav_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kHold);
    EXPECT_EQ(g_at_mode, AtMode::kSpeed);

    g_ap_cmd_a = 0;
    // Clears the hold armed by the first press; otherwise the second press would start with a
    // request already pending.
    g_afds_pitch_armed = PitchMode::kNone;
    ctl_mcp_vnav_press(1, 0);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kNone);
}

// Same altitudes as in the climbing case, but 5 ft/min counts as level, so leaving VNAV arms
// altitude hold instead of pitch hold.
TEST_F(Modes, LeavingVnavLevelAtTheHeldAltitudeRequestsAltHold) {
    g_afds_pitch_mode = PitchMode::kVnav;
    g_adiru[0].vertical_speed = 5;   // within 8.3 ft/min
    g_capture_altitude = g_mcp_altitude = 20000;
    g_afds_vs_command = 0.05;
    ctl_mcp_vnav_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kAltHold);
    EXPECT_EQ(g_alt_capture_state, AltCapture::kHolding);
}

TEST_F(Modes, LvlChgPendingRequestIsCancelled) {
    g_n1_ref[0] = g_n1_ref[1] = 95.0;
    ctl_mcp_lvl_chg_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kLvlChg);
    EXPECT_EQ(g_at_mode_request, AtMode::kLvlChg);
    ctl_mcp_lvl_chg_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
}

// The route number is 0, yet LNAV still arms as roll value 2 and no message is posted: with
// nothing else armed the press skips the route check. The second press takes the arm back to 0.
TEST_F(Modes, LnavWithNothingArmedOnlyTogglesTheRequest) {
    g_active_route = 0;
    ctl_mcp_lnav_press(1, 0);
    EXPECT_EQ(g_afds_roll_armed, 2);
    ctl_mcp_lnav_press(1, 0);
    EXPECT_EQ(g_afds_roll_armed, 0);
    EXPECT_EQ(g_cdu_message_counts[0][0], 0);
}

TEST_F(Modes, AutothrottleButtonsRespectTheirModes) {
    g_at_mode = AtMode::kLvlChg;
    ctl_mcp_speed_press(1, 0);
    EXPECT_EQ(g_at_mode_request, AtMode::kNone);

    g_at_mode = AtMode::kNone;
    g_afds_pitch_mode = PitchMode::kApp;
    g_radio_altimeter_valid[0] = g_side_instrument_ok[0] = 1;
    g_radio_altitude[0] = 40;
    ctl_mcp_n1_press(1, 0);
    EXPECT_EQ(g_at_mode_request, AtMode::kNone);
    // Only the height differs between the two N1 presses, so it alone decides: refused at 40
    // during approach, accepted at 400. The exact limit between them is not pinned down here.
    g_radio_altitude[0] = 400;
    ctl_mcp_n1_press(1, 0);
    EXPECT_EQ(g_at_mode_request, AtMode::kN1);
    EXPECT_EQ(g_climb_mode_selected, 1);
}

// The second press comes without a release and leaves the roll arm at 1 rather than toggling it
// off. Release does not free the button at once but starts its timer at 2; the button still reads
// 3 after three updates and 0 after the fourth.
TEST_F(Modes, ButtonHeldOnceAndReleasedByTheAutoflightStep) {
    ctl_mcp_hdg_sel_press(1, 0);
    ctl_mcp_hdg_sel_press(1, 0);
    EXPECT_EQ(g_mcp_buttons[kMcpHdgSel].pressed, 3);
    EXPECT_EQ(g_afds_roll_armed, 1);
    ctl_mcp_hdg_sel_press(1, 1);
    EXPECT_EQ(g_mcp_buttons[kMcpHdgSel].timer, 2);
    updates(3);
    EXPECT_EQ(g_mcp_buttons[kMcpHdgSel].pressed, 3);
    updates(1);
    EXPECT_EQ(g_mcp_buttons[kMcpHdgSel].pressed, 0);
}

// The button position is set before power matters: it still reads 3, but nothing is armed.
TEST_F(Modes, UnpoweredPanelOnlyMovesTheButton) {
    g_mcp_powered = 0;
    ctl_mcp_hdg_sel_press(1, 0);
    EXPECT_EQ(g_mcp_buttons[kMcpHdgSel].pressed, 3);
    EXPECT_EQ(g_afds_roll_armed, 0);
}

// Arming in flight requests speed mode and loads the window from the measured airspeed, rounded to
// the nearest knot: 251.6 gives 252, and the same number goes out as event data.
TEST_F(Modes, AtArmInTheAirSynchronisesTheSpeedWindow) {
    g_at_available = 1;
    g_adiru[1].ias = 251.6;
    g_adiru[1].ias_valid = 1;
    ctl_mcp_at_arm_toggle(1);
    EXPECT_EQ(g_at_arm_switch, 1);
    EXPECT_EQ(g_at_mode_request, AtMode::kSpeed);
    EXPECT_EQ(g_mcp_speed, 252);
    EXPECT_EQ(values_of(66037), (std::vector<uint32_t>{252}));
    ctl_mcp_at_arm_set(1, 1);   // already armed
    EXPECT_EQ(g_at_arm_switch, 1);
}

// The window takes whole hundreds and drops the remainder: -1275 becomes -1200, where the nearest
// hundred would be -1300.
TEST_F(Modes, VsPressTakesTheSidesVerticalSpeed) {
    g_adiru[0].air_data_valid = 1;
    g_adiru[0].vertical_speed = -1275;
    ctl_mcp_vs_press(1, 0);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kVs);
    EXPECT_EQ(g_mcp_vs, -1200.0);
    // Event data is unsigned, so a negative rate has to be cast back to signed before it can be
    // compared.
    EXPECT_EQ(static_cast<int32_t>(values_of(66036).at(0)), -1200);
}

// Adds an engaged VNAV mode to the base state, since the altitude intervention effects on
// constraints, cruise altitude and descent are tested from there.
class AltIntv : public Modes {
protected:
    void SetUp() override {
        Modes::SetUp();
        g_afds_pitch_mode = PitchMode::kVnav;
        g_transition_altitude = 18000;
    }
};

// The aircraft at 10050 is held at the leg's 10000 limit while the panel asks for 15000. The press
// raises the target to 15000, wipes the constraint (kind none, altitude -1000) and flags both
// recompute entries.
TEST_F(AltIntv, InClimbLevelledAtAConstraintDeletesIt) {
    g_flight_phase = FlightPhase::Climb;
    g_mcp_altitude = 15000;
    g_target_altitude = g_capture_altitude = 10000;
    g_tok_altitude.value.n = 10050;
    leg.flt_phase = LegPhase::kClimb;
    leg.alt_kind = AltitudeConstraint::kAtOrBelow;
    leg.alt1 = 10000;
    ctl_mcp_alt_intv_press(1, 0);
    EXPECT_EQ(g_target_altitude, 15000);
    EXPECT_EQ(leg.alt_kind, AltitudeConstraint::kNone);
    EXPECT_EQ(leg.alt1, -1000);
    EXPECT_EQ(g_fmc_recompute[0], 1);
    EXPECT_EQ(g_fmc_recompute[1], 1);
}

// Counterpart of the deletion case: the aircraft is level at 9000, so the leg's 10000 limit is not
// what holds it and must survive the press.
TEST_F(AltIntv, InClimbAConstraintOtherThanTheLevelledOneStays) {
    g_flight_phase = FlightPhase::Climb;
    g_mcp_altitude = 15000;
    g_target_altitude = g_capture_altitude = 9000;
    g_tok_altitude.value.n = 9000;
    leg.flt_phase = LegPhase::kClimb;
    leg.alt_kind = AltitudeConstraint::kAtOrBelow;
    leg.alt1 = 10000;
    ctl_mcp_alt_intv_press(1, 0);
    EXPECT_EQ(leg.alt_kind, AltitudeConstraint::kAtOrBelow);
}

TEST_F(AltIntv, InCruiseAboveTheMaximumAltitudePostsMaxAlt) {
    g_flight_phase = FlightPhase::Cruise;
    g_cruise_alt = 35000;
    g_mcp_altitude = 41000;
    g_max_alt = 39000;
    ctl_mcp_alt_intv_press(1, 0);
    EXPECT_TRUE(shown_on_both("MAX ALT FL390"));
    EXPECT_EQ(g_cruise_alt, 35000);
    // With the maximum raised to 41200 the same 41000 now fits, so the press makes it the cruise
    // altitude and empties the scratchpad that held it.
    g_max_alt = 41200;
    std::strcpy(g_scratchpad[1], "41000");
    ctl_mcp_alt_intv_press(1, 0);
    EXPECT_EQ(g_cruise_alt, 41000);
    EXPECT_EQ(g_scratchpad[1][0], '\0');
}

// The panel altitude is below cruise and the descent point is 40 away, so the press starts the
// descent instead of changing the cruise altitude. Only the CDU showing page group 4 is moved to
// subpage 4; the other one, on group 2, keeps its 0.
TEST_F(AltIntv, InCruiseNearTheTopOfDescentDescendsNow) {
    g_flight_phase = FlightPhase::Cruise;
    g_cruise_alt = 35000;
    g_mcp_altitude = 24000;
    g_td_marker.position = {47.5, 8.5};
    g_td_marker.distance_from_aircraft = 40;
    g_cdu_page_group[0] = 4;
    g_cdu_subpage[0][4] = 1;
    g_cdu_page_group[1] = 2;
    ctl_mcp_alt_intv_press(1, 0);
    EXPECT_EQ(g_flight_phase, FlightPhase::Descent);
    EXPECT_EQ(g_descend_now_request, 1);
    EXPECT_EQ(g_vnav_restriction_timer, 270);
    EXPECT_EQ(g_cdu_subpage[0][4], 4);
    EXPECT_EQ(g_cdu_subpage[1][4], 0);
    // The marker is a global, so it is put back to an impossible position instead of keeping the
    // one set above.
    g_td_marker.position = {-200.0, -200.0};
}

// In level change the press moves the target to 37000 but leaves the cruise altitude at 35000,
// which an intervention in VNAV could have raised.
TEST_F(AltIntv, OutsideVnavOnlyTheTargetMoves) {
    g_afds_pitch_mode = PitchMode::kLvlChg;
    g_flight_phase = FlightPhase::Cruise;
    g_cruise_alt = 35000;
    g_mcp_altitude = 37000;
    ctl_mcp_alt_intv_press(1, 0);
    EXPECT_EQ(g_target_altitude, 37000);
    EXPECT_EQ(g_cruise_alt, 35000);
}

TEST_F(Modes, AppArmsGlideSlopeAndLocalizerWithGuidance) {
    g_fd_switch[0] = 1;
    ctl_mcp_app_press(1, 0);   // no approach guidance: nothing
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
    g_app_guidance_kind[0] = 1;
    g_app_guidance_valid[0] = 1;
    g_afds_pitch_mode = PitchMode::kAltHold;
    ctl_mcp_app_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kApp);
    EXPECT_EQ(g_alt_capture_state, AltCapture::kHolding);
    EXPECT_EQ(g_afds_roll_armed, 4);
    EXPECT_EQ(g_app_button_timer, 6);
    ctl_mcp_app_press(1, 0);   // armed: disarms both
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
    EXPECT_EQ(g_afds_roll_armed, 0);
}

// Unlike the press with nothing armed, which only arms heading select, this one engages it and
// keeps the LNAV arm. Going from 120 to 90 is 30 degrees to the left the short way, expected as
// direction 1.
TEST_F(Modes, HdgSelEngagesAtOnceWhileAnotherRollModeIsArmed) {
    g_afds_roll_armed = 2;
    g_mcp_heading = 90;
    g_irs_heading = 120;
    ctl_mcp_hdg_sel_press(1, 0);
    EXPECT_EQ(g_afds_roll_mode, 1);
    EXPECT_EQ(g_afds_roll_armed, 2);
    EXPECT_EQ(g_hdg_sel_turn_dir, 1);
    ctl_mcp_hdg_sel_press(1, 0);   // leaving HDG SEL with the LNAV arm and no autopilot
    EXPECT_EQ(g_afds_roll_mode, 0);
}

// Leaving go-around is refused at a radio altitude of 300 and accepted at 600. On acceptance roll
// is armed too, and with channel 1 leading, autopilot B is disconnected with its reason recorded.
TEST_F(Modes, GoAroundLvlChgNeedsHeightAndDropsTheSecondChannel) {
    g_afds_pitch_mode = PitchMode::kGoAround;
    g_afds_roll_mode = 7;
    g_n1_ref[0] = g_n1_ref[1] = 95;
    g_ap_cmd_a = g_ap_cmd_b = 1;
    g_ap_channel = 1;
    g_tok_radio_altitude.value.n = 300;
    ctl_mcp_lvl_chg_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
    g_tok_radio_altitude.value.n = 600;
    ctl_mcp_lvl_chg_press(1, 0);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kLvlChg);
    EXPECT_EQ(g_at_mode_request, AtMode::kLvlChg);
    EXPECT_EQ(g_afds_roll_armed, 5);
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_disconnect_reason_b, 1401);
    EXPECT_EQ(g_pitch_button_flag, 1);
}

// The hold takes the aircraft's own 12000 and not the 20000 target, and engages at once although
// vertical speed was still only armed.
TEST_F(Modes, AltHldWithVsRequestedHoldsWhereTheAircraftIs) {
    g_afds_pitch_armed = PitchMode::kVs;
    g_target_altitude = 20000;
    g_adiru[0].altitude = 12000;
    g_adiru[0].altitude_valid = 1;
    ctl_mcp_alt_hld_press(1, 0);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold);
    EXPECT_EQ(g_capture_altitude, 12000);
    EXPECT_EQ(g_alt_hold_captured, 0);
    EXPECT_EQ(g_at_mode_request, AtMode::kSpeed);
}
