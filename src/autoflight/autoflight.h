// Autoflight: autopilot, flight director and autothrottle.
#pragma once
#include <cstdint>

extern int32_t g_mcp_speed_copy;   // the autoflight's copy of the MCP speed window

void update_alert_annunciators();
void autoflight_update();

// Engagement states that the control-wheel trim switches test and clear.
extern uint8_t g_ap_cmd_engaged[2];          // CMD A, CMD B
extern uint8_t g_ap_cws_engaged[2];          // CWS A, CWS B
extern int32_t g_af_mode_code;
extern uint8_t g_fcc_a_inop;
extern uint8_t g_af_auto_trim;
extern uint8_t g_ap_disengage_light[2];      // 2 flashing
extern uint8_t g_ap_disconnect_aural;
extern int32_t g_ap_disconnect_press_count;
extern int32_t g_af_last_action[2];
