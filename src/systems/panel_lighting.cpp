/*
 * Defines the storage for the gauge lighting mode and the cockpit light levels; it computes none
 * of them. The levels have no initialisers and so start at zero, which means dark, and the mode
 * starts at kNone, so a reader that runs before the first write finds the panels unlit.
 */
#include "systems/panel_lighting.h"
#include "base/load_values.h"

GaugeLighting g_gauge_lighting_mode = GaugeLighting::kNone;

double g_overhead_panel_light[6];
double g_cb_panel_light;
int32_t g_dome_light;
double g_capt_panel_light, g_fo_panel_light;
double g_background_light;
int32_t g_background_light_raw;
double g_afds_flood_light;
int32_t g_afds_flood_light_raw;
double g_aft_electronics_light[9];
double g_aft_electronics_flood_light;
double g_map_light_level[2], g_chart_light_level[2];
double g_compass_light;
double g_reading_light_level[4];
uint8_t g_standby_lighting[2];

LOAD_VALUES(g_afds_flood_light, g_afds_flood_light_raw, g_aft_electronics_flood_light, g_aft_electronics_light,
            g_background_light, g_background_light_raw, g_capt_panel_light, g_cb_panel_light, g_chart_light_level,
            g_compass_light, g_dome_light, g_fo_panel_light, g_gauge_lighting_mode, g_reading_light_level,
            g_map_light_level, g_overhead_panel_light, g_standby_lighting)
