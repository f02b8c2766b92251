#include "animation/sun_position.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "sim/magvar.h"

namespace {

constexpr int32_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kMinutesToHours = 0.016666666666666666;
constexpr double kSecondsToHours = 0.0002777777777777778;
constexpr double kNoonAzimuth = 180.0;
// Below this cos(elevation) x cos(latitude) the sun stands at the zenith or the observer at a pole, and the
// azimuth's cosine is 0 / 0.
constexpr double kNoAzimuthBelow = 1e-12;

bool leap(int32_t year) { return year % 4 == 0; }

double cosd(double deg) { return std::cos(deg_to_rad(deg)); }
double sind(double deg) { return std::sin(deg_to_rad(deg)); }

}  // namespace

int32_t day_of_year(int32_t year, int32_t month, int32_t day) {
    int64_t n = day;
    const int32_t before = std::clamp(month, 1, 13) - 1;
    for (int32_t m = 0; m < before; ++m) n += (m == 1 && leap(year)) ? 29 : kMonthDays[m];
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

SunPosition sun_position(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                         double lon, double lat, double zone) {
    const LatLon here{lat, lon};
    const double variation = magvar_at(&here);
    const double year_days = leap(year) ? 366.0 : 365.0;
    const double clock = hour + minute * kMinutesToHours + second * kSecondsToHours;
    const double mean_time = clock - zone + 1.0 - (15.0 - lon) * 4.0 / 60.0;
    const double d = double(day_of_year(year, month, day)) * 360.0 / year_days + mean_time / 24.0;
    const double eot = 0.0066 + 7.3525 * cosd(d + 85.9) + 9.9359 * cosd(2 * d + 108.9) + 0.3387 * cosd(3 * d + 105.2);
    const double t = mean_time + eot / 60.0;
    const double dec = 0.3948 - 23.2559 * cosd(d + 9.1) - 0.3915 * cosd(2 * d + 5.4) - 0.1764 * cosd(3 * d + 26.0);
    const double omega = (12.0 - t) * 15.0;
    // Times and longitudes near the double's range overflow the hour angle; such a sun is taken as below the
    // horizon in the south rather than given as not a number.
    if (!std::isfinite(omega)) return {-90.0, kNoonAzimuth + variation};
    const double s = std::clamp(cosd(omega) * cosd(lat) * cosd(dec) + sind(lat) * sind(dec), -1.0, 1.0);
    const double alpha = rad_to_deg(std::asin(s));
    const double denom = cosd(alpha) * cosd(lat);
    if (std::fabs(denom) <= kNoAzimuthBelow) return {alpha, kNoonAzimuth + variation};
    const double c = std::clamp((sind(alpha) * sind(lat) - sind(dec)) / denom, -1.0, 1.0);
    const double a = rad_to_deg(std::acos(c));
    const double azimuth = (t > 12.0 || t < 0.0) ? a + 180.0 : 180.0 - a;
    return {alpha, azimuth + variation};
}
