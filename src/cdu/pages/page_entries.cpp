/*
 * Defines the storage of these entries and lists all four for LOAD_VALUES.
 */
#include "cdu/pages/page_entries.h"
#include "base/load_values.h"

char g_flt_no[2][15];
int32_t g_manual_utc_offset;
int32_t g_landing_flap = -1;
uint8_t g_wind_corr_entered;

LOAD_VALUES(g_flt_no, g_landing_flap, g_manual_utc_offset, g_wind_corr_entered)
