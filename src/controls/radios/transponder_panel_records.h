// Transponder and TCAS panel: the code is typed on the keypad and set in the simulator.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t Transponder_Selector_Status;                // ATC 1/2
extern uint8_t Transponder_Alt_Source_Selector_Status;
extern uint8_t Transponder_TCAS_Airspace_Selector_Status;  // 0..2
extern uint8_t Transponder_Reply_Selector_Status;          // 0..2
extern uint32_t Transponder_Code;                          // four octal digits as BCD, from the mirror
extern char g_xpdr_entry[5];
// The transponder step's records.
extern int32_t g_xpdr_test_timer[2];                  // 612 from TEST
extern int32_t g_tcas_test_timer;                  // 234 from TEST on the ground
extern PushButton g_xpdr_test, g_xpdr_ident, g_xpdr_keys[8], g_xpdr_clr;
