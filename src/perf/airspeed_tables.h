// The indicated/true airspeed tables: rows are pressure altitudes, columns airspeeds, one table per
// temperature band (ISA, ISA +20, ISA -20) and weight (100,000 and 180,000 lb). Values in knots.
#pragma once

// Declares the axes and value tables that the airspeed conversions interpolate in. Both directions
// share the altitude rows but have their own speed columns, so a lookup must pair each table with
// its own axis and column count. The counts also size the arrays, so changing one means changing
// the axis and all tables built on it.
constexpr int kAirspeedAltCount = 22;
constexpr int kCasAxisCount = 17;
constexpr int kTasAxisCount = 23;

inline constexpr double kAirspeedAltAxis[kAirspeedAltCount] = {
    0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000, 20000,
    22000, 24000, 26000, 28000, 30000, 32000, 34000, 36000, 38000, 40000, 42000};
// Spacing is uneven: the first column step spans 0 to 100 kt, later ones 10 to 30 kt.
inline constexpr double kCasAxis[kCasAxisCount] = {0,   100, 130, 140, 150, 160, 170, 180, 190,
                                                   200, 220, 240, 260, 280, 300, 320, 340};
inline constexpr double kTasAxis[kTasAxisCount] = {0,   140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340,
                                                   360, 380, 400, 420, 440, 460, 480, 500, 520, 540, 600};

// Each table in this group holds 22 rows of 17 values, 374 in all.
extern const double kCasToTas_isa_100k[kAirspeedAltCount * kCasAxisCount];
extern const double kCasToTas_isa_180k[kAirspeedAltCount * kCasAxisCount];
extern const double kCasToTas_plus20_100k[kAirspeedAltCount * kCasAxisCount];
extern const double kCasToTas_plus20_180k[kAirspeedAltCount * kCasAxisCount];
extern const double kCasToTas_minus20_100k[kAirspeedAltCount * kCasAxisCount];
extern const double kCasToTas_minus20_180k[kAirspeedAltCount * kCasAxisCount];

// These have 23 values per row, 506 in all.
extern const double kTasToCas_isa_100k[kAirspeedAltCount * kTasAxisCount];
extern const double kTasToCas_isa_180k[kAirspeedAltCount * kTasAxisCount];
extern const double kTasToCas_plus20_100k[kAirspeedAltCount * kTasAxisCount];
extern const double kTasToCas_plus20_180k[kAirspeedAltCount * kTasAxisCount];
extern const double kTasToCas_minus20_100k[kAirspeedAltCount * kTasAxisCount];
extern const double kTasToCas_minus20_180k[kAirspeedAltCount * kTasAxisCount];
