#include <gtest/gtest.h>

#include "perf/airspeed.h"
#include "base/units.h"
#include "perf/atmosphere.h"
#include "perf/perf_tables.h"
#include "perf/stall_buffet.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "systems/flaps.h"

namespace {


class StallBuffet : public ::testing::Test {
protected:
    void SetUp() override {
        g_variant = 1;
        g_te_flap_left = 0.0;
        g_gross_weight_kg = 100000.0 * kKgPerPound;
        g_tok_oat.value.n = -56.5;
        set_pressure_altitude(41000.0);
    }
    static void set_pressure(double p16) { token_record(kTokStaticPressure)->value.n = p16; }
    static void set_pressure_altitude(double ft) {
        set_pressure(isa_pressure_hpa(ft) * 16.0);
        g_tok_altitude.value.n = ft;
    }
    static double cas(double mach) {
        return airspeed_tas_to_cas(mach, 41000.0, g_tok_oat.value.n, 1, tok(kTokStaticPressure), 1, 1,
                                   g_gross_weight_kg / kKgPerPound);
    }
};

TEST_F(StallBuffet, StallSpeedByFlapAndWeight) {
    struct Case {
        double flap, weight_lb, kt;
    } cases[] = {{0, 80000, 128},  {0, 175000, 176}, {60, 120000, 116}, {30, 100000, 124}, {160, 150000, 118.5},
                 {0, 70000, 122.5}, {0, 180000, 177}, {200, 80000, 84}};
    for (const Case& c : cases) {
        g_te_flap_left = c.flap;
        g_gross_weight_kg = c.weight_lb * kKgPerPound;
        EXPECT_NEAR(stall_speed_lookup(), c.kt, 1e-9) << c.flap << " " << c.weight_lb;
    }
}

// At 100,000 lb and 41000 ft: CG 5 % gives u 104.5, the load-factor weight E runs 96.69 .. 128.4 with the band
// fraction (0.8 g is already the 0.3 band by n - 0.5), and the low-speed boundary is the larger of table A at u (0.59685) and table B at E.
TEST_F(StallBuffet, LoadFactorBandsPickTheLowSpeedBoundary) {
    struct Case {
        double g, mach;
    } cases[] = {{0.5, 0.59685},   {0.7, 0.59685},   {0.8, 0.617359}, {0.81, 0.617359}, {1.0, 0.617359},
                 {1.3, 0.617359}, {1.5, 0.673160},  {1.6, 0.701062}, {2.5, 0.701062}};
    for (const Case& c : cases) EXPECT_NEAR(buffet_speed_low(41000, 5, c.g), cas(c.mach), 0.01) << c.g;
}

TEST_F(StallBuffet, CgBlendsTheFiveAndThirtyFivePercentTables) {
    // 20 % is halfway (u 101): table A gives 0.58623; at 5 % u is the 5 % table's 104.5.
    EXPECT_NEAR(buffet_speed_low(41000, 20, 0.7), cas(0.586230), 0.01);
    EXPECT_NEAR(buffet_speed_low(41000, 5, 0.7), cas(0.59685), 0.01);
    // 40 % extrapolates past the 35 % table to a lighter u.
    EXPECT_LT(buffet_speed_low(41000, 40, 0.7), buffet_speed_low(41000, 35, 0.7));
}

TEST_F(StallBuffet, HighSpeedBoundaryAndItsCap) {
    // Boundary Mach at E 120.47 (1.5 g): 0.839292; the cap at 41000 ft is far below 340 kt, so C - 5 rules when
    // smaller.
    const double s = cas(0.839292), c = cas(0.82);
    EXPECT_NEAR(buffet_speed_high(41000, 5, 1.5), std::min(s, c - 5.0), 0.01);

    // Find the pressures that make the cap (Mach 0.82) 341 kt and 330 kt; the boundary near Mach 0.86 at 20000 ft
    // is above both, so the cap limits the result.
    auto pressure_for_cap = [&](double kt) {
        double lo = 1000.0, hi = 16000.0;
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2.0;
            set_pressure(mid);
            (cas(0.82) < kt ? lo : hi) = mid;
        }
        return (lo + hi) / 2.0;
    };
    set_pressure(pressure_for_cap(341.0));
    EXPECT_NEAR(buffet_speed_high(20000, 5, 1.0), 335.0, 1e-6);
    set_pressure(pressure_for_cap(330.0));
    EXPECT_NEAR(buffet_speed_high(20000, 5, 1.0), 325.0, 1e-3);
}

TEST_F(StallBuffet, CapUsesThePresentAltitudeNotTheArgument) {
    // With the pressure given, only the cap reads g_tok_altitude; the result must not change with the argument's
    // altitude through the cap, only through the boundary table.
    const double at_41 = buffet_speed_high(41000, 5, 1.5);
    g_tok_altitude.value.n = 10000.0;
    EXPECT_DOUBLE_EQ(buffet_speed_high(41000, 5, 1.5), at_41);
}

TEST_F(StallBuffet, SevenAndTenHaveNoBuffetSpeeds) {
    for (int32_t v : {0, 4}) {
        g_variant = v;
        EXPECT_EQ(buffet_speed_low(35000, 20, 1.0), 0.0) << v;
        EXPECT_EQ(buffet_speed_high(35000, 20, 1.0), 0.0) << v;
    }
    g_variant = 3;
    EXPECT_GT(buffet_speed_low(35000, 20, 1.0), 0.0);
    EXPECT_GT(buffet_speed_high(35000, 20, 1.0), 0.0);
}

TEST(BuffetTables, TellingRows) {
    auto row = [](const double* t, int cols, int alt) { return std::vector<double>(t + alt * cols, t + alt * cols + cols); };
    using V = std::vector<double>;
    EXPECT_EQ(row(kBuffetLowA8, 8, 0), (V{0.345, 0.44, 0.453, 0.455, 0.47, 0.475, 0.477, 0.495}));
    EXPECT_EQ(row(kBuffetLowA8, 8, 11), (V{0.565, 0.75, 0.765, 0.774, 0.774, 0.774, 0.78, 0.78}));
    EXPECT_EQ(row(kBuffetLowB8, 9, 0), (V{0.33, 0.427, 0.428, 0.45, 0.454, 0.476, 0.479, 0.48, 0.499}));
    EXPECT_EQ(row(kBuffetLowB8, 9, 11), (V{0.58, 0.763, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78}));
    const V high33 = {0.865, 0.864, 0.864, 0.864, 0.859, 0.85, 0.848, 0.839, 0.839, 0.837, 0.831, 0.827, 0.827};
    for (int a = 0; a < 8; ++a) EXPECT_EQ(row(kBuffetHigh8, 13, a), high33) << a;
    EXPECT_EQ(row(kBuffetHigh8, 13, 11),
              (V{0.861, 0.84, 0.825, 0.81, 0.798, 0.78, 0.78, 0.78, 0.78, 0.78, 0.812, 0.805, 0.82}));
    EXPECT_EQ(row(kBuffetHigh9, 14, 0),
              (V{0.865, 0.865, 0.865, 0.865, 0.864, 0.863, 0.862, 0.862, 0.858, 0.857, 0.85, 0.849, 0.848, 0.845}));
    EXPECT_EQ(row(kBuffetHigh9, 14, 11),
              (V{0.86, 0.825, 0.81, 0.794, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78, 0.78}));
}

}  // namespace
