// Numbers from files and from arithmetic on them turned into int fields. A plain conversion of NaN or of a
// value beyond the int range is undefined; here NaN gives 0 and larger values are held at the range's ends.
#pragma once
#include <cstdint>
#include <cstdlib>

inline int32_t to_int32(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The standard text-to-integer conversion (leading blanks, a sign, digits), held within the int range.
inline int32_t text_to_int32(const char* text) {
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}
