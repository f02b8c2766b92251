/*
 * Defines the speedbrake lever position, which starts at 0, down.
 */
#include "controls/levers.h"

int32_t g_speedbrake_lever = 0;
