/*
 * Sets both air counts to 1, the value the first airborne update gives.
 */
#include "systems/air_ground_entries.h"

#include "systems/air_ground.h"

void air_frames_restart() { g_air_frames[0] = g_air_frames[1] = 1; }
