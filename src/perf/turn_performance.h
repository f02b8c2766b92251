// The bank angle and radius the FMC assumes for a turn at a waypoint. Pure: every result depends only on
// the arguments and the current gross weight; callable from the main, render and procedure-loader threads.
#pragma once
#include <cstdint>

constexpr int kTurnBankSpeeds = 8;
constexpr int kTurnBankChanges = 11;
// Degrees by altitude plane (1,000 and 30,000 ft), calibrated airspeed and track change.
extern const double kTurnBankTable[2][kTurnBankSpeeds][kTurnBankChanges];
inline constexpr double kTurnBankSpeedAxis[kTurnBankSpeeds] = {150, 160, 170, 180, 190, 200, 250, 300};
inline constexpr double kTurnBankChangeAxis[kTurnBankChanges] = {0, 20, 30, 40, 50, 60, 70, 80, 90, 100, 180};

// Track change in degrees of any sign and size, calibrated airspeed kt, altitude ft; radians.
double turn_bank_angle(double track_change, double cas_kt, double altitude_ft);
// Kind 1 marks the leg turn-point geometry (10 % larger); true airspeed kt; NM.
double turn_radius(int32_t kind, double track_change, double altitude_ft, double tas_kt);
double turn_radius_factor(int32_t kind, double course_change, double altitude_ft, double tas_kt);
// Bounds of tan(x) for 0 <= x <= 0.6 from its series alone, within 1e-3 of it relative: for cheap exact tests
// that stand off a computed tangent by a margin of their own rounding. Every term of the series is positive:
// its first four fall short, and the rest is at most 0.0257·x⁹ below 0.6 (the rest over x⁹ grows with x and
// is 0.025605 there). The relative margins cover rounding.
inline void tan_bounds(double x, double* lo, double* hi) {
    double x2 = x * x;
    double p = x * (1.0 + x2 * (1.0 / 3.0 + x2 * (2.0 / 15.0 + x2 * (17.0 / 315.0))));
    double x4 = x2 * x2;
    *lo = p * (1.0 - 1e-12);
    *hi = (p + 0.0257 * x4 * x4 * x) * (1.0 + 1e-12);
}
// No smaller than turn_radius(kind, track_change, altitude_ft, tas_kt), found without its tangent: the radius
// itself where it is kept, within a few per cent of it otherwise; infinite when none can be given.
double turn_radius_bound(int32_t kind, double track_change, double altitude_ft, double tas_kt);
