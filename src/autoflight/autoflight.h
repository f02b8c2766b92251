// Autoflight: autopilot, flight director and autothrottle.
#pragma once
#include <cstdint>

extern int32_t g_mcp_speed_copy;   // the autoflight's copy of the MCP speed window

void update_alert_annunciators();
void autoflight_update();
