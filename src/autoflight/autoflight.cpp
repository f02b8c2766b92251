#include "autoflight/autoflight.h"

#include "controls/irs_panel.h"

int32_t g_mcp_speed_copy = 100;

void update_alert_annunciators() { fmc_alert_reset_step(); }
void autoflight_update() {}

uint8_t g_ap_cmd_engaged[2];
uint8_t g_ap_cws_engaged[2];
int32_t g_af_mode_code;
uint8_t g_fcc_a_inoperative;
uint8_t g_af_auto_trim;
uint8_t g_ap_disc_warning[2];
uint8_t g_ap_disc_aural;
int32_t g_ap_disc_timer = -1;
int32_t g_af_last_action[2];
uint8_t g_throttle_echo_second[2];
