#include "cdu/keys/nav_options.h"

uint8_t g_gps_update = 1;
uint8_t g_vor_update_flag;
uint8_t g_dme_update_flag;
uint8_t g_rnp_manual;
double g_vert_rnp_ft = 400.0;
uint8_t g_vert_rnp_manual;
