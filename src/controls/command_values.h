// The command's doubles in the argument forms the panel entries pass to their handlers.
#pragma once
#include <climits>
#include <cmath>
#include <cstdint>

// Truncated toward zero; NaN and values outside the int32 range give INT32_MIN.
inline int32_t command_value_int(double value) {
    if (std::isnan(value) || value >= 2147483648.0 || value <= -2147483649.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}
// A set id's wanted state: on when the value is non-zero (NaN included).
inline bool command_value_on(double value) { return !(value == 0.0); }
// The guarded switches' set position, value + 1 (the top of the range stays out of every switch's range).
inline int32_t command_value_position(double value) {
    const int32_t v = command_value_int(value);
    return v == INT32_MAX ? INT32_MIN : v + 1;
}
