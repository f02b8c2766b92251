/*
 * Holds the adjustment values with their starting settings and routes each developer-page entry to
 * its variable. Seven entries land in this file's globals and the last three in the guidance
 * record g_hgs, so a caller needs only the enumerator.
 */
#include "hud/hud_tuning.h"
#include "base/load_values.h"

#include "hud/hgs_data.h"

int32_t g_hud_x_adjust = 0;
int32_t g_hud_y_adjust = 160;
double g_hud_pitch_adjust = 0.0;
double g_hud_view_distance_test = 0.0;
double g_hud_alt_adjust = 1.0;
double g_hud_runway_scale = 1.0;
double g_hud_pitch_adjust_test = 1.0;

// The two whole-number entries drop the fraction toward zero, 12.9 to 12 and -12.9 to -12, so
// their value must fit an int32_t.
void hud_tuning_set(HudTuning which, double value) {
    switch (which) {
    case HudTuning::XAdjust: g_hud_x_adjust = static_cast<int32_t>(value); break;
    case HudTuning::YAdjust: g_hud_y_adjust = static_cast<int32_t>(value); break;
    case HudTuning::PitchAdjust: g_hud_pitch_adjust = value; break;
    case HudTuning::ViewDistanceTest: g_hud_view_distance_test = value; break;
    case HudTuning::AltAdjust: g_hud_alt_adjust = value; break;
    case HudTuning::RunwayScale: g_hud_runway_scale = value; break;
    case HudTuning::PitchAdjustTest: g_hud_pitch_adjust_test = value; break;
    case HudTuning::ViewWidth: g_hgs.view_width = value; break;
    case HudTuning::ViewHeight: g_hgs.view_height = value; break;
    case HudTuning::HeadingCoefficient: g_hgs.heading_coefficient = value; break;
    }
}

LOAD_VALUES(g_hud_alt_adjust, g_hud_pitch_adjust, g_hud_pitch_adjust_test, g_hud_runway_scale,
            g_hud_view_distance_test, g_hud_x_adjust, g_hud_y_adjust)
