// The traffic symbols' data tag as the ND and the PFD's map area show it: the target's height relative to
// the aircraft in hundreds of feet, signed, two digits at least ("+05", "-12", "00").
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Rounded half away from zero and held within three digits, so the tag never outgrows its box.
inline int32_t traffic_relative_hundreds(double altitude, double own) {
    const double n = std::round((altitude - own) / 100.0);
    return n > 999.0 ? 999 : n < -999.0 ? -999 : int32_t(n);
}

// With its leading space: the tag is drawn right after the symbol.
inline void traffic_tag_text(int32_t n, char* out, size_t size) {
    const int32_t held = std::clamp(n, -999, 999);
    const unsigned digits = static_cast<unsigned>(held < 0 ? -held : held) % 1000u;   // bounded for the formatter
    if (n == 0) std::snprintf(out, size, " %s", "00");
    else std::snprintf(out, size, " %c%02u", n > 0 ? '+' : '-', digits);
}
