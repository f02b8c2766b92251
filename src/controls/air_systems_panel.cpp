#include "controls/panel_commands.h"

// The air systems handlers are not built yet: their ids reach the panel and do nothing.
void air_systems_panel_command(int32_t, double, double, double) {}
