/*
 * Defines the lamp, keyboard and blanking records of both CDUs and registers them for the reset.
 * Rockers start centred and blank timers idle; everything else starts at zero.
 */
#include "cdu/cdu_lamps.h"
#include "base/load_values.h"

uint8_t g_cdu_lamp_msg[2];
uint8_t g_cdu_lamp_exec[2];
uint8_t g_cdu_lamp_ofst[2];
uint8_t g_cdu_lamp_upper_left[2];
uint8_t g_cdu_lamp_fail[2];
uint8_t g_cdu_brt_rocker[2] = {1, 1};
uint8_t g_cdu_lamp_kbd[2];

CduKeyboardMode g_cdu_keyboard_mode[2];
uint8_t g_cdu_unavailable[2];
int32_t g_cdu_blank_timer[2] = {-1, -1};

LOAD_VALUES(g_cdu_blank_timer, g_cdu_brt_rocker, g_cdu_keyboard_mode, g_cdu_lamp_exec, g_cdu_lamp_fail,
            g_cdu_lamp_kbd, g_cdu_lamp_msg, g_cdu_lamp_ofst, g_cdu_lamp_upper_left, g_cdu_unavailable)
