// The line-select actions of the PROGRESS page group.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the PROGRESS page the CDU shows.
void progress_line_select(uint32_t cdu, int32_t key);
