// Lamp and mode states of the two CDUs (index 0 CDU 1, 1 CDU 2), kept by the FMC step and shown by the CDU
// gauges. Lamps: 0 off, 1 lit dim, 2 lit bright; the BRT rocker: 0 toward decrease, 1 centre, 2 increase.
#pragma once
#include <cstdint>

extern uint8_t g_cdu_lamp_msg[2];
extern uint8_t g_cdu_lamp_exec[2];
extern uint8_t g_cdu_lamp_ofst[2];
extern uint8_t g_cdu_lamp_upper_left[2];
extern uint8_t g_cdu_lamp_fail[2];
extern uint8_t g_cdu_brt_rocker[2];
extern uint8_t g_cdu_lamp_kbd[2];

// In keyboard entry typing on the PC keyboard goes to the CDU.
enum class CduKeyboardMode : uint8_t { kOff = 0, kEntry = 1 };
extern CduKeyboardMode g_cdu_keyboard_mode[2];
extern uint8_t g_cdu_unavailable[2];     // no power, breaker out or failed
extern int32_t g_cdu_blank_timer[2];     // blanks the screen during a page change; -1 idle
