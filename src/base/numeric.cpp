/*
 * Bounds and converts numbers whose plain conversion could overflow, loop long or leave a
 * function's domain.
 */
#include "base/numeric.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"

// Adding comes before subtracting for a reason: -1e-20 plus 360 rounds to exactly 360, which the
// second loop then takes to 0.
double normalise_angle_360_wrapped(double x) {
    if (!std::isfinite(x)) return x;
    // Whole turns go at once: a huge angle must not loop for each of them.
    if (x >= 360.0 * 4 || x < -360.0 * 4) x = std::fmod(x, 360.0);
    while (x < 0) x += 360;
    while (x >= 360) x -= 360;
    return x;
}

int32_t saturate_to_i32(double v, int32_t nan_value) {
    // NaN goes first: it fails both limit tests below and would reach the undefined conversion.
    if (std::isnan(v)) return nan_value;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(v);
}

int64_t saturate_to_i64(double v, int64_t nan_value) {
    if (std::isnan(v)) return nan_value;
    // 2^63 is the first double past the range; every double below it converts.
    if (v >= 9223372036854775808.0) return INT64_MAX;
    if (v <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(v);
}

double safe_acos(double x) { return std::acos(clamp_unit(x)); }
double safe_asin(double x) { return std::asin(clamp_unit(x)); }
double wrap_pi(double x) { return std::fmod(x + kPi, 2.0 * kPi) - kPi; }

int32_t clamp_to_i32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The bounds are open and one past the limits because truncation comes later: 2147483647.9 and
// -2147483648.9 both fit.
bool fits_i32(double v) { return v > -2147483649.0 && v < 2147483648.0; }

double step_toward(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
