/*
 * Checks landing distance and the runway-limited landing weight against expected metres and
 * kilograms. The distance cases go through a helper that fills in the neutral temperature and
 * approach speed, so a row shows just the corrections it asks for. The weight cases work the other
 * way, from runway length to weight, and depend on the global aircraft variant, which has to be
 * set before each call.
 */
#include <gtest/gtest.h>

#include "perf/atmosphere.h"
#include "perf/efb_landing.h"
#include "perf/vref.h"
#include "sim/module_context.h"

namespace {

class EfbLanding : public ::testing::Test {
protected:
    // The runway-limited test switches the variant to 2 and 3, so each test has to start again
    // from 1.
    void SetUp() override { g_variant = 1; }
};

// Normal set unless non_normal >= 2; "no corrections": ISA temperature, approach speed VREF, no wind, ALL OP.
struct Landing {
    const char* what;
    int32_t non_normal, condition, flap, autobrake;
    // Weight is in tonnes and elevation in feet. A negative headwind is a tailwind, and the last
    // two fields are offsets from ISA temperature and from VREF, so 0 means no correction.
    double weight, elevation, headwind, oat_above_isa, above_vref;
    int32_t reverser;
    double depth, metres, tolerance;
};

double distance(const Landing& c) {
    // VREF is looked up for the same weight, flap and elevation as the landing, otherwise a speed
    // correction would slip into every case. It takes kilograms, while the distance function takes
    // tonnes.
    const double vref = vref_lookup(c.weight * 1000.0, c.flap, c.elevation);
    return efb_landing_distance(c.non_normal, c.condition, c.flap, c.autobrake, c.weight,
                                isa_temperature_c(c.elevation) + c.oat_above_isa, c.elevation, c.headwind,
                                vref + c.above_vref, c.reverser, c.depth);
}

TEST_F(EfbLanding, DistanceCases) {
    // Depth interpolates from the wet distance at 0 mm to the full value at 13 mm: 6.5 mm gives
    // (1715 + 2935) / 2 = 2325. Depth is held to 3..13 mm, so 1 mm gives about 1996.5. Weight is
    // not held: 17 m per tonne takes 1535 at 65 t to 1705 at 75 t.
    const Landing cases[] = {
        {"dry flap 30 A/B MAX 65 t", 1, 1, 30, 4, 65, 0, 0, 0, 0, 1, 0, 1535, 1e-9},
        {"nothing selected reads A/B MAX", 1, 1, 30, 0, 65, 0, 0, 0, 0, 0, 0, 1535, 1e-9},
        {"75 t extrapolates", 1, 1, 30, 4, 75, 0, 0, 0, 0, 1, 0, 1705, 1e-9},
        {"dry flap 30 A/B 1 70 t", 1, 1, 30, 1, 70, 0, 0, 0, 0, 1, 0, 2735, 1e-9},
        {"wet flap 40 A/B 2 70 t", 1, 2, 40, 2, 70, 0, 0, 0, 0, 1, 0, 2055, 1e-9},
        {"and a 5 kt tailwind", 1, 2, 40, 2, 70, 0, -5, 0, 0, 1, 0, 2220, 1e-9},
        {"dry flap 15 A/B 1 62 t", 1, 1, 15, 1, 62, 0, 0, 0, 0, 1, 0, 2675, 1e-9},
        {"a flap of 10 reads flap 15", 1, 1, 10, 1, 62, 0, 0, 0, 0, 1, 0, 2675, 1e-9},
        {"standing water 6.5 mm", 1, 3, 30, 4, 65, 0, 0, 0, 0, 1, 6.5, 2325, 1e-9},
        {"1 mm counts as 3", 1, 3, 30, 4, 65, 0, 0, 0, 0, 1, 1, 1715 + 1220 * 3 / 13.0, 1e-9},
        {"20 mm counts as 13", 1, 3, 30, 4, 65, 0, 0, 0, 0, 1, 20, 2935, 1e-9},
        {"compacted snow is 3 mm", 1, 5, 30, 4, 65, 0, 0, 0, 0, 1, 10, 1715 + 1220 * 3 / 13.0, 1e-9},
        {"wet ice is 13 mm", 1, 7, 30, 4, 65, 0, 0, 0, 0, 1, 0, 2935, 1e-9},
        {"wet takes no depth", 1, 2, 30, 4, 65, 0, 0, 0, 0, 1, 13, 1715, 1e-9},
        {"flaps up landing dry", 2, 1, 15, 4, 65, 0, 0, 0, 0, 1, 0, 2065, 1e-9},
        {"flaps up landing wet", 2, 2, 15, 1, 65, 0, 0, 0, 0, 1, 0, 2350, 1e-9},
        {"one engine inoperative flaps 15 wet", 14, 2, 15, 4, 60, 0, 0, 0, 0, 1, 0, 1550, 1e-9},
        {"configuration 30 reads 23", 30, 1, 15, 4, 65, 0, 0, 0, 0, 1, 0, 0, 0},   // compared below
    };
    for (const Landing& c : cases) {
        // This row carries no expected distance, only zeros, so it would fail the check below.
        if (c.non_normal == 30) continue;
        EXPECT_NEAR(distance(c), c.metres, c.tolerance) << c.what;
    }
    // Index 17 is the configuration 30 row, the last in the table; inserting a row above it means
    // changing this index.
    Landing c23 = cases[17], c30 = cases[17];
    c23.non_normal = 23;
    EXPECT_DOUBLE_EQ(distance(c30), distance(c23));
}

TEST_F(EfbLanding, CorrectionsAdd) {
    // Dry flap 15 A/B 1, 62 t: +450 m at 5000 ft, -70 m for 5 kt of headwind, +163.0 m at 25 deg C, +87 m for
    // 3 kt above VREF.
    const double vref = vref_lookup(62000, 15, 5000);
    const double d = efb_landing_distance(1, 1, 15, 1, 62, 25, 5000, 5, vref + 3, 1, 0);
    // The corrections are summed, not multiplied: 2675 + 450 - 70 + 163 + 87 = 3305 m. The
    // tolerance is wider because the temperature part is rounded.
    EXPECT_NEAR(d, 2675 + 450 - 70 + 163.0 + 87, 0.1);
    // The reverser columns, without interpolation: wet flap 15 A/B MAX.
    const Landing wet = {"", 1, 2, 15, 4, 65, 0, 0, 0, 0, 1, 0, 0, 0};
    Landing one = wet, none = wet;
    // Reverser 2 and 3 add a fixed 100 m and 200 m to the distance with reverser 1.
    one.reverser = 2;
    none.reverser = 3;
    EXPECT_NEAR(distance(one) - distance(wet), 100, 1e-9);
    EXPECT_NEAR(distance(none) - distance(wet), 200, 1e-9);
    // Distance grows with weight, elevation and tailwind.
    Landing heavy = wet, high = wet, tail = wet;
    // Each copy changes one field of the same wet landing, so a longer distance can come from
    // nothing else.
    heavy.weight = 68;
    high.elevation = 3000;
    tail.headwind = -3;
    EXPECT_GT(distance(heavy), distance(wet));
    EXPECT_GT(distance(high), distance(wet));
    EXPECT_GT(distance(tail), distance(wet));
}

TEST_F(EfbLanding, RunwayLimitedLandingWeight) {
    struct Case {
        const char* what;
        int32_t variant, dry;
        // Wind first changes the usable length, and the weight is read from that: 5 kt of tailwind
        // turns 2000 m into 1820 m, 10 kt of headwind turns 1800 m into 1870 m.
        double headwind, elevation, length, kg, tolerance;
    } cases[] = {
        {"dry 2400 m saturates", 1, 1, 0, 0, 2400, 90700, 1e-6},
        {"dry 2000 m, 5 kt tailwind: 1820 m", 1, 1, -5, 0, 2000, 82110, 1e-6},
        {"wet 1800 m, 10 kt headwind, 5000 ft: 1870 m", 1, 0, 10, 5000, 1800, 64085, 1.0},
        {"dry 1200 m", 2, 1, 0, 0, 1200, 51000, 1e-6},
        {"dry 1800 m at 10000 ft", 1, 1, 0, 10000, 1800, 61200, 1e-6},
        {"737-9 dry 1600 m at 2000 ft", 3, 1, 0, 2000, 1600, 68200, 1e-6},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not per row, so the loop has to set the variant itself.
        g_variant = c.variant;
        EXPECT_NEAR(efb_landing_table_b(c.dry, c.headwind, c.elevation, c.length), c.kg, c.tolerance) << c.what;
    }
    // Above 10000 ft the high-elevation part takes over.
    g_variant = 1;
    EXPECT_NE(efb_landing_table_b(1, 0, 10001, 1800), efb_landing_table_b(1, 0, 10000, 1800));
}

}  // namespace
