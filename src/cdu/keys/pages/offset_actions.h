// The line-select actions of LATERAL OFFSET (INIT/REF sub-page 9): the offset distance, its start and end
// waypoints, and ERASE.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the page.
void lateral_offset_line_select(uint32_t cdu, int32_t key);
