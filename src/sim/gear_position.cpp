#include "sim/gear_position.h"

double g_gear_position[3];
double g_sim_gear_nose_prev;
