// Flaps and slats.
#pragma once

extern double g_flap_position[2];         // above 0 extended
extern double g_te_flap_left, g_te_flap_right;   // 0..200; detents 0, 20, 40, 60, 80, 100, 120, 160, 200
extern double g_le_flap_left, g_le_flap_right;   // 0 retracted .. 100 extended
