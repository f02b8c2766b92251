#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fmc/core/fmc_values.h"
#include "perf/perf_message.h"
#include "perf/takeoff_speeds.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"

namespace {

enum { kV1 = 0, kVR = 1, kV2 = 2 };

class TakeoffSpeeds : public ::testing::Test {
protected:
    int32_t code = 0;
    char text[kPerfMessageSize] = "";

    void SetUp() override {
        g_variant = 1;
        g_engine_rating = 0;
        g_takeoff_oat = -1000.0;
    }
    // Sea level, 30 deg C (no altitude and temperature correction there), level runway, calm.
    double speed(int32_t which, double kg, int32_t flap = 5, double alt = 0, double oat = 30, double wind = 0,
                 int32_t selection = 0, double assumed = -100, int32_t condition = 0, double depth = 0) {
        return takeoff_speeds(which, kg, flap, alt, oat, 0, wind, selection, assumed, condition, depth, &code, text);
    }
    void clear() {
        code = 0;
        text[0] = 0;
    }
};

TEST_F(TakeoffSpeeds, TellingRowsAtSeaLevel) {
    const double v1[] = {98, 106, 114, 121, 128, 134, 140, 146, 152, 156};
    const double vr[] = {100, 107, 115, 122, 129, 135, 141, 147, 152, 157};
    const double v2[] = {117, 123, 129, 134, 140, 145, 149, 154, 158, 162};
    for (int i = 0; i < 10; ++i) {
        const double kg = 40000 + 5000 * i;
        EXPECT_NEAR(speed(kVR, kg), vr[i], 1e-9) << kg;
        EXPECT_NEAR(speed(kV2, kg), v2[i], 1e-9) << kg;
        // V1 is held up at the minimum V1 (107 at 0 ft, 30 deg C).
        EXPECT_NEAR(speed(kV1, kg), std::max(v1[i], 107.0), 1e-9) << kg;
    }
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(speed(kV1, 85000, 5, 0, 30, 0, 0, -100, 1), 148, 1e-9);   // wet
    EXPECT_NEAR(speed(kV1, 85000, 5, 0, 30, 0, 2), 162, 1e-9);            // TO-2
    g_variant = 3;
    g_engine_rating = 2;
    EXPECT_NEAR(speed(kV1, 90000), 165, 1e-9);
}

TEST_F(TakeoffSpeeds, FlapRows) {
    struct Case {
        int32_t flap, reads;
    } cases[] = {{20, 15}, {0, 1}, {3, 1}, {7, 5}, {12, 10}, {30, 15}, {40, 15}};
    for (const Case& c : cases)
        for (int32_t which : {kV1, kVR, kV2})
            EXPECT_EQ(speed(which, 70000, c.flap), speed(which, 70000, c.reads)) << c.flap;
    EXPECT_NEAR(speed(kV1, 85000, 25), 147, 1e-9);   // flap 25 has its own row
    EXPECT_NEAR(speed(kV1, 85000, 1), 162, 1e-9);
}

TEST_F(TakeoffSpeeds, WeightMessages) {
    double v = speed(kVR, 86000);
    EXPECT_EQ(code, 24);
    EXPECT_STREQ(text, "85000");
    EXPECT_NEAR(v, 157 + (157 - 152) / 5.0, 1e-9);   // still extrapolated along 80..85 t
    std::strcpy(text, "80000");
    speed(kV2, 86000);
    EXPECT_STREQ(text, "80000");   // a smaller limit already given stays

    clear();
    v = speed(kVR, 39000);
    EXPECT_EQ(code, 26);
    EXPECT_STREQ(text, "");
    EXPECT_NEAR(v, 100 - (107 - 100) / 5.0, 1e-9);

    clear();
    speed(kVR, 42000, 25);   // flap 25 has no speeds at 40 t
    EXPECT_EQ(code, 26);
    clear();
    speed(kVR, 45000, 25);
    EXPECT_EQ(code, 0);
}

TEST_F(TakeoffSpeeds, WindMessagesAndTheLastCheckWins) {
    const double calm = speed(kVR, 70000);
    double tail = speed(kVR, 70000, 5, 0, 30, -20);
    EXPECT_EQ(code, 3);
    EXPECT_NEAR(tail, calm - 2 - 1.0 / 5 * 5, 1e-9);   // -15..-10 segment continued to -20: -3
    clear();
    speed(kVR, 70000, 5, 0, 30, 41);
    EXPECT_EQ(code, 2);

    // Each of the three calls finds the weight too high, then the OAT data too high: the OAT message stays.
    clear();
    for (int32_t which : {kV1, kVR, kV2}) speed(which, 86000, 5, 10000, 60);
    EXPECT_EQ(code, 6);
    EXPECT_STREQ(text, "");
    clear();
    speed(kV1, 86000, 5, 10000, 40);
    EXPECT_EQ(code, 24);
}

TEST_F(TakeoffSpeeds, AssumedTemperatureTerm) {
    const double base = speed(kVR, 70000, 5, 0, 20);
    // Without an FMC takeoff OAT the OAT passed is the reference: finite, +1.5 at or above it.
    EXPECT_NEAR(speed(kVR, 70000, 5, 0, 20, 0, 0, 45), base + 1.5, 1e-9);
    g_takeoff_oat = 30;
    double lower = speed(kVR, 70000, 5, 0, 20, 0, 0, 20);
    EXPECT_LT(lower, base + 1.5);
    EXPECT_GE(lower, base + 1.0);
    EXPECT_NEAR(speed(kVR, 70000, 5, 0, 20, 0, 0, -99), base + 1.0, 1e-9);   // ratio held at 0.8
}

TEST_F(TakeoffSpeeds, RunwayConditionsAndMinimumV1) {
    const double wet = speed(kV1, 80000, 5, 0, 30, 0, 0, -100, 1);
    EXPECT_EQ(speed(kV1, 80000, 5, 0, 30, 0, 0, -100, 12, 6), wet);   // no contaminant adjustment
    EXPECT_EQ(speed(kV1, 80000, 5, 0, 30, 0, 0, -100, 14, 6), wet);
    EXPECT_EQ(speed(kV1, 80000, 5, 0, 30, 0, 0, -100, 10, 0), wet);   // depth 0 adjusts nothing
    EXPECT_LT(speed(kV1, 80000, 5, 0, 30, 0, 0, -100, 10, 3), wet);
    // VR is not raised to the minimum V1, V1 is: 40 t at sea level, 30 deg C.
    EXPECT_EQ(speed(kVR, 40000), 100);
    EXPECT_EQ(speed(kV1, 40000), 107);
    EXPECT_EQ(speed(kV1, 40000, 5, 2000), 102);
}

}  // namespace
