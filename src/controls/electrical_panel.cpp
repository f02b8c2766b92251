#include "controls/panel_commands.h"

// The electrical panel handlers are not built yet: their ids reach the panel and do nothing.
void electrical_panel_command(int32_t, uint8_t, double, double) {}
