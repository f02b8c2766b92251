#include "controls/efis_panel.h"

#include "controls/panel_commands.h"

uint8_t g_efis_radio_mins_shown[2];
uint8_t g_efis_baro_mins_shown[2];
uint8_t g_efis_mins_mode[2];
int32_t g_efis_radio_mins[2] = {-1000, -1000};
int32_t g_efis_baro_mins[2] = {-1000, -1000};
uint8_t g_efis_baro_units[2];
uint8_t g_efis_baro_std[2];
uint8_t g_efis_baro_preselect_on[2];
double g_efis_baro_preselect[2];
uint8_t g_efis_panel_powered[2];

// The EFIS handlers are not built yet: their ids reach the panel and do nothing.
void efis_panel_command(int32_t, double, double, double) {}
