// The performance tables written by scripts/gen_perf_tables.py, with their axes. Flat arrays; each comment
// gives the order of the indexes, the last varying fastest.
#pragma once
#include <cstdint>

// Airframe drag (lb): [speed][altitude][weight], gear up and gear down; weights in 1000 lb.
constexpr int kDragSpeeds = 22, kDragAlts = 43, kDragWeights = 14;
inline constexpr double kDragSpeedAxis[kDragSpeeds] = {130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230,
                                                      240, 250, 260, 270, 280, 290, 300, 310, 320, 330, 340};
inline constexpr double kDragAltAxis[kDragAlts] = {
    0,     1000,  2000,  3000,  4000,  5000,  6000,  7000,  8000,  9000,  10000, 11000, 12000, 13000, 14000,
    15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 23000, 24000, 25000, 26000, 27000, 28000, 29000,
    30000, 31000, 32000, 33000, 34000, 35000, 36000, 37000, 38000, 39000, 40000, 41000, 43000};
inline constexpr double kDragWeightAxis[kDragWeights] = {86,  93,  100, 107, 114, 121, 128,
                                                        135, 142, 149, 156, 163, 170, 177};
extern const double kDragGearUp[kDragSpeeds * kDragAlts * kDragWeights];
extern const double kDragGearDown[kDragSpeeds * kDragAlts * kDragWeights];
// Speedbrake factors: [speed][speedbrake position][weight].
constexpr int kSbSpeeds = 4, kSbPositions = 9, kSbWeights = 4;
inline constexpr double kSbSpeedAxis[kSbSpeeds] = {130, 160, 180, 220};
inline constexpr double kSbPositionAxis[kSbPositions] = {0, 409, 819, 2048, 4096, 6144, 10240, 12288, 16384};
inline constexpr double kSbWeightAxis[kSbWeights] = {86, 114, 142, 170};
extern const double kSpeedbrakeFactorGearUp[kSbSpeeds * kSbPositions * kSbWeights];
extern const double kSpeedbrakeFactorGearDown[kSbSpeeds * kSbPositions * kSbWeights];

// N1 limits. Takeoff: [rating][selection TO, TO-1, TO-2][temperature][altitude].
constexpr int kToTemps = 23, kToAlts = 18;
inline constexpr double kToTempAxis[kToTemps] = {60,  55,  50,  45,  40,  35,  30,  25,  20,  15,  10, 5,
                                                 0,   -5,  -10, -15, -20, -25, -30, -35, -40, -45, -50};
inline constexpr double kToAltAxis[kToAlts] = {-2000, -1000, 0,    1000, 2000,  3000,  4000,  5000,  6000,
                                               7000,  8000,  9000, 10000, 11000, 12000, 13000, 14000, 14500};
extern const double kTakeoffN1[3 * 3 * kToTemps * kToAlts];
extern const double kTakeoffPacksOff[kToAlts];
extern const double kTakeoffAntiIce[3 * kToAlts];   // [selection][altitude]
// Assumed-temperature adjustment: [rating][selection][assumed minus OAT][OAT].
constexpr int kAdjRows = 24, kAdjOats = 14;
inline constexpr double kAdjRowAxis[kAdjRows] = {115, 110, 105, 100, 95, 90, 85, 80, 75, 70, 65, 60,
                                                 55,  50,  45,  40,  35, 30, 25, 20, 15, 10, 5,  0};
inline constexpr double kAdjOatAxis[kAdjOats] = {-40, -20, 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
extern const double kAssumedAdjustment[3 * 3 * kAdjRows * kAdjOats];
// Highest assumed temperature: [rating][selection][OAT][altitude]; validity [rating][OAT][altitude].
constexpr int kMaxTempOats = 15;
inline constexpr double kMaxTempOatAxis[kMaxTempOats] = {60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0, -5, -10};
extern const double kHighestAssumed[3 * 3 * kMaxTempOats * kToAlts];
extern const uint8_t kHighestAssumedValid[3 * kMaxTempOats * kToAlts];
extern const double kLowestAssumed[kToAlts];
// Climb: [rating][total air temperature][altitude]; anti-ice [rating][engine only, engine and wing][altitude].
constexpr int kClbTemps = 21, kClbAlts = 12;
inline constexpr double kClbTempAxis[kClbTemps] = {60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10,
                                                   5,  0,  -5, -10, -15, -20, -25, -30, -35, -40};
inline constexpr double kClbAltAxis[kClbAlts] = {0,     5000,  10000, 15000, 20000, 25000,
                                                 30000, 33000, 35000, 37000, 39000, 41000};
extern const double kClimbN1[3 * kClbTemps * kClbAlts];
extern const double kClimbAntiIce[3 * 2 * kClbAlts];
// Go-around: [rating][total air temperature (the takeoff temperatures)][altitude]; packs-off [rating][altitude];
// anti-ice [rating][both ducts pressurised, not both][altitude].
extern const double kGoAroundN1[3 * kToTemps * kToAlts];
extern const double kGoAroundPacksOff[3 * kToAlts];
extern const double kGoAroundAntiIce[3 * 2 * kToAlts];
// Maximum continuous, one table per level: [rating][level][airspeed][temperature]; airspeed rows beyond a
// level's count are unused. Anti-ice [engine only, engine and wing][level].
constexpr int kConLevels = 18, kConTemps = 12, kConSpeedsMax = 6;
inline constexpr double kConLevelAxis[kConLevels] = {1000,  3000,  5000,  10000, 12000, 14000,
                                                     16000, 18000, 20000, 22000, 24000, 25000,
                                                     27000, 29000, 31000, 33000, 35000, 37000};
inline constexpr int kConLevelSpeeds[kConLevels] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 4, 4};
inline constexpr double kConSpeedAxis[kConSpeedsMax] = {160, 200, 240, 280, 320, 360};
extern const double kContinuousTemps[kConLevels * kConTemps];
extern const double kContinuousN1[3 * kConLevels * kConSpeedsMax * kConTemps];
extern const double kContinuousAntiIce[2 * kConLevels];

// Takeoff stabilizer trim: [engine index][flap band][selection][weight row][CG]; the 737-8 family uses the
// first six rows.
constexpr int kTrimCgs = 16, kTrimRowsMax = 7;
inline constexpr double kTrimCgAxis[kTrimCgs] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
inline constexpr double kTrimWeightAxis8[6] = {82, 80, 70, 60, 50, 40};
inline constexpr double kTrimWeightAxis9[7] = {100, 90, 80, 70, 60, 50, 40};
extern const double kStabTrim[5 * 2 * 3 * kTrimRowsMax * kTrimCgs];

// Takeoff speeds. Base: [engine index][dry, wet][V1, VR, V2][thrust block][flap row][weight]; validity
// [engine index][dry, wet][thrust block][flap row][weight]. Weights to 85 t (10) or 90 t (11).
constexpr int kTosWeightsMax = 11, kTosFlapRows = 5;
inline constexpr double kTosWeightAxis[kTosWeightsMax] = {40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
extern const double kTakeoffSpeedBase[5 * 2 * 3 * 3 * kTosFlapRows * kTosWeightsMax];
extern const uint8_t kTakeoffSpeedBaseValid[5 * 2 * 3 * kTosFlapRows * kTosWeightsMax];
// Altitude and temperature correction: [engine index][dry, wet][speed][thrust block][altitude][OAT];
// validity [engine index][dry, wet][thrust block][altitude][OAT].
constexpr int kTosAlts = 9, kTosOats = 8;
inline constexpr double kTosAltAxis[kTosAlts] = {-2000, 0, 2000, 4000, 6000, 8000, 10000, 12000, 14500};
inline constexpr double kTosOatAxis[kTosOats] = {60, 50, 40, 30, 20, 10, 0, -60};
extern const double kTakeoffSpeedAltTemp[5 * 2 * 3 * 3 * kTosAlts * kTosOats];
extern const uint8_t kTakeoffSpeedAltTempValid[5 * 2 * 3 * kTosAlts * kTosOats];
// Slope and wind corrections: [engine index][dry, wet][thrust block][slope or wind][weight, descending from
// the top weight].
constexpr int kTosSlopes = 5, kTosWinds = 6, kTosSideWeights = 6;
inline constexpr double kTosSlopeAxis[kTosSlopes] = {-2, -1, 0, 1, 2};
inline constexpr double kTosWindAxis[kTosWinds] = {-15, -10, -5, 0, 20, 40};
inline constexpr double kTosSideWeightAxis85[kTosSideWeights] = {85, 80, 70, 60, 50, 40};
inline constexpr double kTosSideWeightAxis90[kTosSideWeights] = {90, 80, 70, 60, 50, 40};
extern const double kTakeoffSpeedSlope[5 * 2 * 3 * kTosSlopes * kTosSideWeights];
extern const double kTakeoffSpeedWind[5 * 2 * 3 * kTosWinds * kTosSideWeights];
// Contaminant V1 adjustment: [engine index][thrust block][altitude][weight][depth]; the 737-8 family uses
// the first six weights.
constexpr int kContamAlts = 4, kContamWeightsMax = 7, kContamDepths = 4;
inline constexpr double kContamAltAxis[kContamAlts] = {0, 5000, 10000, 14500};
inline constexpr double kContamWeightAxis8[6] = {90, 80, 70, 60, 50, 40};
inline constexpr double kContamWeightAxis9[7] = {95, 85, 75, 65, 55, 45, 35};
inline constexpr double kContamDepthAxis[kContamDepths] = {0, 3, 6, 13};
extern const double kContaminantV1[5 * 3 * kContamAlts * kContamWeightsMax * kContamDepths];
// Minimum V1: [engine index][thrust block][altitude][OAT].
constexpr int kMinV1Oats = 14;
inline constexpr double kMinV1OatAxis[kMinV1Oats] = {60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0, -60};
extern const double kMinimumV1[5 * 3 * kTosAlts * kMinV1Oats];

// EFB takeoff limits. Wind-corrected length (m): [engine index][dry, wet][runway length][wind]; 25 lengths
// to 6000 m, the 737-9 30 to 7000 m.
constexpr int kEfbWinds = 8, kEfbLengthsMax = 30;
inline constexpr double kEfbWindAxis[kEfbWinds] = {-15, -10, -5, 0, 10, 20, 30, 40};
extern const double kEfbWindLength[5 * 2 * kEfbLengthsMax * kEfbWinds];
// Runway-limited weight (t): [engine index][dry, wet][altitude][corrected length row][OAT]; 20 rows to
// 5000 m, the 737-9 25 to 6000 m.
constexpr int kEfbOats = 11, kEfbAlts = 6, kEfbRowsMax = 25;
inline constexpr double kEfbOatAxis[kEfbOats] = {-40, 2, 6, 10, 14, 18, 22, 26, 30, 40, 50};
inline constexpr double kEfbAltAxis[kEfbAlts] = {0, 2000, 4000, 6000, 8000, 10000};
inline constexpr double kEfbDryRowAxis[kEfbRowsMax] = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800,
                                                      3000, 3200, 3400, 3600, 3800, 4000, 4200, 4400, 4600,
                                                      4800, 5000, 5200, 5400, 5600, 5800, 6000};
inline constexpr double kEfbWetRowAxis[kEfbRowsMax] = {1250, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800,
                                                      3000, 3200, 3400, 3600, 3800, 4000, 4200, 4400, 4600,
                                                      4800, 5000, 5200, 5400, 5600, 5800, 6000};
extern const double kEfbRunwayWeight[5 * 2 * kEfbAlts * kEfbRowsMax * kEfbOats];
// Contaminant weight correction (t): [engine index][selection][altitude][weight][depth].
extern const double kEfbContaminant[5 * 3 * kContamAlts * kContamWeightsMax * kContamDepths];
// Field length: [737-8 family, 737-9][dry, wet][field length row (the dry rows)][OAT], weight (t).
extern const double kEfbFieldLength[2 * 2 * kEfbRowsMax * kEfbOats];
// Maximum landing weight (t): [737-7/8/8200, 737-9][OAT][altitude].
constexpr int kLdgOats = 20, kLdgAlts = 9;
inline constexpr double kLdgOatAxis[kLdgOats] = {54, 50, 45, 40, 35, 30, 25, 20, 15, 10,
                                                 5,  0,  -5, -10, -15, -20, -30, -40, -50, -54};
inline constexpr double kLdgAltAxis[kLdgAlts] = {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 14500};
extern const double kMaxLandingWeight[2 * kLdgOats * kLdgAlts];
