/*
 * Feeds simulator key events to handle_sim_key_event and checks both the cockpit state they change
 * and the answers the module sends back. An answer returns to the same handler as an event, so
 * echo flags mark it and the handler swallows it once; without that, the module would treat its
 * own answer as pilot input. Simulator variables reach the module through read_sim_variables,
 * which the tests call whenever a changed token must be seen. Further cases cover limits on axis
 * values, locks that refuse an input, and which side owns the throttle levers.
 */
#include "controls/keys/sim_key_events.h"
#include "systems/throttle_lever_records.h"
#include "autoflight/mcp_records.h"

#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/panel_switches.h"
#include "fmc/core/fmc_values.h"
#include "frame/scheduler.h"
#include "sim/key_echoes.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/mcp_fixture.h"
#include "state/options.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "systems/brakes.h"
#include "systems/electrical.h"
#include "systems/engines.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/speedbrake.h"
#include "systems/flight_controls.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"
#include "host/flight_model.h"

namespace sim_key_events_test {

using SimKeys = McpTest;

namespace {
// The event's data is unsigned, so -16383 travels as 4294950913 and the handler has to read it
// back as signed.
void key(uint32_t id, int32_t v) { handle_sim_key_event(id, static_cast<uint32_t>(v), nullptr); }
}  // namespace

TEST_F(SimKeys, FlapsSetAxisPicksTheDetentAndStepsStopAtTheEnds) {
    struct Case {
        int32_t v;
        uint8_t detent;
    };
    // The cases fit (v + 16384) / 4096 rounded up: -12288 gives exactly 1, while -12287 is just
    // above 1 and already selects detent 2.
    for (Case c : {Case{-16384, 0}, Case{16383, 8}, Case{-12288, 1}, Case{-12287, 2}, Case{0, 4}}) {
        key(key_event::kFlapsSet, c.v);
        EXPECT_EQ(g_flap_lever, c.detent) << c.v;
    }
    key(key_event::kFlapsIncrease, 0);
    EXPECT_EQ(g_flap_lever, 5);
    key(key_event::kFlapsDown, 0);
    // The lever is already at the last detent, so a further step must leave it at 8; the same
    // holds at 0 below.
    key(key_event::kFlapsIncrease, 0);
    EXPECT_EQ(g_flap_lever, 8);
    key(key_event::kFlapsUp, 0);
    key(key_event::kFlapsDecrease, 0);
    EXPECT_EQ(g_flap_lever, 0);
}

TEST_F(SimKeys, ThrottleAxisExtremesGiveIdleAndMaximumLever) {
    for (int e = 0; e < 2; ++e) {
        g_lever_min_fraction[e] = 0.1;
        g_lever_max[e] = 0.9;
    }
    key(key_event::kThrottlesAxis, -16383);
    key(key_event::kThrottlesAxis, 16383);
    // The axis is mapped onto the lever's own range and truncated: 0.1 * 16383 gives 1638 and 0.9
    // * 16383 gives 14744.
    EXPECT_EQ(values_of(key_event::kThrottle1Set), (std::vector<uint32_t>{1638, 14744}));
    EXPECT_EQ(values_of(key_event::kThrottle2Set), (std::vector<uint32_t>{1638, 14744}));
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.9);
    // This fraction is relative to the lever's range, so it reads 1.0 while the simulator's lever
    // record holds 0.9.
    EXPECT_DOUBLE_EQ(g_lever_fraction[1], 1.0);
}

TEST_F(SimKeys, OwnThrottleEchoIsIgnoredOnce) {
    g_lever_max[0] = 1.0;
    g_takeoff_hold = 1;
    key(key_event::kThrottle1Set, 0);   // the pilot's lever at half travel
    ASSERT_EQ(values_of(key_event::kThrottle1Set).size(), 1u);
    EXPECT_EQ(g_takeoff_hold, 0);
    uint32_t answer = sim.key_events.back().value;
    // The pilot's movement cleared the hold. It is set again so that the echo can be seen to leave
    // it alone.
    g_takeoff_hold = 1;
    key(key_event::kThrottle1Set, static_cast<int32_t>(answer));   // the answer comes back
    EXPECT_EQ(values_of(key_event::kThrottle1Set).size(), 1u);
    EXPECT_EQ(g_takeoff_hold, 1);
    // The echo was used up by the previous event, so this one counts as pilot input and gets its
    // own answer.
    key(key_event::kThrottle1Set, 16383);
    EXPECT_EQ(values_of(key_event::kThrottle1Set).size(), 2u);
}

TEST_F(SimKeys, GearUpOnTheGroundIsAnsweredWithGearDown) {
    g_tok_on_ground.value.n = 1.0;
    key(key_event::kGearUp, 0);
    EXPECT_EQ(g_gear_lever, 1);
    // The lever stays down, and the answer puts the simulator's gear back in line with it.
    EXPECT_EQ(values_of(key_event::kGearSet), (std::vector<uint32_t>{1}));
    key(key_event::kGearSet, 1);   // the echo
    EXPECT_EQ(values_of(key_event::kGearSet).size(), 1u);

    g_tok_on_ground.value.n = 0.0;
    g_gear_lever_locked = 1;
    // In the air the lever lock alone is enough to refuse gear up; once it is released, a gear set
    // of 0 raises the lever.
    key(key_event::kGearUp, 0);
    EXPECT_EQ(g_gear_lever, 1);
    g_gear_lever_locked = 0;
    key(key_event::kGearSet, 0);
    EXPECT_EQ(g_gear_lever, 0);
}

TEST_F(SimKeys, AutopilotMasterWithTheAutopilotEngagedDisconnectsAndKeepsTheSimulatorsOff) {
    g_ap_cmd_a = 1;
    key(key_event::kApMasterToggle, 0);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 1415);
    EXPECT_EQ(g_ap_disc_request, 1);
    EXPECT_EQ(g_ap_disc_aural, 1);
    // The module flies with its own autopilot, so the simulator's master is sent off whatever the
    // toggle did to it.
    EXPECT_EQ(values_of(key_event::kApMasterOff), (std::vector<uint32_t>{0}));
    key(key_event::kApMasterOff, 0);   // the echo of the answer: no second disconnect
    EXPECT_EQ(g_ap_disc_aural, 1);
}

TEST_F(SimKeys, AutopilotMasterEngagesCmdA) {
    key(key_event::kApMasterOn, 0);
    EXPECT_EQ(g_ap_cmd_a, 1);
    EXPECT_EQ(g_ap_channel, 1);
}

TEST_F(SimKeys, McpKnobEventsTurnTheKnobWithoutSendingBack) {
    g_mcp_altitude = 10000;
    key(key_event::kApAltitudeInc, 0);
    key(key_event::kApHeadingDec, 0);
    EXPECT_EQ(g_mcp_altitude, 10100);
    // One step down wraps below 0 to 359 instead of going negative.
    EXPECT_EQ(g_mcp_heading, 359);
    EXPECT_TRUE(sim.key_events.empty());
}

TEST_F(SimKeys, SpeedbrakeAxisIgnoresSmallChangesAndArmsFrom35) {
    g_spoiler_power = 1;
    g_circuit_breakers[kBrkSpeedBrakeArm] = 1;
    g_bus_powered[kBusDc2Section797] = 1;
    g_spoiler_axis_cmd = -16383;
    // A change of 3 from the last axis value is treated as noise, and the lever stays at 0.
    key(key_event::kSpeedbrakeAxis, -16380);
    EXPECT_EQ(g_speedbrake_lever, 0);
    // Here f is (-15000 + 16383) / 32766. The lever lands at 42, above the arming threshold of 35.
    key(key_event::kSpeedbrakeAxis, -15000);   // f = 0.042: n = 7
    EXPECT_EQ(g_speedbrake_lever, 42);
    EXPECT_EQ(g_speedbrake_armed, 1);
    key(key_event::kSpeedbrakeAxis, 16383);    // airborne: 149 at most
    EXPECT_EQ(g_speedbrake_lever, 149);
    key(key_event::kSpeedbrakeDisarm, 0);
    EXPECT_EQ(g_speedbrake_armed, 0);
    // Disarming clears the armed state without moving the lever.
    EXPECT_EQ(g_speedbrake_lever, 149);
}

TEST_F(SimKeys, LightEventsTakeThePositionOppositeTheSimulatorsLight) {
    sim.tokens[619] = 1.0;
    // The handler looks at the mirrored light, not at sim.tokens, so the mirror has to be
    // refreshed before the event.
    read_sim_variables();
    key(key_event::kNavLightsToggle, 0);   // lights on: the switch goes OFF (1)
    EXPECT_EQ(Position_Light_Switch_Status, 1);
    sim.tokens[619] = 0.0;
    read_sim_variables();
    key(key_event::kNavLightsToggle, 0);
    EXPECT_EQ(Position_Light_Switch_Status, 0);
    key(key_event::kStrobesSet, 1);
    EXPECT_EQ(Position_Light_Switch_Status, 2);
    key(key_event::kLandingLightsOn, 0);
    EXPECT_EQ(Landing_Light_1_Switch_Status, 2);
    // With the echo flag raised, the off event is taken as the module's own: the switches stay at
    // 2 and the flag is spent.
    g_light_key_echo.landing = 1;
    key(key_event::kLandingLightsOff, 0);
    EXPECT_EQ(Landing_Light_2_Switch_Status, 2);
    EXPECT_EQ(g_light_key_echo.landing, 0);
}

TEST_F(SimKeys, SteeringWithoutPressureIsCancelledOnlyAfterFrame100) {
    key(key_event::kSteeringSteps[1], 0);
    EXPECT_TRUE(sim.key_events.empty());   // before frame 101 the steering group is skipped
    g_frame_count = 101;
    key(key_event::kSteeringSteps[1], 0);
    EXPECT_EQ(values_of(key_event::kSteeringSet), (std::vector<uint32_t>{0}));
    key(key_event::kSteeringSet, 0);   // the answer comes back: only the flag clears
    EXPECT_EQ(values_of(key_event::kSteeringSet).size(), 1u);
    g_hyd_a_pressurised = 1;
    g_nws_enabled = 1;
    key(key_event::kSteeringSteps[1], 0);
    // With hydraulic pressure and steering enabled the step is left to the simulator; the count
    // stays at the single earlier answer.
    EXPECT_EQ(values_of(key_event::kSteeringSet).size(), 1u);
}

TEST_F(SimKeys, ReverseIsLockedWhileTheLeverIsAtIdle) {
    key(key_event::kThrottlesReverseSteps[0], 0);
    // Both engines are answered with -1, cast back from the unsigned event data. Once reverse is
    // enabled, the same event passes without an answer.
    EXPECT_EQ(static_cast<int32_t>(values_of(key_event::kThrottle1Set).at(0)), -1);
    EXPECT_EQ(static_cast<int32_t>(values_of(key_event::kThrottle2Set).at(0)), -1);
    g_reverse_enabled[0] = g_reverse_enabled[1] = 1;
    sim.key_events.clear();
    key(key_event::kThrottlesReverseSteps[0], 0);
    EXPECT_TRUE(values_of(key_event::kThrottle1Set).empty());
}

TEST_F(SimKeys, BrakeEventsReleaseTheParkingBrakeAndDisarmTheAutobrake) {
    Parking_Brake_Lever_Status = 1;
    g_landing_autobrake_state = AutobrakeState::kBraking;
    g_rto_state = AutobrakeState::kArmed;
    key(key_event::kBrakes, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kOff);
    // Braking disarms the landing autobrake but must leave a rejected-takeoff setting armed.
    EXPECT_EQ(g_rto_state, AutobrakeState::kArmed);
    EXPECT_EQ(g_autobrake_disarm, 1);

    g_tok_on_ground.value.n = 1.0;
    g_landing_autobrake_state = AutobrakeState::kBraking;
    key(key_event::kParkingBrake, 0);   // the simulator's brake is off: the lever sets
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kOff);
    EXPECT_EQ(g_autobrake_disarm_timer, 18);
    key(key_event::kLeftBrakeAxis, 12000);
    EXPECT_EQ(g_brake_axis_left, 12000);
}

TEST_F(SimKeys, NavTuningFromTheSimulatorResetsTheFmcTuningUnlessItIsTheFmcsOwn) {
    g_frame_count = 200;
    g_nav_tuning_flag[1] = 1;
    g_nav_tuning_echo[1] = 1;
    // The raised echo flag marks this event as the FMC's own tuning, so the tuning flag survives
    // and the echo is spent. The identical event after it counts as outside tuning.
    key(key_event::kNavTuning[1][2], 0);
    EXPECT_EQ(g_nav_tuning_flag[1], 1);
    EXPECT_EQ(g_nav_tuning_echo[1], 0);
    key(key_event::kNavTuning[1][2], 0);
    EXPECT_EQ(g_nav_tuning_flag[1], 0);
    EXPECT_EQ(g_nav_tuning_changed[1], 1);
}

TEST_F(SimKeys, AutothrottleOwnsTheLeversWithInhibitThrottle) {
    g_options.InhibitThrottle = 1;
    g_at_mode = AtMode::kSpeed;
    g_at_servo_engaged[0] = g_at_servo_engaged[1] = 1;
    g_thrust_lever_cmd_1 = 9000;
    g_thrust_lever_cmd_2 = 9100;
    key(key_event::kThrottlesAxis, 16383);
    // The pilot's full-forward axis is overruled: each lever is answered with its autothrottle
    // command, and the third lever record follows the first command.
    EXPECT_EQ(values_of(key_event::kThrottle1Set), (std::vector<uint32_t>{9000}));
    EXPECT_EQ(values_of(key_event::kThrottle2Set), (std::vector<uint32_t>{9100}));
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 9000 / 16383.0);
}

TEST_F(SimKeys, AutothrottleAnswerHoldsTheThirdLeverRecordAgainstTheSimulatorForTwoUpdates) {
    g_options.InhibitThrottle = 1;
    g_at_mode = AtMode::kSpeed;
    g_at_servo_engaged[0] = g_at_servo_engaged[1] = 1;
    g_thrust_lever_cmd_1 = 9000;
    g_frame_count = 200;
    sim.tokens[558] = 0.2;   // the simulator's own lever
    key(key_event::kThrottlesAxis, 16383);
    // The simulator still reports 0.2, but the first two reads must keep the commanded value or
    // the lever would jump back. The third read accepts the simulator's value again.
    read_sim_variables();
    EXPECT_NEAR(token_record(558, 2)->value.n, 0.549, 1e-3);
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 9000 / 16383.0);
    read_sim_variables();
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 9000 / 16383.0);
    read_sim_variables();
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 0.2);
}

TEST_F(SimKeys, ThrottleStepLetsTheMirrorFollowTheSimulatorsLeverForTwoUpdates) {
    g_frame_count = 200;
    sim.tokens[558] = 0.3;
    // This is the reverse of the autothrottle case: the simulator moves the lever, and the mirror
    // takes its value at once and on the next two reads.
    key(key_event::kThrottlesOtherMoves[0], 0);   // the simulator moves its own lever
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.3);
    sim.tokens[558] = 0.5;
    read_sim_variables();
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.5);
    sim.tokens[558] = 0.6;
    read_sim_variables();
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.6);
    sim.tokens[558] = 0.7;
    read_sim_variables();
    // The window has closed, so the simulator's 0.7 is ignored and the last followed value stays.
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.6);
}

TEST_F(SimKeys, FlapsSetAtTheInt32LimitsGivesTheEndDetents) {
    // Adding an offset to these values in 32 bits would overflow, so they have to be limited
    // before the detent is worked out.
    key(key_event::kFlapsSet, 2147483647);
    EXPECT_EQ(g_flap_lever, 8);
    key(key_event::kFlapsSet, -2147483647 - 1);
    EXPECT_EQ(g_flap_lever, 0);
}

// Values outside the axis range are held at its ends where they enter: nothing downstream takes std::abs of
// the int32 minimum or overflows a difference.
TEST_F(SimKeys, AxisValuesBeyondTheirRangeAreHeldAtItsEnds) {
    constexpr int32_t kMin = -2147483647 - 1, kMax = 2147483647;
    key(key_event::kRudderAxis, kMin);
    EXPECT_EQ(g_rudder_axis, -16384);
    key(key_event::kRudderAxis, kMax);
    EXPECT_EQ(g_rudder_axis, 16383);
    key(key_event::kLeftBrakeAxis, kMin);
    key(key_event::kRightBrakeAxis, kMax);
    EXPECT_EQ(g_brake_axis_left, -16384);
    EXPECT_EQ(g_brake_axis_right, 16383);

    // The pilot's axes while the autopilot flies: the magnitude kept, the answer half the axis.
    g_ap_cmd_a = 1;
    g_options.JoystickSensitivity = 1000;
    key(key_event::kAileronAxis, kMin);
    // The stored axis is a magnitude and therefore positive, while the answer sent to the
    // simulator keeps the sign.
    EXPECT_EQ(g_ap_aileron_axis, 16384);
    EXPECT_EQ(g_pilot_roll_input, 7);
    EXPECT_EQ(static_cast<int32_t>(values_of(key_event::kAileronSet).back()), -8191);
    key(key_event::kElevatorAxis, kMin);
    EXPECT_EQ(g_ap_elevator_axis, 16384);
    EXPECT_EQ(g_pilot_pitch_input, 6);
    EXPECT_EQ(static_cast<int32_t>(values_of(key_event::kElevatorSet).back()), -8191);

    // A speed brake axis far from the last one sent still moves the lever.
    g_spoiler_power = 1;
    g_circuit_breakers[kBrkSpeedBrakeArm] = 1;
    g_bus_powered[kBusDc2Section797] = 1;
    // The last value and the new one are the two int32 extremes. Their difference does not fit in
    // 32 bits, yet it must still count as a large change.
    g_spoiler_axis_cmd = kMin;
    key(key_event::kSpeedbrakeAxis, kMax);
    EXPECT_EQ(g_speedbrake_lever, 149);
}

TEST_F(SimKeys, RudderAxisAtTheInt32MinimumIsLimitedLikeAFullDeflection) {
    g_rudder_limiter = 1;
    g_rudder_limit_active = 1;
    g_rudder_limit_factor = 0.5;
    key(key_event::kRudderAxis, -2147483647 - 1);
    // The answers are saved before the list is cleared, so both runs can be compared.
    std::vector<uint32_t> full = values_of(key_event::kRudderSet);
    sim.key_events.clear();
    key(key_event::kRudderAxis, -16384);
    // Without this check two empty lists would compare equal and the test would pass with nothing
    // sent.
    EXPECT_FALSE(full.empty());
    EXPECT_EQ(values_of(key_event::kRudderSet), full);
}

TEST_F(SimKeys, McpModeEventsPressTheirButtons) {
    g_afds_roll_mode = 1;
    // The on and off events state a wanted condition, whereas the button toggles. It is pressed
    // only if the mode differs from what the event asks for.
    key(key_event::kApHeadingHoldOn, 0);   // HDG SEL on while engaged: nothing
    EXPECT_EQ(g_afds_roll_armed, 0);
    key(key_event::kApHeadingHoldOff, 0);   // off while engaged: the button deselects
    EXPECT_EQ(g_afds_roll_mode, 0);
    key(key_event::kApLnavSwitch, 0);
    EXPECT_EQ(g_afds_roll_armed, 2);
    key(key_event::kFlightDirectorToggle, 0);
    // One toggle event moves both flight director switches.
    EXPECT_EQ(g_fd_switch[0], 1);
    EXPECT_EQ(g_fd_switch[1], 1);
}

TEST_F(SimKeys, YawDamperEventsMoveTheSwitchOnlyWhenItDiffers) {
    Yaw_Damper_Switch_Status = 1;
    key(key_event::kYawDamperOn, 0);   // on while on: nothing
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1);
    key(key_event::kYawDamperOff, 0);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);
    key(key_event::kYawDamperSet, 1);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1);
    g_yaw_damper_echo = 1;
    key(key_event::kYawDamperSet, 0);   // its own echo
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1);
    // The echo flag was spent on the previous event, so this toggle acts on the switch.
    key(key_event::kYawDamperToggle, 0);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);
}

TEST_F(SimKeys, ParkingBrakeEventWithTheOptionGoesThroughTheLeverHandler) {
    g_options.ParkingBrake = 1;
    key(key_event::kParkingBrake, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
}

// The simulator hands every event, the module's own answers too, to the flight model and then back to the
// module's handler: each answer is taken once as its echo, and the simulator's autopilot never flies.
TEST_F(SimKeys, AnswersReachTheSimulatorAndComeBackOnce) {
    fm::FlightModel model;
    model.set_weight(65000);
    model.place(47.2, -122.31, 5000, 340, 250, false);
    sim.flight_model = &model;
    // Triggered events now run the full loop through the handler, so answers come back by
    // themselves instead of being replayed by hand.
    sim.key_handler = handle_sim_key_event;
    g_lever_max[0] = 1.0;

    sim.api.trigger_key_event(key_event::kThrottle1Axis, 0);   // the pilot's lever at half travel
    ASSERT_EQ(values_of(key_event::kThrottle1Set).size(), 1u);
    // A cleared flag proves that the answer came back and was recognised; the single recorded set
    // shows that it was not answered again.
    EXPECT_EQ(g_throttle_echo[0], 0);
    EXPECT_NEAR(model.state().engine[0].lever, values_of(key_event::kThrottle1Set)[0] / 16383.0, 1e-9);

    model.set_autopilot_master(1);
    sim.api.trigger_key_event(key_event::kApMasterToggle, 0);
    EXPECT_EQ(values_of(key_event::kApMasterOff), (std::vector<uint32_t>{0}));
    EXPECT_EQ(model.state().ap_master, 0.0);
    // The toggle itself engaged CMD A. Had the returning master-off been taken as input, it would
    // have dropped it again.
    EXPECT_TRUE(g_ap_cmd_a);   // the echo did not disconnect the module's own autopilot

    model.set_autopilot_master(1);
    bool armed = g_at_arm_switch;
    sim.api.trigger_key_event(key_event::kAutothrottleArmToggle, 10);
    // The simulator's master, switched on just before, is forced off again by this event too, and
    // the module's arm switch keeps its position.
    EXPECT_EQ(model.state().ap_master, 0.0);
    EXPECT_EQ(g_at_arm_switch, armed);
}

}  // namespace sim_key_events_test
