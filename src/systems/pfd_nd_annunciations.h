// What the PFD and ND annunciation step decides for the displays, the head-up guidance and the autoflight:
// approach deviation sources, scales and flags, minimums alerts, map placement, disagree and deviation alerts.
// Per-side arrays: 0 captain, 1 first officer.
#pragma once
#include <cstdint>

extern uint8_t g_approach_receiver[2];   // NAV receiver 0 or 1 of the side's approach deviations
extern uint8_t g_loc_scale[2], g_gs_scale[2];     // 0 none, 1 standard, 2 performance scale
extern uint8_t g_loc_source[2], g_gs_source[2];   // 0 none, 1 ILS, 2 FMC, 3 GLS
extern uint8_t g_loc_flag[2], g_gs_flag[2];
