/*
 * Drives the FMC's repeated update functions by hand: cruise step climbs and descents, the
 * required time of arrival, the phase reset, PERF INIT completeness, approach flags with the IRS
 * test and path capture, and the CDU's copied line. Each test sets globals, calls one update and
 * reads the globals it leaves. Several of these functions count down by calls, so the number of
 * calls matters as much as the inputs. Speed modes and RTA data exist in two sets, where set 0 is
 * the active one and is recalculated more sparingly than set 1.
 */
#include <cmath>
#include <cstring>

#include "advisory_fixture.h"
#include "fmc/core/rta_speed.h"
#include "cdu/keys/cdu_page_state.h"
#include "controls/systems_panels/irs_panel.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/legs_edits.h"
#include "perf/airspeed.h"

namespace {

// Starts every test at 10:00:00 with both sets in ECON and no RTA. The cruise altitude the tests
// work against is 30,000 ft.
class CruiseRta : public AdvisoryTest {
protected:
    void SetUp() override {
        AdvisoryTest::SetUp();
        for (int32_t set = 0; set < 2; ++set) {
            g_crz_step_state[set] = CruiseStep::Level;
            g_clb_speed_mode[set] = g_crz_speed_mode[set] = g_crz_clb_speed_mode[set] = SpeedMode::Econ;
            g_crz_des_speed_mode[set] = g_des_speed_mode[set] = SpeedMode::Econ;
            // An empty fix name together with kind -1 is the state without an RTA, the same one
            // that rta_update restores when the fix leaves the route.
            g_rta_fix[set][0] = g_rta_fix2[set][0] = '\0';
            g_rta_kind[set] = -1;
            g_rta_time[set] = 0;
        }
        g_rta_tolerance = 30;
        // Long enough that the few rta_update calls of a test do not end it; the test of the RTA
        // check sets a short one of its own.
        g_rta_check_timer = 90;
        g_phase_reset_timer = -1;
        g_perf_limits_speeds = PerfLimitSpeeds{};
        g_econ_climb[0] = 0.0;
        g_tok_oat.value.n = -30.0;
        set_clock(10, 0, 0);
    }
    void TearDown() override {
        // The names are globals and would otherwise carry an RTA over into the next test.
        for (int32_t set = 0; set < 2; ++set) g_rta_fix[set][0] = '\0';
        AdvisoryTest::TearDown();
    }
    // Writes the Zulu time tokens from which the time to go is worked out; RTA times are seconds
    // since midnight, so 11 * 3600 is 11:00.
    static void set_clock(int h, int m, int s) {
        set_token(kTokZuluHour, h);
        set_token(kTokZuluMinute, m);
        set_token(kTokZuluSecond, s);
    }
    // RTE 1: the aircraft's fix and RTAFX 300 NM further along.
    void rta_route() {
        add(0, "HERE", 47.0, -122.0);
        FlightPlanLeg* fix = add(0, "RTAFX", 52.0, -122.0);
        // The distance is set by hand, so the expected speeds rest on exactly 300 NM and not on
        // the great circle between the fixes, which is only close to that.
        fix->path_dist = 300.0;
        fix->pred_alt = 30000;
        std::strcpy(g_rta_fix[0], "RTAFX");
        std::strcpy(g_rta_fix[1], "RTAFX");
        // Kind 0 is an RTA to be met both ways; the check test uses 1 for not early and 2 for not
        // late.
        g_rta_kind[0] = g_rta_kind[1] = 0;
    }
};

TEST_F(CruiseRta, CruiseClimbStartsMoreThan200FeetBelowAndCopiesTheModes) {
    struct Case {
        double below;
        SpeedMode crz_mode;
        CruiseStep state;
        SpeedMode clb_mode, crz_clb_mode;
    } cases[] = {
        // within 200 ft: level
        {150.0, SpeedMode::SelectedCas, CruiseStep::Level, SpeedMode::Econ, SpeedMode::Econ},
        // selected speed carried
        {250.0, SpeedMode::SelectedCas, CruiseStep::Climb, SpeedMode::SelectedCas, SpeedMode::SelectedCas},
        // LRC gives ECON
        {250.0, SpeedMode::CruiseLrc, CruiseStep::Climb, SpeedMode::Econ, SpeedMode::Econ},
        // the RTA cruise mode becomes the RTA climb mode
        {250.0, SpeedMode::CruiseRta, CruiseStep::Climb, SpeedMode::ClimbRta, SpeedMode::ClimbRta},
    };
    for (const Case& c : cases) {
        // Needed for each row, since a climb begun in one row would still be in progress in the
        // next.
        SetUp();
        g_crz_speed_mode[0] = c.crz_mode;
        // 150 below means 29,850 ft and stays level; 250 below means 29,750 ft and starts the
        // climb. In the level row the climb modes must stay ECON, because copying happens only at
        // the change.
        set_altitude(30000.0 - c.below);
        cruise_descent_states_update();
        EXPECT_EQ(g_crz_step_state[0], c.state) << c.below << " below, mode " << static_cast<int32_t>(c.crz_mode);
        EXPECT_EQ(g_clb_speed_mode[0], c.clb_mode) << c.below << " below, mode " << static_cast<int32_t>(c.crz_mode);
        EXPECT_EQ(g_crz_clb_speed_mode[0], c.crz_clb_mode);
    }
}

TEST_F(CruiseRta, CruiseDescentTakesTheCruiseSpeedOnlyAtTheChange) {
    g_crz_speed_mode[0] = SpeedMode::SelectedMach;
    g_crz_sel_speed[0] = 280;
    g_crz_sel_mach[0] = 0.76;
    // 300 ft above the cruise altitude is enough to start a cruise descent.
    set_altitude(30300.0);
    cruise_descent_states_update();
    EXPECT_EQ(g_crz_step_state[0], CruiseStep::Descent);
    // The selected cruise Mach becomes the combined CAS/Mach descent mode, so both the 280 kt and
    // the 0.76 have to be carried over with it.
    EXPECT_EQ(g_crz_des_speed_mode[0], SpeedMode::DescentCasMach);
    EXPECT_EQ(g_des_speed_mode[0], SpeedMode::DescentCasMach);
    EXPECT_EQ(g_des_sel_speed[0], 280);
    EXPECT_DOUBLE_EQ(g_des_sel_mach[0], 0.76);
    EXPECT_EQ(g_crz_step_start_alt, 30300);
    g_des_speed_mode[0] = SpeedMode::SelectedCas;   // the pilot's choice during the descent stays
    cruise_descent_states_update();
    EXPECT_EQ(g_des_speed_mode[0], SpeedMode::SelectedCas);
    // The descent belongs to VNAV, so another pitch mode ends it on the next call even though the
    // aircraft is still high.
    g_afds_pitch_mode = PitchMode::kLvlChg;
    cruise_descent_states_update();
    EXPECT_EQ(g_crz_step_state[0], CruiseStep::Level) << "without VNAV";
}

TEST_F(CruiseRta, RequiredSpeedFromDistanceAndTimeToGo) {
    rta_route();
    struct Case {
        int32_t rta_time;
        double speed;
    } cases[] = {
        {11 * 3600, 300.0},          // one hour for 300 NM
        {10 * 3600 + 30 * 60, 600.0},   // half an hour: more than the cap
        {10 * 3600, 600.0},          // the RTA is now: passed
        {9 * 3600, 600.0},           // passed an hour ago
    };
    // Only set 1 gets an RTA time, and it is recalculated on each call, so the rows need no fresh
    // SetUp.
    for (const Case& c : cases) {
        g_rta_time[1] = c.rta_time;
        rta_update();
        EXPECT_NEAR(g_rta_speed[1], c.speed, 1e-6) << c.rta_time;
    }
    EXPECT_EQ(g_crz_speed_mode[1], SpeedMode::CruiseRta) << "the RTA modes";
    EXPECT_EQ(g_clb_speed_mode[1], SpeedMode::ClimbRta);
    EXPECT_EQ(g_des_speed_mode[1], SpeedMode::DescentRta);
}

// An RTA of 00:10 seen at 23:50 is twenty minutes ahead, not a day behind.
TEST_F(CruiseRta, RtaAfterMidnightIsNotPassed) {
    rta_route();
    set_clock(23, 50, 0);
    // 600 s less the 85,800 s of 23:50 is -85,200; adding a day gives 1200 s, the twenty minutes.
    // An RTA only an hour back must still count as passed, as the previous test requires.
    g_rta_time[1] = 600;
    rta_update();
    EXPECT_NEAR(g_rta_speed[1], 600.0, 1e-6) << "300 NM in 20 min is 900 kt, capped";
    g_rta_time[1] = 3600;   // 01:00: 70 minutes
    rta_update();
    // 300 NM in 70 minutes is about 257 kt, below the cap, so this shows that the wrapped time
    // itself is right.
    EXPECT_NEAR(g_rta_speed[1], 300.0 * 60.0 / 70.0, 1e-6);
}

TEST_F(CruiseRta, ActiveSetKeepsItsSpeedWhileThePredictionMeetsTheRta) {
    rta_route();
    g_rta_time[0] = g_rta_time[1] = 11 * 3600;
    // A value the calculation would not give, so finding it again proves that the active speed was
    // left alone.
    g_rta_speed[0] = 123.0;
    FlightPlanLeg* fix = g_route_heads[0]->next;
    fix->pred_clock = 10 * 3600;
    // Clock and flight time add up to 11:00:10 against an RTA of 11:00:00, and half of the 30 s
    // tolerance is 15 s.
    fix->pred_time = 3600 + 10;   // 10 s late, within half the 30 s tolerance
    TokenVar* sec = token_record(kTokZuluSecond);
    // The clock shows second 0, so a previous value of 59 makes the call fall on a new second. The
    // speed is then kept because of the tolerance and not because no time has passed.
    sec->previous.n = 59;   // a new second
    rta_update();
    EXPECT_DOUBLE_EQ(g_rta_speed[0], 123.0);
    EXPECT_NEAR(g_rta_speed[1], 300.0, 1e-6);
    fix->pred_time = 3600 + 20;   // beyond half the tolerance
    rta_update();
    EXPECT_NEAR(g_rta_speed[0], 300.0, 1e-6);
}

TEST_F(CruiseRta, RtaFixLeavingTheRouteRestoresEconOnceWithItsMessage) {
    rta_route();
    g_rta_time[0] = g_rta_time[1] = 11 * 3600;
    rta_update();
    ASSERT_EQ(g_crz_speed_mode[0], SpeedMode::CruiseRta);
    // Frees the whole route while the RTA still names RTAFX, so the next update looks for a fix
    // that is no longer there.
    leg_list_free(0);
    add(0, "OTHER", 47.0, -122.0);
    rta_update();
    EXPECT_EQ(g_crz_speed_mode[0], SpeedMode::Econ);
    EXPECT_EQ(g_clb_speed_mode[0], SpeedMode::Econ);
    EXPECT_EQ(g_rta_kind[0], -1);
    EXPECT_STREQ(g_rta_fix[0], "");
    // The second call finds no RTA any more, so each message list must still hold exactly one
    // entry.
    rta_update();
    EXPECT_EQ(messages(0, 0), std::vector<std::string>{"SELECT MODE AFTER RTA"});
    EXPECT_EQ(messages(1, 0), std::vector<std::string>{"SELECT MODE AFTER RTA"});
}

TEST_F(CruiseRta, RtaCheckReportsOnlyWhenItsCountdownEnds) {
    rta_route();
    g_rta_time[0] = 11 * 3600;
    FlightPlanLeg* fix = g_route_heads[0]->next;
    fix->pred_clock = 10 * 3600;
    fix->pred_time = 3600 + 120;   // two minutes late
    // The first call leaves 1 and the second ends the countdown; a timer of 1 further down
    // therefore gives its result on the very next call.
    g_rta_check_timer = 2;
    g_rta_result = 0;
    rta_update();
    EXPECT_EQ(g_rta_result, 0) << "no result before the countdown ends";
    rta_update();
    EXPECT_EQ(g_rta_result, 1);
    // The predicted arrival stays at 11:02:00 for all three kinds, so only the kind changes the
    // result: 1 when the RTA cannot be met, 0 when it can.
    g_rta_kind[0] = 2;   // must not be late: also unachievable
    g_rta_check_timer = 1;
    rta_update();
    EXPECT_EQ(g_rta_result, 1);
    g_rta_kind[0] = 1;   // must not be early: late is fine
    g_rta_check_timer = 1;
    rta_update();
    EXPECT_EQ(g_rta_result, 0);
}

TEST_F(CruiseRta, MachTrueAirspeedUsesTheTemperatureAtTheLeg) {
    // The figures follow the standard atmosphere. At sea level sound travels at about 661.5 kt,
    // and 0.78 of that is 516.0; at 30,000 ft it is about 589.4 kt, which gives 459.7.
    EXPECT_NEAR(rta_mach_tas(0.78, 30000.0), 459.7, 0.1);
    EXPECT_NEAR(rta_mach_tas(0.78, 0.0), 516.0, 0.1);
    EXPECT_NEAR(rta_mach_tas(0.78, 40000.0), rta_mach_tas(0.78, 37000.0), 1e-9) << "isothermal above 36,089 ft";
}

TEST_F(CruiseRta, FlightTimeAtTheMachLimitedMaximum) {
    rta_route();
    g_rta_time[0] = g_rta_time[1] = 11 * 3600;
    // At 30,000 ft Mach 0.78 is slower than 340 kt CAS, so the Mach limit sets the maximum. 300 NM
    // at 459.7 kt takes about 2349 s.
    g_perf_limits_speeds.max_mach[1] = 0.78;
    g_perf_limits_speeds.max_cas[1] = 340.0;
    g_perf_limits_speeds.min_mach[1] = 0.0;
    g_perf_limits_speeds.min_cas[1] = 0.0;
    rta_update();
    EXPECT_NEAR(g_rta_time_a[0], 300.0 * 3600.0 / rta_mach_tas(0.78, 30000.0), 1.0);
}

TEST_F(CruiseRta, PhaseResetWaitsWhilePaused) {
    // One call away from the reset, so a pause that failed to hold the countdown would show at
    // once.
    g_phase_reset_timer = 1;
    g_sim_paused = 1;
    phase_reset_countdown();
    EXPECT_EQ(g_flight_phase, FlightPhase::Cruise);
    EXPECT_EQ(g_phase_reset_timer, 1);
    g_sim_paused = 0;
    // Cleared first, so the request seen afterwards must come from the reset.
    g_pred_request = 0;
    phase_reset_countdown();
    EXPECT_EQ(g_flight_phase, FlightPhase::Preflight);
    EXPECT_EQ(g_phase_reset_timer, 0);
    EXPECT_EQ(g_pred_request, 1);
}

TEST_F(CruiseRta, PerfInitCompleteStaysThroughAPendingModification) {
    g_perf_init_complete = 0;
    g_mod_pending = 1;
    perf_init_completeness();
    EXPECT_EQ(g_perf_init_complete, 0) << "not while group 1 is pending";
    g_mod_pending = 0;
    perf_init_completeness();
    EXPECT_EQ(g_perf_init_complete, 1);
    // A pending change keeps 0 at 0 and does not disturb 2, but a missing cost index, held as -1,
    // brings even 2 back to 0.
    g_perf_init_complete = 2;   // group 1 pending over a complete page
    perf_init_completeness();
    EXPECT_EQ(g_perf_init_complete, 2);
    g_cost_index = -1;
    perf_init_completeness();
    EXPECT_EQ(g_perf_init_complete, 0);
}

TEST_F(CruiseRta, ApproachFlagNearTheFirstApproachLeg) {
    g_flight_phase = FlightPhase::Descent;
    g_on_approach = 0;
    // The aircraft is at 47.0 north, and 0.01 degree of latitude is 0.6 NM.
    add(0, "FAF", 47.01, -122.0, LegType::kApproach);
    add(0, "RW16", 46.9, -122.0, LegType::kRunway);
    approach_flags_update();
    EXPECT_EQ(g_on_approach, 1) << "0.6 NM from the approach fix";
    // The distance has not changed, so being on the ground overrides it; the flag is then released
    // to test the distance alone.
    g_on_ground[0] = 1;
    approach_flags_update();
    EXPECT_EQ(g_on_approach, 0) << "on the ground";
    g_on_ground[0] = 0;
    g_position = LatLon{48.0, -122.0};
    approach_flags_update();
    EXPECT_EQ(g_on_approach, 0) << "60 NM away";
}

// The display test of the left IRS: stages 1, 2 and 3 of both pairs as the timers run from 270 and 216, held
// at 5, and idle once the selector leaves TEST.
TEST_F(CruiseRta, IrsTestStagesFromTheirTimers) {
    DSPL_SEL_Switch_Status = 0;
    SYS_DSPL_Switch_Status = 0;
    // Both counters are started by hand, as if the test had just begun. They run down together
    // from different values, so the two pairs need not change stage on the same call.
    g_irs_test_count[0] = 270;
    g_irs_display_test_count[0] = 216;
    g_irs_display_test_timer = -1;
    struct Stage {
        int frames;
        IrsTestState first;
        int second;
    };
    using enum IrsTestState;
    // The frames add up to 1, 36, 37, 127 and 627 calls. Both pairs are still in stage 1 after 36
    // calls and in stage 2 after 37. The last 500 calls outlast both counters, so the final stage
    // persists only because the count is held.
    const Stage stages[] = {
        {1, kAllLights, 1}, {35, kAllLights, 1}, {1, kFaultLights, 2}, {90, kFaultLights, 3}, {500, kTestPosition, 3}};
    for (const Stage& st : stages) {
        for (int i = 0; i < st.frames; ++i) approach_flags_update();
        EXPECT_EQ(g_irs_test_state[0], st.first) << g_irs_test_count[0];
        EXPECT_EQ(g_irs_display_test[0], st.second) << g_irs_display_test_count[0];
    }
    EXPECT_EQ(g_irs_test_count[0], 5);
    EXPECT_EQ(g_irs_test_state[1], IrsTestState::kIdle) << "the right IRS is not tested";
    EXPECT_LE(g_irs_display_test_timer, 180);
    // The timer was -1 before the test, so a value of zero or more proves that it was started.
    EXPECT_GE(g_irs_display_test_timer, 0) << "started when the second stage reached 3";
    DSPL_SEL_Switch_Status = 1;
    approach_flags_update();
    EXPECT_EQ(g_irs_test_count[0], -1);
    EXPECT_EQ(g_irs_test_state[0], IrsTestState::kIdle);
    EXPECT_EQ(g_irs_display_test[0], 0);
}

// Off the path the capture holds while the path settles; it ends once the countdown is below 1, and at once
// without a route.
TEST_F(CruiseRta, PathCaptureHeldUntilThePathHasSettled) {
    add(0, "AAA", 47.0, -122.0);
    g_path_capture_flag = 1;
    // The calls take it from 3 to 2, 1, 0 and -1, where it stays. The capture survives the first
    // two and ends on the third.
    g_fmc_settle_countdown = 3;
    g_vnav_path_dev = 300.0;
    approach_flags_update();
    approach_flags_update();
    EXPECT_EQ(g_path_capture_flag, 1) << "countdown at 1";
    approach_flags_update();
    EXPECT_EQ(g_path_capture_flag, 0);
    approach_flags_update();
    approach_flags_update();
    EXPECT_EQ(g_fmc_settle_countdown, -1) << "stops at -1";

    g_path_capture_flag = 1;
    g_vnav_path_dev = 20.0;   // on the path: the flag stays, settled or not
    approach_flags_update();
    EXPECT_EQ(g_path_capture_flag, 1);
    // The deviation is still 20 and the countdown is full again, so the missing route alone has to
    // end the capture.
    g_fmc_settle_countdown = kSettleFrames;
    g_active_route = 0;
    approach_flags_update();
    EXPECT_EQ(g_path_capture_flag, 0) << "no active route";
    g_vnav_path_dev = -100000.0;
}

// The line copied into the scratchpad lasts on the RTE and LEGS pages only; its LEGS line and page on the
// LEGS page only.
TEST_F(CruiseRta, CopiedLineClearedOffItsPages) {
    struct Case {
        int32_t group, subpage;
        bool leg_kept, line_kept;
    } cases[] = {
        {kCduGroupLegs, 0, true, true},
        {kCduGroupRte, 0, true, false},
        {kCduGroupLegs, 1, false, false},   // RTE DATA
        {kCduGroupRte, 1, false, false},
        {kCduGroupHold, 0, false, false},
    };
    for (const Case& c : cases) {
        // Both CDUs get the same copied line, but only CDU 1 changes page. CDU 0 stays on LEGS and
        // shows that the clearing is done per CDU.
        for (int32_t cdu = 0; cdu < 2; ++cdu) {
            std::strcpy(g_copied_leg[cdu].key, "AAA");
            g_cdu_copied_line[cdu] = 2;
            g_cdu_copied_page[cdu] = 1;
        }
        g_cdu_page_group[1] = c.group;
        g_cdu_subpage[1][c.group] = c.subpage;
        g_cdu_page_group[0] = kCduGroupLegs;
        g_cdu_subpage[0][kCduGroupLegs] = 0;
        page_selection_upkeep();
        // The copied leg needs subpage 0 of LEGS or RTE, while the line and page numbers need
        // subpage 0 of LEGS, so a visit to RTE loses the second but not the first.
        EXPECT_EQ(g_copied_leg[1].key[0] != '\0', c.leg_kept) << c.group << "/" << c.subpage;
        EXPECT_EQ(g_cdu_copied_line[1] == 2 && g_cdu_copied_page[1] == 1, c.line_kept) << c.group << "/" << c.subpage;
        EXPECT_STREQ(g_copied_leg[0].key, "AAA") << "the other CDU keeps its own";
        // Puts the subpage back, so that a 1 set by this row does not outlive it.
        g_cdu_subpage[1][c.group] = 0;
    }
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        // These globals outlast the fixture, so they return to the state with nothing copied,
        // which is -1 for line and page.
        g_copied_leg[cdu] = CopiedLeg{};
        g_cdu_copied_line[cdu] = g_cdu_copied_page[cdu] = -1;
        g_cdu_page_group[cdu] = 0;
    }
}

}  // namespace
