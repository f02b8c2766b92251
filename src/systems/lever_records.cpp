/*
 * Defines the shared lever values; the gear starts down, the others zero.
 */
#include "systems/lever_records.h"
#include "base/load_values.h"

uint8_t g_gear_lever = 1;
uint8_t g_flap_lever;
int32_t g_speedbrake_lever = 0;
uint8_t g_speedbrake_armed;

LOAD_VALUES(g_flap_lever, g_gear_lever, g_speedbrake_armed, g_speedbrake_lever)
