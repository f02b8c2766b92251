// The line-select actions of the INIT/REF page group.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on the INIT/REF page the CDU shows.
void init_ref_line_select(uint32_t cdu, int32_t key);
