// The developer tuning values as the autoflight takes them: each names one record, the whole-number ones
// drop the fraction, and the run key starts and stops the test of the page open.
#include <gtest/gtest.h>

#include "autoflight/autoflight.h"
#include "autoflight/course_laws.h"
#include "autoflight/tuning_values.h"

namespace {

struct TuningCase {
    AfTuning which;
    double (*value)();   // the record it names, as a double
};

const TuningCase kTuningCases[] = {
    {AfTuning::RollBaseLimit, [] { return g_roll_base_limit; }},
    {AfTuning::RollWeightFactor, [] { return g_roll_weight_factor; }},
    {AfTuning::GainRollRate, [] { return g_gain_roll_rate; }},
    {AfTuning::GainBank, [] { return g_gain_bank; }},
    {AfTuning::GainHeading, [] { return g_gain_heading; }},
    {AfTuning::GainTurnRate, [] { return g_gain_turn_rate; }},
    {AfTuning::GainHeadingIntegral, [] { return g_gain_heading_integral; }},
    {AfTuning::GainBankIntegral, [] { return g_gain_bank_integral; }},
    {AfTuning::GainArc, [] { return g_gain_arc; }},
    {AfTuning::ArcOffsetOverride, [] { return g_arc_offset_override; }},
    {AfTuning::DmeArcDistance, [] { return g_tune_dme_arc_distance; }},
    {AfTuning::PitchGainD, [] { return g_k_pd; }},
    {AfTuning::PitchGainP, [] { return g_k_pp; }},
    {AfTuning::PitchGainI, [] { return g_k_pi; }},
    {AfTuning::SpeedGainD, [] { return g_k_pvpd; }},
    {AfTuning::SpeedGainP, [] { return g_k_pvpp; }},
    {AfTuning::SpeedGainI, [] { return g_k_pvpi; }},
    {AfTuning::SpeedGainVs, [] { return g_k_pvvp; }},
    {AfTuning::TuneCondition, [] { return static_cast<double>(g_tune_condition); }},
    {AfTuning::RollTestPage, [] { return static_cast<double>(static_cast<int32_t>(g_roll_test_page_mode)); }},
    {AfTuning::PitchTestPage, [] { return static_cast<double>(static_cast<int32_t>(g_pitch_test_page_mode)); }},
};

TEST(AutoflightTuning, EachValueSetsItsOwnRecordAndNoOther) {
    constexpr int n = sizeof kTuningCases / sizeof kTuningCases[0];
    // Each record gets a value none of the others holds, so that a value sent to the wrong record shows.
    for (int i = 0; i < n; ++i) af_tuning_set(kTuningCases[i].which, 100 + i);
    for (int i = 0; i < n; ++i) EXPECT_EQ(kTuningCases[i].value(), 100 + i) << "case " << i;
}

TEST(AutoflightTuning, WholeNumberValuesDropTheFraction) {
    const struct {
        AfTuning which;
        double value, expected;
    } cases[] = {
        {AfTuning::TuneCondition, 3.9, 3},
        {AfTuning::TuneCondition, -2.5, -2},
        {AfTuning::RollTestPage, 7.2, 7},
        {AfTuning::PitchTestPage, 2.99, 2},
        {AfTuning::GainArc, 2.75, 2.75},
    };
    for (const auto& c : cases) {
        af_tuning_set(c.which, c.value);
        for (const TuningCase& t : kTuningCases) {
            if (t.which == c.which) {
                EXPECT_EQ(t.value(), c.expected) << c.value;
            }
        }
    }
}

TEST(AutoflightTuning, RunKeyStartsThePageTestAndStopsTheOneRunning) {
    af_tuning_set(AfTuning::RollTestPage, 7);
    af_tuning_mode_toggle();
    EXPECT_EQ(g_afds_tuning_mode, RollTest::kDmeArc);
    af_tuning_mode_toggle();
    EXPECT_EQ(g_afds_tuning_mode, RollTest::kNone);
    // A test left running from another page gives way to this page's test.
    g_afds_tuning_mode = RollTest::kDmeArc;
    af_tuning_set(AfTuning::RollTestPage, 2);
    af_tuning_mode_toggle();
    EXPECT_EQ(g_afds_tuning_mode, RollTest::kHoldHeading);
    g_afds_tuning_mode = RollTest::kNone;
}

}  // namespace
