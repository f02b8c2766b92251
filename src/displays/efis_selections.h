// The EFIS control panels' map selections as the displays read them, by panel side (0 captain, 1 first
// officer; any other value reads the captain's). Callable from any thread: single-byte reads.
#pragma once
#include <cstdint>

#include "controls/mcp/efis_panel_records.h"

NdMode efis_nd_mode(int32_t side);
uint8_t efis_nd_range(int32_t side);     // range selector index, 0..10 as the panel sets it
uint8_t efis_nd_centred(int32_t side);   // non-zero: full compass rose
uint8_t efis_nd_vsd(int32_t side);       // non-zero: vertical situation display selected
