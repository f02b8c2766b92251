/*
 * Checks the ECON speed functions: climb CAS, descent CAS, Mach by flight phase, and the selector
 * that dispatches to them. Cost index and weight drive every one of these speeds; climb CAS also
 * takes wind and temperature deviation, and Mach takes altitude and phase. The limits and the
 * engine rating are globals, not arguments, so the fixture resets them around each test. Weights
 * are written in thousands of pounds and converted to kilograms for the calls.
 */
#include <gtest/gtest.h>

#include "fmc/core/fmc_values.h"
#include "perf/econ_speeds.h"
#include "perf/perf_tables.h"
#include "sim/aircraft_config.h"

namespace econ_speeds_test {

namespace {

// The ECON tables count 0.45359 kg per pound.
double kg(double thousand_lb) { return thousand_lb * 1000.0 * 0.45359; }

class Econ : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests overwrite single limit entries, so the whole struct is copied here and put back in
        // TearDown. The rating is not saved; setting it to 0 before each test keeps a value such
        // as 9 from reaching the next one here.
        saved_ = g_perf_limits_speeds;
        g_engine_rating = 0;
    }
    void TearDown() override { g_perf_limits_speeds = saved_; }
    PerfLimitSpeeds saved_{};
};

TEST_F(Econ, ClimbCasCostIndexWeightWindAndTemperature) {
    // Weight interpolates linearly: 142 is midway between 94 and 190, so the result is midway
    // between 246 and 295, 270.5. Positive wind is a tailwind and lowers the speed; a headwind
    // raises it.
    struct Case {
        int32_t ci;
        double klb, wind, isa, kt;
    } cases[] = {
        {200, 94, 0, 40, 314},     {250, 94, 0, 40, 314},     // CI held at 200
        {0, 94, 0, 0, 246},        {-20, 94, 0, 0, 246},      // and at 0
        {0, 190, 0, 0, 295},       {0, 200, 0, 0, 295},       // weight capped at 190
        {0, 142, 0, 0, 270.5},     {10, 94, 0, 0, 251},
        {0, 94, 300, 0, 224},      {0, 94, -245, 0, 306},     // 300 kt tailwind along 150..250: -22
        {0, 94, 0, -60, 249},      {0, 94, 0, 10, 243},
        {140, 190, 0, 0, 335},                                // the 335 kt ceiling
    };
    for (const Case& c : cases)
        EXPECT_NEAR(econ_speed_ci_wind(c.ci, kg(c.klb), c.wind, c.isa), c.kt, 1e-9) << c.ci << " " << c.klb;
}

TEST_F(Econ, ClimbCasPerfLimits) {
    g_perf_limits_speeds.max_cas[0] = 280;
    EXPECT_DOUBLE_EQ(econ_speed_ci_wind(100, kg(150), 0, 0), 280);
    // The minimum is applied last, so a minimum above the maximum wins.
    g_perf_limits_speeds.min_cas[0] = 300;
    // Without limits this case gives 246. The 280 maximum leaves it alone and the 300 minimum
    // lifts it; with the order reversed the result would be 280.
    EXPECT_DOUBLE_EQ(econ_speed_ci_wind(0, kg(94), 0, 0), 300);
}

TEST_F(Econ, DescentCasExtrapolatesWithoutLimits) {
    // At CI 0 the slope is 42 kt per 51 klb, so 80 klb, 14 below the lightest table weight, gives
    // about 186.5 instead of holding 198. High cost indexes level off at 330.
    struct Case {
        int32_t ci;
        double klb, kt;
    } cases[] = {{0, 94, 198}, {20, 145, 255}, {40, 94, 328}, {30, 94, 291.5}, {0, 80, 198 - 14.0 / 51 * 42},
                 {600, 120, 330}, {280, 180, 330}};
    for (const Case& c : cases) EXPECT_NEAR(speed_by_alt_weight(c.ci, kg(c.klb)), c.kt, 1e-9) << c.ci << " " << c.klb;
}

TEST_F(Econ, MachTellingRowsAndCaps) {
    // The arrays below run parallel to these weights, in thousands of pounds, so index i must mean
    // the same weight in all of them.
    const double weights[10] = {94, 110, 120, 130, 140, 150, 160, 170, 180, 190};
    const double at25[10] = {0.5, 0.541, 0.565, 0.585, 0.605, 0.626, 0.646, 0.666, 0.682, 0.698};
    const double at35[10] = {0.622, 0.672, 0.697, 0.724, 0.746, 0.765, 0.778, 0.78, 0.778, 0.775};
    const double at41ci120[10] = {0.816, 0.808, 0.805, 0.801, 0.794, 0.786, 0.786, 0.786, 0.786, 0.786};
    const double at10ci60[10] = {0.586, 0.592, 0.599, 0.608, 0.617, 0.625, 0.632, 0.638, 0.642, 0.647};
    for (int i = 0; i < 10; ++i) {
        const double w = kg(weights[i]);
        EXPECT_NEAR(econ_speed_mach(0, w, 25000, 2), at25[i], 1e-9) << i;
        EXPECT_NEAR(econ_speed_mach(0, w, 35000, 2), at35[i], 1e-9) << i;
        // The table entries 0.816 and 0.808 exceed the 0.805 cap at this altitude, so the
        // expectation cuts them; the later ones pass unchanged.
        EXPECT_NEAR(econ_speed_mach(120, w, 41000, 2), std::min(at41ci120[i], 0.805), 1e-9) << i;
        EXPECT_NEAR(econ_speed_mach(500, w, 41000, 2), std::min(at41ci120[i], 0.805), 1e-9) << i;   // CI limit
        EXPECT_NEAR(econ_speed_mach(60, w, 10000, 2), std::min(at10ci60[i], 0.603), 1e-9) << i;
    }
}

TEST_F(Econ, MachBandsAndFloors) {
    // The 10000 ft CI 0 light value 0.384 is raised to 0.4 in the first band even with a lower phase minimum.
    g_perf_limits_speeds.min_mach[1] = 0.3;
    EXPECT_NEAR(econ_speed_mach(0, kg(94), 10000, 2), 0.4, 1e-9);
    // At exactly 15000 ft the 15000-20000 band reads the 15000 ft table (CI 30, 130 klb) at fraction 0.
    const double t15 = kEconMach[1 * kEconCiRows * kEconWeights + 3 * kEconWeights + 3];
    EXPECT_NEAR(econ_speed_mach(30, kg(130), 15000, 2), std::min(t15, 0.66), 1e-9);
    EXPECT_NEAR(econ_speed_mach(30, kg(130), 14999.999, 2), std::min(t15, 0.66), 1e-6);
    // Between 20000 and 25000 ft both tables are read at CI 70 at most; at 25000 ft CI 100 counts.
    EXPECT_DOUBLE_EQ(econ_speed_mach(100, kg(150), 22000, 2), econ_speed_mach(70, kg(150), 22000, 2));
    EXPECT_GT(econ_speed_mach(100, kg(150), 25000, 2), econ_speed_mach(70, kg(150), 25000, 2));
    // Weight above 190 klb reads 190.
    EXPECT_DOUBLE_EQ(econ_speed_mach(40, kg(230), 30000, 2), econ_speed_mach(40, kg(190), 30000, 2));
}

TEST_F(Econ, MachPhaseLimitsAndRatings) {
    // The limit arrays are indexed by phase minus 1: phase 1 is cut from 0.775 to 0.7, phase 3 is
    // raised from 0.622 to 0.78, and phase 2 keeps its table value.
    g_perf_limits_speeds.max_mach[0] = 0.7;   // climb
    g_perf_limits_speeds.min_mach[2] = 0.78;  // descent
    EXPECT_NEAR(econ_speed_mach(0, kg(190), 35000, 1), 0.7, 1e-9);
    EXPECT_NEAR(econ_speed_mach(0, kg(94), 35000, 3), 0.78, 1e-9);
    EXPECT_NEAR(econ_speed_mach(0, kg(94), 35000, 2), 0.622, 1e-9);
    g_engine_rating = 1;
    const double r27 = econ_speed_mach(0, kg(94), 35000, 2);
    EXPECT_NE(r27, 0.622);
    g_engine_rating = 9;   // an unknown rating reads the LEAP-1B27 tables
    EXPECT_DOUBLE_EQ(econ_speed_mach(0, kg(94), 35000, 2), r27);
}

TEST_F(Econ, SelectByType) {
    const double w = kg(150);
    // The type is not the phase. Types 1 and 2 match Mach phases 1 and 2, but type 3 is descent
    // CAS and type 4 is Mach phase 3. A type outside 0..4 returns 0.0.
    EXPECT_DOUBLE_EQ(econ_speed_select(30000, w, 50, 20, 5, 0), econ_speed_ci_wind(50, w, 20, 5));
    EXPECT_DOUBLE_EQ(econ_speed_select(30000, w, 50, 20, 5, 1), econ_speed_mach(50, w, 30000, 1));
    EXPECT_DOUBLE_EQ(econ_speed_select(30000, w, 50, 20, 5, 2), econ_speed_mach(50, w, 30000, 2));
    EXPECT_DOUBLE_EQ(econ_speed_select(30000, w, 50, 20, 5, 3), speed_by_alt_weight(50, w));
    EXPECT_DOUBLE_EQ(econ_speed_select(30000, w, 50, 20, 5, 4), econ_speed_mach(50, w, 30000, 3));
    EXPECT_EQ(econ_speed_select(30000, w, 50, 20, 5, 5), 0.0);
    EXPECT_EQ(econ_speed_select(30000, w, 50, 20, 5, -1), 0.0);
}

}  // namespace

}  // namespace econ_speeds_test
