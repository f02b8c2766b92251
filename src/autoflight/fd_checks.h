// The flight directors' validity and bars, and the MCP switch lights. The check functions themselves are
// declared with the other per-update steps (guidance_steps.h).
#pragma once
#include <cstdint>

extern int32_t g_fd_gs_timer[2];      // the pitch check's glideslope delay, 36 when reset
// The bar positions the PFD draws, moved each update toward g_fd_pitch_target and g_fd_roll_command.
extern double g_fd_pitch_bar, g_fd_roll_bar;

// The lights without a button of their own: the A/T ARM light and the two flight director master lights;
// 0 off, 1 dim, 2 bright, +3 while held.
extern uint8_t g_at_arm_light;
extern uint8_t g_fd_master_light[2];
