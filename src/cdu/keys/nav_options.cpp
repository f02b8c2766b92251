/*
 * Sets the starting navigation options: GPS updating allowed, vertical RNP 400 ft and not
 * crew-entered.
 */
#include "cdu/keys/nav_options.h"
#include "base/load_values.h"

uint8_t g_gps_update = 1;
uint8_t g_vor_update_flag;
uint8_t g_dme_update_flag;
double g_vert_rnp_ft = 400.0;
uint8_t g_vert_rnp_manual;

LOAD_VALUES(g_dme_update_flag, g_gps_update, g_vert_rnp_ft, g_vert_rnp_manual, g_vor_update_flag)
