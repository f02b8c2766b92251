/*
 * Stores each lever value in the shared records unchecked, so callers must pass positions already
 * in range.
 */
#include "systems/lever_entries.h"

#include "systems/lever_records.h"

void flap_lever_move(uint8_t detent) { g_flap_lever = detent; }
void gear_lever_move(uint8_t down) { g_gear_lever = down; }
void speedbrake_lever_move(int32_t position) { g_speedbrake_lever = position; }
void speedbrake_arm_set(bool armed) { g_speedbrake_armed = armed ? 1 : 0; }
