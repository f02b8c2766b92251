#include "controls/panel_commands.h"

// The display brightness, selector and clock handlers are not built yet: their ids reach the panel and do nothing.
void display_controls_command(int32_t, double, double, double) {}
