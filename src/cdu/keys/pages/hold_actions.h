// The line-select actions of the RTE HOLD page.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the HOLD page the CDU shows.
void hold_line_select(uint32_t cdu, int32_t key);
