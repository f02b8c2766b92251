#include "controls/panel_commands.h"

// The NAV control panel handlers are not built yet: their ids reach the panel and do nothing.
void nav_panel_command(int32_t, double, double, double) {}
