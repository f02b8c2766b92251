#include "autoflight/guidance_steps.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/mcp/mcp_knobs.h"
#include "systems/irs_model.h"

int32_t fd_roll_check(int32_t side) {
    if (side < 0 || side > 1) return 1;
    if (!g_fd_switch[side] && g_fcc_available[side] && !g_toga_roll_latch) return 2;
    bool no_mode = g_afds_roll_mode == kRollNone || g_afds_roll_mode == kRollHold;
    bool no_arm = g_afds_roll_armed == 0 || g_afds_roll_armed == 5;
    if (no_mode && no_arm && !g_fd_takeoff[side]) return 3;
    if (g_irs_state[channel_irs(side)] != 6) return 11;
    return 0;
}

int32_t fd_pitch_check(int32_t side) {
    if (side < 0 || side > 1) return 1;
    if (!g_fd_switch[side] && g_fcc_available[side] && !g_toga_pitch_latch) return 2;
    bool no_mode = g_afds_pitch_mode == kPitchNone || g_afds_pitch_mode == kPitchHold;
    bool no_arm = g_afds_pitch_armed == 0 || g_afds_pitch_armed == 6;
    if (no_mode && no_arm && !g_fd_takeoff[side]) return 3;
    if (g_irs_state[channel_irs(side)] != 6) return 14;
    return 0;
}

void mcp_switch_lights() {}
void fd_bar_smoothing() {}
void cruise_automation_update() {}

void approach_monitoring() {}
void ap_disconnect_warning() {}
void autoland_availability() {}
void altitude_alert_update() {}
void glide_slope_selection_check() {}
