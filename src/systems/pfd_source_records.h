// The air data monitor's state that the PFD reads, with its resting values: data valid. The self-test's
// phase that freezes the shown air data is the fault monitor's (g_irs_display_test).
#pragma once
#include <cstdint>

extern uint8_t g_aoa_failed[2];       // angle-of-attack data failed
extern uint8_t g_stall_warn_valid[2]; // stall warning data valid
