// The line-select actions of POS INIT, POS REF and POS SHIFT (INIT/REF sub-pages 2, 3, 4), and the positions
// of the POS INIT reference airport and gate (-200, -200 unset; their texts live with the page entries).
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern LatLon g_ref_airport_pos;
extern LatLon g_gate_pos;

// Key 0..11 (1L..6L, 1R..6R) on the page.
void pos_init_line_select(uint32_t cdu, int32_t key);
void pos_ref_line_select(uint32_t cdu, int32_t key);
void pos_shift_line_select(uint32_t cdu, int32_t key);
