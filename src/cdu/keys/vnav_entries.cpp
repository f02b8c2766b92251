#include "cdu/keys/vnav_entries.h"
#include "base/load_values.h"

double ACCEL_HT_EO = 1000.0;
int32_t g_approach_vref = -1;
int32_t g_wind_corr = 5;
int32_t g_step_altitude[2] = {-1000, -1000};
double g_approach_gross_weight;
uint8_t g_approach_gw_follow = 1;
uint8_t g_approach_flap_marks[3];

LOAD_VALUES(ACCEL_HT_EO, g_approach_flap_marks, g_approach_gross_weight, g_approach_gw_follow, g_approach_vref,
            g_step_altitude, g_wind_corr)
