/*
 * Checks the reference-speed tables, the weight-limit messages and the flap manoeuvre speeds
 * against worked figures. The functions under test read the aircraft variant, the engine rating
 * and the gross weight from globals, so a test sets what it depends on before it calls. The table
 * test holds the absolute speeds; the later tests compare with vref_lookup itself, so a changed
 * table value shows in the table test alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fmc/core/fmc_values.h"
#include "perf/perf_message.h"
#include "perf/vref.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"

namespace {

class Vref : public ::testing::Test {
protected:
    // The globals outlive a test, and the table test ends on variant 3, so both go back to known
    // values before the next one.
    void SetUp() override {
        g_variant = 1;
        g_engine_rating = 0;
    }
};

TEST_F(Vref, PerformanceEngineIndexByVariantAndRating) {
    struct Case {
        // With variant 1 the rating is the index and 7 falls to 2; variant 3 adds 2, so rating 1
        // gives 3; variants 0, 4 and -1 give 2.
        int32_t variant, rating, index;
    } cases[] = {{1, 0, 0}, {1, 1, 1}, {1, 2, 2}, {2, 1, 1}, {1, 7, 2}, {3, 1, 3}, {3, 2, 4},
                 {3, 0, 2}, {0, 0, 2}, {4, 1, 2}, {-1, 0, 2}};
    for (const Case& c : cases) {
        g_variant = c.variant;
        g_engine_rating = c.rating;
        EXPECT_EQ(perf_engine_index(), c.index) << c.variant << " " << c.rating;
    }
}

TEST_F(Vref, TableFlapColumnsWeightsAndElevation) {
    // 145 from the table and the correction -2 + (-4 + 2) x 25/50 at sea level.
    EXPECT_DOUBLE_EQ(vref_lookup(65000, 30, 0), 142.0);
    struct Case {
        double weight;
        int32_t flap;
        double elevation, vref;
    } cases[] = {
        {65000, 20, 0, 142.0},     // inside 30..15 takes the flap-30 column
        {65000, 15, 0, 149.0},     // 152 - 3
        {65000, 35, 0, 137.0},     // inside 40..30 takes the flap-40 column: 140 - 3
        {65000, 40, 0, 137.0},
        {95000, 30, 0, 170.8},     // along 85..80 t: 175, correction -2 - 2 x 55/50
        {35000, 30, 0, 103.2},     // along 45..40 t: 105, correction -2 + 2 x 5/50
        {65000, 30, 20000, 145.0}, // no correction above 14500 ft
        {65000, 30, -1000, 141.9}, // the 0..5000 ft segment extrapolated: -3 - 0.5 / 5
    };
    for (const Case& c : cases)
        EXPECT_NEAR(vref_lookup(c.weight, c.flap, c.elevation), c.vref, 1e-9) << c.weight << " " << c.flap;
    // The correction at 90 t is -2 - 2 x 50/50 = -4, taken from the table's 169.
    g_variant = 3;   // the 737-9's own table
    EXPECT_NEAR(vref_lookup(90000, 40, 0), 169.0 - 4.0, 1e-9);
}

TEST_F(Vref, LimitMessages) {
    struct Case {
        int32_t variant;
        double weight;
        int32_t code_before;
        const char* text_before;
        int32_t code;
        const char* text;
    } cases[] = {
        {1, 39999, 24, "80000", 26, ""},     // below 40 t wins over an earlier over-weight
        {1, 86000, 24, "80000", 24, "80000"}, // a smaller limit already reported stays
        {1, 86000, 24, "90000", 24, "85000"},
        {1, 86000, 0, "", 24, "85000"},
        {3, 86000, 0, "", 0, ""},             // the 737-9 allows 90 t
        {3, 90001, 0, "", 24, "90000"},
        {1, 60000, 3, "x", 3, "x"},           // a weight in range leaves them
    };
    for (const Case& c : cases) {
        g_variant = c.variant;
        // Code and text go in as well as out: the limit already in the text decides whether 85000
        // replaces it, as it does 90000 but not 80000.
        int32_t code = c.code_before;
        char text[kPerfMessageSize];
        std::strcpy(text, c.text_before);
        double v = vref_with_limits(c.weight, 30, 0, &code, text);
        // Passing a limit only reports; the speed stays the plain lookup.
        EXPECT_DOUBLE_EQ(v, vref_lookup(c.weight, 30, 0));
        EXPECT_EQ(code, c.code) << c.weight;
        EXPECT_STREQ(text, c.text) << c.weight;
    }
}

TEST_F(Vref, ManoeuvreSpeedsAndTheWeightsTheyRead) {
    // Every step below flap 40 builds on the flap-30 speed, and flap 3, which has no step of its
    // own, gets that speed unchanged.
    const double v30 = vref_lookup(70000, 30, 2000), v40 = vref_lookup(70000, 40, 2000);
    struct Case {
        int32_t flap;
        double speed;
    } cases[] = {{0, v30 + 70}, {1, v30 + 50}, {2, v30 + 40}, {5, v30 + 30}, {10, v30 + 30},
                 {15, v30 + 20}, {25, v30 + 10}, {30, v30},     {3, v30},       {40, v40}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(flap_maneuver_speed(70000, c.flap, 2000), c.speed) << c.flap;

    g_gross_weight = 70000;
    EXPECT_DOUBLE_EQ(vref_current_gw(30, 2000), v30);
    g_gross_weight_kg = 60000;
    g_gross_weight = -1.0;   // no entry: the simulator's weight
    // The speed comes from the 60000 in the global, not the 70000 passed in, and it adds 70 to the
    // flap-40 speed where flap 0 above adds it to flap 30.
    EXPECT_DOUBLE_EQ(flaps_up_maneuver_speed(70000, 2000), vref_lookup(60000, 40, 2000) + 70);
    g_gross_weight = 70000;
    EXPECT_DOUBLE_EQ(flaps_up_maneuver_speed(70000, 2000), v40 + 70);
}

TEST(PerfMessage, TextIsBoundedAndPartsAreOptional) {
    int32_t code = 0;
    char text[kPerfMessageSize + 8];
    // With no terminator in the buffer, the length of 63 proves that the call wrote one, and the x
    // after the message area proves that it stopped there.
    std::memset(text, 'x', sizeof text);
    std::string long_text(200, 'a');
    perf_message_set(&code, text, 7, long_text.c_str());
    EXPECT_EQ(code, 7);
    EXPECT_EQ(std::strlen(text), 63u);
    EXPECT_EQ(text[kPerfMessageSize], 'x');
    perf_message_set(nullptr, nullptr, 8, "ignored");
    perf_message_set(&code, nullptr, 9, "ignored");
    EXPECT_EQ(code, 9);
}

}  // namespace
