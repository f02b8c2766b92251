/*
 * Defines the shared entry records; the approach VREF starts at -1, none selected.
 */
#include "cdu/keys/vnav_entries.h"
#include "base/load_values.h"

double ACCEL_HT_EO = 1000.0;
int32_t g_approach_vref = -1;
int32_t g_wind_corr = 5;
uint8_t g_approach_flap_marks[3];

LOAD_VALUES(ACCEL_HT_EO, g_approach_flap_marks, g_approach_vref, g_wind_corr)
