// The line-select actions of TAKEOFF REF 1/2 and 2/2 (INIT/REF sub-pages 7 and 8). Their values are written
// directly, outside any modification.
#pragma once
#include <cstdint>

#include "fmc/core/takeoff_entries.h"   // takeoff_trim_axis

// Key 0..11 (1L..6L, 1R..6R).
void takeoff_ref1_line_select(uint32_t cdu, int32_t key);
void takeoff_ref2_line_select(uint32_t cdu, int32_t key);

