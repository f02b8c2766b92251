/*
 * Defines the per-CDU page numbers and marks: numbers counted from 1 start at 1, the summary half
 * and the marks at 0, and all are listed in LOAD_VALUES.
 */
#include "cdu/keys/cdu_page_state.h"
#include "base/load_values.h"

int32_t g_approach_ref_page[2] = {1, 1};
int32_t g_debug_page[2] = {1, 1};
int32_t g_menu_page[2] = {1, 1};
int32_t g_fix_page[2] = {1, 1};
int32_t g_legs_data_page[2] = {1, 1};
int32_t g_nav_summary_half[2];
uint8_t g_dep_arr_rwy_style[2];
uint8_t g_rte_copy_done[2];
uint8_t g_abeam_pts_done[2];

LOAD_VALUES(g_abeam_pts_done, g_approach_ref_page, g_debug_page, g_dep_arr_rwy_style, g_fix_page, g_legs_data_page,
            g_menu_page, g_nav_summary_half, g_rte_copy_done)
