#include "controls/panel_commands.h"

// The mode control panel and autopilot engagement handlers are not built yet: their ids reach the panel and do nothing.
void mcp_panel_command(int32_t, double, double, double) {}
