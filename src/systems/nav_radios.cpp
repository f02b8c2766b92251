#include "systems/nav_radios.h"

int32_t g_nav_freq_type[2] = {1, 1};
GlsApproachData g_gls_approach[2] = {{0, 0, 0, 0, 0, 0, 0, 0, 0, -1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, -1}};

int32_t g_app_guidance_kind[2];
uint8_t g_app_guidance_valid[2];
uint8_t g_route_approach_ready;

int32_t g_mins_accel_state[2];
int32_t g_nav_display_state[2][4];
uint8_t g_nd_on_outboard[2];
uint8_t g_display_electronics_ready[2];

int32_t g_mmr_state[2] = {3, 3};
uint8_t g_ils_fault[2];
uint8_t g_mmr_unavailable[2];
