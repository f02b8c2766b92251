// NAV control panels: each receiver's active tuning, by its save keys.
#pragma once
#include <cstdint>

extern uint8_t NAV_1_Actice_Freq_Type, NAV_2_Actice_Freq_Type;   // 0 GLS channel, else ILS/VOR frequency
extern uint32_t NAV1_ActiveFreq, NAV2_ActiveFreq;                // four BCD digits, 0x1090 = 110.90
extern int32_t NAV_1_Actice_ID_GLS, NAV_2_Actice_ID_GLS;         // five-digit GLS channel
