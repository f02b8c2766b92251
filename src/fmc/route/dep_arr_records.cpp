/*
 * Holds the state the DEP/ARR pages share and registers it as load values; both CDUs start on page
 * 1 of 1.
 */
#include "fmc/route/dep_arr.h"
#include "base/load_values.h"

uint8_t g_dep_arr_flags[2][4];
int32_t g_dep_arr_page[2] = {1, 1};
int32_t g_dep_arr_page_count[2] = {1, 1};
int32_t g_dep_arr_line_counts[2][4];
RunwayRecord g_other_runways[kRouteRunwayListSize];

char g_approach_freq_text[8];
char g_approach_ident[8];
uint16_t g_approach_course = 65535;

LOAD_VALUES(g_approach_course, g_approach_freq_text, g_approach_ident, g_dep_arr_flags, g_dep_arr_line_counts,
            g_dep_arr_page, g_dep_arr_page_count, g_other_runways)
