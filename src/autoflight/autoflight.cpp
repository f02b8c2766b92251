#include "autoflight/autoflight.h"

int32_t g_mcp_speed_copy = 100;

void update_alert_annunciators() {}
void autoflight_update() {}

uint8_t g_ap_cmd_engaged[2];
uint8_t g_ap_cws_engaged[2];
int32_t g_af_mode_code;
uint8_t g_fcc_a_inop;
uint8_t g_af_auto_trim;
uint8_t g_ap_disengage_light[2];
uint8_t g_ap_disconnect_aural;
int32_t g_ap_disconnect_press_count;
int32_t g_af_last_action[2];
