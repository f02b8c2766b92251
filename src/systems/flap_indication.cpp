/*
 * Storage for the flap indicator, leading-edge groups and load relief, starting at zero.
 */
#include "systems/flap_indication.h"

double g_flap_pos_1, g_flap_pos_2;
uint8_t g_flap_ind_powered;
double g_le_pos_a, g_le_pos_b, g_le_pos_c, g_le_pos_d;
double g_le_target_a, g_le_target_b, g_le_target_c, g_le_target_d;
int32_t g_flap_load_relief;
