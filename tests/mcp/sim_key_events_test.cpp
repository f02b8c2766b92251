#include "controls/sim_key_events.h"

#include "controls/flight_control_panel.h"
#include "controls/lights_panel.h"
#include "controls/mcp_knobs.h"
#include "controls/panel_switches.h"
#include "fmc/core/fmc_values.h"
#include "frame/scheduler.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "mcp/mcp_fixture.h"
#include "state/options.h"
#include "controls/levers.h"
#include "systems/brakes.h"
#include "systems/engines.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/speedbrake.h"

using SimKeys = McpTest;

namespace {
void key(uint32_t id, int32_t v) { handle_sim_key_event(id, static_cast<uint32_t>(v), nullptr); }
}  // namespace

TEST_F(SimKeys, FlapsSetAxisPicksTheDetentAndStepsStopAtTheEnds) {
    struct Case {
        int32_t v;
        uint8_t detent;
    };
    for (Case c : {Case{-16384, 0}, Case{16383, 8}, Case{-12288, 1}, Case{-12287, 2}, Case{0, 4}}) {
        key(66534, c.v);
        EXPECT_EQ(g_flap_lever, c.detent) << c.v;
    }
    key(65758, 0);
    EXPECT_EQ(g_flap_lever, 5);
    key(65603, 0);
    key(65758, 0);
    EXPECT_EQ(g_flap_lever, 8);
    key(65595, 0);
    key(65759, 0);
    EXPECT_EQ(g_flap_lever, 0);
}

TEST_F(SimKeys, ThrottleAxisExtremesGiveIdleAndMaximumLever) {
    for (int e = 0; e < 2; ++e) {
        g_lever_min_fraction[e] = 0.1;
        g_lever_max_fraction[e] = 0.9;
    }
    key(65765, -16383);
    key(65765, 16383);
    EXPECT_EQ(values_of(65820), (std::vector<uint32_t>{1638, 14744}));
    EXPECT_EQ(values_of(65821), (std::vector<uint32_t>{1638, 14744}));
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.9);
    EXPECT_DOUBLE_EQ(g_lever_fraction[1], 1.0);
}

TEST_F(SimKeys, OwnThrottleEchoIsIgnoredOnce) {
    g_lever_max_fraction[0] = 1.0;
    g_takeoff_hold = 1;
    key(65820, 0);   // the pilot's lever at half travel
    ASSERT_EQ(values_of(65820).size(), 1u);
    EXPECT_EQ(g_takeoff_hold, 0);
    uint32_t answer = sim.key_events.back().value;
    g_takeoff_hold = 1;
    key(65820, static_cast<int32_t>(answer));   // the answer comes back
    EXPECT_EQ(values_of(65820).size(), 1u);
    EXPECT_EQ(g_takeoff_hold, 1);
    key(65820, 16383);
    EXPECT_EQ(values_of(65820).size(), 2u);
}

TEST_F(SimKeys, GearUpOnTheGroundIsAnsweredWithGearDown) {
    g_tok_on_ground.value.n = 1.0;
    key(66079, 0);
    EXPECT_EQ(g_gear_lever, 1);
    EXPECT_EQ(values_of(65700), (std::vector<uint32_t>{1}));
    key(65700, 1);   // the echo
    EXPECT_EQ(values_of(65700).size(), 1u);

    g_tok_on_ground.value.n = 0.0;
    g_gear_lever_lock = 1;
    key(66079, 0);
    EXPECT_EQ(g_gear_lever, 1);
    g_gear_lever_lock = 0;
    key(65700, 0);
    EXPECT_EQ(g_gear_lever, 0);
}

TEST_F(SimKeys, AutopilotMasterWithTheAutopilotEngagedDisconnectsAndKeepsTheSimulatorsOff) {
    g_ap_cmd_engaged[0] = 1;
    key(65580, 0);
    EXPECT_EQ(g_ap_cmd_engaged[0], 0);
    EXPECT_EQ(g_ap_disc_reason[0], 1415);
    EXPECT_EQ(g_ap_disc_request, 1);
    EXPECT_EQ(g_ap_disc_aural, 1);
    EXPECT_EQ(values_of(65791), (std::vector<uint32_t>{0}));
    key(65791, 0);   // the echo of the answer: no second disconnect
    EXPECT_EQ(g_ap_disc_aural, 1);
}

TEST_F(SimKeys, AutopilotMasterEngagesCmdA) {
    key(65792, 0);
    EXPECT_EQ(g_ap_cmd_engaged[0], 1);
    EXPECT_EQ(g_fcc_master, 1);
}

TEST_F(SimKeys, McpKnobEventsTurnTheKnobWithoutSendingBack) {
    g_mcp_altitude = 10000;
    key(65892, 0);
    key(65880, 0);
    EXPECT_EQ(g_mcp_altitude, 10100);
    EXPECT_EQ(g_mcp_heading, 359);
    EXPECT_TRUE(sim.key_events.empty());
}

TEST_F(SimKeys, SpeedbrakeAxisIgnoresSmallChangesAndArmsFrom35) {
    for (uint8_t& p : g_speedbrake_powered) p = 1;
    g_speedbrake_last_axis = -16383;
    key(66382, -16380);
    EXPECT_EQ(g_speedbrake_lever, 0);
    key(66382, -15000);   // f = 0.042: n = 7
    EXPECT_EQ(g_speedbrake_lever, 42);
    EXPECT_EQ(g_speedbrake_armed, 1);
    key(66382, 16383);    // airborne: 149 at most
    EXPECT_EQ(g_speedbrake_lever, 149);
    key(66067, 0);
    EXPECT_EQ(g_speedbrake_armed, 0);
    EXPECT_EQ(g_speedbrake_lever, 149);
}

TEST_F(SimKeys, LightEventsTakeThePositionOppositeTheSimulatorsLight) {
    sim.tokens[619] = 1.0;
    read_sim_variables();
    key(66379, 0);   // lights on: the switch goes OFF (1)
    EXPECT_EQ(Position_Light_Switch_Status, 1);
    sim.tokens[619] = 0.0;
    read_sim_variables();
    key(66379, 0);
    EXPECT_EQ(Position_Light_Switch_Status, 0);
    key(66054, 1);
    EXPECT_EQ(Position_Light_Switch_Status, 2);
    key(66059, 0);
    EXPECT_EQ(Landing_Light_1_Switch_Status, 2);
    g_key_echo.landing_lights = 1;
    key(66060, 0);
    EXPECT_EQ(Landing_Light_2_Switch_Status, 2);
    EXPECT_EQ(g_key_echo.landing_lights, 0);
}

TEST_F(SimKeys, SteeringWithoutPressureIsCancelledOnlyAfterFrame100) {
    key(66817, 0);
    EXPECT_TRUE(sim.key_events.empty());   // before frame 101 the steering group is skipped
    g_frame_count = 101;
    key(66817, 0);
    EXPECT_EQ(values_of(66818), (std::vector<uint32_t>{0}));
    key(66818, 0);   // the answer comes back: only the flag clears
    EXPECT_EQ(values_of(66818).size(), 1u);
    g_hyd_pressure_a = 1;
    g_steering_enabled = 1;
    key(66817, 0);
    EXPECT_EQ(values_of(66818).size(), 1u);
}

TEST_F(SimKeys, ReverseIsLockedWhileTheLeverIsAtIdle) {
    key(65602, 0);
    EXPECT_EQ(static_cast<int32_t>(values_of(65820).at(0)), -1);
    EXPECT_EQ(static_cast<int32_t>(values_of(65821).at(0)), -1);
    g_reverse_enabled[0] = g_reverse_enabled[1] = 1;
    sim.key_events.clear();
    key(65602, 0);
    EXPECT_TRUE(values_of(65820).empty());
}

TEST_F(SimKeys, BrakeEventsReleaseTheParkingBrakeAndDisarmTheAutobrake) {
    Parking_Brake_Lever_Status = 1;
    g_autobrake_armed = 2;
    g_autobrake_braking_state = 1;
    key(65588, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
    EXPECT_EQ(g_autobrake_armed, 0);
    EXPECT_EQ(g_autobrake_braking_state, 1);
    EXPECT_EQ(g_autobrake_disarm_latch, 1);

    g_tok_on_ground.value.n = 1.0;
    g_autobrake_armed = 2;
    key(65752, 0);   // the simulator's brake is off: the lever sets
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    EXPECT_EQ(g_autobrake_armed, 0);
    EXPECT_EQ(g_autobrake_disarm_timer, 18);
    key(66387, 12000);
    EXPECT_EQ(g_brake_axis[0], 12000);
}

TEST_F(SimKeys, NavTuningFromTheSimulatorResetsTheFmcTuningUnlessItIsTheFmcsOwn) {
    g_frame_count = 200;
    g_nav_tuning_flag[1] = 1;
    g_nav_tuning_echo[1] = 1;
    key(65645, 0);
    EXPECT_EQ(g_nav_tuning_flag[1], 1);
    EXPECT_EQ(g_nav_tuning_echo[1], 0);
    key(65645, 0);
    EXPECT_EQ(g_nav_tuning_flag[1], 0);
    EXPECT_EQ(g_nav_tuning_changed[1], 1);
}

TEST_F(SimKeys, AutothrottleOwnsTheLeversWithInhibitThrottle) {
    g_options.InhibitThrottle = 1;
    g_at_mode = 2;
    g_at_servo_engaged[0] = g_at_servo_engaged[1] = 1;
    g_at_lever_command[0] = 9000;
    g_at_lever_command[1] = 9100;
    key(65765, 16383);
    EXPECT_EQ(values_of(65820), (std::vector<uint32_t>{9000}));
    EXPECT_EQ(values_of(65821), (std::vector<uint32_t>{9100}));
    EXPECT_EQ(g_lever_hold_counter[0], 2);
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 9000 / 16383.0);
}

TEST_F(SimKeys, McpModeEventsPressTheirButtons) {
    g_afds_roll_mode = 1;
    key(65807, 0);   // HDG SEL on while engaged: nothing
    EXPECT_EQ(g_roll_mode_request, 0);
    key(65815, 0);   // off while engaged: the button deselects
    EXPECT_EQ(g_afds_roll_mode, 0);
    key(65729, 0);
    EXPECT_EQ(g_roll_mode_request, 2);
    key(66288, 0);
    EXPECT_EQ(g_fd_switch[0], 1);
    EXPECT_EQ(g_fd_switch[1], 1);
}

TEST_F(SimKeys, YawDamperEventsMoveTheSwitchOnlyWhenItDiffers) {
    Yaw_Damper_Switch_Status = 1;
    key(66069, 0);   // on while on: nothing
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1);
    key(66070, 0);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);
    key(66071, 1);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1);
    g_key_echo.yaw_damper = 1;
    key(66071, 0);   // its own echo
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1);
    key(65793, 0);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);
}

TEST_F(SimKeys, ParkingBrakeEventWithTheOptionGoesThroughTheLeverHandler) {
    g_options.ParkingBrake = 1;
    key(65752, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
}
