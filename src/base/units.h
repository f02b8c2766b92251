// Units and the constants that convert between them, each once.
#pragma once

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kFeetPerMetre = 3.28084;
inline constexpr double kKgPerPound = 0.45359237;
inline constexpr double kPoundsPerKg = 1.0 / kKgPerPound;
inline constexpr double kPoundsPerKgRounded = 2.20462;   // the factor the thrust tables were made with
inline constexpr double kFeetPerNm = 6076.11568;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerNm = 1852.0;

constexpr double deg_to_rad(double deg) { return deg / 180.0 * kPi; }
constexpr double rad_to_deg(double rad) { return rad * 180.0 / kPi; }
