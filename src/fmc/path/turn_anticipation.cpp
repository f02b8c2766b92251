#include "fmc/path/turn_anticipation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/units.h"
#include "perf/turn_performance.h"

namespace {

// A change too small to fly as a turn counts as 10 degrees of its sign; one sharper than 135 as 135.
double anticipated_change(double change) {
    if (!std::isfinite(change)) return 10.0;
    double c = std::clamp(change, -135.0, 135.0);
    if (std::fabs(c) < 10.0) c = c >= 0.0 ? 10.0 : -10.0;
    return c;
}

// tan(c/2), c in degrees. Anticipations clamp most changes to 10 or 135 degrees: each thread keeps the last
// answer for each of those sizes and for the rest.
double half_change_tan(double c) {
    struct Last {
        double c = std::numeric_limits<double>::quiet_NaN(), t = 0.0;
    };
    thread_local Last last[3];
    double m = std::fabs(c);
    Last& l = last[m == 10.0 ? 0 : m == 135.0 ? 1 : 2];
    if (!(l.c == c)) l = {c, std::tan(c / 2.0 * kPi / 180.0)};
    return l.t;
}

double radius_for(double c, double altitude_ft, double speed_kt, int32_t radius_flag) {
    return turn_radius(radius_flag, std::fabs(c), altitude_ft, std::max(speed_kt, 30.0));
}

}  // namespace

double turn_anticipation_distance(double distance_nm, double course_change, double altitude_ft, double speed_kt,
                                  int32_t radius_flag) {
    double c = anticipated_change(course_change);
    double r = radius_for(c, altitude_ft, speed_kt, radius_flag);
    return distance_nm - std::fabs(r * half_change_tan(c));
}

double turn_anticipation_with_radius(double distance_nm, double course_change, double altitude_ft, double speed_kt,
                                     int32_t radius_flag, double* radius_nm) {
    double c = anticipated_change(course_change);
    if (*radius_nm == 0.0) *radius_nm = radius_for(c, altitude_ft, speed_kt, radius_flag);
    return distance_nm - std::fabs(*radius_nm * half_change_tan(c));
}
