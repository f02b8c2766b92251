#include "controls/panel_commands.h"

// The fuel panel handlers are not built yet: their ids reach the panel and do nothing.
void fuel_panel_command(int32_t, double, double, double) {}
