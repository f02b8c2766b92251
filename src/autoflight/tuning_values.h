// The autoflight's developer tuning: which law test the CDU's test pages show and run, and the tuning values
// those pages show and set beside the laws' own gains.
#pragma once
#include <cstdint>

#include "autoflight/autoflight_modes.h"

extern RollTest g_roll_test_page_mode;    // the roll test page open
extern PitchTest g_pitch_test_page_mode;  // the pitch test page open
extern PitchTest g_pitch_tuning_mode;     // the pitch test selected to run; nothing selects one
extern double g_gain_bank_integral;      // "K_Hbi"
extern double g_tune_dme_arc_distance;   // NM, the DME arc test distance
extern int32_t g_tune_condition;         // the speed-on-pitch test's condition

// The values the developer pages set: the roll and pitch laws' gains, the roll limits, the arc test's values,
// the speed-on-pitch test's condition and the test page open. A whole-number value takes the entry's whole part.
enum class AfTuning {
    RollBaseLimit, RollWeightFactor, GainRollRate, GainBank, GainHeading, GainTurnRate, GainHeadingIntegral,
    GainBankIntegral, GainArc, ArcOffsetOverride, DmeArcDistance, PitchGainD, PitchGainP, PitchGainI,
    SpeedGainD, SpeedGainP, SpeedGainI, SpeedGainVs, TuneCondition, RollTestPage, PitchTestPage,
};
void af_tuning_set(AfTuning which, double value);
// The test index pages open a test's page.
void af_tuning_open(RollTest test);
void af_tuning_open(PitchTest test);
// The roll test page's run key: runs the test of the page open, or stops the test running.
void af_tuning_mode_toggle();
