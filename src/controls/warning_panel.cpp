#include "controls/panel_commands.h"

// The warning system handlers are not built yet: their ids reach the panel and do nothing.
void warning_panel_command(int32_t, double, double, double) {}
