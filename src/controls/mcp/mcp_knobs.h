// Mode control panel knobs and windows: course, IAS/MACH, bank angle, heading, altitude and vertical speed.
// The knob handlers take a send flag: 0 when they answer the simulator's own autopilot events, so that the
// value is not sent back.
#pragma once
#include <cstdint>

#include "controls/mcp/mcp_knobs_records.h"

void ctl_course_1_dec(uint8_t play);
void ctl_course_1_inc(uint8_t play);
void ctl_course_2_dec(uint8_t play);
void ctl_course_2_inc(uint8_t play);
// Course set (ids 209, 212): side 0 or 1.
void ctl_course_set(int32_t side, int32_t degrees);
void ctl_mcp_ias_mach_dec(uint8_t play, uint8_t send);
void ctl_mcp_ias_mach_inc(uint8_t play, uint8_t send);
void ctl_mcp_speed_set(int32_t unit, double speed);
void ctl_mcp_changeover_press(uint8_t play, int32_t release);
void ctl_mcp_ias_mach_set(int32_t unit);
void ctl_bank_limit_dec(uint8_t play);
void ctl_bank_limit_inc(uint8_t play);
void ctl_bank_limit_set(int32_t position);
void ctl_mcp_heading_dec(uint8_t play, uint8_t send);
void ctl_mcp_heading_inc(uint8_t play, uint8_t send);
void ctl_mcp_heading_set(int32_t heading);
void ctl_mcp_altitude_dec(uint8_t play, uint8_t send);
void ctl_mcp_altitude_inc(uint8_t play, uint8_t send);
void ctl_mcp_altitude_set(int32_t altitude);
void ctl_mcp_vs_dec(uint8_t play, uint8_t send);
void ctl_mcp_vs_inc(uint8_t play, uint8_t send);
void ctl_mcp_vs_step(int32_t amount);

// A loaded state's windows, ungated: the speed in the window's present unit, the altitude (also the target)
// and the heading. The speed always reaches the simulator's autopilot; the altitude and heading only where its
// own differ.
void ctl_mcp_ias_mach_restore(uint8_t ias_mach);
void ctl_mcp_speed_restore(int32_t speed);
void ctl_mcp_altitude_restore(int32_t altitude);
void ctl_mcp_heading_restore(int32_t heading);

// Shared with the mode buttons: the MCP acts only while powered with a flight control computer available.
bool mcp_gate();
// The speed window's key event: the speed set event with knots, or the Mach set event with Mach x 100.
void mcp_send_speed();
// A vertical speed cut toward zero to 50 ft/min (under 1000) or 100, for the V/S window (which holds it within
// its limits).
double mcp_vs_cut(double vs);
