// The line-select actions of POS INIT, POS REF and POS SHIFT (INIT/REF sub-pages 2, 3, 4).
#pragma once
#include <cstdint>

#include "fmc/core/crew_entry_records.h"

// Key 0..11 (1L..6L, 1R..6R) on the page.
void pos_init_line_select(uint32_t cdu, int32_t key);
void pos_ref_line_select(uint32_t cdu, int32_t key);
void pos_shift_line_select(uint32_t cdu, int32_t key);
