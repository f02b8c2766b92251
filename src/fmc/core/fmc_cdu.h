// The FMC step's CDU records: power and failure of both FMCs, the key animation and release state, the menu
// return and window state. Index 0 CDU 1 (FMC 1), 1 CDU 2 (FMC 2). The lamps themselves are cdu/cdu_lamps.h.
// Records only: the CDU key actions write the key states.
#pragma once
#include <cstdint>

#include "controls/cdu_key_commands.h"   // the key index

extern uint8_t g_cdu_key_down[2][kCduKeys];     // held since its press
extern int32_t g_cdu_key_timer[2][kCduKeys];    // press animation, frames; 0 or -1 idle
extern int32_t g_cdu_clr_repeat[2];             // CLR auto-repeat counter
extern int32_t g_cdu_clr_seen[2];
extern int32_t g_cdu_clr_still[2];              // frames the counter has not moved
extern int32_t g_cdu_brt_timer[2];              // -1 idle
extern uint8_t g_cdu_brt_play[2];               // the BRT key's click flag
extern uint8_t g_fmc_powered[2];
extern uint8_t g_fmc_failed[2];
extern uint8_t g_cdu_window_visible[2];
extern uint8_t g_cdu_window_was_visible[2];
extern int32_t g_cdu_last_page[2];
extern int32_t g_cdu_last_subpage[2];
extern uint8_t g_cdu_menu_return[2];
