/*
 * Checks the conversion between indicated and true airspeed by table lookup, over airspeed,
 * altitude, temperature deviation and weight. Small helpers turn an altitude and a deviation from
 * standard into the temperature and pressure arguments, so that a call lands on a chosen table row
 * and the expected value can be written down exactly. The later tests cover the input flags,
 * blending between rows and beyond them, and Mach numbers. The last ones read the raw tables and
 * check their shape and that the two directions undo each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "perf/airspeed.h"
#include "perf/airspeed_tables.h"
#include "perf/atmosphere.h"
#include "support/generated_source.h"

namespace {

// The static pressure (1/16 hPa) whose pressure altitude is exactly h, so a lookup lands on the row.
double p16_at(double h) { return 16.0 * 1013.25 * std::pow(1.0 - h / 145366.45, 1.0 / 0.190284); }

// An outside temperature giving exactly this deviation at pressure altitude h.
double oat_for(double h, double deviation) { return isa_deviation_base_c(h) + deviation; }

// Both flags are 1, so the lookup takes the temperature and the pressure built here. The two must
// come from the same h, or the deviation would belong to another altitude than the pressure gives.
double cas_to_tas(double v, double h, double dev, double weight) {
    return airspeed_cas_to_tas(v, h, oat_for(h, dev), 1, p16_at(h), 1, 0, weight);
}
double tas_to_cas(double v, double h, double dev, double weight) {
    return airspeed_tas_to_cas(v, h, oat_for(h, dev), 1, p16_at(h), 1, 0, weight);
}

// Altitude in feet, deviation in deg C, weight in pounds. The array is sized for the longer
// true-airspeed axis; the indicated-to-true rows fill 17 entries and leave the rest zero, so their
// loop must stop at kCasAxisCount.
struct TellingRow {
    double altitude, deviation, weight;
    double values[kTasAxisCount];
};

}  // namespace

TEST(Airspeed, IndicatedToTrueReproducesTheFlightTestRows) {
    const TellingRow rows[] = {
        {0, 0, 100000, {0.0, 99.7, 131.8, 141.1, 150.5, 160.0, 169.5, 180.6, 188.7, 198.3, 217.4, 236.4, 255.4,
                        274.2, 292.8, 311.3, 329.7}},
        {30000, 0, 100000, {0.0, 161.8, 213.0, 227.6, 242.4, 257.2, 272.0, 286.7, 301.4, 316.0, 345.0, 373.4,
                            401.3, 428.6, 455.4, 481.6, 507.2}},
        {0, 0, 180000, {0.0, 99.7, 129.4, 139.2, 149.1, 158.9, 172.2, 181.3, 190.5, 199.8, 218.5, 237.2, 255.9,
                        274.6, 293.1, 311.6, 329.9}},
        {0, 20, 100000, {0.0, 103.1, 136.3, 145.9, 155.7, 165.5, 175.3, 185.2, 195.1, 205.0, 224.8, 244.5, 264.1,
                         283.5, 302.8, 322.0, 340.9}},
        {0, -20, 100000, {0.0, 96.2, 127.2, 136.1, 145.2, 154.4, 163.6, 172.8, 182.0, 191.2, 209.7, 228.1, 246.3,
                          264.5, 282.5, 300.3, 318.0}},
    };
    for (const TellingRow& r : rows) {
        // The rows hold bare table values, while the function adds an altitude correction:
        // airspeed 0 at 0 ft has 0.0 in its row but returns 0.2.
        double correction = r.altitude == 0 ? 0.2 : 0.5;
        for (int c = 0; c < kCasAxisCount; ++c)
            EXPECT_NEAR(cas_to_tas(kCasAxis[c], r.altitude, r.deviation, r.weight), r.values[c] + correction, 1e-6)
                << r.altitude << " ft, ISA " << r.deviation << ", " << r.weight << " lb, " << kCasAxis[c] << " kt";
    }
}

TEST(Airspeed, TrueToIndicatedReproducesTheFlightTestRows) {
    const TellingRow rows[] = {
        {0, 0, 100000, {0.0, 138.7, 159.9, 179.3, 201.7, 222.6, 243.7, 264.8, 286.1, 307.7, 329.3, 351.1, 372.8,
                        394.6, 400, 400, 400, 400, 400, 400, 400, 400, 400}},
        {30000, 0, 100000, {0.0, 86.5, 98.9, 110.6, 122.3, 134.7, 148.3, 161.9, 175.3, 189.0, 202.7, 216.5, 230.5,
                            244.7, 259.0, 273.7, 288.4, 303.5, 318.7, 334.3, 350.0, 365.6, 400.0}},
    };
    // The call passes ISA and 100000 lb itself, not the row's fields, so a row for another
    // condition needs the call changed too. No correction is added in this direction.
    for (const TellingRow& r : rows)
        for (int c = 0; c < kTasAxisCount; ++c)
            EXPECT_NEAR(tas_to_cas(kTasAxis[c], r.altitude, 0, 100000), r.values[c], 1e-6)
                << r.altitude << " ft, " << kTasAxis[c] << " kt";
}

TEST(Airspeed, StandardDayAnswersFromTheAltitudeAlone) {
    // Airspeed 0 leaves only the altitude correction.
    EXPECT_NEAR(airspeed_cas_to_tas(0, 0, 0, 0, 0, 0, 0, 100000), 0.2, 1e-9);
    // The correction grows with altitude: 0.2 at sea level, 0.5 in the 30000 ft row above, 1.8
    // here.
    EXPECT_NEAR(airspeed_cas_to_tas(0, 41000, 0, 0, 0, 0, 0, 100000), 1.8, 1e-9);
    // A temperature-given flag other than 1 ignores the temperature.
    double standard = airspeed_cas_to_tas(250, 20000, 0, 0, 0, 0, 0, 140000);
    EXPECT_DOUBLE_EQ(airspeed_cas_to_tas(250, 20000, 40.0, 2, 0, 0, 0, 140000), standard);
    EXPECT_GT(airspeed_cas_to_tas(250, 20000, 40.0, 1, 0, 0, 0, 140000), standard + 10);
    // Without the pressure flag the passed pressure is not used.
    EXPECT_DOUBLE_EQ(airspeed_cas_to_tas(250, 20000, 0, 0, 5000.0, 0, 0, 140000), standard);
    EXPECT_DOUBLE_EQ(airspeed_tas_to_cas(400, 20000, 40.0, 2, 5000.0, 0, 0, 140000),
                     airspeed_tas_to_cas(400, 20000, 0, 0, 0, 0, 0, 140000));
}

TEST(Airspeed, WeightAndTemperatureBlendAndExtrapolate) {
    const double h = 30000, v = 250;
    double light = cas_to_tas(v, h, 0, 100000), heavy = cas_to_tas(v, h, 0, 180000);
    // If the weights gave equal results, the blend checks below would pass even with the weight
    // ignored.
    EXPECT_NE(light, heavy);
    // The tables stand at 100000 and 180000 lb, so the fraction is (weight - 100000) / 80000: 0.5
    // here, 1.25 for 200000 and -0.5 for 60000, with no clamping at either end.
    EXPECT_NEAR(cas_to_tas(v, h, 0, 140000), (light + heavy) / 2, 1e-9);
    EXPECT_NEAR(cas_to_tas(v, h, 0, 200000), light + 1.25 * (heavy - light), 1e-9);
    EXPECT_NEAR(cas_to_tas(v, h, 0, 60000), light - 0.5 * (heavy - light), 1e-9);

    double cold = cas_to_tas(v, h, -20, 100000), isa = light, hot = cas_to_tas(v, h, 20, 100000);
    EXPECT_LT(cold, isa);
    EXPECT_LT(isa, hot);
    // Temperature blends in two segments that meet at ISA. A deviation of 30 carries on the warm
    // one, 30 / 20 = 1.5 of its step.
    EXPECT_NEAR(cas_to_tas(v, h, 10, 100000), (isa + hot) / 2, 1e-9);
    EXPECT_NEAR(cas_to_tas(v, h, -10, 100000), (cold + isa) / 2, 1e-9);
    EXPECT_NEAR(cas_to_tas(v, h, 30, 100000), isa + 1.5 * (hot - isa), 1e-9);

    // Beyond the airspeed and altitude axes the last segments carry on.
    double at340 = cas_to_tas(340, 0, 0, 100000), at320 = cas_to_tas(320, 0, 0, 100000);
    // 360 kt lies one 20 kt step past 340, so the result grows by the whole last step. The
    // altitude correction is the same in each term and cancels in the difference.
    EXPECT_NEAR(cas_to_tas(360, 0, 0, 100000), at340 + (at340 - at320), 1e-9);
    double at42 = cas_to_tas(250, 42000, 0, 100000), at40 = cas_to_tas(250, 40000, 0, 100000);
    EXPECT_GT(cas_to_tas(250, 44000, 0, 100000), at42 + 0.9 * (at42 - at40));
}

TEST(Airspeed, MachConvertsWithTheModelsSpeedOfSound) {
    // M 0.78 at FL300 ISA: 460.3 kt true with the model's 0.73 deg C offset (459.7 in the textbook atmosphere).
    double tas = 0.78 * 643.855 * std::sqrt((isa_temperature_c(29987.32465) + 273.15) / 273.15);
    // Speed of sound goes with the square root of absolute temperature, scaled from 643.855 kt at
    // 0 deg C. That gives about 590 kt here, and 0.78 of it is 460.3.
    EXPECT_NEAR(tas, 460.3, 0.05);
    EXPECT_NEAR(airspeed_tas_to_cas(0.78, 30000, 0, 0, 0, 0, 1, 140000),
                airspeed_tas_to_cas(tas, 30000, 0, 0, 0, 0, 0, 140000), 1e-6);
    // A Mach-input flag other than 1 reads the argument as knots.
    EXPECT_NEAR(airspeed_tas_to_cas(0.78, 30000, 0, 0, 0, 0, 2, 140000), 0.78 * 86.5 / 140, 0.01);
    // The Mach result is the true airspeed over the same speed of sound.
    double cas = airspeed_tas_to_cas(0.78, 30000, 0, 0, 0, 0, 1, 140000);
    EXPECT_NEAR(cas, 303.5, 1.0);   // the flight-test row's 460 kt
    double mach = airspeed_cas_to_tas(cas, 30000, 0, 0, 0, 0, 1, 140000);
    double knots = airspeed_cas_to_tas(cas, 30000, 0, 0, 0, 0, 0, 140000);
    // tas / 0.78 is the speed of sound, so multiplying by it turns the Mach result back into
    // knots.
    EXPECT_NEAR(mach * tas / 0.78, knots, 1e-6);
    // The round trip is not exact: it passes through two separate tables and picks up the altitude
    // correction. The tolerance of 0.003 is about 1.8 kt.
    EXPECT_NEAR(mach, 0.78, 0.003);
}

TEST(AirspeedTables, HaveTheShapeOfTheCompressibleRelation) {
    // First index is temperature from cold to warm, second is weight from light to heavy. The
    // warmer-is-faster check reads t + 1, so this order matters.
    const double* cas[3][2] = {{kCasToTas_minus20_100k, kCasToTas_minus20_180k},
                               {kCasToTas_isa_100k, kCasToTas_isa_180k},
                               {kCasToTas_plus20_100k, kCasToTas_plus20_180k}};
    const double* tas[3][2] = {{kTasToCas_minus20_100k, kTasToCas_minus20_180k},
                               {kTasToCas_isa_100k, kTasToCas_isa_180k},
                               {kTasToCas_plus20_100k, kTasToCas_plus20_180k}};
    for (int c = 0; c < kCasAxisCount; ++c)
        EXPECT_LE(std::fabs(cas[1][0][c] - kCasAxis[c]), 0.035 * kCasAxis[c] + 0.5) << "sea level " << kCasAxis[c];
    for (int t = 0; t < 3; ++t) {
        for (int w = 0; w < 2; ++w) {
            const double* f = cas[t][w];
            const double* g = tas[t][w];
            for (int r = 0; r < kAirspeedAltCount; ++r) {
                // Column 0 is airspeed zero, which has no left neighbour and reads 0.0 at both 0
                // and 30000 ft in the rows above, so strict growth cannot be asked of it.
                for (int c = 1; c < kCasAxisCount; ++c) {
                    double v = f[r * kCasAxisCount + c];
                    EXPECT_GT(v, f[r * kCasAxisCount + c - 1]);
                    if (r) {
                        EXPECT_GT(v, f[(r - 1) * kCasAxisCount + c]) << "grows with altitude";
                    }
                    if (t < 2) {
                        EXPECT_GT(cas[t + 1][w][r * kCasAxisCount + c], v) << "warmer is faster";
                    }
                    EXPECT_LE(std::fabs(cas[t][1][r * kCasAxisCount + c] - cas[t][0][r * kCasAxisCount + c]), 6.0);
                }
                for (int c = 0; c < kTasAxisCount; ++c) {
                    double back = g[r * kTasAxisCount + c];
                    EXPECT_LE(back, 400.0);
                    if (c) {
                        // Equal neighbours are allowed because results stop at 400: the sea-level
                        // row above ends in nine of them.
                        EXPECT_GE(back, g[r * kTasAxisCount + c - 1]);
                    }
                    // A capped 400 no longer inverts anything, and past the last indicated speed
                    // there is no segment to read back from.
                    if (back >= 400.0 || back == 0.0 || back > kCasAxis[kCasAxisCount - 1]) continue;
                    // The inverse, through the row as the lookup reads it.
                    const double* row = f + r * kCasAxisCount;
                    // Stopping at kCasAxisCount - 2 keeps k + 1 inside the axis, even when back
                    // equals its last speed.
                    int k = 0;
                    while (k < kCasAxisCount - 2 && back >= kCasAxis[k + 1]) ++k;
                    // For example, 329.3 at sea level lies between 320 and 340, so frac is 0.465
                    // and the row gives 311.3 + 0.465 * 18.4 = 319.9 kt true.
                    double frac = (back - kCasAxis[k]) / (kCasAxis[k + 1] - kCasAxis[k]);
                    EXPECT_NEAR(row[k] + frac * (row[k + 1] - row[k]), kTasAxis[c], 0.35)
                        << "row " << r << " true " << kTasAxis[c];
                }
            }
        }
    }
}

TEST(AirspeedTables, GeneratedSourceIsCurrent) {
    expect_generated_source_current("gen_airspeed_tables.py", "src/perf/airspeed_tables.cpp");
}
