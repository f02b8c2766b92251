#include "displays/display_unit.h"

int32_t g_nd_plan_centre_index[2];
uint8_t g_mins_display_latch[2][2];
