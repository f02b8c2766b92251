// The line-select actions of PERF INIT and PERF LIMITS (INIT/REF sub-pages 5 and 6): the performance entries
// of MOD group 1, written into the modification, or into the active values where no modification is needed
// yet.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R).
void perf_init_line_select(uint32_t cdu, int32_t key);
void perf_limits_line_select(uint32_t cdu, int32_t key);
