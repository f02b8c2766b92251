/*
 * Checks the takeoff stabilizer trim against known table rows, then how it behaves between and
 * beyond them in weight, centre of gravity, thrust selection and flap. The trim helper passes null
 * for the message code and text, so only the message test looks at those. Variant and engine
 * rating are globals that some tests change, which is why SetUp restores them before each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "perf/perf_message.h"
#include "perf/takeoff_trim.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"

namespace {

class TakeoffTrim : public ::testing::Test {
protected:
    void SetUp() override {
        g_variant = 1;
        g_engine_rating = 0;
    }
    static double trim(double kg, double cg, int32_t selection = 0, int32_t flap = 5) {
        return takeoff_stab_trim(kg, cg, selection, flap, nullptr, nullptr);
    }
};

TEST_F(TakeoffTrim, TellingRows) {
    const double t82[] = {8.50, 8.50, 8.50, 8.25, 7.75, 7.50, 7.00, 6.75, 6.50, 6.00, 5.75, 5.25, 5.00, 4.50, 4.25, 3.75};
    const double t60[] = {8.00, 7.50, 7.25, 7.00, 6.75, 6.50, 6.00, 5.75, 5.50, 5.00, 4.75, 4.25, 4.00, 3.50, 3.25, 3.00};
    const double t40[] = {6.00, 5.50, 5.25, 5.00, 4.75, 4.50, 4.25, 4.00, 3.75, 3.50, 3.25, 3.00, 3.00, 3.00, 3.00, 3.00};
    const double to2_82[] = {8.50, 8.50, 8.50, 8.50, 8.25, 8.00, 7.75, 7.25};
    const double flaps_82[] = {8.50, 8.50, 8.25, 7.75, 7.25, 6.75, 6.25, 6.00};
    // Index i stands for a CG of 6 + 2i percent, so 0..15 spans 6..36. The two shorter arrays stop
    // at 20 percent (i = 7), and their 36 percent ends are checked after the loop.
    for (int i = 0; i < 16; ++i) {
        const double cg = 6 + 2 * i;
        EXPECT_NEAR(trim(82000, cg), t82[i], 1e-9) << cg;
        EXPECT_NEAR(trim(60000, cg), t60[i], 1e-9) << cg;
        EXPECT_NEAR(trim(40000, cg), t40[i], 1e-9) << cg;
        if (i < 8) {
            EXPECT_NEAR(trim(82000, cg, 2), to2_82[i], 1e-9) << cg;
            EXPECT_NEAR(trim(82000, cg, 0, 10), flaps_82[i], 1e-9) << cg;
        }
    }
    EXPECT_NEAR(trim(82000, 36, 2), 4.50, 1e-9);
    EXPECT_NEAR(trim(82000, 36, 0, 10), 3.00, 1e-9);
    g_variant = 3;
    g_engine_rating = 1;
    EXPECT_NEAR(trim(100000, 6), 8.50, 1e-9);
    EXPECT_NEAR(trim(100000, 20), 7.00, 1e-9);
    EXPECT_NEAR(trim(100000, 36), 4.00, 1e-9);
}

TEST_F(TakeoffTrim, CentreOfGravityMessages) {
    struct Case {
        double cg;
        int32_t code;
        const char* text;
    } cases[] = {{5.0, 20, "6"}, {6.0, 0, ""}, {36.0, 0, ""}, {36.1, 19, "36"}};
    for (const Case& c : cases) {
        // Both outputs start with stale values, so the cases inside 6..36 also prove that the
        // function itself resets the code to 0 and empties the text.
        int32_t code = 99;
        char text[kPerfMessageSize] = "old";
        takeoff_stab_trim(60000, c.cg, 0, 5, &code, text);
        EXPECT_EQ(code, c.code) << c.cg;
        EXPECT_STREQ(text, c.text) << c.cg;
    }
    // Below 6 % the 6..8 % segment extrapolates: 8.00 + 0.5 x 0.50.
    EXPECT_NEAR(trim(60000, 5.0), 8.25, 1e-9);
}

TEST_F(TakeoffTrim, WeightRowsByVariant) {
    // 85 t on a 737-8: beyond the 82 t row along 82..80 t.
    EXPECT_NEAR(trim(85000, 20), trim(82000, 20) + 1.5 * (trim(82000, 20) - trim(80000, 20)), 1e-9);
    // Here 85 t lies midway between the 80 and 90 t rows, so the result is their plain average
    // instead of an extrapolation.
    g_variant = 3;
    g_engine_rating = 2;
    EXPECT_NEAR(trim(85000, 20), (trim(90000, 20) + trim(80000, 20)) / 2, 1e-9);
}

TEST_F(TakeoffTrim, SelectionIsClampedAndFlapPicksTheBand) {
    for (double cg : {10.0, 22.0, 34.0}) {
        EXPECT_EQ(trim(70000, cg, 3), trim(70000, cg, 2));
        EXPECT_EQ(trim(70000, cg, -1), trim(70000, cg, 0));
        EXPECT_EQ(trim(70000, cg, 0, 1), trim(70000, cg, 0, 5));
        EXPECT_EQ(trim(70000, cg, 0, 15), trim(70000, cg, 0, 10));
    }
    // The two flap bands must really differ, or the flap equalities above would prove nothing: at
    // 14 percent the rows give 7.25 against 7.75.
    EXPECT_LT(trim(82000, 14, 0, 10), trim(82000, 14, 0, 5));
}

}  // namespace
