// The NAV control panels' active tuning, by side: what the variable mirror and the GLS receiver choose their
// data by. Records only.
#pragma once
#include <cstdint>

enum NavFreqType { kNavGls = 0, kNavIls = 1, kNavVor = 2 };

extern uint8_t NAV_1_Actice_Freq_Type, NAV_2_Actice_Freq_Type;   // 0 GLS channel, else ILS/VOR frequency
extern uint32_t NAV1_ActiveFreq, NAV2_ActiveFreq;                // four BCD digits, 0x1090 = 110.90
extern int32_t NAV_1_Actice_ID_GLS, NAV_2_Actice_ID_GLS;         // five-digit GLS channel
