#include "systems/nav_radios.h"


int32_t g_app_guidance_kind[2];
uint8_t g_app_guidance_valid[2];
uint8_t g_route_approach_ready;

int32_t g_mins_knob_speed[2];
int32_t g_nav_display_state[2][4];

uint8_t g_vor_powered[2];
uint8_t g_vor_inop[2];
int32_t g_vor_status[2];
int32_t g_vor_test_timer[2] = {-1, -1};
uint8_t g_mmr_powered[2];
int32_t g_mmr_state[2] = {3, 3};
int32_t g_mmr_test_timer[2] = {-1, -1};
uint8_t g_mmr_unavailable[2];
uint8_t g_loc_invalid[2];
uint8_t g_gs_invalid[2];
uint8_t g_ils_fault[2];
uint8_t g_dme_powered[2];
uint8_t g_dme_inop[2];
int32_t g_dme_status[2];
int32_t g_dme_test_timer[2] = {-1, -1};
uint8_t g_dme_test_display[2];
uint8_t g_radio_altimeter_valid[2];
uint8_t g_adf_powered[2];
uint8_t g_adf_inop[2];
int32_t g_adf_status[2];
int32_t g_adf_test_timer[2] = {-1, -1};

uint8_t g_deu_powered[2];
int32_t g_deu_start_timer[2] = {1350, 1350};
uint8_t g_deu_ready[2];
