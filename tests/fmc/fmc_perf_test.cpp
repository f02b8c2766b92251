/*
 * Checks the FMC's performance rules, first as functions of their arguments and then through
 * thrust_limits_update. The first tests pass plain values and need no setup: the climb derate, the
 * choice of N1 limit, the N1 references, the reference speeds, the maximum altitude and the order
 * of the takeoff speeds. The last test works on globals instead: it changes a selection, calls the
 * update and reads the N1 values handed to the EEC. Its steps build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "autoflight/autoflight_modes.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_perf.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "perf/n1_limit_select.h"
#include "sim/sim_mirror.h"

namespace {

TEST(FmcPerf, ClimbDerateWashesOutBetweenTenAndFifteenThousandFeet) {
    // Derate 1 takes off 3 and derate 2 takes off 6, in full up to 10,000 ft and then falling
    // linearly to nothing at 15,000 ft. Halfway, at 12,500 ft, derate 2 still takes 6 x 0.5 = 3,
    // so 90 becomes 87.
    struct Case {
        int32_t derate;
        double altitude, expected;
    } cases[] = {
        {1, 5000, 87.0}, {1, 10000, 87.0}, {1, 12500, 88.5}, {1, 15000, 90.0}, {1, 30000, 90.0},
        {2, 9000, 84.0}, {2, 12500, 87.0}, {2, 15000, 90.0}, {0, 5000, 90.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(derated_climb_n1(90.0, c.derate, c.altitude), c.expected, 1e-9) << c.derate << " " << c.altitude;
}

TEST(FmcPerf, LimitModeByPhaseSpeedModeAndAutoflight) {
    // The cruise and MCP altitudes stay the same for all rows. The MCP's 35000 lies above the
    // aircraft in the last row, which is why a level change there asks for climb thrust even in
    // the descent phase.
    N1ModeInputs base{};
    base.auto_reduction = true;
    base.altitude = 20000;
    base.cruise_alt = 35000;
    base.mcp_altitude = 35000;
    // The first row also sets an engine-out mode and go-around, so it shows that the manual choice
    // comes before both. The two cruise rows, 1000 ft and 100 ft below the cruise altitude, fall
    // on either side of the change from climb to cruise thrust.
    struct Case {
        const char* what;
        int32_t manual;
        FlightPhase phase;
        SpeedMode speed_mode;
        PitchMode pitch;
        bool go_around, auto_reduction;
        double altitude;
        int32_t expected;
    } cases[] = {
        {"manual wins", 4, FlightPhase::Climb, SpeedMode::EngineOut, PitchMode::kGoAround, true, true, 20000, 4},
        {"engine-out climb", 0, FlightPhase::Climb, SpeedMode::EngineOutCas, PitchMode::kNone, false, true, 20000, kN1Con},
        {"engine-out cruise", 0, FlightPhase::Cruise, SpeedMode::EngineOutMach, PitchMode::kNone, false, true, 35000, kN1Con},
        {"go-around thrust", 0, FlightPhase::Climb, SpeedMode::None, PitchMode::kNone, true, true, 20000, kN1Ga},
        {"glideslope", 0, FlightPhase::Approach, SpeedMode::None, PitchMode::kApp, false, true, 2000, kN1Ga},
        {"climb phase", 0, FlightPhase::Climb, SpeedMode::None, PitchMode::kVnav, false, true, 20000, kN1Clb},
        {"cruise below the cruise altitude", 0, FlightPhase::Cruise, SpeedMode::None, PitchMode::kVnav, false, true, 34000, kN1Clb},
        {"at cruise altitude", 0, FlightPhase::Cruise, SpeedMode::None, PitchMode::kVnav, false, true, 34900, kN1Crz},
        {"descent", 0, FlightPhase::Descent, SpeedMode::None, PitchMode::kVnav, false, true, 20000, kN1Crz},
        {"no reduction: climb stays out", 0, FlightPhase::Climb, SpeedMode::None, PitchMode::kVnav, false, false, 20000, kN1Crz},
        {"no reduction: level change", 0, FlightPhase::Cruise, SpeedMode::None, PitchMode::kLvlChg, false, false, 20000, kN1Crz},
        {"level change toward the MCP", 0, FlightPhase::Descent, SpeedMode::None, PitchMode::kLvlChg, false, true, 20000, kN1Clb},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one row's inputs out of the next.
        N1ModeInputs in = base;
        in.manual = c.manual;
        in.phase = c.phase;
        in.phase_speed_mode = c.speed_mode;
        in.pitch_mode = c.pitch;
        in.go_around = c.go_around;
        in.auto_reduction = c.auto_reduction;
        in.altitude = c.altitude;
        EXPECT_EQ(n1_limit_mode_for(in), c.expected) << c.what;
    }
}

TEST(FmcPerf, N1ReferencesFromTheSetSelection) {
    const double limit[2] = {96.1, 96.4};
    // Selection 1 takes only engine 1's value, 0 only engine 2's and 3 the common one; a value of
    // 0 is unset and falls back to the engine's limit. In the second row engine 2 therefore stays
    // at 96.4 although 80 is entered for it.
    struct Case {
        uint8_t selection;
        double both, eng1, eng2;
        double ref1, ref2;
    } cases[] = {
        {1, 0, 0, 0, 96.1, 96.4},        // ENG 1 unset: both limits
        {1, 0, 90, 80, 90.0, 96.4},
        {0, 0, 90, 80, 96.1, 80.0},
        {3, 95, 90, 80, 95.0, 95.0},
        {3, 0, 90, 80, 96.1, 96.4},
        {2, 95, 90, 80, 96.1, 96.4},     // AUTO
        {7, 95, 90, 80, 96.1, 96.4},
    };
    for (const Case& c : cases) {
        // The values go in as common, engine 1, engine 2; swapping them would still compile.
        N1SetSelection set{c.selection, {c.both, c.eng1, c.eng2}};
        double out[2];
        n1_references(set, limit, out);
        EXPECT_DOUBLE_EQ(out[0], c.ref1) << int(c.selection);
        EXPECT_DOUBLE_EQ(out[1], c.ref2) << int(c.selection);
    }
}

TEST(FmcPerf, ReferenceSpeedsInterpolateOverWeightAndExtendTheEnds) {
    // From 100,000 lb to 94,000 lb the speeds fall by 3 and 4, and by the same again down to
    // 88,000 lb, so the line runs on there instead of stopping at a fixed speed.
    struct Case {
        double lb, a, b;
    } cases[] = {
        {150000, 255.0, 222.5}, {200000, 279.0, 255.0}, {94000, 228.0, 182.0}, {100000, 231.0, 186.0},
        {190000, 274.0, 249.0}, {88000, 225.0, 178.0},
    };
    for (const Case& c : cases) {
        double a = 0, b = 0;
        ASSERT_TRUE(reference_speeds(c.lb, &a, &b));
        EXPECT_NEAR(a, c.a, 1e-9) << c.lb;
        EXPECT_NEAR(b, c.b, 1e-9) << c.lb;
    }
    // -5 is no speed the function would give, so finding it again shows that a weight of 0 returns
    // false without writing the output.
    double a = -5, b = -5;
    EXPECT_FALSE(reference_speeds(0, &a, &b));
    EXPECT_EQ(a, -5);
}

TEST(FmcPerf, MaximumAltitudeIsCutToFeetAndCapped) {
    EXPECT_EQ(max_altitude_store(41200.0), 41000);
    // Cut, not rounded: rounding would give 38000.
    EXPECT_EQ(max_altitude_store(37999.9), 37999);
    EXPECT_EQ(max_altitude_store(-1000.0), -1000);
    // Converting a NaN to an integer is undefined in C++, so it has to be caught first; the result
    // is the same -1000 that the line above passes through.
    EXPECT_EQ(max_altitude_store(std::nan("")), -1000);
}

TEST(FmcPerf, TakeoffSpeedsAreStoredInAscendingOrder) {
    // The first two are out of order, so 142 and 139 must change places while 150 stays.
    double v[3] = {142, 139, 150};
    sort_takeoff_speeds(v);
    EXPECT_EQ(v[0], 139);
    EXPECT_EQ(v[1], 142);
    EXPECT_EQ(v[2], 150);
}

}  // namespace

// The EEC's N1 values follow the FMC: the selected limit, the derated climb (CLB-2 lowers the EEC's ceiling),
// the CON or go-around rating only while it is the limit in force, and with both FMCs failed the EEC keeps what
// it had.
TEST(FmcPerfEec, TheEecsN1ValuesFollowTheLimitAndTheClimbDerate) {
    g_tok_radio_altitude.value.n = 3000.0;   // above the thrust reduction: no takeoff limit
    g_climb_thrust_request = 1;
    // A manual choice forces the limit in force, so no flight phase or autoflight mode has to be
    // set up.
    g_n1_limit_manual = kN1Con;
    thrust_limits_update();
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kContinuous);
    EXPECT_GT(g_fmc_n1_values[0].con_ga, 0.0);
    EXPECT_EQ(g_fmc_n1_values[0].con_ga, g_n1_con[0]);
    EXPECT_EQ(g_fmc_n1_values[1].con_ga, g_n1_con[1]);
    g_n1_limit_manual = kN1Ga;
    // The EEC values change only in this call, so it has to follow every new selection.
    thrust_limits_update();
    EXPECT_EQ(g_fmc_n1_values[0].con_ga, g_n1_ga[0]);
    g_n1_limit_manual = kN1Clb;
    CLB_N1_Reduces_select_SEL = 0;
    thrust_limits_update();
    // Taken by value, because the next update overwrites the global that the derated climb is
    // compared with.
    const FmcN1Values full = g_fmc_n1_values[0];
    EXPECT_EQ(full.selected, g_n1_limit[0]);
    EXPECT_EQ(full.climb, g_n1_climb[0]);
    EXPECT_GT(full.climb, 0.0);
    EXPECT_EQ(full.con_ga, 0.0) << "CON is not offered in the climb: it would hide the derate";
    CLB_N1_Reduces_select_SEL = 2;
    thrust_limits_update();
    // The same 6 that derate 2 takes off in full in the derate test above.
    EXPECT_NEAR(g_fmc_n1_values[0].climb, full.climb - 6.0, 1e-9) << "CLB-2 below 10,000 ft";
    EXPECT_NEAR(g_fmc_n1_values[1].climb, g_n1_climb[1], 1e-9);

    const FmcN1Values derated = g_fmc_n1_values[0];
    g_fmc_failed[0] = g_fmc_failed[1] = 1;
    // The derate is removed while both FMCs are failed. An update that still wrote the values
    // would raise the climb N1 by 6, so finding it unchanged proves that they are held.
    CLB_N1_Reduces_select_SEL = 0;
    thrust_limits_update();
    EXPECT_EQ(g_fmc_n1_values[0].climb, derated.climb);
    EXPECT_EQ(g_fmc_n1_values[0].selected, derated.selected);
}
