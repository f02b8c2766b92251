#include "systems/flaps.h"

double g_flap_position[2];
double g_te_flap_left, g_te_flap_right;
double g_le_flap_left, g_le_flap_right;
