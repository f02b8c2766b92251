#include <gtest/gtest.h>

#include <vector>

#include "perf/perf_tables.h"
#include "support/generated_source.h"

namespace {

// The generator checks each family's shape rules and writes nothing when one fails, so a current source is
// also one whose tables keep them.
TEST(PerfTables, GeneratedSourceIsCurrent) {
    expect_generated_source_current("gen_perf_tables.py", "src/perf/perf_tables.cpp");
}

// The flight-manual rows the functions' tests do not reach exactly, where the layout puts them.
TEST(PerfTables, TellingRowsStandWhereTheLayoutSays) {
    struct Row {
        const char* name;
        const double* at;
        std::vector<double> values;
    } rows[] = {
        {"climb 15 deg C", kClimbN1 + 9 * kClbAlts,
         {80.8, 83.6, 86.3, 87.5, 87.0, 89.8, 90.2, 90.5, 88.1, 87.2, 86.6, 86.0}},
        {"continuous 1000 ft 160 kt", kContinuousN1,
         {84.2, 85.0, 85.8, 86.5, 87.3, 88.1, 88.9, 88.7, 87.9, 86.9, 85.9, 84.9}},
        {"continuous 37000 ft 240 kt", kContinuousN1 + (17 * kConSpeedsMax + 2) * kConTemps,
         {87.1, 88.1, 89.1, 90.0, 91.0, 91.9, 92.8, 93.4, 93.0, 92.0, 91.2, 90.7}},
        {"continuous 37000 ft temperatures", kContinuousTemps + 17 * kConTemps,
         {-55, -50, -45, -40, -35, -30, -25, -20, -15, -10, -5, 0}},
        {"highest assumed TO 15 deg C", kHighestAssumed + 9 * kToAlts,
         {63, 61, 59, 58, 56, 54, 52, 49, 47, 45, 44, 43, 43, 43, 43, 42, 42, 42}},
        {"climb anti-ice engine and wing", kClimbAntiIce + kClbAlts,
         {0, 0, -1.4, -1.7, -2.1, -2.2, -2.6, -3.2, -4.0, -4.2, -4.2, -4.2}},
        {"continuous anti-ice engine and wing", kContinuousAntiIce + kConLevels,
         {0, 0, 0, -2.8, -3.0, -3.0, -3.3, -3.7, -3.5, -3.5, -3.1, -3.3, -3.4, -3.6, -3.9, -4.8, -1.8, -6.1}},
        {"lowest assumed", kLowestAssumed, {34, 32, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 1}},
        {"minimum V1 TO 0 deg C", kMinimumV1 + 12, {107}},
        {"landing weight 737-8 54 deg C", kMaxLandingWeight, {74.7, 71.8, 69.3, 65.9, 63.1, 61.0, 58.4, 55.9, 55.3}},
    };
    for (const Row& r : rows)
        for (size_t i = 0; i < r.values.size(); ++i) EXPECT_EQ(r.at[i], r.values[i]) << r.name << " " << i;
    // Validity: the LEAP-1B28 at 60 deg C from 7000 ft, the LEAP-1B25 everywhere.
    EXPECT_EQ(kHighestAssumedValid[2 * kMaxTempOats * kToAlts + 8], 1);
    EXPECT_EQ(kHighestAssumedValid[2 * kMaxTempOats * kToAlts + 9], 0);
    for (int i = 0; i < kMaxTempOats * kToAlts; ++i) ASSERT_EQ(kHighestAssumedValid[i], 1) << i;
}

// The reference landing distances [runway dry, wet, contaminated][flap 15, 30, 40][A/B MAX, 3, 2, 1][weight].
TEST(PerfTables, LandingDistancesGrowFromDryToWetAndFromAutobrakeMaxToOne) {
    auto at = [](int runway, int flap, int autobrake, int weight) {
        return kEfbLandingNormal[((runway * 3 + flap) * 4 + autobrake) * 3 + weight];
    };
    for (int flap = 0; flap < 3; ++flap)
        for (int w = 0; w < 3; ++w) {
            for (int ab = 0; ab < 4; ++ab) EXPECT_LE(at(0, flap, ab, w), at(1, flap, ab, w)) << flap << " " << ab << " " << w;
            for (int runway = 0; runway < 3; ++runway)
                for (int ab = 0; ab < 3; ++ab)
                    EXPECT_LE(at(runway, flap, ab, w), at(runway, flap, ab + 1, w)) << runway << " " << flap << " " << ab;
        }
}

}  // namespace
