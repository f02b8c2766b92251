/*
 * Defines the input globals its header declares and names them in one LOAD_VALUES list; they start
 * at zero except the weather radar control, where 0 would already mean TEST.
 */
#include "displays/nd/nd_inputs.h"
#include "base/load_values.h"

uint8_t g_on_taxiway_alert, g_short_runway_alert, g_short_runway_alert_2;

uint8_t g_wxr_control = 1;

double g_vor1_bearing_base, g_vor2_bearing_base, g_adf1_bearing_base, g_adf2_bearing_base;
uint8_t g_nav_loc_inhibit[2], g_nav_gs_inhibit[2];
uint8_t g_adf_status_flag[2];

LOAD_VALUES(g_adf1_bearing_base, g_adf2_bearing_base, g_adf_status_flag,
            g_nav_gs_inhibit, g_nav_loc_inhibit, g_on_taxiway_alert,
            g_short_runway_alert, g_short_runway_alert_2,
            g_vor1_bearing_base, g_vor2_bearing_base, g_wxr_control)
