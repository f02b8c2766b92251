/*
 * Checks the N1 limit tables for takeoff, climb, go-around and continuous thrust at known points,
 * then their bleed and anti-ice corrections and the cap from the engine model. The takeoff table
 * takes rating, selection and bleed state as arguments but also reads the stored takeoff
 * selection, while the other tables take their bleed state from globals. The fixture resets those
 * globals, and its helpers fix the many takeoff arguments so that a test varies a few. Corrections
 * are measured as differences between two calls, which removes the base limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fmc/core/fmc_values.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/engine_model.h"
#include "perf/n1_limits.h"
#include "perf/perf_message.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "sim/aircraft_config.h"
#include "systems/air_conditioning.h"
#include "systems/ice_rain.h"

namespace {

constexpr double kLb = 150000.0;
double p16(double h) { return isa_pressure_hpa(h) * 16.0; }

// Starts with packs on, anti-ice off, both ducts pressurized and rating 0. Tests that change a
// valve must do so after taking their baseline value.
class N1Tables : public ::testing::Test {
protected:
    void SetUp() override {
        g_engine_rating = 0;
        g_to_n1_select = 0;
        g_pack_valve_open[0] = g_pack_valve_open[1] = 1;
        g_eng_anti_ice_open[0] = g_eng_anti_ice_open[1] = 0;
        g_wing_anti_ice_on = 0;
        g_duct_pressurized[0] = g_duct_pressurized[1] = 1;
    }
    // Full takeoff thrust at the OAT, packs on, no anti-ice, at rest.
    static double to(int32_t rating, double alt, double oat, int32_t selection = 0, int32_t packs = 1,
                     int32_t anti_ice = 0) {
        return takeoff_n1_table(rating, alt, 0.0, oat, p16(alt), 0, kNoTemperature, kNoTemperature, packs, anti_ice,
                                kLb, selection, nullptr, nullptr);
    }
    // The assumed temperature goes in the second temperature argument; the first stays empty,
    // because a value there asks for a range check instead.
    static double assumed(double alt, double oat, double temp, int32_t* code = nullptr, char* text = nullptr) {
        return takeoff_n1_table(0, alt, 0.0, oat, p16(alt), 1, kNoTemperature, temp, 1, 0, kLb, 0, code, text);
    }
    // Returns a verdict, not a limit: 1.0 when the temperature may be assumed and 0.0 when it may
    // not. With TO B stored it returns the limit.
    static double candidate(double alt, double oat, double temp) {
        return takeoff_n1_table(0, alt, 0.0, oat, p16(alt), 1, temp, kNoTemperature, 1, 0, kLb, 0, nullptr, nullptr);
    }
};

TEST_F(N1Tables, TakeoffTellingRows) {
    const double at15[] = {86.2, 87.4, 88.5, 88.9, 89.2, 89.5, 89.9, 90.2, 90.5,
                           90.9, 91.0, 90.5, 90.2, 89.5, 88.8, 88.1, 87.3, 86.9};
    const double at30[] = {88.5, 89.8, 91.0, 90.8, 90.8, 90.8, 90.8, 90.7, 90.5,
                           90.3, 88.1, 87.7, 87.2, 86.4, 85.5, 84.7, 83.8, 83.4};
    // Calling at the axis altitudes keeps altitude interpolation out of the comparison, so a wrong
    // table cell shows up directly.
    for (int j = 0; j < kToAlts; ++j) {
        EXPECT_NEAR(to(0, kToAltAxis[j], 15), at15[j], 1e-9) << kToAltAxis[j];
        EXPECT_NEAR(to(0, kToAltAxis[j], 30), at30[j], 1e-9) << kToAltAxis[j];
    }
    EXPECT_NEAR(to(0, -2000, 60), 83.8, 1e-9);
    EXPECT_NEAR(to(0, 14500, 60), 76.2, 1e-9);
    // At the first altitude and 15 degrees, selections 1 and 2 lower the full 86.2 to 82.6 and
    // 78.8, while ratings 1 and 2 raise it to 87.8 and 89.4.
    struct Lead {
        int32_t rating, selection;
        double values[3];
    } leads[] = {{0, 1, {82.6, 83.7, 84.9}}, {0, 2, {78.8, 79.9, 81.0}}, {1, 0, {87.8, 89.1, 90.4}},
                 {2, 0, {89.4, 90.7, 91.9}}, {0, 3, {86.2, 87.4, 88.5}}};   // TO B reads TO
    for (const Lead& l : leads)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(to(l.rating, kToAltAxis[j], 15, l.selection), l.values[j], 1e-9) << l.rating << l.selection;
}

TEST_F(N1Tables, TakeoffBleedAndAntiIceCorrections) {
    // Packs off adds the packs-off row once; anti-ice adds its row for the selection; with the flag clear
    // nothing is added.
    EXPECT_NEAR(to(0, 0, 15, 0, 0) - to(0, 0, 15), 0.8, 1e-9);
    EXPECT_NEAR(to(0, 14500, 15, 0, 0) - to(0, 14500, 15), 2.1, 1e-9);
    EXPECT_NEAR(to(0, 8000, 15, 0, 1, 1) - to(0, 8000, 15), 0.0, 1e-9);
    EXPECT_NEAR(to(0, 9000, 15, 0, 1, 1) - to(0, 9000, 15), -0.4, 1e-9);
    EXPECT_NEAR(to(0, 11000, 15, 1, 1, 1) - to(0, 11000, 15, 1), -0.9, 1e-9);
    // The anti-ice correction does not simply grow with altitude: for selection 2 it is 0 at
    // 13,000 ft but -0.4 at 12,000.
    EXPECT_NEAR(to(0, 13000, 15, 2, 1, 1) - to(0, 13000, 15, 2), 0.0, 1e-9);
    EXPECT_NEAR(to(0, 12000, 15, 2, 1, 1) - to(0, 12000, 15, 2), -0.4, 1e-9);
}

TEST_F(N1Tables, AssumedTemperatureRangeAndCandidates) {
    double hi = 0, lo = 0;
    int32_t code = 0;
    char text[kPerfMessageSize] = "";
    // The return value is the lower end of the range, the same 30 that is written to lo.
    EXPECT_EQ(takeoff_temp_limit(0, 0, 0, 15, &hi, &lo, &code, text), 30);
    EXPECT_EQ(hi, 59.0);
    EXPECT_EQ(lo, 30.0);
    EXPECT_EQ(code, 0);
    // The ends are allowed, a degree beyond is not.
    EXPECT_EQ(candidate(0, 15, 59), 1.0);
    EXPECT_EQ(candidate(0, 15, 30), 1.0);
    EXPECT_EQ(candidate(0, 15, 60), 0.0);
    EXPECT_EQ(candidate(0, 15, 29), 0.0);
    // TO B stored: no candidate test, the limit itself.
    g_to_n1_select = 3;
    EXPECT_NEAR(candidate(0, 15, 40), 88.5, 1e-9);
}

TEST_F(N1Tables, AssumedTemperatureLowersTheLimitWithinTheRange) {
    const double full = to(0, 0, 15);
    // 45 degrees lies inside the 30 to 59 range that the previous test finds for these conditions.
    double reduced = assumed(0, 15, 45);
    EXPECT_LT(reduced, full);
    EXPECT_GT(reduced, full - 9.0);
    // TO B: the TO table at the real OAT, no adjustment and no range messages.
    g_to_n1_select = 3;
    int32_t code = 0;
    char text[kPerfMessageSize] = "";
    // An OAT of 61 would normally give message 16, so a code of 0 shows that the range check is
    // skipped.
    EXPECT_DOUBLE_EQ(assumed(0, 61, 70, &code, text), to(0, 0, 61));
    EXPECT_EQ(code, 0);
}

TEST_F(N1Tables, RangeMessages) {
    // Interpolating needs all four surrounding cells, so a single invalid one gives message 13.
    // Rating 1 at 9,000 ft passes at 47 degrees and fails at 52. Message 16 carries the
    // temperature limit as its text, while 13 has none.
    struct Case {
        int32_t rating;
        double alt, oat;
        int32_t code;
        const char* text;
    } cases[] = {
        {0, 0, 61, 16, "60"},    // valid cells, above 60 deg C
        {2, 10000, 62, 13, ""},  // invalid cells win over the OAT
        {2, 5500, 58, 0, ""},
        {2, 6500, 58, 13, ""},   // one of the four cells (7000 ft at 60 deg C) is invalid
        {1, 9000, 52, 13, ""},
        {1, 9000, 47, 0, ""},
    };
    for (const Case& c : cases) {
        double hi = 0, lo = 0;
        int32_t code = 0;
        char text[kPerfMessageSize] = "";
        takeoff_temp_limit(c.rating, 0, c.alt, c.oat, &hi, &lo, &code, text);
        EXPECT_EQ(code, c.code) << c.rating << " " << c.alt << " " << c.oat;
        EXPECT_STREQ(text, c.text);
        EXPECT_GT(hi, lo);   // the range is returned in every case
    }
}

TEST_F(N1Tables, RatingsAndSelectionsOutsideTheTablesReadTheirNeighbours) {
    // Ratings outside the table read rating 2, whether too high or negative, and an unknown
    // selection reads selection 0.
    EXPECT_EQ(to(7, 3000, 20), to(2, 3000, 20));
    EXPECT_EQ(to(-1, 3000, 20), to(2, 3000, 20));
    EXPECT_EQ(to(0, 3000, 20, 9), to(0, 3000, 20, 0));
    double hi = 0, lo = 0, hi0 = 0, lo0 = 0;
    // Also shows that the message outputs are optional and may be null.
    takeoff_temp_limit(5, -3, 3000, 20, &hi, &lo, nullptr, nullptr);
    takeoff_temp_limit(2, 0, 3000, 20, &hi0, &lo0, nullptr, nullptr);
    EXPECT_EQ(hi, hi0);
    EXPECT_EQ(lo, lo0);
}

TEST_F(N1Tables, OtherEnginesHaveNoLimit) {
    // Engines are numbered 0 and 1; any of these other numbers gives 0.0 from all three tables.
    for (int32_t engine : {2, -1, 7}) {
        EXPECT_EQ(climb_n1_table(engine, 10000, 250, 0, p16(10000), kLb), 0.0);
        EXPECT_EQ(ga_n1_table(engine, 1000, 150, 15, p16(1000), kLb), 0.0);
        EXPECT_EQ(con_n1_table(engine, 10000, 250, 0, p16(10000), kLb), 0.0);
    }
}

TEST_F(N1Tables, AntiIceAndPacksCorrections) {
    const double h = 20000, v = 250, t = -25;
    const double clb = climb_n1_table(0, h, v, t, p16(h), kLb);
    g_eng_anti_ice_open[0] = 1;
    EXPECT_NEAR(climb_n1_table(0, h, v, t, p16(h), kLb) - clb, -0.8, 1e-9);
    EXPECT_EQ(climb_n1_table(1, h, v, t, p16(h), kLb), clb);   // the other engine's valve is closed
    g_wing_anti_ice_on = 1;
    // The -2.1 is the total with the engine valve also open, measured from the baseline without
    // anti-ice, and not an addition to the -0.8.
    EXPECT_NEAR(climb_n1_table(0, h, v, t, p16(h), kLb) - clb, -2.1, 1e-9);

    const double ga_h = 12000;
    // Wing anti-ice stays on from the climb checks, and the go-around cases need it: opening the
    // engine valve changes that limit while the wing system is on.
    g_eng_anti_ice_open[0] = 0;
    const double ga = ga_n1_table(0, ga_h, 150, 0, p16(ga_h), kLb);
    g_pack_valve_open[0] = 0;
    // A closed pack valve leaves more air to the engine, so the limit rises.
    EXPECT_NEAR(ga_n1_table(0, ga_h, 150, 0, p16(ga_h), kLb) - ga, 1.5, 1e-9);
    g_pack_valve_open[0] = 1;
    g_eng_anti_ice_open[0] = 1;
    EXPECT_NEAR(ga_n1_table(0, ga_h, 150, 0, p16(ga_h), kLb) - ga, -1.4, 1e-9);
    // Losing pressure in the other duct deepens the anti-ice reduction from 1.4 to 2.2.
    g_duct_pressurized[1] = 0;
    EXPECT_NEAR(ga_n1_table(0, ga_h, 150, 0, p16(ga_h), kLb) - ga, -2.2, 1e-9);
    g_wing_anti_ice_on = 0;   // engine anti-ice alone does not count for the go-around
    EXPECT_EQ(ga_n1_table(0, ga_h, 150, 0, p16(ga_h), kLb), ga);
}

// The continuous limit of one level read from the tables at a total air temperature and airspeed.
double con_level(int level, double tat, double airspeed) {
    // Each level has its own temperature axis. The value blocks are all spaced for the largest
    // number of speeds, even though a level may use fewer, so the offset uses kConSpeedsMax and
    // the search uses the level's own count.
    const double* temps = kContinuousTemps + level * kConTemps;
    const double* values = kContinuousN1 + level * kConSpeedsMax * kConTemps;   // rating 0
    return table_lookup_2d(values, kConTemps, table_segment(kConSpeedAxis, kConLevelSpeeds[level], airspeed),
                           table_segment(temps, kConTemps, tat));
}

TEST_F(N1Tables, ContinuousLevelsAndTheirExtrapolation) {
    // Total temperature is the static temperature in kelvin times 1 + 0.2 M squared. At 10 degrees
    // and Mach 0.5, 283.15 becomes 297.31 K, or 24.2 degrees. The airspeed function returns the
    // Mach number here.
    auto tat = [](double h, double v, double oat) {
        double m = airspeed_cas_to_tas(v, h, oat, 1, p16(h), 1, 1, kLb);
        return (oat + 273.15) * (1 + 0.2 * m * m) - 273.15;
    };
    // At a level exactly: that level alone.
    EXPECT_NEAR(con_n1_table(0, 3000, 200, 10, p16(3000), kLb), con_level(1, tat(3000, 200, 10), 200), 1e-9);
    // Above 37000 ft: the 35000..37000 ft line continued, here by 2.
    const double t41 = tat(41000, 200, -50);
    // 41,000 ft is three 2,000 ft steps above 35,000, so the line gives nl + 3 (nu - nl), which is
    // nu + 2 (nu - nl).
    const double nu = con_level(17, t41, 200), nl = con_level(16, t41, 200);
    EXPECT_NEAR(con_n1_table(0, 41000, 200, -50, p16(41000), kLb), nu + 2 * (nu - nl), 1e-9);
    // Between 3000 and 5000 ft the two levels blend.
    const double t4 = tat(4000, 200, 10);
    EXPECT_NEAR(con_n1_table(0, 4000, 200, 10, p16(4000), kLb), (con_level(2, t4, 200) + con_level(1, t4, 200)) / 2,
                1e-9);
}

TEST_F(N1Tables, EngineModelCapsEveryLimit) {
    bool capped = false;
    for (int32_t rating : {0, 1, 2})
        for (double h : {-2000.0, 0.0, 10000.0, 35000.0, 41000.0, 45000.0})
            for (double v : {0.0, 150.0, 300.0})
                for (double t : {-60.0, -20.0, 15.0, 45.0}) {
                    // The climb, go-around and continuous tables take no rating argument, so the
                    // loop sets the global for them and passes the rating to the takeoff table.
                    g_engine_rating = rating;
                    // The model's N1 at nearly full lever under the same conditions is the most
                    // that any of the four limits may ask for.
                    const double cap = engine_n1_from_lever(0.999, h, v, p16(h), 1, t, 1, kLb);
                    double limits[] = {climb_n1_table(0, h, v, t, p16(h), kLb), ga_n1_table(0, h, v, t, p16(h), kLb),
                                       con_n1_table(0, h, v, t, p16(h), kLb),
                                       takeoff_n1_table(rating, h, v, t, p16(h), 0, kNoTemperature, kNoTemperature,
                                                        0, 0, kLb, 0, nullptr, nullptr)};
                    for (double n : limits) {
                        EXPECT_LE(n, 104.3);
                        EXPECT_LE(n, cap + 1e-9);
                        // Exact equality is meant: a capped limit is the model's own value. Caps
                        // of 104.3 or more are left out, since there the fixed maximum could be
                        // what held the limit.
                        if (cap < 104.3 && n == cap) capped = true;
                    }
                }
    EXPECT_TRUE(capped) << "no condition reached the engine model's N1";
}

}  // namespace
