// The autoflight's per-frame steps.
#pragma once

void update_alert_annunciators();
void autoflight_update();
// The MCP's share of the autoflight step: knob counters, button releases and the window timers.
void autoflight_mcp_timers();
