#include <gtest/gtest.h>

#include <cmath>

#include "fmc/core/fmc_values.h"
#include "perf/efb_limits.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"

namespace {

class EfbLimits : public ::testing::Test {
protected:
    void SetUp() override {
        g_variant = 1;
        g_engine_rating = 0;
        g_to_n1_select = 0;
    }
    // Sea level, calm, flap 5, packs on, no anti-ice, dry, no contaminant.
    static double takeoff(double runway, double oat, int32_t packs = 2, int32_t anti_ice = 1, uint8_t dry = 1,
                          double depth = 0, double wind = 0) {
        return efb_takeoff_table(runway, wind, 0, 5, oat, 0, dry, packs, anti_ice, depth);
    }
};

TEST_F(EfbLimits, WindCorrectedLength) {
    struct Setup {
        int32_t variant, rating;
    } setups[] = {{1, 0}, {1, 1}, {2, 2}, {3, 1}, {3, 2}};   // engine indexes 0..4
    for (const Setup& s : setups) {
        g_variant = s.variant;
        g_engine_rating = s.rating;
        for (uint8_t dry : {0, 1}) {
            EXPECT_EQ(efb_wind_corrected_length(3000, 0, dry), 3000.0) << s.variant << s.rating << int(dry);
            EXPECT_LT(efb_wind_corrected_length(3000, -10, dry), 3000.0);
            EXPECT_GT(efb_wind_corrected_length(3000, 20, dry), 3000.0);
        }
    }
    g_variant = 1;
    g_engine_rating = 0;
    EXPECT_EQ(efb_wind_corrected_length(3000, -15, 1), 2400.0);
    EXPECT_EQ(efb_wind_corrected_length(1200, 40, 1), 1450.0);
}

TEST_F(EfbLimits, RunwayLimitedWeightAndItsCorrections) {
    EXPECT_NEAR(takeoff(1200, -40), 58300, 1e-6);
    EXPECT_NEAR(takeoff(3200, 30), 88400, 1e-6);
    EXPECT_NEAR(takeoff(3200, 2), 90700, 1e-6);   // saturated
    // Packs setting 2 has no 0.4 t credit; every other setting keeps it.
    EXPECT_NEAR(takeoff(2000, 20, 1) - takeoff(2000, 20), 400, 1e-6);
    EXPECT_NEAR(takeoff(2000, 20, 0) - takeoff(2000, 20), 400, 1e-6);
    // Anti-ice settings 2 and 3 only, dry or wet values.
    EXPECT_NEAR(takeoff(2000, 10, 2, 2) - takeoff(2000, 10), -650, 1e-6);
    EXPECT_NEAR(takeoff(2000, 10, 2, 3, 0) - takeoff(2000, 10, 2, 1, 0), -750, 1e-6);
    EXPECT_EQ(takeoff(2000, 10, 2, 4), takeoff(2000, 10));
    // A depth of 0 corrects nothing, also wet; a depth does.
    EXPECT_EQ(takeoff(2000, 10, 2, 1, 0, 0), efb_takeoff_table(2000, 0, 0, 5, 10, 0, 0, 2, 1, 0));
    EXPECT_LT(takeoff(2000, 10, 2, 1, 0, 3), takeoff(2000, 10, 2, 1, 0, 0));
    // Flap: linear in the flap number.
    EXPECT_NEAR(efb_takeoff_table(2000, 0, 0, 1, 10, 0, 1, 2, 1, 0) - takeoff(2000, 10), -3000, 1e-6);
    EXPECT_NEAR(efb_takeoff_table(2000, 0, 0, 20, 10, 0, 1, 2, 1, 0) - takeoff(2000, 10), 1500, 1e-6);
    // A tailwind shortens the runway the weight comes from.
    EXPECT_LT(takeoff(2000, 10, 2, 1, 1, 0, -10), takeoff(2000, 10));
}

TEST_F(EfbLimits, FieldLength) {
    // On a table row at the coldest column, full thrust: 1.15 x that row's length.
    EXPECT_NEAR(efb_takeoff_field_length(60400, 0, -40, 0, 0, -100, 1, 0), 1200 * 1.15, 1e-6);
    EXPECT_NEAR(efb_takeoff_field_length(85100, 0, -40, 0, 0, -100, 1, 0), 2200 * 1.15, 1e-6);
    const double full = efb_takeoff_field_length(70000, 0, 20, 0, 0, -100, 1, 0);
    EXPECT_GT(efb_takeoff_field_length(70000, 0, 20, 0, 0, 45, 1, 0), full);   // the assumed temperature
    EXPECT_GT(efb_takeoff_field_length(70000, 0, 20, 0, 2, -100, 1, 0), full);  // TO-2
    EXPECT_GT(efb_takeoff_field_length(70000, 0, 20, 1, 0, -100, 1, 0), full);  // wet
    // A weight above the saturated rows stays finite.
    EXPECT_TRUE(std::isfinite(efb_takeoff_field_length(95000, 0, -40, 0, 0, -100, 1, 0)));
    for (int32_t variant : {0, 4}) {
        g_variant = variant;
        EXPECT_EQ(efb_takeoff_field_length(70000, 0, 20, 0, 0, 45, 1, 0), 0.0);
    }
}

TEST_F(EfbLimits, MaximumLandingWeight) {
    EXPECT_NEAR(efb_max_landing_weight(0, 0, 30, 0), 77500, 1e-6);
    EXPECT_NEAR(efb_max_landing_weight(0, 0, -54, 14500), 68100, 1e-6);
    EXPECT_NEAR(efb_max_landing_weight(10, 0, 30, 0), 79000, 1e-6);
    EXPECT_NEAR(efb_max_landing_weight(-10, 0, 30, 0), 69900, 1e-6);
    EXPECT_NEAR(efb_max_landing_weight(20, 0, 30, 0), 80500, 1e-6);   // the wind extrapolates
    const double w54 = efb_max_landing_weight(0, 0, 54, 0), w50 = efb_max_landing_weight(0, 0, 50, 0);
    EXPECT_NEAR(efb_max_landing_weight(0, 0, 60, 0), w54 + 1.5 * (w54 - w50), 1e-6);
    EXPECT_EQ(efb_max_landing_weight(0, 123, 30, 0), efb_max_landing_weight(0, 0, 30, 0));
    g_variant = 0;
    EXPECT_NEAR(efb_max_landing_weight(0, 0, 30, 0), 77500, 1e-6);
    g_variant = 3;
    EXPECT_GT(efb_max_landing_weight(0, 0, 30, 0), 77500);
    g_variant = 4;
    EXPECT_EQ(efb_max_landing_weight(0, 0, 30, 0), 0.0);
}

}  // namespace
