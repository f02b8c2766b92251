#include "fmc/path/turn_anticipation.h"

#include <algorithm>
#include <cmath>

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

double radius_for(double c, double altitude_ft, double speed_kt, int32_t radius_flag) {
    return turn_radius(radius_flag, std::fabs(c), altitude_ft, std::max(speed_kt, 30.0));
}

}  // namespace

double turn_anticipation_distance(double distance_nm, double course_change, double altitude_ft, double speed_kt,
                                  int32_t radius_flag) {
    double c = anticipated_change(course_change);
    double r = radius_for(c, altitude_ft, speed_kt, radius_flag);
    return distance_nm - std::fabs(r * std::tan(c / 2.0 * kPi / 180.0));
}

double turn_anticipation_with_radius(double distance_nm, double course_change, double altitude_ft, double speed_kt,
                                     int32_t radius_flag, double* radius_nm) {
    double c = anticipated_change(course_change);
    if (*radius_nm == 0.0) *radius_nm = radius_for(c, altitude_ft, speed_kt, radius_flag);
    return distance_nm - std::fabs(*radius_nm * std::tan(c / 2.0 * kPi / 180.0));
}
