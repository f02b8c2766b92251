/*
 * Holds the receiver, guidance and display unit states shared between the steps that write them
 * and their readers. Test timers start idle at -1, because 0 or more would count as a running
 * test.
 */
#include "systems/nav_radios.h"
#include "base/load_values.h"


int32_t g_app_guidance_kind[2];
uint8_t g_app_guidance_valid[2];
uint8_t g_route_approach_ready;

uint8_t g_vor_powered[2];
uint8_t g_vor_inop[2];
// Starts at 0, the VOR's code for failed, until the receiver step first writes it.
int32_t g_vor_status[2];
int32_t g_vor_test_timer[2] = {-1, -1};
uint8_t g_mmr_powered[2];
MmrState g_mmr_state[2] = {MmrState::kOperating, MmrState::kOperating};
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
// Both units begin with the full start-up count, not as already started.
int32_t g_deu_start_timer[2] = {1350, 1350};
uint8_t g_deu_ready[2];

LOAD_VALUES(g_adf_inop, g_adf_powered, g_adf_status, g_adf_test_timer, g_app_guidance_kind, g_app_guidance_valid,
            g_deu_powered, g_deu_ready, g_deu_start_timer, g_dme_inop, g_dme_powered, g_dme_status,
            g_dme_test_display, g_dme_test_timer, g_gs_invalid, g_ils_fault, g_loc_invalid, g_mmr_powered,
            g_mmr_state, g_mmr_test_timer, g_mmr_unavailable, g_radio_altimeter_valid, g_route_approach_ready,
            g_vor_inop, g_vor_powered, g_vor_status,
            g_vor_test_timer)
