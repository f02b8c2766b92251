/*
 * Compares the performance lookups with expected table values: climb and holding speeds,
 * long-range Mach, optimum and maximum altitudes, and turbulence N1. The lookups read weight, cost
 * index, rating, variant and speed limits from globals as well as from their arguments, so a test
 * sets those globals and then calls. The fixture resets the shared ones first and restores the
 * speed limits afterwards. Weights go in as kilograms, except for the two climb speed lookups,
 * which take pounds.
 */
#include <gtest/gtest.h>

#include "fmc/core/fmc_values.h"
#include "base/units.h"
#include "perf/fmc_lookups.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"

namespace fmc_lookups_test {

namespace {

// Converts thousands of pounds to kilograms: 150 gives 68,038.5.
double kg(double thousand_lb) { return thousand_lb * 1000.0 * 0.45359; }

class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        // The LRC test overwrites the Mach limits; without this copy its 0.65 minimum would stay
        // in force for later tests in the same process.
        saved_ = g_perf_limits_speeds;
        g_engine_rating = 0;
        g_variant = 1;
        g_cost_index = 0;
        g_gross_weight = -1.0;
    }
    void TearDown() override { g_perf_limits_speeds = saved_; }
    PerfLimitSpeeds saved_{};
};

TEST_F(Lookups, MaxRateAndMaxAngle) {
    // The speeds keep changing outside 94,000 to 190,000 lb instead of stopping at the end values:
    // 88,000 lb gives 225 kt, 3 below the 94,000 lb rate speed.
    struct Case {
        double lb, rate, angle;
    } cases[] = {{94000, 228, 182}, {130000, 245.5, 206.5}, {190000, 274, 249}, {200000, 279, 255}, {88000, 225, 178}};
    for (const Case& c : cases) {
        EXPECT_NEAR(max_rate_climb_speed(c.lb), c.rate, 1e-9) << c.lb;
        EXPECT_NEAR(speed_by_weight_t(c.lb), c.angle, 1e-9) << c.lb;
    }
}

TEST_F(Lookups, EngineOutClimbReadsEachWeightOnItsOwnAltitudeAxis) {
    struct Case {
        double klb, alt, kt;
    } cases[] = {{94, 30000, 181}, {100, 30000, 187}, {97, 30000, 184}, {105, 25000, 190.5},
                 {185, 35000, 262.0 + 2.0 / 9}, {190, 0, 252}, {200, 0, 259}};
    for (const Case& c : cases) EXPECT_NEAR(perf_lookup_weight_alt(kg(c.klb), c.alt), c.kt, 1e-9) << c.klb;
}

TEST_F(Lookups, LrcMachTellingRowsAndLimits) {
    const double weights[10] = {94, 110, 120, 130, 140, 150, 160, 170, 180, 190};
    const double at10[10] = {0.42, 0.445, 0.46, 0.477, 0.492, 0.507, 0.522, 0.537, 0.552, 0.568};
    const double at29[10] = {0.594, 0.63, 0.656, 0.68, 0.703, 0.723, 0.741, 0.76, 0.776, 0.789};
    const double at41[10] = {0.752, 0.792, 0.796, 0.795, 0.79, 0.781, 0.78, 0.78, 0.78, 0.78};
    g_perf_limits_speeds.min_mach[1] = 0.3;
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(perf_lookup_int_weight(kg(weights[i]), 10000), at10[i], 1e-9) << i;
        EXPECT_NEAR(perf_lookup_int_weight(kg(weights[i]), 29000), at29[i], 1e-9) << i;
        EXPECT_NEAR(perf_lookup_int_weight(kg(weights[i]), 41000), at41[i], 1e-9) << i;
    }
    // The table value here is 0.789, so the result shows the maximum cutting it to 0.6.
    g_perf_limits_speeds.max_mach[1] = 0.6;
    EXPECT_NEAR(perf_lookup_int_weight(kg(190), 29000), 0.6, 1e-9);
    g_perf_limits_speeds.min_mach[1] = 0.65;   // the minimum last: it wins over a smaller maximum
    EXPECT_NEAR(perf_lookup_int_weight(kg(94), 10000), 0.65, 1e-9);
}

TEST_F(Lookups, HoldingSpeedWeightAndAltitudeSources) {
    g_gross_weight = 150000 * kKgPerPound;
    EXPECT_NEAR(perf_lookup_gw_alt(20000), 222, 1e-9);
    EXPECT_NEAR(perf_lookup_gw_alt(41000), 230, 1e-9);
    // With a negative altitude argument the lookup takes the aircraft's altitude, so -1000 and
    // -5000 both give the 30,000 ft speed.
    g_tok_altitude.value.n = 30000;
    EXPECT_NEAR(perf_lookup_gw_alt(-1000), 226, 1e-9);
    EXPECT_NEAR(perf_lookup_gw_alt(-5000), 226, 1e-9);
    // No FMC gross weight: the simulator's.
    g_gross_weight = 0.0;
    g_gross_weight_kg = 180000 * kKgPerPound;
    EXPECT_NEAR(perf_lookup_gw_alt(30000), 249, 1e-9);
    g_gross_weight_kg = 90000 * kKgPerPound;
    EXPECT_NEAR(perf_lookup_gw_alt(1500), 179, 1e-9);
}

TEST_F(Lookups, OptimumAltitudeByCostIndex) {
    // The loss with temperature is not linear: at 150 klb and cost index 0, 38,000 ft falls by 100
    // ft at ISA +15, by 1,000 at +20 and by 3,600 at +30.
    struct Case {
        int32_t ci;
        double klb, isa, ft;
    } cases[] = {
        {0, 150, 0, 38000},     {10, 150, 0, 37900},    {20, 150, 0, 37800},  {450, 150, 0, 33800},
        {600, 150, 0, 30500},   {150, 160, 0, 35800},   {100, 120, 0, 41000},  // capped
        {0, 150, 15, 37900},    {0, 150, 20, 37000},    {0, 150, 30, 34400},
    };
    for (const Case& c : cases) {
        g_cost_index = c.ci;
        EXPECT_NEAR(perf_lookup_weight_setting(kg(c.klb), c.isa), c.ft, 1e-6) << c.ci << " " << c.klb;
    }
}

TEST_F(Lookups, MaxAltitudeThrustAndBuffetLimits) {
    int32_t code = 0;
    // At this weight the 41,000 ft ceiling holds for all three CGs, and the code is then 2, the
    // same as for the thrust limit.
    for (double cg : {5.0, 23.0, 40.0}) {
        EXPECT_NEAR(max_altitude_lookup(kg(130), cg, 0, &code), 41000, 1e-9) << cg;
        EXPECT_EQ(code, 2) << cg;
    }
    // 185 klb: thrust 41000 - 5700 = 35300; buffet at CG 5: 41000 - 4100 = 36900 (code 2);
    // at ISA +30 the thrust limit falls by 3600 more.
    EXPECT_NEAR(max_altitude_lookup(kg(185), 5, 0, &code), 35300, 1e-6);
    EXPECT_EQ(code, 2);
    // A CG well forward of 5 % carries the buffet limit (36900 + (-36/18) x 900) below the thrust limit.
    EXPECT_NEAR(max_altitude_lookup(kg(185), -31, 0, &code), 35100, 1e-6);
    EXPECT_EQ(code, 1);
    // The thrust limit drops 5,700 ft over the 48 klb up to 185 klb, so 170 klb takes 33/48 of it;
    // ISA +30 takes 3,600 ft more, leaving 33,481.25 ft.
    EXPECT_NEAR(max_altitude_lookup(kg(170), 5, 30, &code), 41000 - 33.0 / 48 * 5700 - 3600, 1e-6);
    EXPECT_EQ(code, 2);
}

TEST_F(Lookups, EngineOutMaxAltitudeByRating) {
    // Rating 7 gives the same altitude as rating 0, so a rating outside the known ones still
    // yields a result.
    struct Case {
        int32_t rating;
        double klb, isa, ft;
    } cases[] = {{2, 95, 0, 32600}, {2, 95, 10, 32600}, {2, 190, 20, 13000}, {1, 146, 0, 22700},
                 {0, 138, 20, 16800}, {7, 138, 20, 16800}, {2, 172, 0, 20000}, {2, 85, 0, 34600}};
    for (const Case& c : cases) {
        g_engine_rating = c.rating;
        EXPECT_NEAR(altitude_by_weight_rating(kg(c.klb), c.isa), c.ft, 1e-6) << c.rating << " " << c.klb;
    }
    g_engine_rating = 2;
    const double at15 = altitude_by_weight_rating(kg(150), 15);
    EXPECT_LE(at15, 22500);
    EXPECT_GE(at15, 20800);
}

TEST_F(Lookups, TurbulenceN1ByVariant) {
    g_gross_weight_kg = 60000;
    EXPECT_NEAR(perf_lookup_current_gw(25000), 74.3, 1e-9);
    EXPECT_NEAR(perf_lookup_current_gw(15000), 66.1, 1e-9);
    g_gross_weight_kg = 85000;
    EXPECT_NEAR(perf_lookup_current_gw(35000), 85.7, 1e-9);
    g_variant = 2;
    EXPECT_NEAR(perf_lookup_current_gw(35000), 85.7, 1e-9);
    g_variant = 4;
    // A variant without a table gives 0.0, not the values of another variant.
    EXPECT_EQ(perf_lookup_current_gw(35000), 0.0);
    g_variant = 0;
    const double seven = perf_lookup_current_gw(35000);
    g_variant = 3;
    EXPECT_LT(seven, perf_lookup_current_gw(35000));
}

}  // namespace

}  // namespace fmc_lookups_test
