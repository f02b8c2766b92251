#include "systems/flaps.h"

double g_flap_position[2];
double g_te_flap_left, g_te_flap_right;
