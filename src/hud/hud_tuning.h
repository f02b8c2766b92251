// The head-up display's adjustment values that the CDU's developer pages show and set; the view distance,
// screen size and heading coefficient in use are the guidance record's (g_hgs).
#pragma once
#include <cstdint>

extern int32_t g_hud_x_adjust;            // design units subtracted from the projected runway points
extern int32_t g_hud_y_adjust;
extern double g_hud_pitch_adjust;         // "PitchAdjust(HUD)"
extern double g_hud_view_distance_test;   // "ViewDistTest(HUD)"
extern double g_hud_alt_adjust;           // "Alt_Adjust(HUD)"
extern double g_hud_runway_scale;         // "RunwayScale(HUD)"
extern double g_hud_pitch_adjust_test;    // "Pitch_AdjustTest(HUD)"

// The values the developer pages set, these and the guidance record's view width and height and heading
// coefficient; a whole-number value takes the entry's whole part.
enum class HudTuning {
    XAdjust, YAdjust, PitchAdjust, ViewDistanceTest, AltAdjust, RunwayScale, PitchAdjustTest, ViewWidth, ViewHeight,
    HeadingCoefficient,
};
void hud_tuning_set(HudTuning which, double value);
