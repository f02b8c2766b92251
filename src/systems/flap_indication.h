// The flap position indication: the two trailing-edge needles on the indicator scale 0 (UP) to 200 (40), the
// indication's power, the four leading-edge device groups with their targets, and flap load relief.
#pragma once
#include <cstdint>

extern double g_flap_pos_1, g_flap_pos_2;
extern uint8_t g_flap_ind_powered;
extern double g_le_pos_a, g_le_pos_b, g_le_pos_c, g_le_pos_d;
extern double g_le_target_a, g_le_target_b, g_le_target_c, g_le_target_d;
extern int32_t g_flap_load_relief;   // non-zero while load relief is active
