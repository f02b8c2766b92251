// The INIT/REF group's sub-pages beyond the index and IDENT: each draws one page of the CDU.
#pragma once
#include <cstdint>

enum InitRefSubpage : int32_t {
    kSubpagePosInit = 2,
    kSubpagePosRef = 3,
    kSubpagePosShift = 4,
    kSubpagePerfInit = 5,
    kSubpagePerfLimits = 6,
    kSubpageTakeoff1 = 7,
    kSubpageTakeoff2 = 8,
    kSubpageOffset = 9,
    kSubpageRefNavData = 10,
    kSubpageSelDesired = 11,
    kSubpageNavStatus = 12,
    kSubpageNavOptions = 13,
    kSubpageApproachRef = 14,
    kSubpageSuppNavData = 15,
    kSubpageNavSummary = 16,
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
