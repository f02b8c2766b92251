#include "hud/hud_tuning.h"
#include "base/load_values.h"

int32_t g_hud_x_adjust = 0;
int32_t g_hud_y_adjust = 160;
double g_hud_pitch_adjust = 0.0;
double g_hud_view_distance_test = 0.0;
double g_hud_alt_adjust = 1.0;
double g_hud_runway_scale = 1.0;
double g_hud_pitch_adjust_test = 1.0;

LOAD_VALUES(g_hud_alt_adjust, g_hud_pitch_adjust, g_hud_pitch_adjust_test, g_hud_runway_scale,
            g_hud_view_distance_test, g_hud_x_adjust, g_hud_y_adjust)
