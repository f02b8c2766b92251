// NAV control panels (side 0 NAV 1, side 1 NAV 2): the standby typed on the keypad as a GLS channel, an ILS
// or a VOR frequency, and TFR making it active. Every key handler takes (play, side, value: 0 press, else
// release); a side above 1 does nothing.
// The standby side and the keypad. Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

enum NavKey { kNavKeyDigit0 = 0, kNavKeyClr = 10, kNavKeyTfr, kNavKeyTest, kNavKeyModeUp, kNavKeyModeDown,
              kNavKeyCount };

extern int32_t NAV_Standby_Freq_Type[2];      // "NAV_n_Standby_Freq_Type"
extern char NAV_Standby_Freq_ILS[2][8];       // "NAV_n_Standby_Freq_ILS", 1dd.dd
extern char NAV_Standby_Freq_VOR[2][8];       // "NAV_n_Standby_Freq_VOR"
extern char NAV_Standby_ID_GLS[2][6];         // "NAV_n_Standby_ID_GLS", five digits
extern char g_nav_entry[2][8];                // the keypad entry; empty when nothing is typed
extern uint8_t g_nav_entry_invalid[2];
extern PushButton g_nav_keys[2][kNavKeyCount];
