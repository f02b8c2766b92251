// The INIT/REF group's sub-pages beyond the index and IDENT: each draws one page of the CDU.
#pragma once
#include <cstdint>

// Numbers the group's sub-pages from 2 to 16 and declares the functions that draw them on the CDU
// passed in. Fifteen numbers meet fourteen functions because nav_data_page serves two of them, its
// flag choosing the supplemental one. The values are written out, so reordering the list changes
// none.
enum InitRefSubpage : int32_t {
    kPagePosInit = 2,
    kPagePosRef = 3,
    kPagePosShift = 4,
    kPagePerfInit = 5,
    kPagePerfLimits = 6,
    kPageTakeoff1 = 7,
    kPageTakeoff2 = 8,
    kPageOffset = 9,
    kPageRefNavData = 10,
    kPageSelDesired = 11,
    kPageNavStatus = 12,
    kPageNavOptions = 13,
    kPageApproachRef = 14,
    kPageSuppNavData = 15,
    kPageNavSummary = 16,
};

void pos_init_page(int32_t cdu);
void pos_ref_page(int32_t cdu);
void pos_shift_page(int32_t cdu);
void perf_init_page(int32_t cdu);
void perf_limits_page(int32_t cdu);
void takeoff_ref_page_1(int32_t cdu);
void takeoff_ref_page_2(int32_t cdu);
void approach_ref_page(int32_t cdu);
void lateral_offset_page(int32_t cdu);
void nav_data_page(int32_t cdu, bool supplemental);
void nav_summary_page(int32_t cdu);
void sel_desired_page(int32_t cdu);
void nav_status_page(int32_t cdu);
void nav_options_page(int32_t cdu);
