/*
 * Holds both receivers' active tuning, starting on the frequency 110.80 (0x1080).
 */
#include "controls/nav_panel.h"

uint8_t NAV_1_Actice_Freq_Type = 1, NAV_2_Actice_Freq_Type = 1;
uint32_t NAV1_ActiveFreq = 0x1080, NAV2_ActiveFreq = 0x1080;
int32_t NAV_1_Actice_ID_GLS, NAV_2_Actice_ID_GLS;
