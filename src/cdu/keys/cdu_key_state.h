// The CDU keys' own state, kept between frames by the CDU step (index 0 CDU 1, 1 CDU 2): the key index, each
// key's press animation and release, the CLR repeat, the BRT rocker's click, the MENU return and the windows.
// Records only: the key actions and the dispatcher below write the press state.
#pragma once
#include <cstdint>

// The CDU key index of the per-key arrays: 0..11 LSK 1L..6R, 12 INIT REF .. 25 NEXT PAGE, 26 EXEC, 27..36
// digits, 37 point, 38 plus-minus, 39..64 A..Z, 65 SP, 66 DEL, 67 slash, 68 CLR. The BRT rocker has none.
constexpr int kCduKeys = 69;
constexpr int kCduKeyExec = 26;
constexpr int kCduKeyClr = 68;

extern uint8_t g_cdu_key_down[2][kCduKeys];     // held since its press
extern int32_t g_cdu_key_timer[2][kCduKeys];    // press animation, frames; 0 or -1 idle
extern int32_t g_cdu_clr_repeat[2];             // CLR auto-repeat counter
extern int32_t g_cdu_clr_seen[2];
extern int32_t g_cdu_clr_still[2];              // frames the counter has not moved
extern int32_t g_cdu_brt_timer[2];              // -1 idle
extern uint8_t g_cdu_brt_play[2];               // the BRT key's click flag
extern uint8_t g_cdu_window_visible[2];
extern uint8_t g_cdu_window_was_visible[2];
extern int32_t g_cdu_last_page[2];              // the page MENU returns to
extern int32_t g_cdu_last_subpage[2];
extern uint8_t g_cdu_menu_return[2];
