/*
 * Defines the two map headings and the reference flag, initially magnetic.
 */
#include "systems/map_display_records.h"
#include "base/load_values.h"

double g_map_heading[2];
uint8_t g_heading_is_magnetic = 1;

LOAD_VALUES(g_heading_is_magnetic, g_map_heading)
