/*
 * Checks the chain that turns track change, altitude and true airspeed into a turn radius: a bank
 * angle looked up by calibrated airspeed, then the radius from speed and bank, scaled by a
 * correction factor. The bank and factor lookups are tested first by themselves, then the radius
 * is compared with the same formula rebuilt from them. Gross weight is a shared global that enters
 * through the airspeed conversion, so the radius tests set it before asking for a radius.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "perf/turn_performance.h"
#include "base/units.h"
#include "perf/airspeed.h"
#include "sim/sim_mirror.h"
#include "support/generated_source.h"

namespace {

// turn_bank_angle returns radians, while the expected rows are in degrees.
constexpr double kDeg = 180.0 / 3.14159265358979323846;

TEST(TurnPerformance, BankAngleFoldsTheTrackChange) {
    struct Case {
        double change, like;
    } cases[] = {{-90, 90}, {270, 180}, {450, 90}, {-270, 180}, {200, 180}, {-20, 20}, {720, 0}};
    // Whole turns drop out first, then the sign, and what is left is capped at 180. So 450 becomes
    // 90, but 270 becomes 180 and not the 90 of the shorter way round.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(turn_bank_angle(c.change, 220, 12000), turn_bank_angle(c.like, 220, 12000)) << c.change;
}

TEST(TurnPerformance, TellingRowsAreExactAndPlanesHoldOutsideTheirAltitudes) {
    const double low150[] = {5.604, 8.151, 10.519, 11.648, 12.501, 13.182, 14.515, 14.798, 15.707, 16.405, 19.677};
    const double low300[] = {10.202, 14.433, 16.773, 18.173, 19.488, 20.354, 20.549, 21.015, 21.256, 21.637, 22.798};
    const double high300[] = {13.839, 17.87, 19.623, 20.632, 21.338, 21.946, 22.202, 22.515, 22.716, 22.779, 23.534};
    for (int c = 0; c < kTurnBankChanges; ++c) {
        double x = kTurnBankChangeAxis[c];
        EXPECT_NEAR(turn_bank_angle(x, 150, 1000) * kDeg, low150[c], 1e-9);
        EXPECT_NEAR(turn_bank_angle(x, 300, 1000) * kDeg, low300[c], 1e-9);
        EXPECT_NEAR(turn_bank_angle(x, 300, 30000) * kDeg, high300[c], 1e-9);
        EXPECT_DOUBLE_EQ(turn_bank_angle(x, 100, 0), turn_bank_angle(x, 150, 1000));       // below the axes
        EXPECT_DOUBLE_EQ(turn_bank_angle(x, 400, 45000), turn_bank_angle(x, 300, 30000));  // above them
    }
}

TEST(TurnPerformance, BankTableGrowsWithSpeedTrackChangeAndAltitude) {
    // Plane 0 is the 1000 ft table and plane 1 the 30000 ft one. Equal neighbours pass, since only
    // a decrease would break the order.
    for (int p = 0; p < 2; ++p)
        for (int s = 0; s < kTurnBankSpeeds; ++s)
            for (int c = 0; c < kTurnBankChanges; ++c) {
                double v = kTurnBankTable[p][s][c];
                if (s > 0) {
                    EXPECT_GE(v, kTurnBankTable[p][s - 1][c]) << p << s << c;
                }
                if (c > 0) {
                    EXPECT_GE(v, kTurnBankTable[p][s][c - 1]) << p << s << c;
                }
                if (p == 1) {
                    EXPECT_GE(v, kTurnBankTable[0][s][c]) << s << c;
                }
            }
}

TEST(TurnPerformance, RadiusFactorTable) {
    struct Case {
        int32_t kind;
        double change, altitude, speed, factor;
    } cases[] = {
        {0, 45, 14999, 200, 1.11},  {0, 135, 15001, 200, 1.11}, {0, 90, 15000, 200, 1.11},
        {0, 90, 2000, 200, 1.01},   {0, 10, 500, 150, 1.2},     {0, 135, 40000, 150, 1.25},
        {1, 60, 8000, 150, 1.32},   {1, 135, 8000, 150, 1.375}, {0, 90, 45000, 500, 0.98},
        {0, 112.5, 30000, 300, 0.98}, {0, 67.5, 30000, 300, 0.995},
    };
    // Kind 1 carries a further 1.1: 1.32 is 1.2 x 1.1 and 1.375 is 1.25 x 1.1.
    for (const Case& c : cases)
        EXPECT_NEAR(turn_radius_factor(c.kind, c.change, c.altitude, c.speed), c.factor, 1e-4)
            << c.kind << " " << c.change << " " << c.altitude << " " << c.speed;
    // The factor must not jump where the altitude reaches 15000 ft, so the values just below and
    // at it have to meet.
    EXPECT_NEAR(turn_radius_factor(0, 90, 14999.9, 250), turn_radius_factor(0, 90, 15000, 250), 1e-5);
}

TEST(TurnPerformance, RadiusFromSpeedAndBank) {
    g_gross_weight_kg = 60000;
    double tas = 300, h = 20000, change = 60;
    double cas = airspeed_tas_to_cas(tas, h, 0, 0, 0, 0, 0, 60000 / kKgPerPound);
    double v = tas * 1852 / 3600;
    // Speed squared over 9.8 tan(bank) is the radius in metres; dividing by 1852 gives nautical
    // miles. The bank takes the calibrated airspeed, but the factor takes the true one.
    double expected = v * v / 9.8 / std::tan(turn_bank_angle(change, cas, h)) / 1852 * turn_radius_factor(0, change, h, tas);
    EXPECT_NEAR(turn_radius(0, change, h, tas), expected, 1e-12);
    EXPECT_NEAR(turn_radius(1, change, h, tas), expected * 1.1, 1e-12);
    // Below 10 degrees the turn counts as 10; below 58.3 kt the speed as 58.3 kt.
    EXPECT_DOUBLE_EQ(turn_radius(0, 3, h, tas), turn_radius(0, 10, h, tas));
    EXPECT_DOUBLE_EQ(turn_radius(0, -3, h, tas), turn_radius(0, 10, h, tas));
    EXPECT_NEAR(turn_radius(0, 90, 3000, 20), turn_radius(0, 90, 3000, 30 * 3600.0 / 1852), 1e-12);
    // NaN needs handling of its own, because std::max and std::clamp hand back a NaN first
    // argument unchanged.
    EXPECT_TRUE(std::isfinite(turn_radius(0, std::nan(""), h, std::nan(""))));
}

// The radius of every kind, change, speed and altitude from the formula, with no kept terms between them.
double radius_from_terms(int32_t kind, double change, double h, double tas) {
    double cas = airspeed_tas_to_cas(tas, h, 0, 0, 0, 0, 0, g_gross_weight_kg / kKgPerPound);
    double v = std::max(tas * 1852 / 3600, 30.0);
    double e = std::clamp(std::fabs(change), 10.0, 180.0);
    // The floor is one degree in radians and keeps the tangent away from zero, where the radius
    // would grow without bound.
    double bank = std::max(turn_bank_angle(e, cas, h), 0.017453292519943295);
    return v * v / 9.8 / std::tan(bank) / 1852 * turn_radius_factor(kind, e, h, tas);
}

TEST(TurnPerformance, KeptRadiiServeManyAirsAndFollowTheWeight) {
    // More speeds and altitudes than are kept, asked in turn, each again after the weight changes and back: every
    // radius is the one its own terms give.
    for (double weight : {60000.0, 75000.0, 60000.0}) {
        // Nothing but this global tells turn_radius that the weight changed, so a radius kept from
        // the previous weight would show up as a mismatch.
        g_gross_weight_kg = weight;
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 300; ++i) {
                // 37 shares no factor with 300, so the 300 steps give 300 different speeds from
                // 150 to 449 kt, with altitudes from 0 to 39000 ft. Step 1, for example, asks kind
                // 1 at 187 kt, 7000 ft and a change of 23 degrees. The second round asks for the
                // same values again.
                double tas = 150 + (i * 37) % 300, h = 1000.0 * ((i * 7) % 40), change = 10 + (i * 13) % 170;
                EXPECT_NEAR(turn_radius(i % 2, change, h, tas), radius_from_terms(i % 2, change, h, tas), 1e-12)
                    << weight << " " << i;
            }
    }
    // The weight enters the calibrated airspeed the bank is looked up at.
    g_gross_weight_kg = 60000;
    double light = turn_radius(0, 60, 35000, 450);
    g_gross_weight_kg = 80000;
    EXPECT_NE(turn_radius(0, 60, 35000, 450), light);
}

TEST(TurnPerformance, GeneratedBankTableIsCurrent) {
    expect_generated_source_current("gen_turn_bank_table.py", "src/perf/turn_bank_table.cpp");
}

}  // namespace
