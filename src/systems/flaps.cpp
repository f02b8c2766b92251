#include "systems/flaps.h"

double g_flap_position[2];
