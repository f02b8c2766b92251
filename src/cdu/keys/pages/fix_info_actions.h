// The line-select actions of the FIX INFO page group: the fix, the three RAD/DIS lines and ABEAM.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the FIX INFO page the CDU shows; only 1L to 5L act.
void fix_info_line_select(uint32_t cdu, int32_t key);
