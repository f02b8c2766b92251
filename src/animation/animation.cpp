/*
 * Gives the shared animation state its storage and starting values: control surfaces start centred
 * at 50, the flap lever's detent value at -1 for unset, and whatever has no initialiser at zero,
 * so the tables start stowed.
 */
#include "animation/animation.h"
#include "base/load_values.h"

uint8_t g_seat_tables[kSeatTableCount];
uint8_t g_first_class_tables[kFirstClassTableCount];
double g_towing_lever_pos = 0.0;
double g_gear_pos_nose, g_gear_pos_left, g_gear_pos_right;
double g_rudder_anim = 50.0;
double g_aileron_pos_l = 50.0, g_aileron_pos_r = 50.0, g_elevator_pos = 50.0;
double g_flt_spoiler_pos_l, g_flt_spoiler_pos_r;
uint8_t g_chocks_set;
double g_spoiler_panel_pos[12];
double g_flap_lever_detent_anim = -1.0;

LOAD_VALUES(g_aileron_pos_l, g_aileron_pos_r, g_chocks_set, g_elevator_pos,
            g_first_class_tables, g_flap_lever_detent_anim, g_flt_spoiler_pos_l,
            g_flt_spoiler_pos_r, g_gear_pos_left, g_gear_pos_nose, g_gear_pos_right,
            g_rudder_anim, g_seat_tables, g_spoiler_panel_pos, g_towing_lever_pos)
