// ADF control panel: two receivers (side 0 ADF 1, side 1 ADF 2) tuned in the simulator by key events.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t ADF_Tone_Switch_Status;        // 0..2
extern uint8_t ADF_Mode_Switch_Status[2];     // "ADF_n_Mode_Switch_Status": 0 ANT with bearing, 1 receive, 2 OFF
// The frequency digits as the mirror reads them back: thousands, hundreds, tens, units, tenths of kHz.
extern uint8_t g_adf_freq_digits[2][5];
extern PushButton g_adf_test[2];
extern uint8_t g_adf_knob_anim[2][3];         // outer, middle, inner
