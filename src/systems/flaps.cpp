/*
 * Holds the shared state of the flaps and slats: positions, goals, drive mode, sounds and lamps.
 * It contains no logic; the values start at zero except for two that start at -1.
 */
#include "systems/flaps.h"
#include "base/load_values.h"

double g_te_flap_left, g_te_flap_right;
double g_buffet_margin_speed;
double g_le_flap_left, g_le_flap_right;
double g_le_slat_left, g_le_slat_right;
double g_le_flap_left_goal, g_le_flap_right_goal, g_le_slat_left_goal, g_le_slat_right_goal;
FlapMode g_flap_mode;
// Level and FlapMode value differ by 2: level 1 goes with kLoadRelief1, which is 3, and level 5
// with 7.
int32_t g_flap_relief_level;
uint8_t g_flap_electronics_powered;
uint8_t g_autoslat_valid;
uint8_t g_auto_slat_fail;
uint8_t g_altn_le_latch;
// Negative, so that an unknown earlier value cannot be mistaken for a lever at 0.
double g_flap_lever_detent_anim_prev = -1.0;
FlapLeverClick g_flap_lever_click_state;
FlapMotion g_flap_motion_state;
int32_t g_flap_motion_timer = -1;
uint8_t g_flap_motor_playing[3];
uint8_t g_le_flaps_left_lamp, g_le_flaps_right_lamp, g_le_slats_left_lamp, g_le_slats_right_lamp;
uint8_t g_auto_slat_fail_lamp;

LOAD_VALUES(g_altn_le_latch, g_auto_slat_fail, g_auto_slat_fail_lamp, g_autoslat_valid, g_buffet_margin_speed,
            g_flap_electronics_powered, g_flap_lever_click_state, g_flap_lever_detent_anim_prev, g_flap_mode,
            g_flap_motion_state, g_flap_motion_timer, g_flap_motor_playing, g_flap_relief_level, g_le_flap_left,
            g_le_flap_left_goal, g_le_flap_right, g_le_flap_right_goal, g_le_flaps_left_lamp, g_le_flaps_right_lamp,
            g_le_slat_left, g_le_slat_left_goal, g_le_slat_right, g_le_slat_right_goal, g_le_slats_left_lamp,
            g_le_slats_right_lamp, g_te_flap_left, g_te_flap_right)
