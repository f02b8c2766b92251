#include "systems/map_display_records.h"
#include "base/load_values.h"

double g_map_heading[2];
uint8_t g_heading_is_magnetic = 1;
uint8_t g_map_in_pfd[2];

LOAD_VALUES(g_heading_is_magnetic, g_map_heading, g_map_in_pfd)
