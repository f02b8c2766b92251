// APPROACH REF (INIT/REF sub-page 14): page 1 takes the approach gross weight, the landing flap and VREF, the
// wind correction and the glide-slope setting; page 2 the runway condition. The values are shared by both
// CDUs and written at once, outside any modification.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R).
void approach_ref_line_select(uint32_t cdu, int32_t key);

// VREF for flap 15, 30 or 40 at the approach gross weight and the destination elevation, in whole knots.
int32_t approach_vref(int32_t flap);
