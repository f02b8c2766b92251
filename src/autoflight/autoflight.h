// Autoflight: autopilot, flight director and autothrottle.
#pragma once
#include <cstdint>

extern int32_t g_mcp_speed_copy;   // the autoflight's copy of the MCP speed window

void update_alert_annunciators();
void autoflight_update();

// Engagement states that the control-wheel trim switches test and clear.
extern uint8_t g_ap_cmd_engaged[2];          // CMD A, CMD B
extern uint8_t g_ap_cws_engaged[2];          // CWS A, CWS B
extern int32_t g_af_mode_code;              // 6 and 7 keep CMD A and B engaged against trim events
extern uint8_t g_fcc_a_inoperative;
extern uint8_t g_af_auto_trim;
extern uint8_t g_ap_disc_warning[2];        // 2 flashing
extern uint8_t g_ap_disc_aural;
extern int32_t g_ap_disc_timer;
extern int32_t g_af_last_action[2];
extern uint8_t g_throttle_echo_second[2];   // the throttle event came from the module
