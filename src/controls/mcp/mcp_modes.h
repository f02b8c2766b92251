// Mode control panel mode selection: the A/T ARM switch and the mode selector buttons. A button writes
// requests and modes into the autoflight's mode state, which the autoflight step takes over next update.
#pragma once
#include <cstdint>

#include "autoflight/ap_engagement.h"
#include "autoflight/autopilot_channels.h"
#include "controls/mcp/mcp_modes_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "systems/autopilot_engaged.h"

void ctl_mcp_at_arm_toggle(uint8_t play);
// Set id 231: toggles only when the switch differs from the wanted position.
void ctl_mcp_at_arm_set(uint8_t play, int32_t arm);
void ctl_mcp_n1_press(uint8_t play, int32_t release);
void ctl_mcp_speed_press(uint8_t play, int32_t release);
void ctl_mcp_spd_intv_press(uint8_t play, int32_t release);
void ctl_mcp_vnav_press(uint8_t play, int32_t release);
void ctl_mcp_lvl_chg_press(uint8_t play, int32_t release);
void ctl_mcp_app_press(uint8_t play, int32_t release);
void ctl_mcp_alt_hld_press(uint8_t play, int32_t release);
void ctl_mcp_vs_press(uint8_t play, int32_t release);
void ctl_mcp_alt_intv_press(uint8_t play, int32_t release);
void ctl_mcp_lnav_press(uint8_t play, int32_t release);
void ctl_mcp_vor_loc_press(uint8_t play, int32_t release);
void ctl_mcp_hdg_sel_press(uint8_t play, int32_t release);

// Run when an APP press leaves the approach armed: the FMC's approach tune check, registered at start-up.
void mcp_set_app_armed_hook(void (*hook)());
