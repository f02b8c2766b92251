/*
 * Drives fmc_speed_schedule through climb, cruise and descent and checks both the speed it returns
 * and the reason code that says which rule set it. The schedule takes its inputs mostly from
 * globals: speed modes, selected and ECON speeds, restrictions, flaps, MCP state and route lists.
 * The fixture brings many of these to a neutral state, and a test then sets the ones its rule
 * needs. Tests that fill the route lists, the descent path or the speed markers put them back
 * themselves, because the fixture does not. The last test calls next_speed_constraint directly on
 * a two-leg route.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "autoflight/vnav_speed_values.h"
#include "base/units.h"
#include "cdu/keys/vnav_entries.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "fmc/core/fmc_speed_schedule.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/core/speed_constraint.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/route_list.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/econ_speeds.h"
#include "perf/fmc_lookups.h"
#include "perf/vref.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "support/borrowed_legs.h"

namespace {

// 65,000 kg is about 143,300 lb; lookups that take pounds get it divided by kKgPerPound.
constexpr double kKg = 65000.0;
constexpr double kOat = -20.0;

// Holds the neutral starting state: airborne, flaps up, no speed mode, no restriction and no speed
// intervention. A new test can rely on that state, but must itself clean up any global that SetUp
// does not write.
class Schedule : public ::testing::Test {
protected:
    void SetUp() override {
        saved_limits_ = g_perf_limits_speeds;
        g_variant = 1;
        g_tok_on_ground.value.n = 0.0;
        g_tok_altitude.value.n = 0.0;
        g_flap_lever = 0;
        g_le_flap_left = g_le_flap_right = 0.0;
        g_mcp_speed_window_open = g_spd_intv = g_fmc_avail = 0;
        g_mcp_ias_mach = 1;
        // Minus one means no go-around is running; a positive count switches off the approach
        // speeds in descent.
        g_toga_countdown = -1;
        // Minus one means no VREF is selected, so the approach speed is computed from the weight.
        g_approach_vref = -1;
        g_wind_corr = 5;
        g_v2 = -1.0;
        g_mod_pending = g_mod_group2_pending = g_mod_group3_pending = g_mod_group4_pending = 0;
        for (int i = 0; i < 2; ++i) {
            g_clb_speed_mode[i] = g_crz_speed_mode[i] = g_crz_clb_speed_mode[i] = g_crz_des_speed_mode[i] = SpeedMode::None;
            g_des_speed_mode[i] = SpeedMode::None;
            g_crz_step_state[i] = CruiseStep::Level;
            // An altitude of -1 stands for no restriction, so the selected speeds come through
            // unreduced.
            g_clb_restr_alt[i] = g_speed_restriction_alt[i] = -1;
        }
        g_gross_weight = kKg;
        g_cost_index = 50;
        g_transition_altitude = 18000;
        g_in_hold = 0;
    }
    void TearDown() override { g_perf_limits_speeds = saved_limits_; }

    // Live call at an altitude with the ISA pressure of it.
    static double live(int32_t phase, double alt, double height, int32_t* reason, int32_t route = 0,
                       const FlightPlanLeg* leg = nullptr) {
        // The third argument from the end is the mode. Mode 0 is the live schedule, which also
        // stores its reason in g_fmc_speed_reason; modes 1 and 2 leave that global alone.
        return fmc_speed_schedule(route, leg, kKg, phase, 35000, alt, height, kOat, p16(alt), 1, 0.0, 0, 0, reason);
    }
    // The schedule takes pressure in sixteenths of a hectopascal: 1013.25 hPa is passed as 16,212.
    static double p16(double alt) { return isa_pressure_hpa(alt) * 16.0; }
    // Gives the calibrated airspeed for a Mach number at the fixture's OAT and weight. The weight
    // is converted to pounds here, while the schedule itself takes kilograms.
    static double cas_of(double mach, double alt) {
        return airspeed_tas_to_cas(mach, alt, kOat, 1, p16(alt), 1, 1, kKg / kKgPerPound);
    }
    PerfLimitSpeeds saved_limits_{};
};

TEST_F(Schedule, OutsideTheFlightPhasesNothing) {
    for (int32_t phase : {0, 6, -1}) {
        // Starting from 99 shows that the schedule writes 0 to the reason and does not just leave
        // it untouched.
        int32_t reason = 99;
        EXPECT_EQ(live(phase, 10000, 10000, &reason), 0.0) << phase;
        EXPECT_EQ(reason, 0) << phase;
    }
}

// The pages name the speed flown by the live schedule's reason; predictions and checks of the MOD copies
// must not overwrite it.
TEST_F(Schedule, OnlyTheLiveScheduleKeepsItsReason) {
    g_clb_speed_mode[0] = SpeedMode::SelectedCas;
    g_clb_sel_speed[0] = 270;
    int32_t reason = 0;
    live(2, 10000, 10000, &reason);
    EXPECT_EQ(reason, 5);
    EXPECT_EQ(g_fmc_speed_reason, 5);
    // The second copy gets a different mode from the live one, so a call that stored its own
    // reason could be told from the 5 already there.
    g_clb_speed_mode[1] = SpeedMode::SelectedMach;
    g_clb_sel_mach[1] = 0.7;
    g_mod_group2_pending = 1;
    for (int32_t mode : {1, 2}) {
        fmc_speed_schedule(0, nullptr, kKg, 2, 35000, 10000, 10000, kOat, p16(10000), 1, 0.0, mode, 0, &reason);
        EXPECT_EQ(g_fmc_speed_reason, 5) << mode;
    }
    live(0, 10000, 10000, &reason);
    EXPECT_EQ(g_fmc_speed_reason, 0) << "no phase, no speed flown";
}

TEST_F(Schedule, ClimbSelectionsLimitsAndPlacards) {
    struct Case {
        const char* what;
        SpeedMode mode;
        double sel_cas, sel_mach;
        // This is the lever position, not degrees: 5 is flaps 15 and 8 is flaps 40.
        int32_t lever;
        double le, min_cas, max_cas;
        double speed;
        int32_t reason;
    } cases[] = {
        {"selected Mach 1.2", SpeedMode::SelectedMach, 250, 1.2, 0, 0, 100, 340, 0.999, 6},
        {"selected CAS", SpeedMode::SelectedCas, 270, 0.7, 0, 0, 100, 340, 270, 5},
        {"selected CAS passes no limits", SpeedMode::SelectedCas, 330, 0.7, 0, 0, 100, 300, 330, 5},
        {"flaps 15 placard", SpeedMode::SelectedCas, 210, 0.7, 5, 0, 100, 340, 195, 24},
        {"flaps 1 placard", SpeedMode::SelectedCas, 260, 0.7, 1, 0, 100, 340, 245, 28},
        {"flaps 40 placard", SpeedMode::SelectedCas, 200, 0.7, 8, 0, 100, 340, 161, 21},
        {"leading-edge flaps", SpeedMode::SelectedCas, 240, 0.7, 0, 10, 100, 340, 230, 20},
        {"ECON: minimum above maximum wins", SpeedMode::None, 0, 0, 0, 0, 280, 250, 280, 1},
        {"ECON: maximum", SpeedMode::None, 0, 0, 0, 0, 100, 250, 250, 1},
    };
    // ECON speeds are clamped to the maximum first and the minimum last: 300 kt with limits of 280
    // and 250 becomes 250 and then 280. Selected speeds skip these limits but not the flap
    // placards, so 210 kt at flaps 15 becomes 195.
    g_econ_speed[0] = 300;
    g_econ_climb[0] = 0.9;
    for (const Case& c : cases) {
        g_clb_speed_mode[0] = c.mode;
        g_clb_sel_speed[0] = int32_t(c.sel_cas);
        g_clb_sel_mach[0] = c.sel_mach;
        g_flap_lever = uint8_t(c.lever);
        g_le_flap_left = c.le;
        g_perf_limits_speeds.min_cas[0] = c.min_cas;
        g_perf_limits_speeds.max_cas[0] = c.max_cas;
        int32_t reason = 0;
        EXPECT_NEAR(live(2, 10000, 10000, &reason), c.speed, 1e-9) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
}

TEST_F(Schedule, ClimbBelowTheAccelerationHeightAndRestriction) {
    int32_t reason = 0;
    EXPECT_DOUBLE_EQ(live(1, 800, 800, &reason), 145.0);   // V2 unset
    EXPECT_EQ(reason, 16);
    // With V2 known, the initial climb flies V2 + 20 kt, here 170.
    g_v2 = 150.0;
    EXPECT_DOUBLE_EQ(live(1, 800, 800, &reason), 170.0);
    EXPECT_EQ(reason, 16);
    // On the ground the MCP speed held from before takeoff, + 20 kt.
    g_tok_on_ground.value.n = 1.0;
    // V2 is still 150, which would give 170, so 175 shows that the held MCP speed comes first on
    // the ground.
    g_mcp_speed_held = 155;
    EXPECT_DOUBLE_EQ(live(1, 0, 0, &reason), 175.0);
    EXPECT_EQ(reason, 16);
    g_tok_on_ground.value.n = 0.0;
    // Climb restriction 250 kt below 10000 ft, and while the autoflight levels within 50 ft above it.
    g_clb_speed_mode[0] = SpeedMode::SelectedCas;
    g_clb_sel_speed[0] = 290;
    g_clb_restr_alt[0] = 10000;
    g_clb_restr_speed[0] = 250;
    g_af_target_alt = 20000;
    EXPECT_DOUBLE_EQ(live(2, 9000, 9000, &reason), 250.0);
    EXPECT_EQ(reason, 19);
    EXPECT_DOUBLE_EQ(live(2, 11000, 11000, &reason), 290.0);
    // Exactly 50 ft above the restriction still counts. The autoflight target decides here, since
    // the aircraft at 11,000 ft is already above the restriction and flew 290 with the higher
    // target.
    g_af_target_alt = 10050;
    EXPECT_DOUBLE_EQ(live(2, 11000, 11000, &reason), 250.0);
}

TEST_F(Schedule, EconCruiseBelowTheCrossoverFliesTheCasOfItsMach) {
    g_cruise_alt = 25000;
    g_econ_cruise[0] = 0.72;
    // At 25,000 ft the aircraft is below this crossover, so the Mach is returned as knots with
    // reason 31; with the crossover at 24,000 ft the same 0.72 comes back as a Mach with reason
    // 32.
    g_crossover_alt = 27000;
    int32_t reason = 0;
    EXPECT_NEAR(live(3, 25000, 25000, &reason), cas_of(0.72, 25000), 1e-9);
    EXPECT_EQ(reason, 31);
    g_crossover_alt = 24000;   // above the crossover: the Mach
    EXPECT_NEAR(live(3, 25000, 25000, &reason), 0.72, 1e-9);
    EXPECT_EQ(reason, 32);
}

TEST_F(Schedule, DescentFlapManeuverAndApproachSpeeds) {
    g_des_speed_mode[0] = SpeedMode::SelectedCas;
    // Chosen below VREF30 + 20, so the flap maneuver speed has to raise it. The later 180 kt is
    // above that floor and is returned as selected.
    g_des_sel_speed[0] = 150;
    g_flap_lever = 5;   // flaps 15: VREF30 + 20
    int32_t reason = 0;
    EXPECT_NEAR(live(4, 5000, 5000, &reason), vref_lookup(kKg, 30, 0) + 20.0, 1e-9);
    EXPECT_EQ(reason, 75);
    g_des_sel_speed[0] = 180;   // already above: unchanged
    EXPECT_DOUBLE_EQ(live(4, 5000, 5000, &reason), 180.0);
    EXPECT_EQ(reason, 59);
    g_flap_lever = 0;
    // Approach region: below 1500 ft the selected VREF + WIND CORR, else VREF40 at the FMC weight.
    g_approach_vref = 140;
    EXPECT_DOUBLE_EQ(live(4, 1000, 1000, &reason), 145.0);
    EXPECT_EQ(reason, 65);
    g_approach_vref = -1;
    EXPECT_NEAR(live(4, 1000, 1000, &reason), vref_lookup(kKg, 40, 1000) + 5.0, 1e-9);
    EXPECT_EQ(reason, 65);
    // Between the two approach cases the height alone changes: at 2,500 ft the speed is VREF30 +
    // 40 without the wind correction, and the reason changes from 65 to 66.
    EXPECT_NEAR(live(4, 2500, 2500, &reason), vref_lookup(kKg, 30, 2500) + 40.0, 1e-9);
    EXPECT_EQ(reason, 66);
    g_toga_countdown = 100;   // after a go-around the approach region is left alone
    EXPECT_DOUBLE_EQ(live(4, 1000, 1000, &reason), 180.0);
}

TEST_F(Schedule, SpeedInterventionFliesTheMcpSpeed) {
    // Intervention needs the open speed window, the intervention flag and the FMC available;
    // clearing the last one below ends it.
    g_mcp_speed_window_open = g_spd_intv = g_fmc_avail = 1;
    // A Mach in the window is in thousandths, so 780 means 0.78. The window's 1200 is held to
    // 0.999 in climb but passes as 1.2 in cruise.
    struct Case {
        int32_t phase;
        uint8_t ias;
        int32_t window;
        double speed;
        int32_t reason;
    } cases[] = {{2, 1, 250, 250, 29}, {2, 0, 1200, 0.999, 30}, {3, 1, 260, 260, 55},
                 {3, 0, 1200, 1.2, 56},  {4, 1, 270, 270, 80},  {4, 0, 780, 0.78, 81}};
    for (const Case& c : cases) {
        g_mcp_ias_mach = c.ias;
        g_mcp_speed = c.window;
        int32_t reason = 0;
        EXPECT_NEAR(live(c.phase, 30000, 30000, &reason), c.speed, 1e-9) << c.phase << " " << int(c.ias);
        EXPECT_EQ(reason, c.reason) << c.phase << " " << int(c.ias);
    }
    // Not without the FMC, and not on the ground.
    g_fmc_avail = 0;
    int32_t reason = 0;
    live(2, 30000, 30000, &reason);
    // The loop leaves the MCP in Mach with 780 in the window, for which intervention in climb
    // would give reason 30.
    EXPECT_NE(reason, 30);
}

TEST_F(Schedule, PredictionsComputeTheirSpeedsAfresh) {
    // Values far from any computed result, so a prediction that read the stored speeds would miss
    // the expected ones clearly.
    g_econ_speed[0] = 999;   // stored values are not used
    g_econ_climb[0] = 0.99;
    int32_t reason = 0;
    const double p = p16(20000);
    const double v = fmc_speed_schedule(0, nullptr, kKg, 2, 35000, 20000, 20000, kOat, p, 1, 0.0, 2, 0, &reason);
    // Recomputes the ECON climb speed from what mode 2 should use: the fixture's cost index 50, no
    // wind, and the OAT less the base temperature at 20,000 ft.
    const double cas = econ_speed_ci_wind(50, kKg, 0.0, kOat - isa_deviation_base_c(20000));
    EXPECT_NEAR(v, cas, 1e-9);
    EXPECT_EQ(reason, 1);
    g_clb_speed_mode[0] = SpeedMode::ClimbMaxRate;
    EXPECT_NEAR(fmc_speed_schedule(0, nullptr, kKg, 2, 35000, 20000, 20000, kOat, p, 1, 0.0, 2, 0, &reason),
                max_rate_climb_speed(kKg / kKgPerPound), 1e-9);
    EXPECT_EQ(reason, 3);
}

TEST_F(Schedule, HoldConstraintAndRouteIndexOutsideTheLists) {
    static FlightPlanLeg hold{};
    BorrowedLegs borrowed;
    hold.type = LegType::kHold;
    hold.lat = 47.0;
    hold.lon = -122.0;
    hold.speed_constraint = 1;
    hold.speed_in_knots = 1;
    // An at-or-below constraint can just lower a speed: the selected 250 kt comes down to 210.
    hold.speed_kind = SpeedConstraint::kAtOrBelow;
    hold.speed_kt = 210;
    hold.vpath_valid = 1;
    g_in_hold = 1;
    g_crz_speed_mode[0] = SpeedMode::SelectedCas;
    g_crz_sel_speed[0] = 250;
    FlightPlanLeg* saved = g_route_heads[0];
    g_route_heads[0] = &hold;
    int32_t reason = 0;
    EXPECT_DOUBLE_EQ(live(3, 15000, 15000, &reason, 0, &hold), 210.0);
    EXPECT_EQ(reason, 43);
    // A route index past the four lists reads no route.
    for (int32_t route : {4, 7, -1}) {
        EXPECT_DOUBLE_EQ(live(3, 15000, 15000, &reason, route, &hold), 250.0) << route;
        EXPECT_EQ(reason, 35) << route;
    }
    g_route_heads[0] = saved;
}

TEST_F(Schedule, DescentTakesTheDescentPathsSpeedAtTheAircraft) {
    g_des_speed_mode[0] = SpeedMode::SelectedCas;
    g_des_sel_speed[0] = 300;
    // The path point is used while the index lies within the count, so both are set here and both
    // are cleared at the end.
    g_vertical_path_count = 3;
    g_vertical_path[1] = TrajectoryPoint{};
    g_vertical_path_index = 1;
    const double up = flaps_up_maneuver_speed(kKg, 0.0);
    const struct {
        const char* what;
        double path_speed, altitude;
        int32_t path_code, speed, reason;
    } cases[] = {
        {"the path's speed and reason", 250.0, 15000.0, 57, 250, 57},
        {"below the flaps-up speed under FL200: raised", up - 20.0, 15000.0, 57, static_cast<int32_t>(up), 71},
        {"above FL200 not raised", up - 20.0, 25000.0, 69, static_cast<int32_t>(up - 20.0), 69},
    };
    for (const auto& c : cases) {
        g_vertical_path[1].path_speed = c.path_speed;
        g_vertical_path[1].path_speed_code = c.path_code;
        int32_t reason = 0;
        // The table keeps speeds as whole knots, so a truncated flaps-up speed can be nearly 1 kt
        // low; the tolerance covers that.
        EXPECT_NEAR(live(4, c.altitude, c.altitude, &reason), c.speed, 1.0) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
    int32_t reason = 0;
    // Mode 2 ignores the path point that the live calls used and returns the selected 300 kt.
    EXPECT_DOUBLE_EQ(fmc_speed_schedule(0, nullptr, kKg, 4, 35000, 15000, 15000, kOat, p16(15000), 1, 0.0, 2, 1,
                                        &reason), 300.0) << "the predictions fly their own schedule";
    // SetUp does not touch the path, and a path left here would replace the selected speed in
    // later descent tests.
    g_vertical_path_index = -1;
    g_vertical_path_count = 0;
}

TEST_F(Schedule, TheDescentPathHonoursTheConstraintsItStillReaches) {
    FlightPlanLeg legs[3]{};
    BorrowedLegs borrowed;
    for (int i = 0; i < 3; ++i) {
        legs[i].type = LegType::kStar;
        legs[i].lat = 46.0;
        legs[i].lon = -122.0;
        legs[i].flt_phase = LegPhase::kDescent;
        // Three legs of 20 NM put the constraint 60 NM ahead. The cases fit a descent of 300 ft
        // per NM: 60 NM covers 18,000 ft, so from 20,000 ft the constraint does not yet apply.
        legs[i].path_dist = 20.0;
        legs[i].next = i < 2 ? &legs[i + 1] : nullptr;
    }
    legs[2].speed_constraint = 1;
    legs[2].speed_in_knots = 1;
    legs[2].speed_kind = SpeedConstraint::kAt;
    legs[2].speed_kt = 230;
    g_des_speed_mode[0] = SpeedMode::SelectedCas;
    g_des_sel_speed[0] = 280;
    FlightPlanLeg* saved = g_route_heads[0];
    g_route_heads[0] = &legs[0];
    const struct {
        double altitude;
        int32_t speed, reason;
    } cases[] = {{15000, 230, 67}, {18000, 230, 67}, {20000, 280, 59}};   // 60 NM ahead: reached from 18,000 ft
    for (const auto& c : cases) {
        int32_t reason = 0;
        EXPECT_DOUBLE_EQ(fmc_speed_schedule(0, &legs[0], kKg, 4, 35000, c.altitude, c.altitude, kOat, 0.0, 0, 0.0, 2,
                                            0, &reason), c.speed) << c.altitude;
        EXPECT_EQ(reason, c.reason) << c.altitude;
    }
    // The legs are local to this test, so the list must not point at them after it returns. The
    // EXPECT checks do not leave the function, so this line runs even after one fails.
    g_route_heads[0] = saved;
}

TEST_F(Schedule, TheRestrictionMarkerSetsTheMargin) {
    g_des_speed_mode[0] = SpeedMode::SelectedCas;
    g_des_sel_speed[0] = 300;
    g_speed_restriction[0] = 240;
    g_speed_restriction_alt[0] = 10000;
    int32_t reason = 0;
    EXPECT_DOUBLE_EQ(live(4, 10900, 10900, &reason), 240.0) << "1,000 ft above the restriction without a marker";
    EXPECT_DOUBLE_EQ(live(4, 11500, 11500, &reason), 300.0);
    // A valid marker replaces the 1,000 ft margin with its own altitude. At 11,500 ft the
    // restriction now applies, because the aircraft is below the marker at 12,000; at 12,500 it
    // does not.
    g_speed_markers[0].valid = 1;
    g_speed_markers[0].kind = 2;
    g_speed_markers[0].altitude = 12000;
    g_speed_marker_count = 1;
    EXPECT_DOUBLE_EQ(live(4, 11500, 11500, &reason), 240.0);
    EXPECT_EQ(reason, 69);
    EXPECT_DOUBLE_EQ(live(4, 12500, 12500, &reason), 300.0);
    // The fixture does not clear the markers, so one left here would widen the margin in later
    // tests.
    g_speed_markers[0] = RouteMarker{};
    g_speed_marker_count = 0;
    g_speed_restriction_alt[0] = -1;
}

TEST(SpeedConstraint, KindsAgainstTheCandidate) {
    static FlightPlanLeg a{}, b{};
    BorrowedLegs borrowed;
    a.next = &b;
    b.prev = &a;
    for (FlightPlanLeg* l : {&a, &b}) l->flt_phase = LegPhase::kDescent;
    a.vpath_valid = 1;   // a descent search ends at the first leg off the path: a is on it
    b.speed_constraint = 1;
    b.speed_in_knots = 1;
    b.speed_kt = 250;
    FlightPlanLeg* saved = g_route_heads[1];
    g_route_heads[1] = &a;
    // An exact constraint replaces the candidate from either side, an at-or-above one raises it
    // and an at-or-below one lowers it. When the candidate already satisfies the constraint, the
    // reason keeps the caller's -1.
    struct Case {
        SpeedConstraint kind;
        double candidate, result;
        int32_t reason;
    } cases[] = {{SpeedConstraint::kAt, 260, 250, 67}, {SpeedConstraint::kAt, 240, 250, 67}, {SpeedConstraint::kAtOrAbove, 260, 260, -1}, {SpeedConstraint::kAtOrAbove, 240, 250, 67},
                 {SpeedConstraint::kAtOrBelow, 260, 250, 67}, {SpeedConstraint::kAtOrBelow, 240, 240, -1}};
    for (const Case& c : cases) {
        b.speed_kind = c.kind;
        int32_t reason = -1;
        EXPECT_DOUBLE_EQ(next_speed_constraint(1, &a, 0, 3, c.candidate, 10000, 0, 0, 0, kKg, &reason), c.result)
            << static_cast<int>(c.kind) << " " << c.candidate;
        EXPECT_EQ(reason, c.reason) << static_cast<int>(c.kind) << " " << c.candidate;
    }
    int32_t reason = -1;
    b.speed_kind = SpeedConstraint::kAt;
    // Index 4 is just past the four route lists; the candidate comes back unchanged, as it does
    // for a null leg.
    EXPECT_DOUBLE_EQ(next_speed_constraint(4, &a, 0, 3, 300, 10000, 0, 0, 0, kKg, &reason), 300);
    EXPECT_DOUBLE_EQ(next_speed_constraint(1, nullptr, 0, 3, 300, 10000, 0, 0, 0, kKg, &reason), 300);
    EXPECT_EQ(reason, -1);
    // Backward from b reaches a only; a has no constraint.
    EXPECT_DOUBLE_EQ(next_speed_constraint(1, &b, 1, 3, 300, 10000, 0, 0, 0, kKg, &reason), 300);
    // The search in descent ends after the first leg off the path, constrained or not.
    a.vpath_valid = 0;
    EXPECT_DOUBLE_EQ(next_speed_constraint(1, &a, 0, 3, 300, 10000, 0, 0, 0, kKg, &reason), 300);
    g_route_heads[1] = saved;
}

}  // namespace
