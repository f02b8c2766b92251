// Autopilot engagement, disconnect and TO/GA: the CMD and CWS buttons, flight director switches, disengage
// bar, TO/GA switches, control-wheel A/P and thrust-lever A/T disconnect buttons, the stabilizer out-of-trim
// light test and the autoflight status annunciators' test switches and reset lights.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "autoflight/ap_engagement.h"
#include "autoflight/engage_permission.h"
#include "controls/mcp/mcp_engage_records.h"
#include "controls/panel_steps.h"

void ctl_mcp_cmd_a_press(uint8_t play, int32_t release);
void ctl_mcp_cmd_b_press(uint8_t play, int32_t release);
void ctl_mcp_cws_a_press(uint8_t play, int32_t release);
void ctl_mcp_cws_b_press(uint8_t play, int32_t release);
void ctl_mcp_fd_l_toggle();
void ctl_mcp_fd_r_toggle();
// Set ids 249 and 251: side 0 F/D L, 1 F/D R; toggles only when the switch differs.
void ctl_mcp_fd_set(int32_t side, int32_t on);
void ctl_mcp_disengage_bar_toggle();
// Set id 253: non-zero down, 0 up.
void ctl_mcp_disengage_bar_set(int32_t down);
void ctl_toga_1_press(uint8_t play, int32_t release);
void ctl_toga_2_press(uint8_t play, int32_t release);
void ctl_ap_disconnect_press(int32_t side, uint8_t play, int32_t release);
void ctl_at_disconnect_1_press(uint8_t play, int32_t release);
void ctl_at_disconnect_2_press(uint8_t play, int32_t release);
void ctl_stab_out_of_trim_light_press(uint8_t play, int32_t release);
void ctl_afs_test_dec(uint8_t play, int32_t side, int32_t release);
void ctl_afs_test_inc(uint8_t play, int32_t side, int32_t release);
void ctl_afs_test_set(uint8_t play, int32_t side, int32_t position);
void ctl_ap_reset_light_press(uint8_t play, int32_t side, int32_t release);
void ctl_at_reset_light_press(uint8_t play, int32_t side, int32_t release);

// The TO/GA action: the autoflight's takeoff or go-around, then the thrust and route values they change.
void afds_toga_engage();
void ctl_at_disconnect_press(uint8_t play);
