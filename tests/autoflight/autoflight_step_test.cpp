// The autoflight step on its own: every breaker closed and bus powered, the records set as the systems
// would leave them, one update at a time.
#include <cmath>
#include "autoflight/mcp_records.h"
#include "fmc/core/mcp_course_records.h"
#include <cstring>
#include <vector>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/autoflight_step.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/panel_switches.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "support/mcp_fixture.h"
#include "support/route_fixture.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

void set_token(int32_t id, double value) {
    TokenVar* t = token_record(id);
    t->previous.n = t->value.n;
    t->value.n = value;
}

class Step : public McpTest {
protected:
    void SetUp() override {
        McpTest::SetUp();
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        g_hyd_a_pressurised = g_hyd_b_pressurised = 1;
        g_on_ground[0] = g_on_ground[1] = 0;
        for (int i = 0; i < 2; ++i) {
            g_irs_state[i] = IrsState::kNavigating;
            g_irs_nav[i] = 1;
            g_irs_power[i] = 3;
        }
        g_frame_count = 100;
        g_sim_rate = 1.0;
        g_gross_weight_kg = 65000;
        Lights_Test_Status = 1;
        set_token(kTokAltitude, 10000);
        set_token(kTokOutsideAirTemp, -4.8);
        set_token(kTokStaticPressure, 697.0 * 16);
        set_token(kTokApAirspeed, 100);
    }

    void update(int n = 1) {
        for (int i = 0; i < n; ++i) autoflight_update();
    }

    size_t count_of(uint32_t id) const { return values_of(id).size(); }
};

}  // namespace

TEST_F(Step, EngageMonitorDropsAChannelWithItsCheckCode) {
    struct Case {
        const char* what;
        void (*fault)();
        int32_t reason_a;
    };
    const Case cases[] = {
        {"FCC A failed", [] { g_fail_fcc_1 = 1; }, 15010},
        {"FCC A's first supply open", [] { g_circuit_breakers[kBrkFccA1] = 0; }, 15007},
        {"IRS transfer off NORMAL", [] { IRS_Switch_Status = 0; }, 15015},
        {"stabilizer trim cut out", [] { Stab_Trim_Primary_Switch_Status = 2; }, 15002},
        {"stick shaker", [] { g_stick_shaker[0] = 1; }, 15016},
    };
    for (const Case& c : cases) {
        g_fail_fcc_1 = 0;
        g_circuit_breakers[kBrkFccA1] = 1;
        IRS_Switch_Status = 1;
        Stab_Trim_Primary_Switch_Status = 0;
        g_stick_shaker[0] = 0;
        g_ap_cmd_a = 1;
        update();
        ASSERT_EQ(g_ap_cmd_a, 1) << c.what;
        EXPECT_EQ(g_ap_disconnect_reason_a, 0) << c.what;
        c.fault();
        update();
        EXPECT_EQ(g_ap_cmd_a, 0) << c.what;
        EXPECT_EQ(g_ap_disconnect_reason_a, c.reason_a) << c.what;
    }
}

TEST_F(Step, DisengageBarDropsEveryChannel) {
    g_ap_cws_a = 1;
    g_ap_cmd_b = 1;
    update();
    g_ap_disengage_bar = 0;
    update();
    EXPECT_FALSE(g_ap_cws_a || g_ap_cmd_b);
    EXPECT_EQ(g_ap_disconnect_reason_a, 15004);
    EXPECT_EQ(g_ap_disconnect_reason_b, 10504);
}

// Pressure lost right after engagement keeps the channel for its first 64 updates; lost later it drops at once.
TEST_F(Step, HydraulicPressureLostDropsAfterTheEngageTimer) {
    ctl_mcp_cmd_a_press(0, 0);
    ASSERT_EQ(g_ap_cmd_a, 1);
    g_hyd_a_pressurised = 0;
    update(63);
    EXPECT_EQ(g_ap_cmd_a, 1);
    update();
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disconnect_reason_a, 15006);

    g_hyd_b_pressurised = 1;
    ctl_mcp_cmd_b_press(0, 0);
    update(80);
    ASSERT_EQ(g_ap_cmd_b, 1);
    g_hyd_b_pressurised = 0;
    update();
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_disconnect_reason_b, 10506);
}

TEST_F(Step, BothCmdInCruiseDropTheChannelNotInCommand) {
    g_ap_cmd_a = 1;
    g_afds_roll_mode = kRollLnav;
    g_afds_pitch_mode = PitchMode::kVnav;
    update();
    EXPECT_EQ(g_ap_channel, 1);
    g_ap_cmd_b = 1;
    update();
    EXPECT_EQ(g_ap_cmd_a, 1);
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_disconnect_reason_b, 45);
}

TEST_F(Step, NothingEngagedAndBothFlightDirectorsOffEndsTheModes) {
    g_at_arm_switch = 1;
    g_afds_pitch_mode = PitchMode::kLvlChg;
    g_afds_roll_mode = kRollHdgSel;
    g_at_mode = AtMode::kLvlChg;
    update();
    EXPECT_EQ(g_at_mode, AtMode::kSpeed);
    EXPECT_EQ(g_at_mode_request, AtMode::kNone) << "the speed request is taken in the same update";
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kNone);
    EXPECT_EQ(g_afds_roll_mode, kRollNone);
    EXPECT_EQ(g_ap_channel, 0);
}

// The speed floor brings the MCP speed down to the aircraft's speed, only ever downward.
TEST_F(Step, SpeedFloorLowersTheMcpMach) {
    g_at_arm_switch = 1;
    g_at_mode = AtMode::kArmed;
    g_min_manoeuvre_speed = 400;   // above the 351 kt of Mach 0.612 at 10,000 ft
    g_mcp_ias_mach = 0;
    double cas = mach_to_cas(0.6129);
    ASSERT_EQ(std::lround(cas_to_mach(cas) * 1000), 612);
    g_adc_cas[0] = cas;
    g_adiru[0].mach = 0.612;
    g_speed_trend = 0;
    g_mcp_speed = 700;
    update();
    EXPECT_EQ(g_mcp_speed, 612);
    EXPECT_EQ(values_of(key_event::kApMachSet), (std::vector<uint32_t>{61}));
    EXPECT_EQ(g_at_mode, AtMode::kSpeed) << "the floor's speed request is engaged in the same update";
    EXPECT_EQ(g_at_floor_timer, 50);

    sim.key_events.clear();
    g_mcp_speed = 600;
    update();
    EXPECT_EQ(g_mcp_speed, 600);
    EXPECT_TRUE(values_of(key_event::kApMachSet).empty());
}

// Mach 0.82 less the margin (5 kt, 10 kt in descent) and 340 kt less it bound the FMC's target.
TEST_F(Step, FmcSpeedTargetHeldWithinTheMachLimit) {
    g_flight_phase = FlightPhase::Climb;
    EXPECT_DOUBLE_EQ(fmc_target_speed_limited(350), 335);   // at 10,000 ft the Mach limit lies higher
    EXPECT_DOUBLE_EQ(fmc_target_speed_limited(300), 300);
    g_flight_phase = FlightPhase::Descent;
    EXPECT_DOUBLE_EQ(fmc_target_speed_limited(340), 330);

    set_token(kTokAltitude, 35000);
    set_token(kTokOutsideAirTemp, -54.3);
    set_token(kTokStaticPressure, 238.4 * 16);
    g_flight_phase = FlightPhase::Climb;
    double limited = fmc_target_speed_limited(0.85);
    EXPECT_NEAR(limited, cas_to_mach(mach_to_cas(0.82) - 5), 1e-9);
    EXPECT_NEAR(limited, 0.81, 0.01);
    EXPECT_DOUBLE_EQ(fmc_target_speed_limited(0.78), 0.78);
    EXPECT_NEAR(fmc_target_speed_limited(350), mach_to_cas(0.82) - 5, 1e-9);
}

TEST_F(Step, HistoriesStandStillWhilePaused) {
    set_token(kTokAltitude, 10000);
    update();
    set_token(kTokAltitude, 10100);
    update();
    EXPECT_EQ(g_hist_sim_altitude[0], 10100);
    EXPECT_EQ(g_hist_sim_altitude[1], 10000);
    g_sim_paused = 1;
    set_token(kTokAltitude, 10200);
    update(3);
    EXPECT_EQ(g_hist_sim_altitude[0], 10100);
    EXPECT_EQ(g_hist_sim_altitude[1], 10000);
}

TEST_F(Step, SimulatorsOwnAutopilotIsSwitchedOffEveryUpdate) {
    set_token(kTokApGuard, 1);
    update(3);
    EXPECT_EQ(values_of(key_event::kAutothrottleArmToggle), (std::vector<uint32_t>{10, 10, 10}));
    set_token(kTokApGuard, 0);
    update();
    EXPECT_EQ(count_of(key_event::kAutothrottleArmToggle), 3u);
}

TEST_F(Step, McpWindowCells) {
    g_mcp_course_1 = 5;
    g_mcp_altitude = 9500;
    g_mcp_ias_mach = 0;
    g_mcp_speed = 785;
    set_token(kTokNav1Course, 5);
    update();
    const McpWindowCells& w = g_mcp_windows;
    EXPECT_EQ(std::vector<int>(w.course1, w.course1 + 3), (std::vector<int>{0, 0, 5}));
    EXPECT_EQ(std::vector<int>(w.speed, w.speed + 3), (std::vector<int>{0, 7, 9}));
    EXPECT_EQ(w.speed_point, 1);
    EXPECT_EQ(std::vector<int>(w.altitude, w.altitude + 5), (std::vector<int>{14, 9, 5, 0, 0}));
    g_mcp_speed = 796;
    update();
    EXPECT_EQ(std::vector<int>(w.speed, w.speed + 3), (std::vector<int>{0, 8, 0}));
    g_mcp_ias_mach = 1;
    g_mcp_speed = 250;
    update();
    EXPECT_EQ(std::vector<int>(w.speed, w.speed + 3), (std::vector<int>{2, 5, 0}));
    EXPECT_EQ(w.speed_point, 0);
}

TEST_F(Step, McpSpeedAboveTheMaximumFlagsUntilWellBelow) {
    g_vmax_speed = 290;
    g_mcp_speed = 300;
    update();
    EXPECT_EQ(g_mcp_speed_limit_flag, 1);
    g_mcp_speed = 276;
    update();
    EXPECT_EQ(g_mcp_speed_limit_flag, 1);
    g_mcp_speed = 274;
    update();
    EXPECT_EQ(g_mcp_speed_limit_flag, 0);
}

TEST_F(Step, UnpoweredMcpBlanksItsWindowsAndRestsTheSimulatorsValues) {
    std::memset(g_bus_powered, 0, sizeof g_bus_powered);
    g_mcp_heading = 270;
    g_mcp_speed = 250;
    g_mcp_altitude = 10000;
    set_token(kTokApAirspeed, 250);
    set_token(kTokApAltitude, 10000);
    set_token(kTokApHeading, 270);
    update();
    EXPECT_EQ(g_mcp_powered, 0);
    EXPECT_EQ(g_mcp_speed, 100);
    EXPECT_EQ(g_mcp_heading, 0);
    EXPECT_EQ(values_of(key_event::kApSpeedSet), (std::vector<uint32_t>{100}));
    EXPECT_EQ(values_of(key_event::kApHeadingSet), (std::vector<uint32_t>{0}));
    EXPECT_TRUE(values_of(key_event::kApAltitudeSet).empty());
    EXPECT_EQ(g_mcp_windows.heading[0], kMcpCellBlank);
    EXPECT_EQ(g_mcp_windows.speed_open, 0);
}

TEST_F(Step, CoursesFollowTheSimulatorAtFirstThenLeadIt) {
    g_frame_count = 5;
    set_token(kTokNav1Course, 123);
    set_token(kTokNav2Course, 321);
    update();
    EXPECT_EQ(g_mcp_course_1, 123);
    EXPECT_EQ(g_mcp_course_2, 321);
    g_frame_count = 21;
    g_mcp_course_1 = 130;
    update();
    EXPECT_EQ(values_of(key_event::kCourse1Set), (std::vector<uint32_t>{130}));
    EXPECT_TRUE(values_of(key_event::kCourse2Set).empty());
}

// Through 26,000 ft the window changes to Mach (climbing) or back to IAS (descending) ten seconds later.
TEST_F(Step, IasMachChangeoverAt26000Feet) {
    g_ap_channel = 0;
    g_mcp_speed = 280;
    g_indicated_altitude[0] = {26000, 25990};
    update();
    EXPECT_EQ(g_mcp_changeover_timer, 180);
    g_indicated_altitude[0] = {26100, 26100};
    set_token(kTokAltitude, 26100);
    set_token(kTokOutsideAirTemp, -36.6);
    set_token(kTokStaticPressure, 359.0 * 16);
    update(179);
    EXPECT_EQ(g_mcp_ias_mach, 1);
    update();
    EXPECT_EQ(g_mcp_ias_mach, 0);
    EXPECT_NEAR(g_mcp_speed, std::lround(cas_to_mach(280) * 1000), 1);
    EXPECT_EQ(values_of(key_event::kApMachSet), (std::vector<uint32_t>{static_cast<uint32_t>(g_mcp_speed / 10)}));

    g_indicated_altitude[0] = {25950, 26010};
    update();
    EXPECT_EQ(g_mcp_changeover_dir, 2);
    g_indicated_altitude[0] = {25900, 25900};
    update(180);
    EXPECT_EQ(g_mcp_ias_mach, 1);
    EXPECT_NEAR(g_mcp_speed, 280, 2);
}

// A simulation rate of 0 or one that is not a number (a bad value from the IPC table) divides the laws'
// gains as a rate of 1.
TEST_F(Step, UnusableSimulationRateCountsAsOne) {
    for (double bad : {0.0, double(NAN), double(INFINITY), -double(INFINITY)}) {
        g_sim_rate = bad;
        EXPECT_EQ(update_rate(), 1.0) << bad;
    }
    g_sim_rate = 4.0;
    EXPECT_EQ(update_rate(), 4.0);
}

// The aileron command follows the surface while nothing flies the roll axis.
TEST_F(Step, AileronCommandFollowsTheSurfaceWhileIdle) {
    set_token(kTokAileron, 3.5);
    g_aileron_command = 10;
    update();
    EXPECT_EQ(g_aileron_command, -3.5);
    g_ap_cmd_a = 1;
    g_afds_roll_mode = kRollHdgSel;
    g_aileron_command = 10;
    update();
    EXPECT_EQ(g_aileron_command, 10);
}

// A CDU on its cruise page takes an MCP altitude above the cruise altitude once the knob settles.
TEST_F(Step, McpAltitudeIntoTheCruisePagesScratchpad) {
    g_cruise_alt = 30000;
    g_mcp_altitude = 35000;
    g_cdu_page_group[0] = g_cdu_page_group[1] = 4;
    g_cdu_subpage[0][4] = 1;
    g_cdu_subpage[1][4] = 4;   // the descent page does not
    g_cdu_msg_shown[0] = 1;
    g_crz_alt_highlight_timer[0] = g_crz_alt_highlight_timer[1] = 2;
    update();
    EXPECT_STREQ(g_scratchpad[0], "");
    update();
    EXPECT_STREQ(g_scratchpad[0], "35000");
    EXPECT_EQ(g_cdu_msg_shown[0], 0);
    EXPECT_STREQ(g_scratchpad[1], "");
}

// In a VNAV descent with the speed on target and both engines at idle, the idle counter runs up to its
// saturation; a speed that falls well short of the target restarts it.
TEST_F(Step, VnavDescentIdleCounterSaturatesAndRestarts) {
    g_afds_pitch_mode = PitchMode::kVnav;
    g_flight_phase = FlightPhase::Approach;
    g_fmc_failed[0] = g_fmc_failed[1] = 1;   // the target speed stays as set
    g_fmc_target_speed = 280;
    g_speed_trend = 0;
    set_token(kTokAirspeed, 280);
    set_token(kTokEngine1N1, 20);
    set_token(kTokEngine2N1, 20);
    g_vnav_idle_counter = -1;
    update(50);
    EXPECT_EQ(g_vnav_idle_counter, 37);
    set_token(kTokEngine1N1, 85);
    set_token(kTokEngine2N1, 85);
    g_vnav_idle_counter = 5;
    update(3);
    EXPECT_EQ(g_vnav_idle_counter, 5) << "climb thrust is no idle";
    set_token(kTokAirspeed, 270);
    update(1);
    EXPECT_EQ(g_vnav_idle_counter, -1);
}

// The idle retard steps each lever ten units a update toward idle, sending the command unless the pilot
// holds the lever, and gives up once both engines are at idle.
TEST_F(Step, VnavIdleRetardStepsTheLeversTowardIdle) {
    g_at_arm_switch = 1;
    g_fd_switch[0] = 1;   // VNAV stays with a flight director
    g_afds_pitch_mode = PitchMode::kVnav;
    // VNAV's own conditions hold: a descent on the speed far above the MCP altitude, idle thrust wanted.
    g_cost_index = 50;
    g_cruise_alt = 35000;
    g_gross_weight = 65000;
    g_flight_phase = FlightPhase::Descent;
    g_mcp_altitude = g_target_altitude = 3000;
    g_phase_speed_lower = 200;
    g_phase_speed_upper = 320;
    for (int s = 0; s < 2; ++s) {
        g_adiru[s].ias = 280;
        g_adiru[s].altitude = 10000;
        g_radio_altitude[s] = 9000;
        g_radio_altimeter_valid[s] = 1;
    }
    route_fixture::route(route_fixture::make_leg("FROM", 47.0, -122.1), {route_fixture::make_leg("A", 47.0, -121.0)});
    g_route_heads[0]->flt_phase = LegPhase::kDescent;
    auto enter = [] {
        g_at_mode = AtMode::kVnav;
        g_vnav_thr_mode = VnavThrustDemand::kIdleDescent;
        g_vnav_thr_state = VnavThrust::kIdle;   // idle thrust reached: the autothrottle's own retard is done
        g_at_aux_timer = -1;
        g_at_armed = 1;
        g_idle_descent_flag = 1;
        g_fmc_failed[0] = g_fmc_failed[1] = 1;   // the target speed stays as set
        g_fmc_target_speed = 280;
        g_speed_trend = 0;
        g_vnav_speed_dev_counter = 0;
    };
    enter();
    set_token(kTokAirspeed, 280);
    set_token(kTokEngine1Running, 1);
    set_token(kTokEngine2Running, 1);
    set_token(kTokThrottle1, 0.08);
    set_token(kTokThrottle2, 0.08);
    set_token(kTokEngine1N1, 60);
    set_token(kTokEngine2N1, 60);
    g_thrust_lever_cmd_1 = 1000;
    g_thrust_lever_cmd_2 = 5;
    g_thrust_lever_manual_hold[1] = 4;
    update(1);
    EXPECT_EQ(g_thrust_lever_cmd_1, 990);
    EXPECT_EQ(g_thrust_lever_cmd_2, 0);
    EXPECT_EQ(values_of(key_event::kThrottle1Set), (std::vector<uint32_t>{990}));
    EXPECT_TRUE(values_of(key_event::kThrottle2Set).empty()) << "a held lever is not driven";
    EXPECT_NEAR(g_thrust_lever_pos_1, 990 / 16383.0, 1e-12);
    EXPECT_EQ(g_idle_descent_flag, 1);
    update(1);
    EXPECT_EQ(values_of(key_event::kThrottle1Set).size(), 2u);
    EXPECT_TRUE(values_of(key_event::kThrottle2Set).empty()) << "a command at 0 sends nothing";

    set_token(kTokThrottle2, 0.2);
    update(1);
    EXPECT_NE(g_thrust_lever_cmd_1, 970) << "a lever still forward: the N1 targets drive the levers instead";
    EXPECT_EQ(values_of(key_event::kThrottle1Set).size(), 3u);

    set_token(kTokThrottle1, 0.05);
    set_token(kTokThrottle2, 0.05);
    update(1);
    EXPECT_EQ(g_idle_descent_flag, 0) << "both levers at idle";

    enter();
    g_on_ground[0] = 1;
    update(1);
    EXPECT_EQ(g_idle_descent_flag, 0) << "on the ground";
    leg_list_free(0);
}

// An engine that has run for 36 to 49 frames, just started, trips the A/T ARM switch and ends its modes.
TEST_F(Step, AutothrottleSwitchTripsWhileAnEngineIsStarting) {
    struct Case {
        int32_t counter;
        uint8_t tripped;
    };
    for (const Case& c : {Case{35, 0}, Case{36, 1}, Case{49, 1}, Case{50, 0}}) {
        g_at_arm_switch = 1;
        g_at_mode = AtMode::kSpeed;
        g_engine_run_counter[0] = 500;
        g_engine_run_counter[1] = c.counter;
        update(1);
        EXPECT_EQ(g_at_arm_switch, c.tripped ? 0 : 1) << c.counter;
        if (c.tripped) {
            EXPECT_EQ(g_at_mode, AtMode::kNone) << c.counter;
        }
    }
}

// With the OAT style option an unset takeoff OAT trips the switch once its hold-off has run out; the modes
// stay as they were.
TEST_F(Step, AutothrottleSwitchTripsWithoutATakeoffOat) {
    g_options.OATstyle = 1;
    g_takeoff_oat = -1000;
    g_at_arm_switch = 1;
    g_at_arm_hold_timer = 5;
    update(1);
    EXPECT_EQ(g_at_arm_switch, 1) << "held off";
    g_at_arm_hold_timer = 0;
    g_at_mode_request = AtMode::kSpeed;
    update(1);
    EXPECT_EQ(g_at_arm_switch, 0);
    g_takeoff_oat = 15;
    g_at_arm_switch = 1;
    update(1);
    EXPECT_EQ(g_at_arm_switch, 1) << "an entered OAT";
}
