// The air data monitor's state that the PFD reads, with its resting values: air data status 0, data valid.
#pragma once
#include <cstdint>

extern int32_t g_air_data_status[2];  // 0..3: 3 freezes the shown speed at 137 kt and the altitude at 10000 ft
extern uint8_t g_aoa_failed[2];       // angle-of-attack data failed
extern uint8_t g_stall_warn_valid[2]; // stall warning data valid
extern int32_t g_vref_flap;           // the landing flap of the selected VREF; negative none
