/*
 * Computes the sun's elevation and true bearing for a date, clock time and place, keeping no
 * state. The date becomes a day count, from which the sun's ecliptic longitude, then its right
 * ascension and declination follow; sidereal time turns these into an hour angle and so into the
 * local sky.
 */
#include <cmath>

#include "animation/exterior/exterior_motion.h"
#include "base/units.h"

namespace {

// fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
double wrap360(double deg) {
    const double w = std::fmod(deg, 360.0);
    return w < 0 ? w + 360.0 : w;
}

// Days from the epoch of 2000 January 1.5 (UTC) to 0 h UTC of a Gregorian date.
double days_since_j2000(int32_t year, int32_t month, int32_t day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // last. 2000 January 1 becomes 1999 month 13 and gives -0.5.
    int64_t y = year, m = month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const int64_t a = y / 100;
    const int64_t b = 2 - a + a / 4;
    const double jd = std::floor(365.25 * double(y + 4716)) + std::floor(30.6001 * double(m + 1)) + day + b - 1524.5;
    return jd - 2451545.0;
}

}  // namespace

// The almanac's low-precision sun, good to about a hundredth of a degree over this century.
SunPosition sun_position(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                         double longitude, double latitude, double utc_offset_hours) {
    // May fall below 0 or pass 24; the day count absorbs that, so the date needs no correction.
    const double ut = hour + minute / 60.0 + second / 3600.0 - utc_offset_hours;
    const double n = days_since_j2000(year, month, day) + ut / 24.0;
    const double mean_long = wrap360(280.460 + 0.9856474 * n);
    const double anomaly = deg_to_rad(wrap360(357.528 + 0.9856003 * n));
    const double ecliptic = deg_to_rad(mean_long + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly));
    const double obliquity = deg_to_rad(23.439 - 0.0000004 * n);
    const double ra = std::atan2(std::cos(obliquity) * std::sin(ecliptic), std::cos(ecliptic));
    const double dec = std::asin(std::sin(obliquity) * std::sin(ecliptic));
    const double sidereal = wrap360(280.46061837 + 360.98564736629 * n + longitude);
    const double hour_angle = deg_to_rad(sidereal) - ra;
    const double lat = deg_to_rad(latitude);
    const double elevation =
        std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hour_angle));
    // atan2 picks the quadrant from both signs, so morning and afternoon need no separate case.
    const double azimuth = std::atan2(-std::sin(hour_angle), std::tan(dec) * std::cos(lat) - std::sin(lat) * std::cos(hour_angle));
    return {elevation / kPi * 180.0, wrap360(azimuth / kPi * 180.0)};
}
