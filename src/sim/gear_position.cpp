#include "sim/gear_position.h"

double g_gear_position[3];
