/*
 * Holds two small display-state arrays and hands both to LOAD_VALUES.
 */
#include "displays/display_unit.h"
#include "base/load_values.h"

int32_t g_nd_plan_centre_index[2];
uint8_t g_mins_display_latch[2][2];

LOAD_VALUES(g_mins_display_latch, g_nd_plan_centre_index)
