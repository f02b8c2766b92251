#include "controls/panel_commands.h"

// The hydraulics, gear and brake handlers are not built yet: their ids reach the panel and do nothing.
void hydraulics_gear_panel_command(int32_t, double, double, double) {}
