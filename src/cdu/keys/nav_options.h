// The NAV OPTIONS page's updating flags and the crew's vertical RNP entry (the RNP and whether the crew
// entered it are the route's, fmc/route/route_rnp.h). Records only.
#pragma once
#include <cstdint>

extern uint8_t g_gps_update;        // GPS updating allowed
extern uint8_t g_vor_update_flag;   // the crew inhibits VOR updating
extern uint8_t g_dme_update_flag;   // the crew inhibits DME updating
extern double g_vert_rnp_ft;        // vertical RNP, feet
extern uint8_t g_vert_rnp_manual;   // the crew entered the vertical RNP
