#include "systems/pfd_nd_annunciations.h"

uint8_t g_approach_receiver[2];
uint8_t g_loc_scale[2], g_gs_scale[2];
uint8_t g_loc_source[2], g_gs_source[2];
uint8_t g_loc_flag[2], g_gs_flag[2];
