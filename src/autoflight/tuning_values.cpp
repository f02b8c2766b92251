#include "autoflight/tuning_values.h"
#include "base/load_values.h"

int32_t g_roll_test_page_mode = 2;
int32_t g_pitch_test_page_mode = 1;
int32_t g_pitch_tuning_mode = 0;
double g_gain_bank_integral = 0.0;
double g_tune_dme_arc_distance = 10.0;
int32_t g_tune_condition = 0;

LOAD_VALUES(g_gain_bank_integral, g_pitch_test_page_mode, g_pitch_tuning_mode, g_roll_test_page_mode,
            g_tune_condition, g_tune_dme_arc_distance)
