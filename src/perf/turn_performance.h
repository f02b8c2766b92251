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
