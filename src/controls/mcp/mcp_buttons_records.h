// The MCP's push buttons, the TO/GA and disconnect switches and the knobs' acceleration counters: the panel's
// own press lamps and counters, which the autoflight step reads and lets run down at its place in the frame.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern int32_t g_knob_accel_course[2];
extern int32_t g_knob_accel_speed;
extern int32_t g_knob_accel_heading;
extern int32_t g_knob_accel_altitude;
extern int32_t g_knob_accel_vs;
extern PushButton g_mcp_changeover;

enum McpButton {
    kMcpN1, kMcpSpeed, kMcpVnav, kMcpLvlChg, kMcpApp, kMcpAltHld, kMcpVs, kMcpLnav, kMcpVorLoc, kMcpHdgSel,
    kMcpCmdA, kMcpCmdB, kMcpCwsA, kMcpCwsB, kMcpLitButtonCount
};
extern PushButton g_mcp_buttons[kMcpLitButtonCount];
extern PushButton g_mcp_spd_intv;
extern PushButton g_mcp_alt_intv;
extern PushButton g_toga_switch[2];
extern PushButton g_ap_disc_button[2];
extern PushButton g_at_disc_button[2];
