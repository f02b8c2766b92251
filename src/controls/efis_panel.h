// EFIS control panel settings per side (0 captain, 1 first officer), as the displays use them.
#pragma once
#include <cstdint>

extern uint8_t g_efis_radio_mins_shown[2];
extern uint8_t g_efis_baro_mins_shown[2];
extern uint8_t g_efis_mins_mode[2];      // 0 RADIO, 1 BARO
extern int32_t g_efis_radio_mins[2];     // feet; -1000 not set
extern int32_t g_efis_baro_mins[2];
extern uint8_t g_efis_baro_units[2];     // 0 IN, 1 HPA
extern uint8_t g_efis_baro_std[2];
extern uint8_t g_efis_baro_preselect_on[2];
extern double g_efis_baro_preselect[2];  // inHg
extern uint8_t g_efis_panel_powered[2];
