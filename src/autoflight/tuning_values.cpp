/*
 * Holds the tuning pages' own state and routes a value entered there to the variable it belongs
 * to. Most cases of af_tuning_set write straight into gains the flying laws use; the rest set
 * values defined here. Opening a page and running its test are separate steps: af_tuning_open
 * records the page, and af_tuning_mode_toggle acts on the roll page recorded last.
 */
#include "autoflight/tuning_values.h"
#include "base/load_values.h"

#include "autoflight/autoflight.h"
#include "autoflight/course_laws.h"

RollTest g_roll_test_page_mode = RollTest::kHoldHeading;
PitchTest g_pitch_test_page_mode = PitchTest::kHoldPitch;
PitchTest g_pitch_tuning_mode = PitchTest::kNone;
double g_gain_bank_integral = 0.0;
double g_tune_dme_arc_distance = 10.0;
int32_t g_tune_condition = 0;

void af_tuning_set(AfTuning which, double value) {
    switch (which) {
    // The roll laws read their gains afresh on each call, so a new gain acts from the next one, in
    // flight as well.
    case AfTuning::RollBaseLimit: g_roll_base_limit = value; break;
    case AfTuning::RollWeightFactor: g_roll_weight_factor = value; break;
    case AfTuning::GainRollRate: g_gain_roll_rate = value; break;
    case AfTuning::GainBank: g_gain_bank = value; break;
    case AfTuning::GainHeading: g_gain_heading = value; break;
    case AfTuning::GainTurnRate: g_gain_turn_rate = value; break;
    case AfTuning::GainHeadingIntegral: g_gain_heading_integral = value; break;
    case AfTuning::GainBankIntegral: g_gain_bank_integral = value; break;
    case AfTuning::GainArc: g_gain_arc = value; break;
    case AfTuning::ArcOffsetOverride: g_arc_offset_override = value; break;
    case AfTuning::DmeArcDistance: g_tune_dme_arc_distance = value; break;
    case AfTuning::PitchGainD: g_k_pd = value; break;
    case AfTuning::PitchGainP: g_k_pp = value; break;
    case AfTuning::PitchGainI: g_k_pi = value; break;
    case AfTuning::SpeedGainD: g_k_pvpd = value; break;
    case AfTuning::SpeedGainP: g_k_pvpp = value; break;
    case AfTuning::SpeedGainI: g_k_pvpi = value; break;
    case AfTuning::SpeedGainVs: g_k_pvvp = value; break;
    case AfTuning::TuneCondition: g_tune_condition = static_cast<int32_t>(value); break;
    // The value must be the number of an existing test, since it becomes the enum value directly.
    case AfTuning::RollTestPage: g_roll_test_page_mode = static_cast<RollTest>(static_cast<int32_t>(value)); break;
    case AfTuning::PitchTestPage: g_pitch_test_page_mode = static_cast<PitchTest>(static_cast<int32_t>(value)); break;
    }
}

void af_tuning_open(RollTest test) { g_roll_test_page_mode = test; }

void af_tuning_open(PitchTest test) { g_pitch_test_page_mode = test; }

void af_tuning_mode_toggle() {
    // Stops the test only if it is the one on the open page; with another test running, the key
    // switches straight to the page's test.
    g_afds_tuning_mode = g_afds_tuning_mode == g_roll_test_page_mode ? RollTest::kNone : g_roll_test_page_mode;
}

LOAD_VALUES(g_gain_bank_integral, g_pitch_test_page_mode, g_pitch_tuning_mode, g_roll_test_page_mode,
            g_tune_condition, g_tune_dme_arc_distance)
