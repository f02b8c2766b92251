#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "animation/sun_position.h"
#include "sim/magvar.h"

namespace {

TEST(SunPosition, DayOfYearCountsFebruaryByTheFourYearRule) {
    struct Case {
        int32_t year, month, day, expected;
    };
    const Case cases[] = {
        {2023, 3, 1, 60}, {2024, 3, 1, 61}, {2024, 1, 1, 1}, {2024, 12, 31, 366}, {2023, 12, 31, 365},
        {2100, 3, 1, 61},   // divisible by 4 is enough, as the almanac fit was made
    };
    for (const Case& c : cases) EXPECT_EQ(day_of_year(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month;
}

// Against the NOAA solar calculator, with the magnetic variation zero everywhere (the test's grid).
TEST(SunPosition, ElevationAndTrueAzimuthWithinHalfADegreeOfTheAlmanac) {
    struct Case {
        int32_t year, month, day, hour, minute;
        double lon, lat, zone;
        double elevation, azimuth;   // ours, to a hundredth
        double noaa_elevation, noaa_azimuth;
    };
    const Case cases[] = {
        {2024, 6, 21, 13, 0, -122.31, 47.45, -7.0, 65.89, 173.78, 65.88, 173.68},   // Seattle, summer, early afternoon
        {2024, 12, 21, 9, 0, -122.31, 47.45, -8.0, 7.56, 137.51, 7.51, 137.48},     // winter morning, low south-east
        {2024, 3, 20, 6, 0, 0.0, 0.0, 0.0, -1.83, 90.00, -1.83, 90.0},               // the equinox's sunrise: due east
    };
    for (const Case& c : cases) {
        const SunPosition s = sun_position(c.year, c.month, c.day, c.hour, c.minute, 0, c.lon, c.lat, c.zone);
        EXPECT_NEAR(s.elevation, c.elevation, 0.01) << c.month;
        EXPECT_NEAR(s.azimuth, c.azimuth, 0.01) << c.month;
        EXPECT_NEAR(s.elevation, c.noaa_elevation, 0.5) << c.month;
        EXPECT_NEAR(s.azimuth, c.noaa_azimuth, 0.5) << c.month;
    }
}

TEST(SunPosition, AfternoonAndOutOfRangeSolarTimesCountFromTheSouth) {
    // The same hour angle before and after noon mirrors the azimuth about the south; a clock a day ahead of the
    // longitude's time (solar time past 24) still counts as afternoon, never wrapped.
    const SunPosition morning = sun_position(2024, 6, 21, 9, 0, 0, 0.0, 40.0, 0.0);
    const SunPosition evening = sun_position(2024, 6, 21, 15, 0, 0, 0.0, 40.0, 0.0);
    EXPECT_LT(morning.azimuth, 180.0);
    EXPECT_GT(evening.azimuth, 180.0);
    EXPECT_NEAR(morning.azimuth + evening.azimuth, 360.0, 1.5);
    const SunPosition late = sun_position(2024, 6, 21, 9, 0, 0, 0.0, 40.0, -24.0);
    EXPECT_GT(late.azimuth, 180.0);
    const SunPosition early = sun_position(2024, 6, 21, 9, 0, 0, 0.0, 40.0, 12.0);   // solar time below 0
    EXPECT_GT(early.azimuth, 180.0);
}

TEST(SunPosition, TheAzimuthIsMagneticAndNotWrapped) {
    const SunPosition true_north = sun_position(2024, 6, 21, 20, 0, 0, -122.31, 47.45, 0.0);
    for (auto& column : g_magvar_grid)
        for (float& v : column) v = 15.0f;
    const LatLon here{47.45, -122.31};
    ASSERT_NE(magvar_at(&here), 0.0);
    const SunPosition magnetic = sun_position(2024, 6, 21, 20, 0, 0, -122.31, 47.45, 0.0);
    EXPECT_DOUBLE_EQ(magnetic.azimuth, true_north.azimuth + magvar_at(&here));
    EXPECT_DOUBLE_EQ(magnetic.elevation, true_north.elevation);
    // No variation outside the grid's range: the azimuth is then true.
    const SunPosition off_grid = sun_position(2024, 6, 21, 20, 0, 0, -122.31, 95.0, 0.0);
    const SunPosition off_grid_zero = [] {
        for (auto& column : g_magvar_grid)
            for (float& v : column) v = 0.0f;
        return sun_position(2024, 6, 21, 20, 0, 0, -122.31, 95.0, 0.0);
    }();
    EXPECT_DOUBLE_EQ(off_grid.azimuth, off_grid_zero.azimuth);
}

TEST(SunPosition, AZenithOrAPoleGivesTheSouthAndAnyFiniteInputFiniteOutputs) {
    const SunPosition pole = sun_position(2024, 6, 21, 12, 0, 0, 0.0, 90.0, 0.0);
    EXPECT_EQ(pole.azimuth, 180.0);
    EXPECT_NEAR(pole.elevation, 23.4, 0.2);
    const double big = std::numeric_limits<double>::max();
    const double odd[] = {0.0, -0.0, 1e-300, -1e300, 1e300, big, -big, 1e15};
    for (double lon : odd)
        for (double lat : odd)
            for (double zone : odd) {
                const SunPosition s = sun_position(INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, lon,
                                                   lat, zone);
                ASSERT_TRUE(std::isfinite(s.elevation) && std::isfinite(s.azimuth)) << lon << " " << lat << " " << zone;
                ASSERT_GE(s.elevation, -90.0);
                ASSERT_LE(s.elevation, 90.0);
            }
}

}  // namespace
