// The line-select actions of the LEGS page group: RTE LEGS (sub-page 0) and RTE DATA (sub-page 1).
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the page the CDU shows.
void legs_line_select(uint32_t cdu, int32_t key);
