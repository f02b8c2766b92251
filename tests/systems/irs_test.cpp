// The IRS step driven directly: power and tokens set by the test, the mode selectors and keypad through their
// handlers, one irs_update per update.
#include "systems/irs.h"

#include <gtest/gtest.h>

#include "step_fixture.h"

#include <cmath>
#include <cstring>

#include "cdu/keys/nav_options.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "displays/pfd/pfd_display_data.h"
#include "displays/pfd/pfd_records.h"
#include "displays/pfd/pfd_sources.h"
#include "perf/wind_components.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "support/fake_sim.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/failures.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace {

class Irs : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_sim_rate = 1.0;
        g_options.IRU_Alignment_FullTime = 0;   // the realistic alignment times
        place(47.45, -122.31);
    }
    static void place(double lat, double lon) {
        g_sim_position = g_sim_position_prev = LatLon{lat, lon};
        set_token(kTokLatitude, lat);
    }
    static void run(int updates) {
        for (int i = 0; i < updates; ++i) {
            ++g_tok_tick18.value.n;
            irs_update();
        }
    }
    // OFF, then ALIGN on this IRS.
    static void off_to_align(int irs) {
        IRS_Mode_Switch_Status[irs] = 0;
        g_irs_state[irs] = IrsState::kOff;
        ctl_irs_mode_inc(0, irs);
    }
    static bool listed(int irs, int32_t code) {
        for (int k = 0; k < g_irs_msg_count[irs]; ++k)
            if (g_irs_messages[irs][k].code == code) return true;
        return false;
    }
};

}  // namespace

// Updates from ALIGN to "ENTER PPOS": 36 of power-up, then the latitude's alignment time.
TEST_F(Irs, AlignmentTimeFollowsTheLatitude) {
    struct Case {
        double lat;
        int updates;
    } cases[] = {{30.0, 8100}, {-30.0, 8100}, {60.0, 10800}, {65.0, 10800}, {75.0, 18360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lat);
        place(c.lat, 10.0);
        off_to_align(0);
        EXPECT_EQ(g_irs_state[0], IrsState::kAligning);
        run(36 + c.updates - 1);
        EXPECT_EQ(g_irs_state[0], IrsState::kAligning);
        EXPECT_FALSE(listed(0, 8));
        run(1);
        EXPECT_EQ(g_irs_state[0], IrsState::kAlignedWaitingPosition);
        ASSERT_GT(g_irs_msg_count[0], 0);
        EXPECT_EQ(g_irs_messages[0][0].code, 8);
        EXPECT_STREQ(g_irs_messages[0][0].text, "ENTER PPOS");
        EXPECT_STREQ(g_irs_messages[0][0].maint_code, "34-21008");
    }
    place(78.3, 10.0);
    off_to_align(0);
    run(20000);
    EXPECT_EQ(g_irs_state[0], IrsState::kOff);
}

TEST_F(Irs, InstantOptionAlignsInThreeUpdates) {
    g_options.IRU_Alignment_FullTime = 3;
    off_to_align(1);
    run(2);
    EXPECT_EQ(g_irs_state[1], IrsState::kAligning);
    run(1);
    EXPECT_EQ(g_irs_state[1], IrsState::kAlignedWaitingPosition);
    g_options.IRU_Alignment_FullTime = 0;
}

TEST_F(Irs, MotionDuringAlignmentStopsTheCountOnce) {
    off_to_align(0);
    run(100);
    const int32_t before = g_irs_align_timer[0];
    ASSERT_GT(before, 0);
    g_tok_ground_speed.previous.n = 0.0;
    g_tok_ground_speed.value.n = 0.5;
    irs_update();
    irs_update();   // still moving: no second message
    int excessive = 0;
    for (int k = 0; k < g_irs_msg_count[0]; ++k) excessive += g_irs_messages[0][k].code == 3;
    EXPECT_EQ(excessive, 1);
    EXPECT_EQ(g_irs_align_timer[0], before);
    EXPECT_GT(g_irs_motion_timer[0], 500);
    // Stopped, the motion timer's run-out sets the time afresh.
    g_tok_ground_speed.previous.n = g_tok_ground_speed.value.n = 0.0;
    run(540);
    EXPECT_EQ(g_irs_align_timer[0], static_cast<int32_t>(47.45 / 60.0 * 5400.0 + 5400.0) - 1);   // counting at once
}

TEST_F(Irs, RightIrsOnDcAloneStopsAfterFiveMinutesAndSoundsTheHorn) {
    g_sound_enabled = 1;
    g_on_ground[0] = g_on_ground[1] = 1;
    run(2);
    ASSERT_EQ(g_irs_state[1], IrsState::kNavigating);
    g_circuit_breakers[kBrkIrs2Ac] = 0;
    g_circuit_breakers[kBrkIrs1Ac] = 0;   // the left one runs on DC without a limit
    g_sound_requests.clear();
    run(449);
    EXPECT_EQ(sound_requests("GroundCall_Ext", 1), 0);
    run(1);
    EXPECT_EQ(sound_requests("GroundCall_Ext", 1), 1);
    EXPECT_EQ(g_irs_on_dc_light[1], 2);
    run(5400 - 450 - 1);
    EXPECT_EQ(g_irs_state[1], IrsState::kNavigating);
    run(1);
    EXPECT_EQ(g_irs_state[1], IrsState::kOff);
    EXPECT_EQ(g_irs_state[0], IrsState::kNavigating);
    g_sound_enabled = 0;
}

TEST_F(Irs, GpsGivesTheSimulatorPositionAndItsLossBlendsForAnHour) {
    place(47.45, -122.31);
    run(18);
    EXPECT_EQ(g_position.lat, g_sim_position.lat);
    EXPECT_EQ(g_position.lon, g_sim_position.lon);
    EXPECT_EQ(g_position_source, 1);
    EXPECT_NEAR(g_anp, 0.0171, 1e-12);
    g_fail_gps_1 = g_fail_gps_2 = 1;
    g_irs_drift_dist[0] = g_irs_drift_dist[1] = 2.0;   // the inertial position two miles off
    g_irs_drift_course[0] = g_irs_drift_course[1] = 90.0;
    run(32400);
    EXPECT_EQ(g_position_source, 3);
    const double off = gc_distance_nm(&g_position, &g_sim_position);
    EXPECT_NEAR(off, 1.0, 0.05);   // half way after half an hour
    EXPECT_GT(g_anp, 0.4);
    run(32400 + 18);
    EXPECT_EQ(g_position.lat, g_sim_position.lat);   // the hour is over: the simulator's again
    EXPECT_EQ(g_position.lon, g_sim_position.lon);
    g_fail_gps_1 = g_fail_gps_2 = 0;
    run(18);
    EXPECT_NEAR(g_anp, 0.0171, 1e-12);
    EXPECT_EQ(g_position_source, 1);
}

// Rounding may take the law of cosines below 0 and the sine ratio beyond 1; the drift stays a number.
TEST_F(Irs, DriftStaysFiniteAtTheEdgesOfItsFormulas) {
    run(1);
    const double heading = 37.0;
    set_token(kTokPlaneHeading, heading);
    for (double accel : {1e-9, 0.3, 3.0, 17.0, 123.456}) {
        SCOPED_TRACE(accel);
        g_accel_long = 0.0;
        g_accel_lat = accel;
        const double m = accel * 0.3048 / 1852.0 * 0.05;
        g_irs_drift_dist[0] = m;                          // d equal to m ...
        g_irs_drift_course[0] = heading + 90.0 - 180.0;   // ... at alpha 0: d' is 0 or a rounding below it
        irs_update();
        EXPECT_TRUE(std::isfinite(g_irs_drift_dist[0]));
        EXPECT_TRUE(std::isfinite(g_irs_drift_course[0]));
        EXPECT_TRUE(latlon_valid(&g_irs_position[0]));
        g_irs_drift_dist[0] = m * (1.0 + 1e-15);
        g_irs_drift_course[0] = heading + 90.0 - 180.0 + 1e-9;
        irs_update();
        EXPECT_TRUE(latlon_valid(&g_irs_position[0]));
    }
    g_accel_lat = 0.0;
    // Accelerating, the error grows by the acceleration's share each update; unaccelerated, it only creeps.
    g_irs_drift_dist[0] = 0.0;
    g_accel_long = 3.0;
    run(100);
    const double m = 3.0 * 0.3048 / 1852.0 * 0.05;
    EXPECT_NEAR(g_irs_drift_dist[0], 100 * m, 10 * m);
    g_accel_long = 0.0;
    const double before = g_irs_drift_dist[0];
    run(18);
    EXPECT_GT(g_irs_drift_dist[0], before);
    EXPECT_LT(g_irs_drift_dist[0], before + 18 * 2.3e-6);
}

TEST_F(Irs, PresentPositionCellsRoundWithTheCarry) {
    g_irs_state[0] = IrsState::kAligningWithPosition;
    IRS_Mode_Switch_Status[0] = 1;
    g_irs_align_timer[0] = 5000;
    g_irs_position[0] = LatLon{47.0 + 59.95 / 60.0, -(122.0 + 30.0 / 60.0)};
    place(47.9, -122.4);
    SYS_DSPL_Switch_Status = 0;
    DSPL_SEL_Switch_Status = 2;
    run(1);
    const uint8_t left[6] = {kCellN, 4, 8, 0, 0, 0};
    const uint8_t right[7] = {kCellW, 1, 2, 2, 3, 0, 0};
    EXPECT_EQ(0, std::memcmp(g_isdu_left_cells, left, 6));
    EXPECT_EQ(0, std::memcmp(g_isdu_right_cells, right, 7));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_isdu_left_markers[k] + g_isdu_right_markers[k], 2);
}

TEST_F(Irs, StatusShowsTheAlignmentMinutesAndTheMessageAtTheCursor) {
    place(70.0, 20.0);
    SYS_DSPL_Switch_Status = 0;
    DSPL_SEL_Switch_Status = 4;
    off_to_align(0);
    run(4);
    EXPECT_EQ(g_isdu_right_cells[2], 1);   // 10800 updates: 10 minutes
    EXPECT_EQ(g_isdu_right_cells[3], 0);
    run(36 + 10800 - 1080 - 4);
    EXPECT_EQ(g_isdu_right_cells[2], kCellBlank);
    EXPECT_EQ(g_isdu_right_cells[3], 1);   // the last minute
    EXPECT_EQ(g_isdu_right_cells[5], kCellBlank);
    irs_message_add(0, 23, "34-21023", "AOA SIGNAL FAIL");
    run(1);
    EXPECT_EQ(g_isdu_right_cells[5], 2);
    EXPECT_EQ(g_isdu_right_cells[6], 3);
    g_irs_msg_cursor[0] = g_irs_msg_count[0];   // at the count: no stale slot
    run(1);
    EXPECT_EQ(g_isdu_right_cells[5], kCellBlank);
    EXPECT_EQ(g_isdu_right_cells[6], kCellBlank);
}

TEST_F(Irs, MessageListKeepsEachCodeOnceAndAtMostFifteen) {
    irs_message_add(1, 3, "34-21003", "EXCESSIVE MOTION");
    irs_message_add(1, 4, "34-21004", "ALIGN FAULT");
    irs_message_add(1, 3, "34-21003", "EXCESSIVE MOTION");
    ASSERT_EQ(g_irs_msg_count[1], 2);
    EXPECT_EQ(g_irs_messages[1][0].code, 3);   // moved to the top
    EXPECT_EQ(g_irs_messages[1][1].code, 4);
    for (int c = 100; c < 120; ++c) irs_message_add(1, c, "x", "y");
    EXPECT_EQ(g_irs_msg_count[1], 15);
    EXPECT_EQ(g_irs_messages[1][0].code, 112);   // the full list took nothing after its fifteenth
    g_irs_msg_cursor[1] = 5;
    const int32_t shown = g_irs_messages[1][5].code;
    irs_message_remove(1, g_irs_messages[1][2].code);
    EXPECT_EQ(g_irs_msg_count[1], 14);
    EXPECT_EQ(g_irs_messages[1][g_irs_msg_cursor[1]].code, shown);
    EXPECT_EQ(g_irs_messages[1][14].code, 0);
    irs_message_add(1, 200, "34-21200", "A TEXT LONGER THAN ITS FIELD IS");
    EXPECT_EQ(std::strlen(g_irs_messages[1][0].text), sizeof g_irs_messages[1][0].text - 1);
    irs_message_remove(2, 200);   // no third list
    irs_message_add(-1, 5, "a", "b");
    EXPECT_EQ(g_irs_msg_count[0], 0);
}

// The self-test of IRS 1 runs on below 30 kt after TEST springs back; that of IRS 2 stops.
TEST_F(Irs, SelfTestPhasesAndWhoseTestGoesOn) {
    g_on_ground[0] = g_on_ground[1] = 1;
    for (int irs = 0; irs < 2; ++irs) {
        SCOPED_TRACE(irs);
        SYS_DSPL_Switch_Status = static_cast<uint8_t>(irs);
        DSPL_SEL_Switch_Status = 1;
        ctl_irs_dspl_sel_dec(0);
        EXPECT_EQ(g_irs_test_count[irs], 270);
        run(1);
        EXPECT_EQ(g_irs_test_state[irs], IrsTestState::kAllLights);
        run(12);   // the selector is back at TK/GS
        EXPECT_EQ(DSPL_SEL_Switch_Status, 1);
        if (irs == 0) {
            EXPECT_EQ(g_irs_test_state[0], IrsTestState::kAllLights);
            run(60);
            EXPECT_EQ(g_irs_test_state[0], IrsTestState::kFaultLights);
            run(200);
            EXPECT_EQ(g_irs_test_state[0], IrsTestState::kTestPosition);
            EXPECT_EQ(g_irs_display_test[0], 3);
            EXPECT_TRUE(latlon_valid(&g_irs_position[0]));
            EXPECT_EQ(g_irs_position[0].lat, 22.5);
        } else {
            EXPECT_EQ(g_irs_test_state[1], IrsTestState::kIdle);
            EXPECT_EQ(g_irs_test_count[1], -1);
        }
    }
}

// The self-test's display phase is what the captain's PFD shows of that IRS's air data: its last phase holds
// the tapes at 137 kt and 10000 ft, the earlier ones leave them alone.
TEST_F(Irs, SelfTestsLastPhaseHoldsThePfdsAirData) {
    g_on_ground[0] = g_on_ground[1] = 1;
    g_adc_cas[0] = 180.0;
    g_indicated_altitude[0] = {2500, 2500};
    SYS_DSPL_Switch_Status = 0;
    DSPL_SEL_Switch_Status = 1;
    ctl_irs_dspl_sel_dec(0);
    const struct {
        int after;   // updates since TEST
        int32_t phase;
        double speed, altitude;
    } cases[] = {{1, 1, 180, 2500}, {60, 2, 180, 2500}, {140, 3, 137, 10000}};
    int done = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        run(c.after - done);
        done = c.after;
        ASSERT_EQ(g_irs_display_test[0], c.phase);
        const PfdSources p = pfd_sources(0, 0, 0, 0, 0, 2);
        EXPECT_EQ(p.speed, c.speed);
        EXPECT_EQ(p.altitude, c.altitude);
    }
}

// Beyond 82 degrees of latitude the IRS heading is true, and the displays' heading reference turns to TRU with
// the PFD's box around it; back south it is magnetic again.
TEST_F(Irs, HeadingReferenceTurnsTrueInThePolarRegions) {
    g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
    set_token(kTokPlaneHeading, 100.0);
    set_token(kTokTrueHeading, 120.0);
    const struct {
        double lat;
        uint8_t magnetic;
        double heading;
        bool tru_box;
    } cases[] = {{47.45, 1, 100.0, false}, {85.0, 0, 120.0, true}, {47.45, 1, 100.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lat);
        place(c.lat, -122.31);
        run(2);
        update_pfd_display_data();
        ASSERT_NEAR(g_position.lat, c.lat, 0.1);
        EXPECT_EQ(g_heading_is_magnetic, c.magnetic);
        EXPECT_NEAR(g_irs_heading, c.heading, 1e-9);
        EXPECT_EQ(g_tru_box_timer > 0, c.tru_box);
        for (int i = 0; i < 200; ++i) update_pfd_display_data();   // the box goes; the reference stays
        EXPECT_EQ(g_tru_box_timer, 0);
        EXPECT_EQ(g_heading_is_magnetic, c.magnetic);
    }
}

TEST_F(Irs, GpsLightTenSecondsAfterBothFailOrOnRecall) {
    run(1);
    g_fail_gps_1 = 1;
    run(400);
    EXPECT_EQ(g_gps_light, 0);
    g_gps_light_latch = 1;   // the recall shows the single failure
    run(1);
    EXPECT_EQ(g_gps_light, 2);
    g_fail_gps_2 = 1;
    run(180);
    EXPECT_EQ(g_gps_light_latch, 0);
    EXPECT_EQ(g_gps_light, 0);
    run(1);
    EXPECT_EQ(g_gps_light, 2);
    Lights_Test_Status = 2;
    run(1);
    EXPECT_EQ(g_gps_light, 1);
    Lights_Test_Status = 1;
    g_fail_gps_1 = g_fail_gps_2 = 0;
}

TEST_F(Irs, FlightPathAngleFromVerticalSpeedAndTrueAirspeed) {
    set_token(kTokMach, 0.5);
    g_tok_oat.value.n = 15.0;
    g_tok_on_ground.value.n = 0.0;
    g_total_vertical_speed = 1000.0;
    run(1);
    const double tas = 38.967854 * 0.5 * std::sqrt(288.15);
    const double r = 1000.0 * 60.0 * 0.305 / 1000.0 / 1.852 / tas;
    EXPECT_NEAR(g_flight_path_angle, std::asin(r) * 180.0 / 3.141592653589793, 1e-9);
    g_tok_on_ground.value.n = 1.0;
    run(1);
    EXPECT_EQ(g_flight_path_angle, 0.0);
    g_total_vertical_speed = 0.0;
}

// Each unit's air data and attitude come from the simulator's through the unit's own supply and failures.
TEST_F(Irs, AirDataUnitsCarryTheSimulatorsAirDataAndAttitude) {
    set_token(kTokMach, 0.72);
    g_total_vertical_speed = -1500.0;
    g_indicated_altitude[0].value = 31000.0;
    g_indicated_altitude[1].value = 31020.0;
    g_adc_cas[0] = 280.0;
    g_adc_cas[1] = 281.0;
    g_pitch_deg[0].value = g_pitch_deg[1].value = -2.5;   // nose up
    g_bank_deg[0].value = g_bank_deg[1].value = 335.0;    // right wing down
    run(1);
    for (int i = 0; i < 2; ++i) {
        const AdiruAirData& a = g_adiru[i];
        EXPECT_EQ(a.altitude, i ? 31020.0 : 31000.0) << i;
        EXPECT_EQ(a.ias, i ? 281.0 : 280.0) << i;
        EXPECT_EQ(a.mach, 0.72) << i;
        EXPECT_EQ(a.vertical_speed, -1500.0) << i;
        EXPECT_EQ(a.pitch, 2.5) << i;
        EXPECT_EQ(a.bank, 335.0) << i;
        EXPECT_TRUE(a.air_data_valid && a.altitude_valid && a.ias_valid && a.mach_valid) << i;
    }
    set_token(kTokAirspeedFailure, 1.0);
    g_circuit_breakers[kBrkAdr1Primary] = g_circuit_breakers[kBrkAdr1Alternate] = 0;
    run(1);
    EXPECT_FALSE(g_adiru[0].air_data_valid || g_adiru[0].altitude_valid) << "ADR 1 without power";
    EXPECT_TRUE(g_adiru[1].air_data_valid && g_adiru[1].altitude_valid);
    EXPECT_FALSE(g_adiru[1].ias_valid || g_adiru[1].mach_valid) << "airspeed failed";
    // Each side's instruments follow the unit the transfer switch gives it.
    const struct {
        uint8_t transfer, ok[2];
    } sides[] = {{1, {0, 1}}, {2, {1, 1}}, {0, {0, 0}}};
    for (const auto& c : sides) {
        IRS_Switch_Status = c.transfer;
        run(1);
        EXPECT_EQ(g_side_instrument_ok[0], c.ok[0]) << int(c.transfer);
        EXPECT_EQ(g_side_instrument_ok[1], c.ok[1]) << int(c.transfer);
    }
    IRS_Switch_Status = 1;
    g_circuit_breakers[kBrkAdr1Primary] = g_circuit_breakers[kBrkAdr1Alternate] = 1;
    set_token(kTokAirspeedFailure, 0.0);
    g_total_vertical_speed = 0.0;
    for (int i = 0; i < 2; ++i) g_indicated_altitude[i] = {}, g_adc_cas[i] = 0.0, g_pitch_deg[i] = g_bank_deg[i] = {};
}

// The mode select unit through an alignment: ON DC while powering up, ALIGN steady once aligning, blinking
// when aligned without a position, dark when navigating.
TEST_F(Irs, ModeSelectUnitLightsThroughAnAlignment) {
    off_to_align(0);
    run(1);
    EXPECT_EQ(g_irs_on_dc_light[0], 2);
    EXPECT_EQ(g_irs_align_light[0], 0);
    run(40);
    EXPECT_EQ(g_irs_on_dc_light[0], 0);
    EXPECT_EQ(g_irs_align_light[0], 2);
    g_irs_align_timer[0] = 1;
    int lit = 0;
    for (int k = 0; k < 20; ++k) {
        run(1);
        lit += g_irs_align_light[0] == 2;
    }
    EXPECT_EQ(g_irs_state[0], IrsState::kAlignedWaitingPosition);
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, 20);   // blinking
    g_circuit_breakers[kBrkIrsModeSelectUnit] = 0;
    run(1);
    EXPECT_EQ(g_irs_align_light[0], 0);
    Lights_Test_Status = 0;
    run(1);
    EXPECT_EQ(g_irs_fault_light[1], 0);   // no lamp power, no test either
    g_circuit_breakers[kBrkIrsModeSelectUnit] = 1;
    run(1);
    EXPECT_EQ(g_irs_fault_light[1], 2);
    Lights_Test_Status = 1;
    run(1);
    EXPECT_EQ(g_irs_fault_light[1], 0);
    EXPECT_EQ(g_irs_align_light[1], 0);
}

// The fault monitor's messages come with their conditions and go with them.
TEST_F(Irs, FaultMonitorMessagesFollowTheirConditions) {
    run(1);
    g_fail_irs_2 = 1;   // failed on DC: IR FAILURE and ADR FAIL
    g_pseu_powered = 0;
    run(1);
    EXPECT_TRUE(listed(1, 2));
    EXPECT_TRUE(listed(1, 20));
    EXPECT_TRUE(listed(1, 38));
    EXPECT_TRUE(listed(0, 38));
    EXPECT_FALSE(listed(0, 2));
    EXPECT_EQ(g_irs_state[1], IrsState::kOff);
    EXPECT_EQ(g_irs_fault_light[1], 2);
    g_fail_irs_2 = 0;
    g_pseu_powered = 1;
    run(1);
    EXPECT_EQ(g_irs_msg_count[0], 0);
    EXPECT_EQ(g_irs_msg_count[1], 0);
    g_circuit_breakers[kBrkAdr1Primary] = g_circuit_breakers[kBrkAdr1Alternate] = 0;
    run(1);
    EXPECT_TRUE(listed(0, 23));
    EXPECT_TRUE(g_adr_unpowered[0]);
    g_circuit_breakers[kBrkAdr1Primary] = 1;
    run(1);
    EXPECT_FALSE(listed(0, 23));
}

// ENT lights while a position is typed, CLR after a refused entry until CLR is pressed; a held key keeps its 3.
TEST_F(Irs, KeypadCueLights) {
    g_irs_state[0] = IrsState::kAligning;
    run(1);
    EXPECT_EQ(g_isdu_ent_light, 0);
    ctl_irs_key_2(0, 0);   // "N"
    EXPECT_EQ(g_isdu_entry[0], 'N');
    run(1);
    EXPECT_EQ(g_isdu_ent_light, 2);
    ctl_irs_key_ent(0, 0);   // "N" alone is no position: refused
    EXPECT_EQ(g_isdu_entry_error, 1);
    run(1);
    EXPECT_EQ(g_isdu_clr_light, 2);
    EXPECT_EQ(g_isdu_ent_light, 5);   // held
    ctl_irs_key_clr(0, 0);
    run(1);
    EXPECT_EQ(g_isdu_clr_light, 3);   // held, the cue gone
    run(12);
    EXPECT_EQ(g_isdu_clr_light, 0);
    EXPECT_EQ(g_isdu_ent_light, 0);   // the "N" is gone too
}
