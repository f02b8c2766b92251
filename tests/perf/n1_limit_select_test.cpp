/*
 * Checks how n1_limit_select picks the thrust limit for the moment and which mode it reports. The
 * choice rests on the phase argument, the radio altitude, the thrust reduction settings and the
 * selected limit, all but the first held in globals. A normal call also writes g_n1_limit_mode,
 * and later calls can depend on it, so the order of calls within a test matters. Expected values
 * come from calling the takeoff, climb, continuous and go-around tables directly with the same
 * conditions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fmc/core/fmc_perf_values.h"
#include "base/units.h"
#include "fmc/core/fmc_values.h"
#include "perf/atmosphere.h"
#include "perf/n1_limit_select.h"
#include "perf/n1_limits.h"
#include "sim/aircraft_config.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_conditioning.h"
#include "systems/ice_rain.h"

namespace {

constexpr double kLb = 150000.0;
double p16(double h) { return isa_pressure_hpa(h) * 16.0; }

// Starts on the ground in a takeoff setup with no derate, no assumed temperature, packs on and
// anti-ice off, so the selector and the table calls see the same bleed state.
class N1Select : public ::testing::Test {
protected:
    void SetUp() override {
        g_engine_rating = 0;
        g_to_n1_select = 0;
        g_assumed_temp = kNoTemperature;
        THR_REDUCTION = 1500;
        g_options.AutoThrustReduction = 0;
        g_options.QuietClimb = 0;
        g_climb_thrust_request = 0;
        // Selection 3 is the climb limit; the tests use 1 for go-around, 2 for continuous, 4 for
        // cruise and 0 for none.
        g_n1_limit_sel = 3;
        g_n1_limit_mode = ThrustLimitMode::kNone;
        CLB_N1_Reduces_select_SEL = 0;
        g_pack_valve_open[0] = g_pack_valve_open[1] = 1;
        g_eng_anti_ice_valve_pos[0] = g_eng_anti_ice_valve_pos[1] = 0;
        g_tok_radio_altitude.value.n = 0.0;
        g_cutback_n1 = 0.0;
        g_cutback_armed = 0;
        g_cruise_alt = 0;
        // The same weight as kLb, in kilograms, so code reading the global and code given the
        // argument agree.
        g_gross_weight_kg = kLb * kKgPerPound;
    }
    // The argument before the weight is the query flag. With 0 the call updates g_n1_limit_mode,
    // while query() passes 1 and just returns the limit.
    static double normal(double alt, double v = 150, double oat = 15, int32_t phase = 1) {
        return n1_limit_select(0, phase, 0, alt, v, oat, p16(alt), 0, kLb);
    }
    static double query(double alt, double v = 150, double oat = 15, int32_t phase = 1) {
        return n1_limit_select(0, phase, 0, alt, v, oat, p16(alt), 1, kLb);
    }
    // Reads the assumed temperature and takeoff selection at the time of the call, so it must be
    // called while the globals still hold what the selector saw.
    static double takeoff_table(double alt, double v, double oat) {
        return takeoff_n1_table(0, alt, v, oat, p16(alt), 1, kNoTemperature, g_assumed_temp, 1, 0, kLb,
                                g_to_n1_select, nullptr, nullptr);
    }
};

TEST_F(N1Select, TakeoffLimitUntilTheThrustReductionOrAClimbMode) {
    // Already above the 1,500 ft reduction height, but with AutoThrustReduction off the takeoff
    // limit stays until a climb mode asks for climb thrust.
    g_tok_radio_altitude.value.n = 1600;
    double n = normal(1600);
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kTakeoff);
    EXPECT_DOUBLE_EQ(n, takeoff_table(1600, 150, 15));
    g_climb_thrust_request = 1;   // VNAV pressed
    EXPECT_DOUBLE_EQ(normal(1600), climb_n1_table(0, 1600, 150, 15, p16(1600), kLb));
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kClimb);

    g_climb_thrust_request = 0;
    g_options.AutoThrustReduction = 1;
    // The reduction height itself still belongs to takeoff; one foot more changes to climb. The
    // mode also goes back from climb to takeoff here once the request is cleared.
    g_tok_radio_altitude.value.n = 1500;
    normal(1500);
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kTakeoff);
    g_tok_radio_altitude.value.n = 1501;
    normal(1501);
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kClimb);
}

TEST_F(N1Select, TakeoffModesBySelection) {
    // An assumed temperature turns selections 0 to 2 into their derated modes. Selection 5 has no
    // mode to report, yet the limit returned is still the table's.
    struct Case {
        int32_t selection;
        double assumed;
        ThrustLimitMode mode;
    } cases[] = {{0, kNoTemperature, ThrustLimitMode::kTakeoff},  {1, kNoTemperature, ThrustLimitMode::kTakeoff1},
                 {2, kNoTemperature, ThrustLimitMode::kTakeoff2}, {0, 45, ThrustLimitMode::kDeratedTakeoff},
                 {1, 45, ThrustLimitMode::kDeratedTakeoff1},      {2, 45, ThrustLimitMode::kDeratedTakeoff2},
                 {3, 45, ThrustLimitMode::kTakeoffBump},          {5, kNoTemperature, ThrustLimitMode::kNone}};
    for (const Case& c : cases) {
        g_to_n1_select = c.selection;
        g_assumed_temp = c.assumed;
        double n = normal(0, 0);
        EXPECT_EQ(g_n1_limit_mode, c.mode) << c.selection << " " << c.assumed;
        // With selection 3 the selector adds a bump on top of the table, so the two differ; the
        // next test measures that difference.
        if (c.selection != 3) {
            EXPECT_DOUBLE_EQ(n, takeoff_table(0, 0, 15));
        }
    }
}

TEST_F(N1Select, BumpAddsToTheFullTakeoffLimit) {
    g_to_n1_select = 0;
    const double full = normal(0, 0);
    g_to_n1_select = 3;
    g_assumed_temp = 45;   // ignored with TO B
    const double bump = normal(0, 0) - full;
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kTakeoffBump);
    EXPECT_GE(bump, 0.9);
    EXPECT_LE(bump, 2.9);
    EXPECT_NEAR(bump, n1_takeoff_bump(0, 0, 15, p16(0), kLb), 1e-9);
}

TEST_F(N1Select, ClimbDerateWashesOutTo15000Feet) {
    g_tok_radio_altitude.value.n = 5000;
    g_options.AutoThrustReduction = 1;
    // The derate takes 6 % N1 for CLB-2 and 3 for CLB-1 up to 10,000 ft, then fades linearly to 0
    // at 15,000. At 12,500 ft half is left, 3 and 1.5. At 15,000 the derated mode is still shown,
    // though nothing is subtracted any more.
    struct Case {
        int32_t derate;
        double alt, reduction;
        ThrustLimitMode mode;
    } cases[] = {{2, 8000, 6, ThrustLimitMode::kClimb2},    {2, 12500, 3, ThrustLimitMode::kClimb2},
                 {2, 15000, 0, ThrustLimitMode::kClimb2},   {2, 15001, 0, ThrustLimitMode::kClimb},
                 {1, 12500, 1.5, ThrustLimitMode::kClimb1}, {1, 9999, 3, ThrustLimitMode::kClimb1},
                 {0, 8000, 0, ThrustLimitMode::kClimb},     {4, 8000, 0, ThrustLimitMode::kNone}};
    for (const Case& c : cases) {
        CLB_N1_Reduces_select_SEL = static_cast<uint8_t>(c.derate);
        double n = normal(c.alt, 250, 0);
        EXPECT_NEAR(n, climb_n1_table(0, c.alt, 250, 0, p16(c.alt), kLb) - c.reduction, 1e-9) << c.alt;
        EXPECT_EQ(g_n1_limit_mode, c.mode) << c.derate << " " << c.alt;
    }
}

TEST_F(N1Select, QueriesWriteNothing) {
    g_n1_limit_mode = ThrustLimitMode::kClimb;
    g_n1_limit_sel = 1;
    g_tok_radio_altitude.value.n = 5000;
    g_options.AutoThrustReduction = 1;
    EXPECT_DOUBLE_EQ(query(3000), ga_n1_table(0, 3000, 150, 15, p16(3000), kLb));
    g_n1_limit_sel = 4;
    // The result does not matter here; the call is made so the final mode check also covers a
    // cruise query.
    query(20000, 280, -20, 2);
    g_n1_limit_sel = 0;
    EXPECT_EQ(query(1000), query(1000));   // at or below the thrust reduction: takeoff
    // The radio altitude is still 5,000 ft, so a query goes by its altitude argument: 1,000 ft is
    // below the reduction height and gives the takeoff limit.
    EXPECT_DOUBLE_EQ(query(1000), takeoff_table(1000, 150, 15));
    EXPECT_EQ(query(2000), 0.0);           // above it not, even in phase class 1
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kClimb);
    // Any other query flag never takes the takeoff limit.
    EXPECT_EQ(n1_limit_select(0, 1, 0, 0, 0, 15, p16(0), 2, kLb), 0.0);
}

TEST_F(N1Select, NoSelectionGivesNothingAndGoAroundPersists) {
    g_tok_radio_altitude.value.n = 5000;
    g_options.AutoThrustReduction = 1;
    g_n1_limit_sel = 0;
    g_n1_limit_mode = ThrustLimitMode::kClimb2;
    EXPECT_EQ(normal(5000), 0.0);
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kNone);
    EXPECT_STREQ(n1_limit_mode_text(g_n1_limit_mode), "----");
    g_n1_limit_sel = 1;
    normal(5000);
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kGoAround);
    EXPECT_STREQ(n1_limit_mode_text(ThrustLimitMode::kGoAround), "G/A");
    // G/A stays through a takeoff-class call on the ground.
    g_tok_radio_altitude.value.n = 0;
    EXPECT_DOUBLE_EQ(normal(0, 0), ga_n1_table(0, 0, 0, 15, p16(0), kLb));
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kGoAround);
    g_n1_limit_sel = 2;
    // Clears the go-around mode left by the calls above, so the continuous limit is chosen from a
    // neutral state.
    g_n1_limit_mode = ThrustLimitMode::kNone;
    g_tok_radio_altitude.value.n = 5000;
    EXPECT_DOUBLE_EQ(normal(5000), con_n1_table(0, 5000, 150, 15, p16(5000), kLb));
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kContinuous);
    // A value outside the enumeration gives dashes, like no mode at all.
    EXPECT_STREQ(n1_limit_mode_text(static_cast<ThrustLimitMode>(99)), "----");
}

TEST_F(N1Select, QuietClimbCutback) {
    g_tok_radio_altitude.value.n = 2000;
    g_options.AutoThrustReduction = 1;
    g_ground_elevation_ft = 500;
    // The restore altitude is a height above the ground. At 2,500 ft the aircraft is 2,000 ft
    // above the 500 ft elevation, so the cutback N1 applies exactly as stored.
    RESTORE_ALT = 3000;
    g_cutback_n1 = 85.5;
    g_cutback_armed = 1;
    g_options.QuietClimb = 1;
    EXPECT_EQ(normal(2500), 85.5);
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kQuietClimb);
    EXPECT_EQ(normal(3600), climb_n1_table(0, 3600, 150, 15, p16(3600), kLb));   // 3100 ft above the ground
    g_options.QuietClimb = 0;
    // The cutback is still armed, so switching the option off is enough to return to the climb
    // limit.
    EXPECT_EQ(normal(2500), climb_n1_table(0, 2500, 150, 15, p16(2500), kLb));
    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kClimb);
}

TEST_F(N1Select, CruiseNeverAboveClimbLessOne) {
    g_tok_radio_altitude.value.n = 30000;
    g_options.AutoThrustReduction = 1;
    g_n1_limit_sel = 4;
    // Runs 60 combinations, with and without a cruise altitude, so that each speed mode's own
    // target speed feeds the cruise limit below, at and above typical cruise heights.
    for (int32_t crz_alt : {0, 35000})
        for (SpeedMode mode : {SpeedMode::None, SpeedMode::SelectedCas, SpeedMode::SelectedMach, SpeedMode::CruiseRta,
                               SpeedMode::EngineOutCas})
            for (double alt : {10000.0, 25000.0, 37000.0})
                for (double v : {200.0, 280.0}) {
                    g_cruise_alt = crz_alt;
                    g_crz_speed_mode[0] = mode;
                    g_crz_sel_speed[0] = 290;
                    g_crz_sel_mach[0] = 0.79;
                    g_crz_eo_speed[0] = 250;
                    g_econ_cruise[0] = 0.78;
                    g_rta_speed[0] = 450;
                    const double oat = isa_deviation_base_c(alt);
                    double n = normal(alt, v, oat, 2);
                    EXPECT_EQ(g_n1_limit_mode, ThrustLimitMode::kCruise);
                    EXPECT_LE(n, climb_n1_table(0, alt, v, oat, p16(alt), kLb) - 1.0 + 1e-9);
                    // A lower bound as well, since a limit of 0 would pass the check against
                    // climb.
                    EXPECT_GT(n, 40.0) << crz_alt << " " << static_cast<int32_t>(mode) << " " << alt << " " << v;
                }
}

}  // namespace
