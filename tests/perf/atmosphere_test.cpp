/*
 * Checks the table lookup helpers and the standard atmosphere functions against hand-worked
 * values. table_segment turns an axis value into a start index k and a fraction f, which the
 * two-dimensional lookup takes once for its rows and once for its columns. The atmosphere tests go
 * from altitude to temperature and pressure, then back from static pressure to altitude.
 * Temperature deviations reach the code through two globals, so they must be set before the call.
 */
#include <gtest/gtest.h>

#include "fmc/core/fmc_values.h"
#include "perf/atmosphere.h"
#include "perf/table_lookup.h"

TEST(TableLookup, SegmentsStartOnTheirBreakpointAndExtrapolateAtTheEnds) {
    const double x[4] = {0, 10, 20, 40};
    const double y[4] = {0, 100, 150, 250};
    struct Case { double v, expect; } cases[] = {
        {0, 0}, {5, 50}, {10, 100}, {15, 125}, {20, 150}, {30, 200}, {40, 250},
        {-5, -50}, {60, 350},   // beyond the axis: along the first and the last segment
    };
    // The end slopes carry on unclamped: 60 lies 20 past the axis and the last slope is 100 / 20,
    // so 250 + 20 * 5 = 350.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(table_lookup_1d(x, y, 4, c.v), c.expect) << c.v;
    EXPECT_EQ(table_segment(x, 4, 10).k, 1);
    // The last breakpoint starts no segment, so 40 stays in segment 2 with f = 1; k = 3 would need
    // a fifth point.
    EXPECT_EQ(table_segment(x, 4, 40).k, 2);
    EXPECT_DOUBLE_EQ(table_segment(x, 4, 40).f, 1.0);
}

TEST(TableLookup, TwoDimensionsInterpolateColumnsThenRows) {
    const double rows[2] = {0, 10};
    const double cols[3] = {0, 1, 2};
    const double v[6] = {0, 10, 20,
                         100, 130, 160};
    // Row 0 gives 15 and row 1 gives 145 at column 1.5; row value 5 is halfway, hence their mean,
    // 80.
    double r = table_lookup_2d(v, 3, table_segment(rows, 2, 5), table_segment(cols, 3, 1.5));
    EXPECT_DOUBLE_EQ(r, (15 + 145) / 2.0);
    EXPECT_DOUBLE_EQ(table_lookup_2d(v, 3, table_segment(rows, 2, 0), table_segment(cols, 3, 0), 0.5), 0.5);
}

TEST(TableLookup, TemperatureBandsBlendTowardTheNearerTable) {
    // Each band spans 20 degrees: from 0 up f is d / 20, below 0 it is (d + 20) / 20, so -10 gives
    // 0.5. f is not clamped.
    struct Case { double d; int cold; double f; } cases[] = {
        {0, 1, 0.0}, {10, 1, 0.5}, {30, 1, 1.5}, {-10, 0, 0.5}, {-20, 0, 0.0}, {-30, 0, -0.5},
    };
    for (const Case& c : cases) {
        TemperatureBand b = temperature_band(c.d);
        EXPECT_EQ(b.cold, c.cold) << c.d;
        EXPECT_DOUBLE_EQ(b.f, c.f) << c.d;
    }
}

TEST(Atmosphere, StandardTemperatureAndPressure) {
    EXPECT_NEAR(isa_temperature_c(0), 15.73, 1e-9);
    EXPECT_DOUBLE_EQ(isa_pressure_hpa(0), 1013.25);
    double tropopause = 0.751865 * 288.15 - 273.15 + 0.73;
    EXPECT_NEAR(tropopause, -55.77, 0.01);
    EXPECT_DOUBLE_EQ(isa_temperature_c(36089), tropopause);
    EXPECT_DOUBLE_EQ(isa_temperature_c(45000), tropopause);
    EXPECT_LT(isa_temperature_c(36088), -55.0);
    // The two pressure laws meet at the tropopause.
    EXPECT_NEAR(isa_pressure_hpa(36088.999), isa_pressure_hpa(36089), 0.01);
}

TEST(Atmosphere, PressureRatiosMatchTheIcaoStandardAtmosphere) {
    struct Case { double ft, ratio; } cases[] = {
        {10000, 0.68783}, {20000, 0.45991}, {30000, 0.29720}, {40000, 0.18508},
    };
    for (const Case& c : cases) EXPECT_NEAR(isa_pressure_hpa(c.ft) / 1013.25, c.ratio, 0.0005) << c.ft;
}

TEST(Atmosphere, PressureAltitudeFromStaticBisectsTwelveTimes) {
    // Twelve halvings of -2000..50000 leave an interval of 52000 / 4096 ft, and the result is its
    // midpoint. The answer therefore stays half an interval, about 6.35 ft, short of either end.
    const double step = 52000.0 / 8192.0;
    double sea_level_psi = 14.69227 * 1013.25 / 1013.0;
    EXPECT_NEAR(pressure_altitude_from_static(sea_level_psi), -0.488, 0.001);
    EXPECT_DOUBLE_EQ(pressure_altitude_from_static(0.5), 50000.0 - step);
    EXPECT_DOUBLE_EQ(pressure_altitude_from_static(0.0), 50000.0 - step);
    EXPECT_DOUBLE_EQ(pressure_altitude_from_static(30.0), -2000.0 + step);
    // 10000 ft of standard pressure comes back within the bisection's resolution.
    double psi = isa_pressure_hpa(10000) * 14.69227 / 1013.0;
    EXPECT_NEAR(pressure_altitude_from_static(psi), 10000, step);
}

TEST(Atmosphere, TemperatureAtAltitudeAddsOnlyASetDeviationOfItsSelector) {
    double isa = isa_temperature_c(20000);
    // Selector 2 reads the cruise value and 3 the descent value; -1000 marks a value that is not
    // set and adds nothing.
    struct Case { int selector; double cruise, descent, expect; } cases[] = {
        {2, -1000, 5, isa},      {2, 0, 5, isa},          {2, 10, 5, isa + 10},
        {3, 10, -1000, isa},     {3, 10, -7, isa - 7},    {1, 10, 10, isa},
        {0, 10, 10, isa},
    };
    for (const Case& c : cases) {
        g_isa_dev = c.cruise;
        g_descent_isa_dev = c.descent;
        EXPECT_DOUBLE_EQ(temperature_at_altitude(c.selector, 20000), c.expect) << c.selector;
    }
}
