// Small numeric helpers shared across the module.
#pragma once
#include <cstdint>

// Wraps into [0, 360); infinities and NaN come back unchanged. The out-of-range case is out of line: most angles
// asked are in range already.
double normalise_angle_360_wrapped(double angle);
inline double normalise_angle_360(double angle) {
    return angle >= 0.0 && angle < 360.0 ? angle : normalise_angle_360_wrapped(angle);
}
// Whole degrees at most one turn outside [0, 360) brought back in, as a knob's step past north leaves them.
inline int32_t wrap_degrees_once(int32_t degrees) {
    if (degrees < 0) return degrees + 360;
    if (degrees > 359) return degrees - 360;
    return degrees;
}
// A double truncated toward zero and saturated at the int32 limits; NaN gives nan_value. A plain conversion of
// an out-of-range double is undefined.
int32_t saturate_to_i32(double v, int32_t nan_value = 0);
// The same within the int64 limits.
int64_t saturate_to_i64(double v, int64_t nan_value = 0);
// A wide integer held within the int32 range.
int32_t clamp_to_i32(int64_t v);
// The double truncated toward zero is an int32 (false for NaN and values beyond the range).
bool fits_i32(double v);
// Rounding can carry a cosine or sine a hair outside [-1, 1]: clamped first; NaN passes through.
inline double clamp_unit(double x) { return x > 1.0 ? 1.0 : x < -1.0 ? -1.0 : x; }
double safe_acos(double x);
double safe_asin(double x);
// Moves a value toward the target by the step and never past it.
double step_toward(double value, double target, double step);
// Truncated remainder wrap of radians: values below -pi stay below, as the navigation formulas expect.
double wrap_pi(double x);
