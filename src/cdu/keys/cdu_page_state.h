// What the CDU keys keep per CDU (index 0 CDU 1, 1 CDU 2) beside the page group and sub-page: the page numbers
// within the sub-pages (each from 1), the DEP/ARR selection marks and the LEGS page's HOLD AT offer (the line a
// LEGS select copied into the scratchpad is the LEGS edits', with the copied leg). Records only.
#pragma once
#include <cstdint>

#include "fmc/route/dep_arr.h"   // g_dep_arr_page, g_dep_arr_flags
#include "fmc/route/route_list.h"

extern int32_t g_approach_ref_page[2];        // 1..2
extern int32_t g_debug_page[2];               // the developer page, 1..3
extern int32_t g_menu_page[2];                // the simulator menu, 1..2
extern int32_t g_fix_page[2];                 // 1..6, 1..2 with STDfix
extern int32_t g_legs_data_page[2];           // RTE DATA
// NAV SUMMARY: 2 shows the TEMP summary of the CDU entries, any other value the SUPP summary.
extern int32_t g_nav_summary_half[2];
extern uint8_t g_dep_arr_rwy_style[2];        // 1 the runway lines show the plain designator
// The RTE COPY and the abeam points of a DIRECT TO, done on this CDU.
extern uint8_t g_rte_copy_done[2];
extern uint8_t g_abeam_pts_done[2];
