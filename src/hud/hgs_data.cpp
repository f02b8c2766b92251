/*
 * Holds the runway values, mode choice, test state and AIII flags that the head-up display code
 * shares between updates. Apart from the engage countdown, everything starts at zero, so no value
 * counts as entered and the selected mode is kPri.
 */
#include "hud/hgs_data.h"
#include "base/load_values.h"

int32_t g_hgs_runway_length_ft;
int32_t g_hgs_runway_elevation_ft;
float g_hgs_gs_angle_deg;
uint8_t g_hgs_length_entered;
uint8_t g_hgs_elevation_entered;
uint8_t g_hgs_gs_angle_entered;
uint8_t g_hgs_available;
uint8_t g_hgs_display_test;
HgsTestState g_hgs_test_state;

HgsMode g_hgs_selected_mode;
HgsMode g_hgs_armed_mode;
uint8_t g_aiii_armed;
// Idle from load: a running countdown shows AIII as the mode in use.
int32_t g_aiii_engage_countdown = -1;
uint8_t g_aiii_conditions_ok;
uint8_t g_aiii_approach_ok;
uint8_t g_aiii_ils_ok;

// Lists every variable defined above.
LOAD_VALUES(g_aiii_approach_ok, g_aiii_armed, g_aiii_conditions_ok, g_aiii_engage_countdown, g_aiii_ils_ok,
            g_hgs_armed_mode, g_hgs_available, g_hgs_display_test, g_hgs_elevation_entered, g_hgs_gs_angle_deg,
            g_hgs_gs_angle_entered, g_hgs_length_entered, g_hgs_runway_elevation_ft, g_hgs_runway_length_ft,
            g_hgs_selected_mode, g_hgs_test_state)
